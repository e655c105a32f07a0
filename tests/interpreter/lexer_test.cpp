// The lexer: which tokens a text yields, in which kinds, and where the cursor goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtins/standard_builtins.h"
#include "interpreter/lexer.h"
#include "interpreter/name_table.h"

namespace numiko {
namespace {

bool knowsFunctionF(const void* names, std::uint32_t id) {
    return static_cast<const NameTable*>(names)->name(id) == "f";
}

// "kind:text" of every token up to the end.
std::string tokens(std::string_view text, LexerSettings settings = {}) {
    NameTable names;
    Lexer lexer(names, standardBuiltins(), &knowsFunctionF, &names);
    lexer.reset(text, settings);
    std::string out;
    std::size_t cursor = 0;
    for (int guard = 0; guard < 100; ++guard) {
        Token t = lexer.next(cursor);
        if (t.is(TokenKind::End)) return out;
        if (!out.empty()) out += ' ';
        out += std::to_string(static_cast<int>(t.kind())) + ":" + std::string(t.text());
    }
    return out + " (no end)";
}

struct LexCase {
    const char* text;
    const char* expected;
    LexerSettings settings{};
};

void PrintTo(const LexCase& c, std::ostream* os) {
    *os << c.text;
}

class LexerTest : public ::testing::TestWithParam<LexCase> {};

TEST_P(LexerTest, YieldsTokens) {
    EXPECT_EQ(tokens(GetParam().text, GetParam().settings), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Operators, LexerTest,
    ::testing::Values(LexCase{"x<<=2", "22:x 14:<<= 15:2"}, LexCase{"x<=2", "22:x 6:<= 15:2"},
                      LexCase{"a<<b", "22:a 5:<< 22:b"}, LexCase{"a && b", "22:a 11:&& 22:b"},
                      LexCase{"a&&b", "22:a&&b"}, LexCase{"a != b", "22:a 7:!= 22:b"},
                      LexCase{"!a", "2:! 22:a"}, LexCase{"i++;", "22:i 2:++ 25:;"},
                      LexCase{"a-=1", "22:a 14:-= 15:1"},
                      LexCase{"a ? b : c", "22:a 13:? 22:b 13:: 22:c"}, LexCase{"-5", "4:- 15:5"},
                      LexCase{"a|b^c&d", "22:a|b 9:^ 22:c&d"},
                      LexCase{"x = (1, 2);", "22:x 17:= 23:( 15:1 24:, 15:2 23:) 25:;"}));

INSTANTIATE_TEST_SUITE_P(
    Literals, LexerTest,
    ::testing::Values(LexCase{"1234567", "15:1234567"}, LexCase{"12345678", "31:12345678"},
                      LexCase{"3.", "31:3."}, LexCase{"0.5", "31:0.5"}, LexCase{".5", "31:0.5"},
                      LexCase{"2", "31:2", {10, true}}, LexCase{"1012", "15:101 16:2", {2, false}},
                      LexCase{"0x1F", "15:1F", {16, false}}, LexCase{"\"a b\"", "18:a b"},
                      LexCase{"'c'", "19:c"}, LexCase{"\"}\"", "18:}"},
                      LexCase{"\"open", "18:open"}, LexCase{"'", "19:"}));

INSTANTIATE_TEST_SUITE_P(
    Words, LexerTest,
    ::testing::Values(LexCase{"s.length", "22:s.length"},
                      LexCase{"a[2].length", "22:a 27:[ 15:2 27:] 29:length"},
                      LexCase{"int x", "20:int 22:x"}, LexCase{"main local", "22:main 22:local"},
                      LexCase{"f(1)", "21:f 23:( 15:1 23:)"},
                      LexCase{"sqrt Sqrt", "26:sqrt 22:Sqrt"}, LexCase{"toupper", "26:toupper"},
                      LexCase{"debug", "26:debug"}, LexCase{"$x _y", "16:$ 22:x 16:_ 22:y"},
                      LexCase{"\xea\xb0\x80"
                              "a",
                              "16:\xea\xb0\x80"
                              " 22:a"}));

INSTANTIATE_TEST_SUITE_P(SpaceAndComments, LexerTest,
                         ::testing::Values(LexCase{"", ""}, LexCase{" \t\r\n /* c */ // d", ""},
                                           LexCase{"#include <x>\na", "22:a"},
                                           LexCase{"a // b\rc", "22:a 22:c"},
                                           LexCase{"a /* never closed", "22:a"},
                                           LexCase{"a/*x*/b", "22:a 22:b"}));

TEST(LexerCursorTest, EndRepeatsAndPutBackReturnsToTokenStart) {
    NameTable names;
    Lexer lexer(names, standardBuiltins(), &knowsFunctionF, &names);
    lexer.reset("  0x1F  ", {16, false});
    std::size_t cursor = 0;
    Token t = lexer.next(cursor);
    EXPECT_EQ(cursor, 6u);
    Lexer::putBack(t, cursor);
    EXPECT_EQ(cursor, 2u);
    lexer.next(cursor);
    EXPECT_TRUE(lexer.next(cursor).is(TokenKind::End));
    EXPECT_TRUE(lexer.next(cursor).is(TokenKind::End));
    EXPECT_EQ(cursor, 8u);
}

TEST(LexerCursorTest, RadixDigits) {
    NameTable names;
    Lexer lexer(names, standardBuiltins(), &knowsFunctionF, &names);
    struct Case {
        int radix;
        const char* accepted;
        const char* refused;
    };
    for (const Case& c :
         {Case{2, "01", "2a."}, Case{8, "01234567", "89a"}, Case{10, "0123456789", "aA"},
          Case{16, "0123456789aAbBcCdDeEfF", "gG."}, Case{3, "", "012"}, Case{0, "", "01"}}) {
        lexer.reset("", {c.radix, false});
        for (const char* p = c.accepted; *p; ++p)
            EXPECT_TRUE(lexer.isRadixDigit(*p)) << c.radix;
        for (const char* p = c.refused; *p; ++p)
            EXPECT_FALSE(lexer.isRadixDigit(*p)) << c.radix;
    }
}

}  // namespace
}  // namespace numiko
