// The one UTF-8 decoder: what each kind of broken input reads as, and that validity is
// exactly "the decoder replaced nothing".
#include "text/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace numiko {
namespace {

// One row of the table: what labels the row, bytes must decode to decoded, and valid says whether
// isValidUtf8 accepts bytes. valid defaults to false, so rows of broken input need not set it.
struct DecodeCase {
    const char* what;
    std::string bytes;
    std::u32string decoded;
    bool valid = false;
};

// A valid prefix cut short by another byte or by the end becomes one U+FFFD. A lead whose next
// byte is outside its allowed range (overlong, surrogate, above U+10FFFF, or a lead above F4) is
// replaced on its own, so each following byte gets its own U+FFFD too. For example, ED A0 80 gives
// three replacements.
TEST(Utf8TextTest, DecodesAndValidatesAlike) {
    const std::u32string R(1, kReplacementCharacter);
    for (const DecodeCase& c : {
             DecodeCase{"ascii", "int main()", U"int main()", true},
             DecodeCase{"korean", "\xea\xb0\x80\xeb\x82\x98 \xec\x97\x90\xeb\x9f\xac", U"가나 에러",
                        true},
             DecodeCase{"four bytes", "\xf0\x9f\x98\x80", U"\U0001F600", true},
             DecodeCase{"last before surrogates", "\xed\x9f\xbf", U"\uD7FF", true},
             DecodeCase{"first after surrogates", "\xee\x80\x80", U"\uE000", true},
             DecodeCase{"highest character", "\xf4\x8f\xbf\xbf", U"\U0010FFFF", true},
             DecodeCase{"a written U+FFFD", "\xef\xbf\xbd", R, true},
             DecodeCase{"no lead byte",
                        "a\xff"
                        "b",
                        U"a" + R + U"b"},
             DecodeCase{"stray continuations (CP949)", "\xb0\xa1", R + R},
             DecodeCase{"two-byte overlong", "\xc0\x80", R + R},
             DecodeCase{"three-byte overlong", "\xe0\x80\xaf", R + R + R},
             DecodeCase{"four-byte overlong", "\xf0\x8f\xbf\xbf", R + R + R + R},
             DecodeCase{"surrogate", "\xed\xa0\x80", R + R + R},
             DecodeCase{"above U+10FFFF", "\xf4\x90\x80\x80", R + R + R + R},
             DecodeCase{"lead above F4", "\xf5\x80", R + R},
             DecodeCase{"broken by a byte",
                        "\xea\xb0"
                        "a",
                        R + U"a"},
             DecodeCase{"cut off by the end", "\xec\x97", R},
             DecodeCase{"lead alone at the end", "a\xf0", U"a" + R},
         }) {
        EXPECT_EQ(decodeUtf8(c.bytes), c.decoded) << c.what;
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.what;
        // Only valid rows can round-trip; for broken rows the replacements cannot encode back to
        // the original bytes.
        if (c.valid) {
            EXPECT_EQ(encodeUtf8(c.decoded), c.bytes) << c.what;
        }
    }
}

// Utf8Decoder emits nothing until a character's last byte arrives, holding the earlier bytes as
// pending. A sequence that completes normally leaves replacedAny false.
TEST(Utf8TextTest, StreamHoldsAnIncompleteCharacter) {
    Utf8Decoder decoder;
    std::u32string out;
    for (char b : std::string("\xea\xb0"))
        decoder.put(b, out);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(decoder.hasPending());
    decoder.put('\x80', out);
    EXPECT_EQ(out, U"가");
    EXPECT_FALSE(decoder.replacedAny());
}

// encodeUtf8 writes U+FFFD in place of a surrogate value (0xD800) or a value above U+10FFFF, while
// ordinary characters are encoded as they are.
TEST(Utf8TextTest, EncodesNonCharactersAsReplacement) {
    EXPECT_EQ(encodeUtf8(std::u32string{U'a', char32_t{0xD800}, char32_t{0x110000}}),
              "a\xef\xbf\xbd\xef\xbf\xbd");
}

}  // namespace
}  // namespace numiko
