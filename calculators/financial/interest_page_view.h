// The widgets of the deposit and installment pages: one layout, the texts of each page.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "calculators/financial/deposit_page.h"
#include "calculators/financial/financial_page_view.h"
#include "calculators/financial/installment_page.h"

// Forward declarations let this header name the widgets without including Qt's headers.
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace numiko {

class InterestPageView : public FinancialPageView {
  public:
    // What each page passes in: the tax and amount captions and the ids of its two combo boxes.
    struct Labels {
        std::string_view tax;
        std::string_view amount;
        int methodCombo;
        int unitCombo;
    };

    // None falls through to the maturity box.
    QCheckBox* unknownBox(Unknown unknown) const;
    QCheckBox* taxBox() const { return taxBox_; }
    QComboBox* methodCombo() const { return method_; }
    QComboBox* unitCombo() const { return unit_; }
    // nullptr for an index outside the presets.
    QPushButton* taxPresetButton(int index) const;
    QLabel* periodWords() const { return periodWords_; }

  protected:
    InterestPageView(InterestPage& page, const Labels& labels);
    void refreshChoices() override;

  private:
    QCheckBox* makeUnknownBox(std::string_view text, int id, Unknown unknown);
    QWidget* makeTaxPresets(int firstId);
    QWidget* withPeriodWords(QWidget* edit, int wordsId);

    // Held by reference, so the page must outlive the view.
    InterestPage& page_;
    // Each widget is created in the constructor with this view as its Qt parent.
    QCheckBox* taxBox_ = nullptr;
    QCheckBox* periodBox_ = nullptr;
    QCheckBox* amountBox_ = nullptr;
    QCheckBox* maturityBox_ = nullptr;
    QComboBox* method_ = nullptr;
    QComboBox* unit_ = nullptr;
    // In kTaxPresets order, so index i is preset i.
    std::vector<QPushButton*> taxPresets_;
    QLabel* periodWords_ = nullptr;
};

class DepositPageView : public InterestPageView {
  public:
    explicit DepositPageView(DepositPage& page);
};

class InstallmentPageView : public InterestPageView {
  public:
    explicit InstallmentPageView(InstallmentPage& page);
};

}  // namespace numiko
