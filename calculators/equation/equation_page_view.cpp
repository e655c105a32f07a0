/*
 * Builds the equation page's widgets and keeps them in step with EquationPage, which holds all the
 * state. The degree list calls selectDegree, each coefficient edit is tied to its page field by a
 * FieldBinding, and the chart button switches one stacked area between the roots and the chart.
 * Each of these ends in refresh(), which writes the degree, the formula, the enabled states, the
 * result and the plot back from the page.
 */
#include "calculators/equation/equation_page_view.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "calculators/equation/equation_chart_view.h"
#include "calculators/equation/equation_keys.h"
#include "calculators/equation/equation_texts.h"
#include "views/chart_texts.h"
#include "views/control_names.h"
#include "views/field_binding.h"
#include "views/qt_text.h"

namespace numiko {

namespace {

// This maps a coefficient's index to its edit's control id, since EditE's number does not follow
// EditD's.
constexpr std::array<EquationControl, kCoefficientCount> kFieldIds{
    EquationControl::EditA, EquationControl::EditB, EquationControl::EditC, EquationControl::EditD,
    EquationControl::EditE};

}  // namespace

EquationPageView::EquationPageView(EquationPage& page) : page_(page) {
    setObjectName(dialogName(kEquationPageTemplate));
    degree_ = new QComboBox(this);
    degree_->setObjectName(controlName(EquationControl::Degree));
    for (std::string_view item : equation_texts::kDegrees)
        degree_->addItem(qtText(item));
    // The page empties every field on a new degree, so refresh follows at once to show the emptied
    // edits, the new formula and the enabled edits.
    connect(degree_, &QComboBox::currentIndexChanged, this, [this](int index) {
        page_.selectDegree(index);
        refresh();
    });

    // The formula wraps anywhere and scrolls past three lines: a coefficient of any length
    // never widens the window.
    formula_ = new QPlainTextEdit(this);
    formula_->setObjectName(controlName(EquationControl::Formula));
    formula_->setReadOnly(true);
    formula_->setFrameShape(QFrame::NoFrame);
    formula_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    formula_->viewport()->setAutoFillBackground(false);
    formula_->setFocusPolicy(Qt::ClickFocus);
    QFont font = formula_->font();
    font.setPointSize(font.pointSize() + 3);
    formula_->setFont(font);
    // The height is three lines plus the document margin above and below; a longer formula scrolls
    // inside this height.
    formula_->setFixedHeight(formula_->fontMetrics().lineSpacing() * 3 +
                             2 * static_cast<int>(formula_->document()->documentMargin()));

    result_ = new QPlainTextEdit(this);
    result_->setObjectName(controlName(EquationControl::Result));
    result_->setReadOnly(true);
    QFont resultFont = result_->font();
    resultFont.setPointSize(resultFont.pointSize() + 2);
    result_->setFont(resultFont);
    result_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    auto* layout = new QVBoxLayout(this);
    // makeDegreeRow runs before chart_ is created, but its save handler reads chart_ only when
    // clicked, and by then the constructor has set it.
    layout->addLayout(makeDegreeRow());
    layout->addWidget(formula_);
    layout->addWidget(makeFieldRows());
    // The roots and their chart take turns in the room under the fields, so that the window
    // fits the screen at any scale.
    chart_ = new EquationChartView(this);
    results_ = new QStackedWidget(this);
    results_->addWidget(result_);
    results_->addWidget(chart_);
    layout->addWidget(results_, 1);
}

// The degree list, then "그래프", which shows the chart in place of the roots, and "그림 저장"
// beside it while the chart is shown.
QLayout* EquationPageView::makeDegreeRow() {
    chartButton_ = new QToolButton(this);
    chartButton_->setObjectName(controlName(EquationControl::ChartButton));
    chartButton_->setText(qtText(equation_texts::kChartButton));
    chartButton_->setCheckable(true);
    connect(chartButton_, &QToolButton::toggled, this, [this] { refresh(); });
    saveChart_ = new QPushButton(qtText(chart_texts::kSaveChart), this);
    saveChart_->setObjectName(controlName(EquationControl::SaveChart));
    connect(saveChart_, &QPushButton::clicked, this, [this] { chart_->askAndSave(); });

    auto* row = new QHBoxLayout;
    auto* degree = new QFormLayout;
    degree->addRow(qtText(equation_texts::kDegreeLabel), degree_);
    row->addLayout(degree, 1);
    row->addWidget(chartButton_);
    row->addWidget(saveChart_);
    return row;
}

QWidget* EquationPageView::makeFieldRows() {
    auto* rows = new QWidget(this);
    auto* form = new QFormLayout(rows);
    form->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < kCoefficientCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        auto* edit = new QLineEdit(rows);
        edit->setObjectName(controlName(kFieldIds[at]));
        edit->setMaxLength(static_cast<int>(EquationPage::kMaxFieldLength));
        // Each binding links edit i to page field i, with refresh() as its callback.
        bindings_[at] = new FieldBinding(*edit, page_, i, [this] { refresh(); });
        form->addRow(qtText(equation_texts::kFieldLabels[at]), edit);
        fields_[at] = edit;
    }
    return rows;
}

void EquationPageView::refresh() {
    {
        // The blocker keeps setCurrentIndex from emitting currentIndexChanged, which would call
        // selectDegree and empty every field.
        const QSignalBlocker quiet(degree_);
        degree_->setCurrentIndex(page_.degreeIndex());
    }
    const QString formula = qtText(page_.formula());
    // setPlainText resets the scroll position and the selection, so the text is replaced only when
    // it differs.
    if (formula_->toPlainText() != formula) formula_->setPlainText(formula);
    for (int i = 0; i < kCoefficientCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        bindings_[at]->show();
        fields_[at]->setEnabled(page_.isEnabled(static_cast<Coefficient>(i)));
    }
    const QString result = qtText(page_.result());
    if (result_->toPlainText() != result) {
        result_->setPlainText(result);
        // The plot is redrawn only when the result text changes, so the roots and the chart are
        // updated as a pair.
        chart_->showPlot(page_.plot());
    }
    const bool chartShown = chartButton_->isChecked();
    results_->setCurrentWidget(chartShown ? static_cast<QWidget*>(chart_) : result_);
    saveChart_->setVisible(chartShown);
    // The save button shows only while the chart is shown, and it works only when the chart holds
    // a plot.
    saveChart_->setEnabled(chart_->hasPlot());
}

}  // namespace numiko
