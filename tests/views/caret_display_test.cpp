#include "views/caret_display.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

namespace numiko {
namespace {

// The signs of powers, roots and pi take one cell each, as a digit does, so "2ⁿ10" reads as
// one expression: the Korean coding font draws them small in a cell twice as wide.
TEST(CaretDisplay, PowerRootAndPiSignsTakeOneCellEach) {
    const CaretDisplay display(nullptr, [] { return std::string(); });
    const QFontMetricsF metrics(display.font());
    const qreal digit = metrics.horizontalAdvance(QLatin1Char('0'));
    for (const char16_t sign : {u'ⁿ', u'²', u'³', u'√', u'π'})
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QChar(sign)), digit)
            << QString(QChar(sign)).toStdString();
}

}  // namespace
}  // namespace numiko
