// The chart frame: the window's palette reaches the chart, its axes and the screen's series
// whenever it changes, the axes carry as many labels as there is room for, and the picture
// is saved where asked or reported as not saved.
#include "views/chart_frame.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

namespace numiko {
namespace {

class ChartFrameTest : public testing::Test {
  protected:
    ChartFrameTest() {
        x = frame.addValueAxis(Qt::AlignBottom);
        y = frame.addValueAxis(Qt::AlignLeft);
        line = new QLineSeries(frame.chart());
        frame.addSeries(*line, *x, *y);
        frame.setSeriesColours([this](const QPalette& colours) {
            line->setColor(colours.color(QPalette::Highlight));
        });
        frame.resize(600, 400);
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    ChartFrame frame{QStringLiteral("test.png")};
    QValueAxis* x = nullptr;
    QValueAxis* y = nullptr;
    QLineSeries* line = nullptr;
};

TEST_F(ChartFrameTest, APaletteChangeRecoloursTheChartTheAxesAndTheSeries) {
    QPalette dark = frame.palette();
    dark.setColor(QPalette::Base, QColor(20, 30, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 200));
    dark.setColor(QPalette::Highlight, QColor(200, 120, 0));
    frame.setPalette(dark);
    EXPECT_EQ(frame.chart()->backgroundBrush().color(), QColor(20, 30, 40));
    for (QValueAxis* axis : {x, y})
        EXPECT_EQ(axis->labelsBrush().color(), QColor(230, 230, 200));
    EXPECT_EQ(line->color(), QColor(200, 120, 0));
}

// A low, narrow chart keeps two labels an axis instead of crowding six into it.
TEST_F(ChartFrameTest, TheLabelsFitTheRoom) {
    EXPECT_EQ(y->tickCount(), 6);
    EXPECT_EQ(x->tickCount(), 6);
    frame.resize(120, 60);
    QTest::qWait(0);
    EXPECT_EQ(y->tickCount(), 2);
    EXPECT_EQ(x->tickCount(), 2);
}

// Round steps are fitted to a range before it is set: a count axis going from 0..1 to a million
// labels every 200,000, not every 1 (a million labels would hold the window for minutes).
TEST_F(ChartFrameTest, RoundStepsFitTheirRange) {
    QValueAxis* counts = frame.addValueAxis(Qt::AlignRight, AxisSteps::Whole);
    QValueAxis* values = frame.addValueAxis(Qt::AlignTop, AxisSteps::Round);
    frame.setRange(*counts, 0, 1000000);
    EXPECT_EQ(counts->tickType(), QValueAxis::TicksDynamic);
    EXPECT_EQ(counts->tickInterval(), 200000);
    frame.setRange(*counts, 0, 2);
    EXPECT_EQ(counts->tickInterval(), 1);  // whole numbers only
    frame.setRange(*values, -0.3, 0.7);
    EXPECT_DOUBLE_EQ(values->tickInterval(), 0.2);
    EXPECT_EQ(values->tickAnchor(), 0);
    frame.resize(120, 60);  // room for two labels: one step over the whole range
    QTest::qWait(0);
    EXPECT_DOUBLE_EQ(values->tickInterval(), 1);
}

TEST_F(ChartFrameTest, ThePictureIsSavedAsPng) {
    QTemporaryDir folder;
    const QString path = folder.filePath("chart.png");
    ASSERT_TRUE(frame.savePicture(path));
    const QImage picture(path, "PNG");
    EXPECT_EQ(picture.size(), frame.view()->grab().size());
    EXPECT_FALSE(frame.savePicture(folder.filePath("missing/chart.png")));
}

}  // namespace
}  // namespace numiko
