// Korean amounts: both forms of each amount, the unit names up to 극, the largest amount that
// has a name, signs, fractions cut to whole units, and the text that is refused.
#include "shell/korean_amount.h"

#include <gtest/gtest.h>

#include <string>

#include "numeric/big_number.h"

namespace numiko {
namespace {

// One row: the input text, the expected words form (금 … 정), the unit form, and whether digits
// after the point were dropped; name labels the generated test.
struct AmountCase {
    std::string name;
    std::string amount;
    std::string words;
    std::string units;
    bool cut = false;
};

// Makes failure output show the input amount.
void PrintTo(const AmountCase& c, std::ostream* os) {
    *os << c.amount;
}

// "1" followed by n groups of "0001": a 1 in every unit from 10^(4n) down.
std::string onesInEveryUnit(int n) {
    std::string digits = "1";
    for (int i = 0; i < n; ++i)
        digits += "0001";
    return digits;
}

// Both forms step in units of 10^4. In the unit form, each group of up to four digits takes
// thousands commas ("1,000만"), groups are separated by spaces, and zero groups drop out (100000001
// is "1억 1원"). A fraction is cut toward zero, "-0.5" loses its sign, and all-zero fraction digits
// do not count as a cut.
const AmountCase kAmounts[] = {
    {.name = "Zero", .amount = "0", .words = "금 영원정", .units = "0원"},
    {.name = "Ten", .amount = "10", .words = "금 일십원정", .units = "10원"},
    {.name = "TenThousand", .amount = "10000", .words = "금 일만원정", .units = "1만원"},
    {.name = "TenMillion", .amount = "10000000", .words = "금 일천만원정", .units = "1,000만원"},
    {.name = "HundredMillion", .amount = "100000000", .words = "금 일억원정", .units = "1억원"},
    {.name = "Contract",
     .amount = "1234567",
     .words = "금 일백이십삼만사천오백육십칠원정",
     .units = "123만 4,567원"},
    {.name = "Grouped",
     .amount = "1,234,567",
     .words = "금 일백이십삼만사천오백육십칠원정",
     .units = "123만 4,567원"},
    {.name = "EmptyGroupsLeftOut",
     .amount = "100000001",
     .words = "금 일억일원정",
     .units = "1억 1원"},
    {.name = "ZerosInsideAGroup",
     .amount = "20501009",
     .words = "금 이천오십만일천구원정",
     .units = "2,050만 1,009원"},
    {.name = "ThreeGroups",
     .amount = "123456789012",
     .words = "금 일천이백삼십사억오천육백칠십팔만구천일십이원정",
     .units = "1,234억 5,678만 9,012원"},
    {.name = "EveryUnit",
     .amount = onesInEveryUnit(12),
     .words = "금 일극일재일정일간일구일양일자일해일경일조일억일만일원정",
     .units = "1극 1재 1정 1간 1구 1양 1자 1해 1경 1조 1억 1만 1원"},
    {.name = "TenToThe48",
     .amount = "1" + std::string(48, '0'),
     .words = "금 일극원정",
     .units = "1극원"},
    {.name = "Negative",
     .amount = "-1234567",
     .words = "금 마이너스 일백이십삼만사천오백육십칠원정",
     .units = "-123만 4,567원"},
    {.name = "PlusSignAndSpaces", .amount = " +0010 ", .words = "금 일십원정", .units = "10원"},
    {.name = "FractionCut",
     .amount = "1,234,567.89",
     .words = "금 일백이십삼만사천오백육십칠원정",
     .units = "123만 4,567원",
     .cut = true},
    {.name = "NegativeFractionCutTowardZero",
     .amount = "-10.5",
     .words = "금 마이너스 일십원정",
     .units = "-10원",
     .cut = true},
    {.name = "BelowOneIsZeroWithoutSign",
     .amount = "-0.5",
     .words = "금 영원정",
     .units = "0원",
     .cut = true},
    {.name = "ZeroFractionIsNotCut", .amount = "12.000", .words = "금 일십이원정", .units = "12원"},
    {.name = "TrailingPoint", .amount = "12.", .words = "금 일십이원정", .units = "12원"},
    {.name = "FractionOnly", .amount = ".75", .words = "금 영원정", .units = "0원", .cut = true},
};

class KoreanAmountForms : public testing::TestWithParam<AmountCase> {};

TEST_P(KoreanAmountForms, WordsAndUnits) {
    const AmountCase& c = GetParam();
    // koreanAmount returns no value for refused text; every row here must be accepted.
    const std::optional<KoreanAmount> amount = koreanAmount(c.amount);
    ASSERT_TRUE(amount.has_value());
    EXPECT_EQ(amount->words, c.words);
    EXPECT_EQ(amount->units, c.units);
    EXPECT_EQ(amount->fractionCut, c.cut);
}

// Each instance is named after its row's name field, so those names must be unique test
// identifiers.
INSTANTIATE_TEST_SUITE_P(Amounts, KoreanAmountForms, testing::ValuesIn(kAmounts),
                         [](const auto& info) { return info.param.name; });

// 52 digits is the last amount with a name (9,999극 ...); one more digit has none.
TEST(KoreanAmount, TheLargestAmountEndsAtTheLastUnit) {
    // 52 nines are thirteen four-digit groups, one per unit from 원 up to 극. A 1 followed by 52
    // zeros needs a fourteenth group and is refused.
    const std::optional<KoreanAmount> largest = koreanAmount(std::string(52, '9'));
    ASSERT_TRUE(largest.has_value());
    EXPECT_TRUE(largest->words.starts_with("금 구천구백구십구극구천구백구십구재"));
    EXPECT_TRUE(largest->words.ends_with("구천구백구십구원정"));
    EXPECT_TRUE(largest->units.starts_with("9,999극 9,999재 "));
    EXPECT_TRUE(largest->units.ends_with(" 9,999만 9,999원"));
    EXPECT_FALSE(koreanAmount("1" + std::string(52, '0')).has_value());
    // Neither the sign nor the fraction changes the count: this still has 53 integer digits.
    EXPECT_FALSE(koreanAmount("-1" + std::string(52, '0') + ".5").has_value());
    // Leading zeros and fraction digits do not count.
    EXPECT_TRUE(koreanAmount(std::string(60, '0') + "1." + std::string(60, '5')).has_value());
}

TEST(KoreanAmount, TextThatIsNoAmountIsRefused) {
    // Refused: a lone sign or point, commas at either end, doubled, or after the point, more than
    // one point, exponents, repeated signs and inner spaces. Spaces at the ends are accepted, as a
    // table row shows.
    for (const char* text : {"", " ", "-", "+", ".", "-.", "abc", "12a", "1,,234", ",123", "123,",
                             "1.2.3", "1e5", "--1", "1 2", "1.,5", "1.-5", "1,234.5,6"})
        EXPECT_FALSE(koreanAmount(text).has_value()) << text;
}

TEST(KoreanAmount, AnotherCurrencyNamesItsUnit) {
    // The second argument replaces 원 in both forms, and .25 is cut.
    const std::optional<KoreanAmount> dollars = koreanAmount("1500.25", "달러");
    ASSERT_TRUE(dollars.has_value());
    EXPECT_EQ(dollars->words, "금 일천오백달러정");
    EXPECT_EQ(dollars->units, "1,500달러");
}

TEST(KoreanAmount, OneLineSaysWhatWasCut) {
    // The line is the words form with the unit form in parentheses; the zero low group of 1050000
    // leaves "105만원". When a fraction was cut, a note naming the currency follows.
    EXPECT_EQ(koreanAmountLine(*koreanAmount("1050000")), "금 일백오만원정 (105만원)");
    EXPECT_EQ(koreanAmountLine(*koreanAmount("96.58", "달러"), "달러"),
              "금 구십육달러정 (96달러) 달러 미만 버림");
}

// The number type's own text, however it holds its digits: no double between.
TEST(KoreanAmount, ReadsTheExactNumber) {
    // The product is 123456789012345678901234567 followed by six zeros, 33 digits. That is too
    // many to survive a double, so the expected units show it is read exactly from the number's
    // own text.
    const BigNumber big =
        BigNumber::multiply(BigNumber("123456789012345678901234567"), BigNumber("1000000"));
    const std::optional<KoreanAmount> amount = koreanAmount(big);
    ASSERT_TRUE(amount.has_value());
    EXPECT_EQ(amount->units, "1구 2,345양 6,789자 123해 4,567경 8,901조 2,345억 6,700만원");
    EXPECT_FALSE(amount->fractionCut);
    // A BigNumber with a fraction is cut like text is, and fractionCut is set.
    const std::optional<KoreanAmount> negative = koreanAmount(BigNumber("-1234.5"));
    ASSERT_TRUE(negative.has_value());
    EXPECT_EQ(negative->words, "금 마이너스 일천이백삼십사원정");
    EXPECT_TRUE(negative->fractionCut);
}

}  // namespace
}  // namespace numiko
