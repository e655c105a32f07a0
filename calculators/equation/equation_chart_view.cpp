/*
 * Builds the equation chart from three series on shared axes: a line for the polynomial, a
 * two-point line for the x axis, and scatter markers for the real roots. showPlot refills them
 * from a Plot, or clears them to an empty -1 to 1 view, and colourSeries styles them from a
 * palette.
 */
#include "calculators/equation/equation_chart_view.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include "calculators/equation/equation_keys.h"
#include "views/control_names.h"

namespace numiko {

EquationChartView::EquationChartView(QWidget* parent)
    : ChartFrame(QStringLiteral("equation.png"), parent) {
    view()->setObjectName(controlName(EquationControl::Chart));
    x_ = addValueAxis(Qt::AlignBottom);
    y_ = addValueAxis(Qt::AlignLeft);
    axis_ = new QLineSeries(chart());
    curve_ = new QLineSeries(chart());
    roots_ = new QScatterSeries(chart());
    roots_->setMarkerSize(9);
    addSeries(*axis_, *x_, *y_);
    addSeries(*curve_, *x_, *y_);
    addSeries(*roots_, *x_, *y_);
    // The series take their colours from whatever palette the frame passes to this callback, not
    // from fixed colours.
    setSeriesColours([this](const QPalette& colours) { colourSeries(colours); });
    // The chart starts empty, so hasPlot() is false and both axes run from -1 to 1 until a plot
    // arrives.
    showPlot(std::nullopt);
}

void EquationChartView::showPlot(const std::optional<equation::Plot>& plot) {
    curve_->clear();
    axis_->clear();
    roots_->clear();
    hasPlot_ = plot.has_value();
    if (!plot) {
        setRange(*x_, -1, 1);
        setRange(*y_, -1, 1);
        return;
    }
    QList<QPointF> points;
    for (const equation::PlotPoint& p : plot->curve)
        points.append(QPointF(p.x, p.y));
    curve_->replace(points);
    // The x axis is a line at y = 0 across the plot's x range, so the root markers sit on it.
    axis_->append(plot->xFrom, 0);
    axis_->append(plot->xTo, 0);
    for (double root : plot->roots)
        roots_->append(root, 0);
    setRange(*x_, plot->xFrom, plot->xTo);
    setRange(*y_, plot->yFrom, plot->yTo);
}

void EquationChartView::colourSeries(const QPalette& colours) {
    QPen curvePen(colours.color(QPalette::Highlight));
    curvePen.setWidthF(2);
    curve_->setPen(curvePen);
    axis_->setPen(QPen(colours.color(QPalette::Mid)));
    roots_->setColor(colours.color(QPalette::WindowText));
    roots_->setBorderColor(colours.color(QPalette::Base));
}

}  // namespace numiko
