// The lexer: which tokens a text yields, in which kinds, and where the cursor goes.
#include <gtest/gtest.h>

#include <sys/mman.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "builtins/standard_builtins.h"
#include "interpreter/lexer.h"
#include "interpreter/name_table.h"

namespace numiko {
namespace {

// Given to every Lexer here as the function-name callback, with the NameTable as its context: only
// a word named f counts as a function, which is why "f(1)" begins with kind 21 while other words
// are kind 22.
bool knowsFunctionF(const void* names, std::uint32_t id) {
    return static_cast<const NameTable*>(names)->name(id) == "f";
}

// "kind:text" of every token up to the end, and its span with spans.
std::string readTokens(Lexer& lexer, bool spans) {
    std::string out;
    std::size_t cursor = 0;
    // Stops after 100 tokens and marks the result " (no end)", so a lexer that never yields End
    // fails the test instead of hanging it.
    for (int guard = 0; guard < 100; ++guard) {
        // next reads from cursor and leaves it just past the token it returns.
        Token t = lexer.next(cursor);
        if (t.is(TokenKind::End)) return out;
        if (!out.empty()) out += ' ';
        // The kind is printed as its enum's number, so expected texts read like "22:x".
        out += std::to_string(static_cast<int>(t.kind())) + ":" + std::string(t.text());
        if (spans) out += "@" + std::to_string(t.start()) + "-" + std::to_string(t.end());
    }
    return out + " (no end)";
}

// The tokens of a text; a second reading, answered from what the first one kept, must
// find the same.
std::string tokens(std::string_view text, LexerSettings settings = {}) {
    NameTable names;
    Lexer lexer(names, standardBuiltins(), &knowsFunctionF, &names);
    lexer.reset(text, settings);
    std::string first = readTokens(lexer, true);
    std::string again = readTokens(lexer, true);
    if (again != first) return "second reading differs: " + first + " / " + again;
    lexer.reset(text, settings);
    // Spans were compared above but are dropped from the returned text, which keeps the expected
    // strings short.
    return readTokens(lexer, false);
}

struct LexCase {
    const char* text;
    const char* expected;
    // Read as a radix and a second switch: {16, false} lexes hexadecimal, and {10, true} turns the
    // integer literal "2" into kind 31.
    LexerSettings settings{};
};

void PrintTo(const LexCase& c, std::ostream* os) {
    *os << c.text;
}

class LexerTest : public ::testing::TestWithParam<LexCase> {};

TEST_P(LexerTest, YieldsTokens) {
    EXPECT_EQ(tokens(GetParam().text, GetParam().settings), GetParam().expected);
}

// Operator characters merge into one token, with <<= taken whole before <= or <<; without spaces,
// && and the | and & characters stay inside the word, as "a&&b" and "a|b^c&d" show, while ^ splits
// it.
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

// Up to seven digits are kind 15 and eight are kind 31; in radix 2 "1012" stops at the digit 2,
// which comes out as kind 16; a string or character left unclosed still yields what follows its
// quote.
INSTANTIATE_TEST_SUITE_P(
    Literals, LexerTest,
    ::testing::Values(LexCase{"1234567", "15:1234567"}, LexCase{"12345678", "31:12345678"},
                      LexCase{"3.", "31:3."}, LexCase{"0.5", "31:0.5"}, LexCase{".5", "31:0.5"},
                      LexCase{"2", "31:2", {10, true}}, LexCase{"1012", "15:101 16:2", {2, false}},
                      LexCase{"0x1F", "15:1F", {16, false}}, LexCase{"\"a b\"", "18:a b"},
                      LexCase{"'c'", "19:c"}, LexCase{"\"}\"", "18:}"},
                      LexCase{"\"open", "18:open"}, LexCase{"'", "19:"}));

// A dot joins a member to its word, except after ] where ".length" becomes kind 29; builtin names
// are kind 26 and matched by case, and $, _ and a non-ASCII character each come out as kind 16
// before the word that follows.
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

// A # line is skipped up to its line feed, a // comment ends at a carriage return too, and an
// unclosed block comment runs to the end.
INSTANTIATE_TEST_SUITE_P(SpaceAndComments, LexerTest,
                         ::testing::Values(LexCase{"", ""}, LexCase{" \t\r\n /* c */ // d", ""},
                                           LexCase{"#include <x>\na", "22:a"},
                                           LexCase{"a // b\rc", "22:a 22:c"},
                                           LexCase{"a /* never closed", "22:a"},
                                           LexCase{"a/*x*/b", "22:a 22:b"}));

// The token 0x1F spans positions 2 to 6; putBack moves the cursor back to its start, and once the
// text is spent End comes each time with the cursor left at the text's length, 8.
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

// Tokens past 65535 characters keep their end outside the per-position record.
struct LongCase {
    const char* name;
    std::string text;
    const char* expected;  // with "<n>" for each run of a repeated character
};

void PrintTo(const LongCase& c, std::ostream* os) {
    *os << c.name;
}

// Shortens token dumps: a run of one character longer than 100 becomes its length in angle
// brackets, so 70000 w's print as <70000> while short runs such as the digits of 70000 stay as
// they are.
std::string runs(std::string s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        // Finds where the run of s[i] ends; npos means it lasts to the end of the string.
        std::size_t j = s.find_first_not_of(s[i], i);
        if (j == std::string::npos) j = s.size();
        out += j - i > 100 ? "<" + std::to_string(j - i) + ">" : s.substr(i, j - i);
        i = j;
    }
    return out;
}

class LongTokenTest : public ::testing::TestWithParam<LongCase> {};

TEST_P(LongTokenTest, KeepsTextAndEnd) {
    NameTable names;
    Lexer lexer(names, standardBuiltins(), &knowsFunctionF, &names);
    lexer.reset(GetParam().text, {});
    std::string first = readTokens(lexer, true);
    EXPECT_EQ(runs(first), GetParam().expected);
    // A second reading with no reset, answered from what the lexer kept, must give the same long
    // texts and ends.
    EXPECT_EQ(readTokens(lexer, true), first);
}

constexpr std::size_t kLong = 70000;

// Spans cover quotes and comments: the String token's text holds 70000 characters but spans
// 0-70002, and y after a 70004-character comment starts at 70004.
INSTANTIATE_TEST_SUITE_P(
    Tokens, LongTokenTest,
    ::testing::Values(
        LongCase{"Word", std::string(kLong, 'w') + " x", "22:<70000>@0-70000 22:x@70001-70002"},
        LongCase{"String", "\"" + std::string(kLong, 's') + "\";",
                 "18:<70000>@0-70002 25:;@70002-70003"},
        LongCase{"UnclosedString", "x \"" + std::string(kLong, 's'), "22:x@0-1 18:<70000>@2-70003"},
        LongCase{"Number", std::string(kLong, '7') + "+1",
                 "31:<70000>@0-70000 4:+@70000-70001 15:1@70001-70002"},
        LongCase{"PointNumber", "." + std::string(kLong, '5'), "31:0.<70000>@0-70001"},
        LongCase{"Member", "a]." + std::string(kLong, 'm'), "22:a@0-1 27:]@1-2 29:<70000>@2-70003"},
        LongCase{"AfterAComment", "/*" + std::string(kLong, 'c') + "*/y", "22:y@70004-70005"}),
    [](const ::testing::TestParamInfo<LongCase>& info) { return std::string(info.param.name); });

// The token cache takes a record per text position and little beyond it, however many
// tokens the text holds and whatever the interpreter keeps with them.
struct CacheCase {
    const char* name;
    const char* piece;  // repeated to make the text
    LexerSettings settings{};
};

void PrintTo(const CacheCase& c, std::ostream* os) {
    *os << c.name;
}

class TokenCacheTest : public ::testing::TestWithParam<CacheCase> {};

TEST_P(TokenCacheTest, StaysWithinSixteenBytesPerCharacter) {
    std::string text = "int main() {\n";
    for (int i = 0; i < 20000; ++i)
        text += GetParam().piece;
    text += "}\n";
    NameTable names;
    Lexer lexer(names, standardBuiltins(), &knowsFunctionF, &names);
    lexer.reset(text, GetParam().settings);
    std::size_t tokens = 0;
    // Twice, as a loop body is read: what the interpreter keeps it keeps on the second visit.
    for (int pass = 0; pass < 2; ++pass) {
        std::size_t cursor = 0;
        for (Token t = lexer.next(cursor); !t.is(TokenKind::End); t = lexer.next(cursor)) {
            // Each token gets what the interpreter stores with it: a kept literal value, a name
            // cache entry and, for {, a block end, so cacheBytes measures the cache as it stands
            // during a run.
            if (t.isLiteral()) lexer.keepLiteral(t, ScriptValue::ofInt(1));
            if (Token::isWord(t.kind())) lexer.nameCache(t).variable = nullptr;
            if (t.is(TokenKind::Brace, '{')) Lexer::setBlockEnd(t, text.size() - 1);
            // Counted on the first pass only; the second pass reads the same tokens again.
            tokens += pass == 0 ? 1 : 0;
        }
    }
    // Keeps the bound meaningful by requiring at least one token per 20 characters; for "a=1;" the
    // 20000 pieces give 80006 tokens against a floor near 4000.
    ASSERT_GT(tokens, text.size() / 20);
    EXPECT_LE(lexer.cacheBytes(), 16 * text.size()) << lexer.cacheBytes() / text.size();
    // release gives back the cache, which then reports zero bytes.
    lexer.release();
    EXPECT_EQ(lexer.cacheBytes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TokenCacheTest,
    ::testing::Values(CacheCase{"Assignments", "a=1;"}, CacheCase{"Spaced", "x + y * 2;\n"},
                      CacheCase{"Strings", "s = \"ab\" + 'c';"}, CacheCase{"PointNumbers", "d=.5;"},
                      CacheCase{"DecimalNumbers", "a=1;", {10, true}},
                      CacheCase{"Calls", "f(a[1], -b);"},
                      CacheCase{"HexWithComments", "/* n */ b -= 0x1F; // c\n", {16, false}},
                      CacheCase{"Blocks", "if(a){b=c;}"},
                      CacheCase{"DistinctNames", "a1=b2;c3=d4;e5=f6;g7=h8;i9=j0;"}),
    [](const ::testing::TestParamInfo<CacheCase>& info) { return std::string(info.param.name); });

// Positions are 32 bits wide: the longest text is taken, one character more is refused.
// The text is an untouched anonymous mapping, so no memory is used for it.
TEST(LexerTextSizeTest, RefusesATextPastThirtyTwoBitPositions) {
    // One past the longest text reset accepts.
    std::size_t size = Lexer::kMaxTextSize + 1;
    void* mapped =
        mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED) GTEST_SKIP() << "no address space for a 4 GB mapping";
    const char* text = static_cast<const char*>(mapped);
    NameTable names;
    Lexer lexer(names, standardBuiltins(), &knowsFunctionF, &names);
    // The mapping reads as NUL characters, so the text taken ends at once.
    EXPECT_NO_THROW(lexer.reset(std::string_view(text, size - 1), {}));
    EXPECT_THROW(lexer.reset(std::string_view(text, size), {}), std::length_error);
    // Reached either way, as EXPECT_THROW catches the exception.
    munmap(mapped, size);
}

TEST(LexerCursorTest, RadixDigits) {
    NameTable names;
    Lexer lexer(names, standardBuiltins(), &knowsFunctionF, &names);
    struct Case {
        int radix;
        const char* accepted;
        const char* refused;
    };
    // Radices 3 and 0 accept no digit, not even 0; 2, 8, 10 and 16 take their digits, hexadecimal
    // letters in either case, and refuse a dot or the next letter.
    for (const Case& c :
         {Case{2, "01", "2a."}, Case{8, "01234567", "89a"}, Case{10, "0123456789", "aA"},
          Case{16, "0123456789aAbBcCdDeEfF", "gG."}, Case{3, "", "012"}, Case{0, "", "01"}}) {
        // An empty text is enough, since reset is what sets the radix isRadixDigit checks.
        lexer.reset("", {c.radix, false});
        for (const char* p = c.accepted; *p; ++p)
            EXPECT_TRUE(lexer.isRadixDigit(*p)) << c.radix;
        for (const char* p = c.refused; *p; ++p)
            EXPECT_FALSE(lexer.isRadixDigit(*p)) << c.radix;
    }
}

}  // namespace
}  // namespace numiko
