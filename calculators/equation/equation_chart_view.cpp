#include "calculators/equation/equation_chart_view.h"

#include <algorithm>

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFileDialog>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include "calculators/equation/equation_keys.h"
#include "calculators/equation/equation_texts.h"
#include "views/control_names.h"
#include "views/message_box.h"
#include "views/qt_text.h"

namespace numiko {

namespace {

void attach(QChart& chart, QAbstractSeries& series, QValueAxis& x, QValueAxis& y) {
    chart.addSeries(&series);
    series.attachAxis(&x);
    series.attachAxis(&y);
}

}  // namespace

EquationChartView::EquationChartView(QWidget* parent) : QWidget(parent) {
    chart_ = new QChart;
    chart_->legend()->hide();
    chart_->setMargins(QMargins(4, 4, 4, 4));
    x_ = new QValueAxis(chart_);
    y_ = new QValueAxis(chart_);
    for (QValueAxis* axis : {x_, y_})
        axis->setLabelFormat(QStringLiteral("%.3g"));
    chart_->addAxis(x_, Qt::AlignBottom);
    chart_->addAxis(y_, Qt::AlignLeft);
    axis_ = new QLineSeries(chart_);
    curve_ = new QLineSeries(chart_);
    roots_ = new QScatterSeries(chart_);
    roots_->setMarkerSize(9);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(axis_), static_cast<QAbstractSeries*>(curve_),
          static_cast<QAbstractSeries*>(roots_)})
        attach(*chart_, *series, *x_, *y_);

    view_ = new QChartView(chart_, this);
    view_->setObjectName(controlName(EquationControl::Chart));
    view_->setRenderHint(QPainter::Antialiasing);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    applyPalette();
    showPlot(std::nullopt);
}

void EquationChartView::showPlot(const std::optional<equation::Plot>& plot) {
    curve_->clear();
    axis_->clear();
    roots_->clear();
    hasPlot_ = plot.has_value();
    if (!plot) {
        x_->setRange(-1, 1);
        y_->setRange(-1, 1);
        return;
    }
    QList<QPointF> points;
    for (const equation::PlotPoint& p : plot->curve)
        points.append(QPointF(p.x, p.y));
    curve_->replace(points);
    axis_->append(plot->xFrom, 0);
    axis_->append(plot->xTo, 0);
    for (double root : plot->roots)
        roots_->append(root, 0);
    x_->setRange(plot->xFrom, plot->xTo);
    y_->setRange(plot->yFrom, plot->yTo);
}

bool EquationChartView::savePicture(const QString& path) const {
    return view_->grab().save(path, "PNG");
}

void EquationChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitTicks();
}

// As many labels on each axis as there is room for, three lines of text apart: a low chart
// (a small window, or 200 % on a small screen) keeps readable labels instead of elided ones.
void EquationChartView::fitTicks() {
    const int line = fontMetrics().height();
    y_->setTickCount(std::clamp(height() / (3 * line), 2, 6));
    x_->setTickCount(std::clamp(width() / (5 * line), 2, 6));
}

void EquationChartView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) applyPalette();
}

// Every colour of the chart is one of the window's: it reads in a dark theme as in a light one.
void EquationChartView::applyPalette() {
    const QPalette& colours = palette();
    const QColor text = colours.color(QPalette::WindowText);
    chart_->setBackgroundBrush(colours.color(QPalette::Base));
    chart_->setBackgroundPen(QPen(colours.color(QPalette::Mid)));
    for (QValueAxis* axis : {x_, y_}) {
        axis->setLabelsBrush(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(colours.color(QPalette::Midlight));
    }
    QPen curvePen(colours.color(QPalette::Highlight));
    curvePen.setWidthF(2);
    curve_->setPen(curvePen);
    axis_->setPen(QPen(colours.color(QPalette::Mid)));
    roots_->setColor(text);
    roots_->setBorderColor(colours.color(QPalette::Base));
}

void EquationChartView::askAndSave() {
    QString path = QFileDialog::getSaveFileName(this, qtText(equation_texts::kSaveChartTitle),
                                                QStringLiteral("equation.png"),
                                                qtText(equation_texts::kPngFilter));
    if (path.isEmpty()) return;
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) path += QStringLiteral(".png");
    if (!savePicture(path)) showMessageBox(this, equation_texts::kChartNotSaved);
}

}  // namespace numiko
