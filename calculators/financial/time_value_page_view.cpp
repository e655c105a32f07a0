/*
 * Lays out the time value page as a kind combo box, four fields with their units and a wrapped
 * explanation row, and keeps the combo box and the explanation in step with the page. Choosing a
 * kind sets it on the page and refreshes the view. refreshChoices writes the page's kind and its
 * explanation back to the widgets.
 */
#include "calculators/financial/time_value_page_view.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "calculators/financial/financial_texts.h"
#include "views/control_names.h"
#include "views/qt_text.h"

namespace numiko {

namespace texts = financial_texts;
using Id = TimeValueControl;

TimeValuePageView::TimeValuePageView(TimeValuePage& page) : FinancialPageView(page), page_(page) {
    // The combo index is taken as the page's kind, so kKinds must list the kinds in the order of
    // TimeValuePage::Kind.
    kind_ = makeCombo(static_cast<int>(Id::KindCombo), texts::kKinds);
    connect(kind_, &QComboBox::currentIndexChanged, this, [this](int index) {
        page_.setKind(index);
        refresh();
    });
    addRow(makeLabel(texts::kKindLabel), kind_);
    addRow(makeLabel(texts::kAmountLabel), makeEdit(static_cast<int>(Id::AmountEdit)),
           makeLabel("원"));
    addRow(makeLabel(texts::kYearsLabel), makeEdit(static_cast<int>(Id::YearsEdit)),
           makeLabel("년"));
    addRow(makeLabel(texts::kTimeValueRateLabel), makeEdit(static_cast<int>(Id::RateEdit)),
           makeLabel("%"));
    addRow(makeLabel(texts::kResultLabel), makeEdit(static_cast<int>(Id::ResultEdit)),
           makeLabel("원"));
    explanation_ = makeLabel({});
    explanation_->setObjectName(controlName(Id::Explanation));
    explanation_->setWordWrap(true);
    addWideRow(explanation_);
    finishRows();
}

void TimeValuePageView::refreshChoices() {
    // QComboBox emits currentIndexChanged only when the index actually changes, so setting the
    // kind the page already holds does not call setKind again.
    kind_->setCurrentIndex(page_.kind());
    explanation_->setText(qtText(page_.explanation()));
}

}  // namespace numiko
