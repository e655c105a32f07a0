// The data window's histogram: worked out after the window opens (a million values do not hold
// it up), drawn as bars with a line that says the bins, drawn again after a deletion, in the
// window's palette, and saved as PNG. The bins themselves are tested headless.
#include "calculators/scientific/statistics_data_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QImage>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QValueAxis>
#include <chrono>

#include "calculators/scientific/statistics_histogram_view.h"

namespace numiko {
namespace {

StatisticsData dataOf(std::initializer_list<int> values) {
    StatisticsData data;
    for (int value : values)
        data.add(BigNumber::fromInt(value));
    return data;
}

QString title(const StatisticsDataDialog& dialog) {
    return dialog.histogram()->chart()->title();
}

// Waits for the histogram being worked out, ten seconds at most.
void waitForHistogram(const StatisticsDataDialog& dialog) {
    QTRY_VERIFY_WITH_TIMEOUT(dialog.histogramDone(), 10000);
}

TEST(StatisticsDataDialog, TheHistogramShowsTheValuesAndFollowsADeletion) {
    StatisticsData data = dataOf({1, 2, 2, 3, 3, 3, 4, 4, 5, 6});
    StatisticsDataDialog dialog(data);
    dialog.show();
    waitForHistogram(dialog);
    StatisticsHistogramView& histogram = *dialog.histogram();
    ASSERT_TRUE(histogram.hasBars());
    const QString before = title(dialog);
    EXPECT_TRUE(before.startsWith(QStringLiteral("구간 "))) << before.toStdString();
    // Four corners a bar, the tallest three values high, under headroom.
    EXPECT_EQ(histogram.bars()->upperSeries()->count() % 4, 0);
    EXPECT_GE(histogram.countAxis()->max(), 3);
    EXPECT_TRUE(dialog.saveButton()->isEnabled());

    // Only the 6 is left: one bar around it.
    dialog.list()->selectAll();
    dialog.list()->selectionModel()->select(dialog.list()->model()->index(0, 0),
                                            QItemSelectionModel::Deselect);
    dialog.deleteButton()->click();
    EXPECT_FALSE(dialog.histogramDone());
    waitForHistogram(dialog);
    EXPECT_EQ(data.count(), 1);
    EXPECT_EQ(title(dialog), QStringLiteral("구간 1개, 너비 1"));
    EXPECT_EQ(histogram.bars()->upperSeries()->count(), 4);
    EXPECT_LE(histogram.valueAxis()->min(), 6);
    EXPECT_GE(histogram.valueAxis()->max(), 6);
}

TEST(StatisticsDataDialog, WithoutValuesTheHistogramSaysSo) {
    StatisticsData data;
    StatisticsDataDialog dialog(data);
    dialog.show();
    waitForHistogram(dialog);
    EXPECT_FALSE(dialog.histogram()->hasBars());
    EXPECT_EQ(title(dialog), QStringLiteral("통계 데이터가 없습니다."));
    EXPECT_FALSE(dialog.saveButton()->isEnabled());
}

// Tab goes from the list along the buttons as they stand: 그림 저장, 삭제, 닫기.
TEST(StatisticsDataDialog, TabReachesTheButtonsInTheirOrder) {
    StatisticsData data = dataOf({1, 2});
    StatisticsDataDialog dialog(data);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    waitForHistogram(dialog);
    dialog.list()->selectionModel()->select(dialog.list()->model()->index(0, 0),
                                            QItemSelectionModel::Select);
    dialog.list()->setFocus();
    QTest::keyClick(dialog.list(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.saveButton());
    QTest::keyClick(dialog.saveButton(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.deleteButton());
}

TEST(StatisticsDataDialog, TheHistogramFollowsThePaletteAndIsSaved) {
    StatisticsData data = dataOf({1, 5, 9});
    StatisticsDataDialog dialog(data);
    dialog.show();
    waitForHistogram(dialog);
    QPalette dark = dialog.palette();
    dark.setColor(QPalette::Highlight, QColor(250, 160, 40));
    dark.setColor(QPalette::Base, QColor(20, 20, 30));
    dialog.setPalette(dark);
    EXPECT_EQ(dialog.histogram()->bars()->brush().color(), QColor(250, 160, 40));
    EXPECT_EQ(dialog.histogram()->chart()->backgroundBrush().color(), QColor(20, 20, 30));

    QTemporaryDir folder;
    const QString path = folder.filePath("histogram.png");
    ASSERT_TRUE(dialog.histogram()->savePicture(path));
    EXPECT_FALSE(QImage(path, "PNG").isNull());
}

// A million values: the window is up before the histogram is done, and closing it while the
// histogram is being worked out neither waits for the whole of it nor leaves it running.
TEST(StatisticsDataDialog, AMillionValuesDoNotHoldTheWindowUp) {
    std::vector<BigNumber> values;
    values.reserve(1000000);
    for (int i = 0; i < 1000000; ++i)
        values.push_back(BigNumber::fromInt(i % 1000));
    StatisticsData data;
    data.addAll(values);
    {
        StatisticsDataDialog closedAtOnce(data);
        EXPECT_FALSE(closedAtOnce.histogramDone());
    }
    StatisticsDataDialog dialog(data);
    dialog.show();
    EXPECT_FALSE(dialog.histogramDone());
    EXPECT_EQ(title(dialog), QStringLiteral("히스토그램을 계산하는 중입니다."));
    waitForHistogram(dialog);
    EXPECT_TRUE(dialog.histogram()->hasBars());
    EXPECT_EQ(dialog.histogram()->countAxis()->min(), 0);
}

}  // namespace
}  // namespace numiko
