/*
 * Builds the loan page's rows of labels, fields and unit combo boxes, and keeps the page's choices
 * and these widgets in step. The constructor connects each combo box to a setter of LoanPage.
 * refreshChoices goes the other way and sets each combo box from the page's current state.
 */
#include "calculators/financial/loan_page_view.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "calculators/financial/financial_texts.h"
#include "views/qt_text.h"

namespace numiko {

namespace texts = financial_texts;
using Id = LoanControl;

LoanPageView::LoanPageView(LoanPage& page) : FinancialPageView(page), page_(page) {
    // Each field is made under the id its LoanControl value gives, so the page and the view name
    // the same field through controlId.
    const auto edit = [this](Id id) { return makeEdit(controlId(id)); };
    addRow(makeLabel(texts::kLoanPrincipalLabel), edit(Id::PrincipalEdit), makeLabel("원"));
    addRow(makeLabel(texts::kRateLabel), edit(Id::RateEdit), makeLabel("%"));

    termUnit_ = makeCombo(controlId(Id::TermUnitCombo), texts::kPeriodUnits);
    // Index 1 of kPeriodUnits stands for years and any other index for months, matching the 1 or 0
    // that refreshChoices writes back.
    connect(termUnit_, &QComboBox::currentIndexChanged, this,
            [this](int index) { page_.setTermInYears(index == 1); });
    addRow(makeLabel(texts::kLoanTermLabel), edit(Id::TermEdit), termUnit_);
    graceUnit_ = makeCombo(controlId(Id::GraceUnitCombo), texts::kPeriodUnits);
    connect(graceUnit_, &QComboBox::currentIndexChanged, this,
            [this](int index) { page_.setGraceInYears(index == 1); });
    addRow(makeLabel(texts::kGraceLabel), edit(Id::GraceEdit), graceUnit_);

    method_ = makeCombo(controlId(Id::MethodCombo), page.methodNames());
    // refresh follows setMethod so that the view redraws from the page's new method.
    connect(method_, &QComboBox::currentIndexChanged, this, [this](int index) {
        page_.setMethod(index);
        refresh();
    });
    addRow(makeLabel(texts::kRepaymentLabel), method_);

    addRow(makeLabel(texts::kMonthlyPaymentLabel), edit(Id::MonthlyPayment), makeLabel("원"));
    addRow(makeLabel(texts::kFirstPaymentLabel), edit(Id::FirstPayment), makeLabel("원"));
    addRow(makeLabel(texts::kLastPaymentLabel), edit(Id::LastPayment), makeLabel("원"));
    addRow(makeLabel(texts::kLoanInterestLabel), edit(Id::InterestTotal), makeLabel("원"));
    addRow(makeLabel(texts::kTotalPaidLabel), edit(Id::TotalPaid), makeLabel("원"));
    finishRows();
}

void LoanPageView::refreshChoices() {
    // The method's enum value is used directly as the combo index, so methodNames must list the
    // methods in the order of LoanMethod (EqualPayment 0, EqualPrincipal 1, Bullet 2).
    method_->setCurrentIndex(static_cast<int>(page_.method()));
    termUnit_->setCurrentIndex(page_.termInYears() ? 1 : 0);
    graceUnit_->setCurrentIndex(page_.graceInYears() ? 1 : 0);
    // Under Bullet the schedule sets the grace months to 0, so the grace unit has nothing to
    // choose.
    graceUnit_->setEnabled(page_.method() != LoanMethod::Bullet);
}

}  // namespace numiko
