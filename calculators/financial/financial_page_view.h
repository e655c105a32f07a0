// The widgets of a financial page: labelled rows of edits that show the page's field texts,
// a "상세" button under them for the schedule. The edits are read-only to the keyboard's
// own editing: keys reach a field only through the page's keypad operations, so grouping
// and the current-field rules hold however a digit is entered.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "calculators/financial/financial_page.h"
#include "views/keypad_container_dialog.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace numiko {

class FinancialPageView : public KeypadPageView {
  public:
    void refresh() override;

    QLineEdit* edit(int id) const;
    std::vector<QLineEdit*> edits() const;
    QPushButton* scheduleButton() const { return scheduleButton_; }

  protected:
    explicit FinancialPageView(FinancialPage& page);

    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void refreshChoices() = 0;  // combos, check boxes, other texts

    QLineEdit* makeEdit(int id);
    QLabel* makeLabel(std::string_view text);
    // One row: what names the field, the field, and what follows it (a unit, a check box).
    void addRow(QWidget* name, QWidget* field, QWidget* after = nullptr);
    void addWideRow(QWidget* widget);
    // Ends the rows with the "상세" button.
    void finishRows();

  private:
    void showSchedule();

    FinancialPage& page_;
    QGridLayout* grid_ = nullptr;
    std::map<int, QLineEdit*> edits_;
    QPushButton* scheduleButton_ = nullptr;
};

}  // namespace numiko
