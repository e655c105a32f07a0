/*
 * Checks that utf8ToChars gives one char32_t per code point, that charsToUtf8 turns them back into
 * the same bytes, and that each stray byte of a bad or cut-off sequence becomes one U+FFFD.
 */
#include "calculators/basic/utf8_text.h"

#include <gtest/gtest.h>

namespace numiko {
namespace {

TEST(Utf8Text, KoreanTextCountsOneElementPerCharacter) {
    const std::u32string chars = utf8ToChars("에러 1÷2");
    EXPECT_EQ(chars.size(), 6u);
    EXPECT_EQ(charsToUtf8(chars), "에러 1÷2");
}

TEST(Utf8Text, InvalidBytesBecomeReplacementCharacters) {
    EXPECT_EQ(utf8ToChars("a\xff"
                          "b"),
              U"a\uFFFDb");
    EXPECT_EQ(utf8ToChars("\xec\x97"), U"\uFFFD\uFFFD");  // cut-off sequence
}

}  // namespace
}  // namespace numiko
