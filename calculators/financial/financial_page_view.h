// The widgets of a financial page: labelled rows of edits that show the page's fields, the
// amount of the money field last focused in Korean (한글 금액 and 만/억/조 units) with buttons
// that copy it, and a "상세" button for the schedule. Each money edit shows both Korean forms
// in its tooltip and copies them from its context menu. Each edit is bound to its field
// (FieldBinding): typed at the caret like any field, grouped and filtered by the page however a
// digit is entered; the results and the unknown are read-only.
#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "calculators/financial/financial_page.h"
#include "views/keypad_container_dialog.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace numiko {

class FieldBinding;
class KoreanAmountRow;

class FinancialPageView : public KeypadPageView {
  public:
    void refresh() override;

    QLineEdit* edit(int id) const;
    std::vector<QLineEdit*> edits() const;
    QPushButton* scheduleButton() const { return scheduleButton_; }
    KoreanAmountRow* koreanRow() const { return korean_; }

  protected:
    explicit FinancialPageView(FinancialPage& page);

    virtual void refreshChoices() = 0;  // combos, check boxes, other texts

    QLineEdit* makeEdit(int id);
    QLabel* makeLabel(std::string_view text);
    QComboBox* makeCombo(int id, std::span<const std::string_view> items);
    // One row: what names the field, the field, and what follows it (a unit, a check box).
    void addRow(QWidget* name, QWidget* field, QWidget* after = nullptr);
    void addWideRow(QWidget* widget);
    // Ends the rows with the "상세" button.
    void finishRows();

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showSchedule();
    void refreshKorean();

    FinancialPage& page_;
    QGridLayout* grid_ = nullptr;
    std::map<int, QLineEdit*> edits_;
    std::map<int, FieldBinding*> bindings_;
    std::map<int, QString> names_;  // what names each field on its row
    QPushButton* scheduleButton_ = nullptr;
    KoreanAmountRow* korean_ = nullptr;
};

}  // namespace numiko
