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

QValueAxis* ChartFrame::addValueAxis(Qt::Alignment edge) {
    auto* axis = new QValueAxis(chart_);
    axis->setLabelFormat(QStringLiteral("%.3g"));
    chart_->addAxis(axis, edge);
    applyPalette();
    fitTicks();
    return axis;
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
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) path += QStringLiteral(".png");
    if (!savePicture(path)) showMessageBox(this, chart_texts::kChartNotSaved);
}

void ChartFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitTicks();
}

// As many labels on each axis as there is room for, three lines of text apart up the side and
// five along the bottom: a low chart (a small window, or 200 % on a small screen) keeps
// readable labels instead of elided ones.
void ChartFrame::fitTicks() {
    const int line = fontMetrics().height();
    for (QAbstractAxis* axis : chart_->axes()) {
        auto* values = qobject_cast<QValueAxis*>(axis);
        if (values == nullptr) continue;
        const bool upright = axis->orientation() == Qt::Vertical;
        const int room = upright ? height() / (3 * line) : width() / (5 * line);
        values->setTickCount(std::clamp(room, 2, 6));
    }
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
    for (QAbstractAxis* axis : chart_->axes()) {
        axis->setLabelsBrush(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(colours.color(QPalette::Midlight));
    }
    if (colourSeries_) colourSeries_(colours);
}

}  // namespace numiko
