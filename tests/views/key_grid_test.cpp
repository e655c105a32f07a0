/*
 * Tests the keypad grid built from a three-key table. Each key becomes a button named after its id
 * that takes no focus, reports its id when clicked and sits at its row, column and span. Shift
 * swaps in a second caption only where a key has one, and power signs in the button font must be
 * drawn wide enough to read.
 */
#include "views/key_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QPushButton>
#include <QTest>
#include <array>
#include <vector>

namespace numiko {
namespace {

// Three keys cover the cases: one with a second caption, one without, and one spanning two columns
// in the second row.
constexpr std::array<KeyDef, 3> kKeys{{
    {1030, "eⁿ", KeyAction::Insert, "J", {0, 0}, "lbn"},
    {1031, "<-", KeyAction::DeleteLastChar, "", {0, 1}},
    {1073, "=", KeyAction::Calculate, "", {1, 0, 1, 2}},
}};

TEST(KeyGrid, ButtonsComeFromTheTableAndReportTheirIds) {
    std::vector<int> pressed;
    KeyGrid grid(kKeys, [&pressed](int id) { pressed.push_back(id); });
    grid.show();
    for (const KeyDef& key : kKeys) {
        // A button is found by the object name "control" plus its id and must be the same pointer
        // that button(id) returns.
        QPushButton* button = grid.findChild<QPushButton*>(QStringLiteral("control%1").arg(key.id));
        ASSERT_EQ(button, grid.button(key.id));
        EXPECT_EQ(button->text(), QString::fromUtf8(key.caption.data(), key.caption.size()));
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(pressed, (std::vector<int>{1030, 1031, 1073}));
    // An id that is not in the table gives nullptr.
    EXPECT_EQ(grid.button(9999), nullptr);

    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    auto* layout = static_cast<QGridLayout*>(grid.layout());
    layout->getItemPosition(layout->indexOf(grid.button(1073)), &row, &column, &rowSpan,
                            &columnSpan);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(columnSpan, 2);
}

TEST(KeyGrid, ShiftShowsTheSecondCaptionsWhereKeysHaveThem) {
    KeyGrid grid(kKeys, [](int) {});
    grid.showShifted(true);
    EXPECT_EQ(grid.button(1030)->text(), "lbn");
    // A key with an empty second caption keeps its first caption when shifted.
    EXPECT_EQ(grid.button(1031)->text(), "<-");
    grid.showShifted(false);
    EXPECT_EQ(grid.button(1030)->text(), "eⁿ");
}

// A key's power sign is drawn at a size that reads: its ink at least two fifths as wide as
// the letter beside it (the Korean font's own signs are a third of it, "X ⁿ").
TEST(KeyGrid, PowerSignsAreDrawnAtAReadableSize) {
    const QFont before = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("NanumGothic")));  // the program's own
    KeyGrid grid(kKeys, [](int) {});
    // The font is set only while the grid is built and restored at once, so later tests keep the
    // application's font; the measurement below reads the button's own font.
    QApplication::setFont(before);
    const QFontMetricsF metrics(grid.button(1030)->font());
    const qreal letter = metrics.horizontalAdvance(QLatin1Char('X'));
    // Each sign's tight ink width must be at least 0.4 of the advance of 'X'; an X 10 pixels wide
    // needs a sign at least 4 pixels wide.
    for (const char16_t sign : {u'ⁿ', u'²', u'³'})
        EXPECT_GE(metrics.tightBoundingRect(QString(QChar(sign))).width(), 0.4 * letter)
            << QString(QChar(sign)).toStdString();
}

}  // namespace
}  // namespace numiko
