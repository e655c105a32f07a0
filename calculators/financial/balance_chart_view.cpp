/*
 * Builds the Qt chart for a BalanceChart: a whole-step x axis of periods and a round-step y axis
 * of amounts divided by the money scale's divisor. Each part becomes an area between two line
 * series, the running stack below it and the stack including it, so the parts pile up bottom
 * first. Both axes start at 0. Colours come from the palette callback, which recolours the
 * recorded areas.
 */
#include "calculators/financial/balance_chart_view.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include "calculators/financial/financial_keys.h"
#include "views/control_names.h"
#include "views/qt_text.h"

namespace numiko {

namespace {

QString labelFormat(int decimals) {
    // A negative decimals value means three significant digits, with an exponent for large values;
    // otherwise 1 gives "%.1f".
    if (decimals < 0) return QStringLiteral("%.3g");
    return QStringLiteral("%.") + QString::number(decimals) + QStringLiteral("f");
}

}  // namespace

BalanceChartView::BalanceChartView(const BalanceChart& balance, QWidget* parent)
    : ChartFrame(QStringLiteral("balance.png"), parent) {
    view()->setObjectName(controlName(kBalanceChart));
    const MoneyScale scale = moneyScale(balance.largest());
    QValueAxis* x = addValueAxis(Qt::AlignBottom, AxisSteps::Whole);
    QValueAxis* y = addValueAxis(Qt::AlignLeft, AxisSteps::Round);
    x->setTitleText(qtText(balance.periodTitle));
    y->setTitleText(qtText(scale.unit));
    y->setLabelFormat(labelFormat(scale.decimals));

    // Each part is the area between the stack below it and the stack with it.
    std::vector<double> below(balance.periods.size(), 0.0);
    for (std::size_t part = 0; part < balance.parts.size(); ++part) {
        auto* lower = new QLineSeries(chart());
        auto* upper = new QLineSeries(chart());
        for (std::size_t point = 0; point < balance.periods.size(); ++point) {
            const double bottom = below[point];
            below[point] += balance.values[part][point];
            lower->append(balance.periods[point], bottom / scale.divisor);
            upper->append(balance.periods[point], below[point] / scale.divisor);
        }
        auto* area = new QAreaSeries(upper, lower);
        area->setName(qtText(balance.parts[part]));
        addSeries(*area, *x, *y);
        areas_.push_back(area);
    }
    // A missing or non-positive last period falls back to an x range of 0 to 1. The y axis gets 5%
    // headroom: a top of 2.0 units ends at 2.1.
    const double lastPeriod = balance.periods.empty() ? 1 : balance.periods.back();
    setRange(*x, 0, lastPeriod > 0 ? lastPeriod : 1);
    const double top = balance.largest() / scale.divisor;
    setRange(*y, 0, top > 0 ? top * 1.05 : 1);

    chart()->legend()->setVisible(balance.parts.size() > 1);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    setSeriesColours([this](const QPalette& colours) { colourAreas(colours); });
}

// The principal in the palette's quiet colour, the interest on it highlighted; a part drawn
// alone is highlighted.
void BalanceChartView::colourAreas(const QPalette& colours) {
    const QColor text = colours.color(QPalette::WindowText);
    for (std::size_t part = 0; part < areas_.size(); ++part) {
        // The last area is highlighted and all others take Mid, so a single part is highlighted.
        // Each border is the fill darkened to 130.
        const bool highlighted = part + 1 == areas_.size();
        QColor fill = colours.color(highlighted ? QPalette::Highlight : QPalette::Mid);
        areas_[part]->setBrush(fill);
        areas_[part]->setPen(QPen(fill.darker(130)));
    }
    chart()->legend()->setLabelColor(text);
}

}  // namespace numiko
