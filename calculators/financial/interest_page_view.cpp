#include "calculators/financial/interest_page_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "calculators/financial/financial_texts.h"
#include "views/control_names.h"
#include "views/qt_text.h"

namespace numiko {

namespace texts = financial_texts;

InterestPageView::InterestPageView(InterestPage& page, const Labels& labels)
    : FinancialPageView(page), page_(page) {
    const InterestPage::Layout& ids = page.layout();
    addRow(makeLabel(texts::kRateLabel), makeEdit(ids.rate), makeLabel("%"));

    taxBox_ = new QCheckBox(qtText(texts::kApplyTax), this);
    taxBox_->setObjectName(controlName(ids.applyTax));
    connect(taxBox_, &QCheckBox::toggled, this, [this](bool on) { page_.setTaxApplied(on); });
    addRow(makeLabel(labels.tax), makeEdit(ids.tax), taxBox_);

    method_ = makeCombo(labels.methodCombo, page.methodNames());
    connect(method_, &QComboBox::currentIndexChanged, this,
            [this](int index) { page_.setMethod(index); });
    addWideRow(method_);

    unit_ = makeCombo(labels.unitCombo, texts::kPeriodUnits);
    connect(unit_, &QComboBox::currentIndexChanged, this,
            [this](int index) { page_.setPeriodInYears(index == 1); });
    periodBox_ = makeUnknownBox(texts::kPeriodLabel, ids.periodCheck, Unknown::Period);
    addRow(periodBox_, makeEdit(ids.period), unit_);
    amountBox_ = makeUnknownBox(labels.amount, ids.amountCheck, Unknown::Amount);
    addRow(amountBox_, makeEdit(ids.amount), makeLabel("원"));
    maturityBox_ = makeUnknownBox(texts::kMaturityLabel, ids.maturityCheck, Unknown::Maturity);
    addRow(maturityBox_, makeEdit(ids.maturity), makeLabel("원"));

    addRow(makeLabel(texts::kPrincipalTotalLabel), makeEdit(ids.principalTotal), makeLabel("원"));
    addRow(makeLabel(texts::kInterestTotalLabel), makeEdit(ids.interestTotal), makeLabel("원"));
    addRow(makeLabel(texts::kYieldLabel), makeEdit(ids.yield), makeLabel("%"));
    finishRows();
}

QCheckBox* InterestPageView::makeUnknownBox(std::string_view text, int id, Unknown unknown) {
    auto* box = new QCheckBox(qtText(text), this);
    box->setObjectName(controlName(id));
    connect(box, &QCheckBox::clicked, this, [this, unknown] {
        page_.selectUnknown(unknown);
        refresh();
    });
    return box;
}

QCheckBox* InterestPageView::unknownBox(Unknown unknown) const {
    switch (unknown) {
        case Unknown::Period:
            return periodBox_;
        case Unknown::Amount:
            return amountBox_;
        default:
            return maturityBox_;
    }
}

void InterestPageView::refreshChoices() {
    for (Unknown unknown : {Unknown::Period, Unknown::Amount, Unknown::Maturity})
        unknownBox(unknown)->setChecked(page_.unknown() == unknown);
    taxBox_->setChecked(page_.taxApplied());
    method_->setCurrentIndex(page_.method());
    unit_->setCurrentIndex(page_.periodInYears() ? 1 : 0);
}

DepositPageView::DepositPageView(DepositPage& page)
    : InterestPageView(page, {texts::kDepositTaxLabel, texts::kDepositLabel,
                              static_cast<int>(DepositControl::MethodCombo),
                              static_cast<int>(DepositControl::PeriodUnitCombo)}) {}

InstallmentPageView::InstallmentPageView(InstallmentPage& page)
    : InterestPageView(page, {texts::kInstallmentTaxLabel, texts::kPaymentLabel,
                              static_cast<int>(InstallmentControl::MethodCombo),
                              static_cast<int>(InstallmentControl::PeriodUnitCombo)}) {}

}  // namespace numiko
