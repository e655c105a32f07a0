/*
 * Wraps a Qt Charts chart and its view in one widget that keeps the chart's colours and axis
 * labels in step with the window. Each axis made by addValueAxis is remembered with its step kind,
 * so resizes and setRange can refit its ticks to the widget's current size. Colouring runs at
 * construction, after each new axis, when series colours are set and on every palette change,
 * ending with the screen's own series function. Saving grabs the view as drawn, so the picture
 * matches the screen.
 */
#include "views/chart_frame.h"

#include <algorithm>

#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFileDialog>
#include <QVBoxLayout>
#include <QValueAxis>

#include "shell/nice_number.h"
#include "views/chart_texts.h"
#include "views/message_box.h"
#include "views/qt_text.h"

namespace numiko {

ChartFrame::ChartFrame(QString pictureName, QWidget* parent)
    : QWidget(parent), pictureName_(std::move(pictureName)) {
    chart_ = new QChart;
    chart_->legend()->hide();
    chart_->setMargins(QMargins(4, 4, 4, 4));
    view_ = new QChartView(chart_, this);
    view_->setRenderHint(QPainter::Antialiasing);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    applyPalette();
}

QValueAxis* ChartFrame::addValueAxis(Qt::Alignment edge, AxisSteps steps) {
    auto* axis = new QValueAxis(chart_);
    // Whole axes print no decimals; the others print up to three significant digits.
    axis->setLabelFormat(steps == AxisSteps::Whole ? QStringLiteral("%.0f")
                                                   : QStringLiteral("%.3g"));
    // Round and Whole axes place ticks at a fixed interval anchored at 0, so labels fall on
    // multiples of the step (step 5 gives 0, 5, 10) instead of dividing the range evenly.
    if (steps != AxisSteps::Even) {
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
    }
    chart_->addAxis(axis, edge);
    axes_.emplace_back(axis, steps);
    applyPalette();
    // Fitted once for the axis's default range; setRange and resizes fit it again later.
    fitTicks(*axis, steps, axis->min(), axis->max());
    return axis;
}

void ChartFrame::setRange(QValueAxis& axis, double min, double max) {
    // Only axes made by addValueAxis are in axes_; any other axis just gets its range, its ticks
    // untouched.
    const auto added = std::find_if(axes_.begin(), axes_.end(),
                                    [&axis](const auto& known) { return known.first == &axis; });
    if (added != axes_.end()) fitTicks(axis, added->second, min, max);
    axis.setRange(min, max);
}

void ChartFrame::addSeries(QAbstractSeries& series, QValueAxis& x, QValueAxis& y) {
    chart_->addSeries(&series);
    series.attachAxis(&x);
    series.attachAxis(&y);
}

void ChartFrame::setSeriesColours(std::function<void(const QPalette&)> colour) {
    colourSeries_ = std::move(colour);
    applyPalette();
}

bool ChartFrame::savePicture(const QString& path) const {
    return view_->grab().save(path, "PNG");
}

void ChartFrame::askAndSave() {
    QString path = QFileDialog::getSaveFileName(this, qtText(chart_texts::kSaveChartTitle),
                                                pictureName_, qtText(chart_texts::kPngFilter));
    if (path.isEmpty()) return;
    // The check ignores case, so "Chart.PNG" is kept as typed while "chart" becomes "chart.png".
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) path += QStringLiteral(".png");
    if (!savePicture(path)) showMessageBox(this, chart_texts::kChartNotSaved);
}

void ChartFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Runs after the base handler, so fitTicks sees the new width and height.
    fitTicks();
}

void ChartFrame::fitTicks() {
    for (const auto& [axis, steps] : axes_)
        fitTicks(*axis, steps, axis->min(), axis->max());
}

// As many labels on the axis as there is room for, three lines of text apart up the side and
// five along the bottom: a low chart (a small window, or 200 % on a small screen) keeps
// readable labels instead of elided ones. Round steps are the round distance that gives no
// more labels than that.
void ChartFrame::fitTicks(QValueAxis& axis, AxisSteps steps, double min, double max) {
    const int line = fontMetrics().height();
    const bool upright = axis.orientation() == Qt::Vertical;
    // With a 16-pixel line, a chart 300 high gets 300 / 48 = 6 labels and one 100 high gets 2; the
    // clamp keeps any size between 2 and 6.
    const int labels = std::clamp(upright ? height() / (3 * line) : width() / (5 * line), 2, 6);
    if (steps == AxisSteps::Even) {
        axis.setTickCount(labels);
        return;
    }
    // The range is split into labels - 1 gaps and rounded up to a round step, so there are never
    // more labels than fit: 0 to 37 with 5 labels needs a step of at least 9.25.
    double step = niceCeiling((max - min) / (labels - 1));
    // Counts never get a fractional step: 0 to 3 with 6 labels would give 0.6, lifted to 1.
    if (steps == AxisSteps::Whole) step = std::max(step, 1.0);
    // A step that is not positive, as from an empty range, is not applied, and the axis keeps its
    // previous interval.
    if (step > 0) axis.setTickInterval(step);
}

void ChartFrame::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) applyPalette();
}

// Every colour of the chart is one of the window's: it reads in a dark theme as in a light one.
void ChartFrame::applyPalette() {
    const QPalette& colours = palette();
    const QColor text = colours.color(QPalette::WindowText);
    chart_->setBackgroundBrush(colours.color(QPalette::Base));
    chart_->setBackgroundPen(QPen(colours.color(QPalette::Mid)));
    chart_->setTitleBrush(text);
    // Walks every axis on the chart, including any a screen added without addValueAxis.
    for (QAbstractAxis* axis : chart_->axes()) {
        axis->setLabelsBrush(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(colours.color(QPalette::Midlight));
    }
    // Runs last, so the screen's series colours are set after the chart and axes are coloured.
    if (colourSeries_) colourSeries_(colours);
}

}  // namespace numiko
