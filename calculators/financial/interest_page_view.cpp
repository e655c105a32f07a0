/*
 * Builds the form shared by the deposit and installment pages and connects each widget to an
 * InterestPage setter. refreshChoices copies the page's state back into the widgets. Check boxes
 * and preset buttons call refresh() after changing the page, but the combo boxes only call the
 * setter. The two concrete views differ only in the Labels they pass.
 */
#include "calculators/financial/interest_page_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
    // toggled is emitted whenever the checked state changes, including through setChecked in
    // refreshChoices. In that case it passes the page its own value back.
    connect(taxBox_, &QCheckBox::toggled, this, [this](bool on) {
        page_.setTaxApplied(on);
        refresh();
    });
    addRow(makeLabel(labels.tax), makeEdit(ids.tax), taxBox_);
    // An empty widget takes the label column, so the preset buttons sit under the tax edit.
    addRow(new QWidget(this), makeTaxPresets(ids.taxPreset));

    // The combo lists this page's method names, so its index is the one setMethod accepts.
    method_ = makeCombo(labels.methodCombo, page.methodNames());
    connect(method_, &QComboBox::currentIndexChanged, this,
            [this](int index) { page_.setMethod(index); });
    addWideRow(method_);

    unit_ = makeCombo(labels.unitCombo, texts::kPeriodUnits);
    connect(unit_, &QComboBox::currentIndexChanged, this,
            [this](int index) { page_.setPeriodInYears(index == 1); });
    // Rows appear in the order addRow is called: period, amount, then maturity.
    periodBox_ = makeUnknownBox(texts::kPeriodLabel, ids.periodCheck, Unknown::Period);
    addRow(periodBox_, withPeriodWords(makeEdit(ids.period), ids.periodWords), unit_);
    amountBox_ = makeUnknownBox(labels.amount, ids.amountCheck, Unknown::Amount);
    addRow(amountBox_, makeEdit(ids.amount), makeLabel("원"));
    maturityBox_ = makeUnknownBox(texts::kMaturityLabel, ids.maturityCheck, Unknown::Maturity);
    addRow(maturityBox_, makeEdit(ids.maturity), makeLabel("원"));

    addRow(makeLabel(texts::kPrincipalTotalLabel), makeEdit(ids.principalTotal), makeLabel("원"));
    addRow(makeLabel(texts::kInterestBeforeTaxLabel), makeEdit(ids.interestBeforeTax),
           makeLabel("원"));
    addRow(makeLabel(texts::kTaxAmountLabel), makeEdit(ids.taxAmount), makeLabel("원"));
    QLabel* afterTax = makeLabel(texts::kInterestTotalLabel);
    afterTax->setToolTip(qtText(texts::kAfterTaxTip));
    addRow(afterTax, makeEdit(ids.interestTotal), makeLabel("원"));
    addRow(makeLabel(texts::kYieldLabel), makeEdit(ids.yield), makeLabel("%"));
    finishRows();
}

QCheckBox* InterestPageView::makeUnknownBox(std::string_view text, int id, Unknown unknown) {
    auto* box = new QCheckBox(qtText(text), this);
    box->setObjectName(controlName(id));
    // clicked is emitted only by the user, not by setChecked. Clicking the current unknown's box
    // still selects that unknown, even though the click unchecked it.
    connect(box, &QCheckBox::clicked, this, [this, unknown] {
        page_.selectUnknown(unknown);
        refresh();
    });
    return box;
}

// A button a preset tax rate, under the rate: Tab reaches each and Space presses it.
QWidget* InterestPageView::makeTaxPresets(int firstId) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (std::size_t index = 0; index < texts::kTaxPresets.size(); ++index) {
        auto* button = new QPushButton(qtText(texts::kTaxPresets[index].caption), row);
        // Button ids run on from firstId, so preset i gets firstId + i.
        button->setObjectName(controlName(firstId + static_cast<int>(index)));
        // Checkable so that refreshChoices can show which preset the tax rate matches.
        button->setCheckable(true);
        // Tab focus only: clicking a preset does not take the focus from the field being edited.
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(false);  // Enter stays "="; the 상세 button stays the default
        connect(button, &QPushButton::clicked, this, [this, index] {
            page_.applyTaxPreset(static_cast<int>(index));
            refresh();
        });
        layout->addWidget(button);
        taxPresets_.push_back(button);
    }
    return row;
}

// The period's edit with its years and months beside it once a period is solved.
QWidget* InterestPageView::withPeriodWords(QWidget* edit, int wordsId) {
    auto* field = new QWidget(this);
    auto* layout = new QHBoxLayout(field);
    layout->setContentsMargins(0, 0, 0, 0);
    periodWords_ = makeLabel({});
    periodWords_->setObjectName(controlName(wordsId));
    // The stretch of 1 gives the edit the spare width and leaves the label its text's size.
    layout->addWidget(edit, 1);
    layout->addWidget(periodWords_);
    return field;
}

QPushButton* InterestPageView::taxPresetButton(int index) const {
    // nullptr for an index outside the presets.
    return index >= 0 && index < static_cast<int>(taxPresets_.size())
               ? taxPresets_[static_cast<std::size_t>(index)]
               : nullptr;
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
    for (std::size_t index = 0; index < taxPresets_.size(); ++index)
        taxPresets_[index]->setChecked(page_.taxPreset() == static_cast<int>(index));
    // The label is empty unless the last calculation solved the period.
    periodWords_->setText(qtText(page_.periodWords()));
    method_->setCurrentIndex(page_.method());
    unit_->setCurrentIndex(page_.periodInYears() ? 1 : 0);
}

// Labels in order: tax label, amount label, then the method and period-unit combo ids.
DepositPageView::DepositPageView(DepositPage& page)
    : InterestPageView(page, {texts::kDepositTaxLabel, texts::kDepositLabel,
                              static_cast<int>(DepositControl::MethodCombo),
                              static_cast<int>(DepositControl::PeriodUnitCombo)}) {}

InstallmentPageView::InstallmentPageView(InstallmentPage& page)
    : InterestPageView(page, {texts::kInstallmentTaxLabel, texts::kPaymentLabel,
                              static_cast<int>(InstallmentControl::MethodCombo),
                              static_cast<int>(InstallmentControl::PeriodUnitCombo)}) {}

}  // namespace numiko
