/*
 * Draws a Histogram as one filled area under a step outline, against a value axis and a count
 * axis. showHistogram and showComputing both clear the chart first, so no bars or ranges from an
 * earlier histogram remain. hasBars tells whether the latest call drew any.
 */
#include "calculators/scientific/statistics_histogram_view.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include "calculators/scientific/scientific_keys.h"
#include "calculators/scientific/statistics_texts.h"
#include "views/control_names.h"
#include "views/qt_text.h"

namespace numiko {

namespace {

// Room over the highest bar, so that it never touches the frame.
constexpr double kHeadroom = 1.1;

}  // namespace

StatisticsHistogramView::StatisticsHistogramView(QWidget* parent)
    : ChartFrame(QStringLiteral("histogram.png"), parent) {
    view()->setObjectName(controlName(StatisticsDataControl::Histogram));
    x_ = addValueAxis(Qt::AlignBottom, AxisSteps::Round);
    y_ = addValueAxis(Qt::AlignLeft, AxisSteps::Whole);
    // The bars are one area under an outline that climbs each bar and drops between bars.
    outline_ = new QLineSeries(chart());
    bars_ = new QAreaSeries(outline_);
    addSeries(*bars_, *x_, *y_);
    setSeriesColours([this](const QPalette& colours) { colourSeries(colours); });
    // A default histogram has the NoValues status, so the chart starts with that caption and no
    // bars.
    showHistogram(Histogram{});
}

void StatisticsHistogramView::showHistogram(const Histogram& histogram) {
    clear();
    chart()->setTitle(qtText(histogramCaption(histogram)));
    if (histogram.status != Histogram::Status::Drawn) return;
    QList<QPointF> points;
    for (std::size_t bin = 0; bin < histogram.counts.size(); ++bin) {
        const double count = static_cast<double>(histogram.counts[bin]);
        // Four points per bin rise and fall at its edges: with from 0, width 2 and count 3, bin 0
        // gives (0,0), (0,3), (2,3), (2,0).
        points << QPointF(histogram.edge(bin), 0) << QPointF(histogram.edge(bin), count)
               << QPointF(histogram.edge(bin + 1), count) << QPointF(histogram.edge(bin + 1), 0);
    }
    outline_->replace(points);
    setRange(*x_, histogram.from, histogram.edge(histogram.counts.size()));
    // A tallest count of 10 makes the count axis reach 11.
    setRange(*y_, 0, static_cast<double>(histogram.largestCount()) * kHeadroom);
    hasBars_ = true;
}

void StatisticsHistogramView::showComputing() {
    clear();
    chart()->setTitle(qtText(statistics_texts::kComputing));
}

void StatisticsHistogramView::clear() {
    outline_->clear();
    setRange(*x_, 0, 1);
    setRange(*y_, 0, 1);
    hasBars_ = false;
}

// Bars in the highlight colour, with the base colour between them.
void StatisticsHistogramView::colourSeries(const QPalette& colours) {
    bars_->setBrush(colours.color(QPalette::Highlight));
    // The base-coloured pen traces the drops to 0 at shared edges, which shows as a thin gap
    // between neighbouring bars.
    bars_->setPen(QPen(colours.color(QPalette::Base), 1));
}

}  // namespace numiko
