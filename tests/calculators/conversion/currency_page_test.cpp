/*
 * Tests the CurrencyPage model on its own, with no widgets. Choosing a currency by index takes
 * that currency's price in won from the built-in table and sets the rate to the first price
 * divided by the second. Keys pressed through pressKeys from keypad_keys.h go only to the field
 * last given focus with focusField, and "=" converts the amount. Later sections check the reading
 * of money fields in Korean, the checks on indices and focus targets, and the cap on field length.
 * expectShown compares the six texts that change with the currency choice.
 */
#include "calculators/conversion/currency_page.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "keypad_keys.h"

namespace numiko {
namespace {

using Id = CurrencyControl;

// Positions in currencies(). Index 0 is "한국KRW", as StartsWithWonAgainstWon checks. The rate cases
// show that 1 and 5 are USD and JPY.
constexpr int kKrw = 0;
constexpr int kUsd = 1;
constexpr int kJpy = 5;

// The field order matches the order in which expectShown compares them.
struct Shown {
    std::string rate, firstPrice, secondPrice, pair, firstLabel, secondLabel;
};

void expectShown(const CurrencyPage& page, const Shown& shown) {
    EXPECT_EQ(page.text(Id::Rate), shown.rate);
    EXPECT_EQ(page.text(Id::FirstPrice), shown.firstPrice);
    EXPECT_EQ(page.text(Id::SecondPrice), shown.secondPrice);
    EXPECT_EQ(page.text(Id::PairLabel), shown.pair);
    EXPECT_EQ(page.text(Id::FirstPriceLabel), shown.firstLabel);
    EXPECT_EQ(page.text(Id::SecondPriceLabel), shown.secondLabel);
}

TEST(CurrencyPage, StartsWithWonAgainstWon) {
    CurrencyPage page;
    // There are 32 currencies, from 한국KRW to 대만TWD. No field is current until focusField is
    // called.
    EXPECT_EQ(page.currencies().size(), 32u);
    EXPECT_EQ(page.currencies().front(), "한국KRW");
    EXPECT_EQ(page.currencies().back(), "대만TWD");
    EXPECT_EQ(page.firstIndex(), kKrw);
    EXPECT_EQ(page.secondIndex(), kKrw);
    expectShown(page, {"1.000000", "1.000000", "1.000000", "한국KRW/한국KRW", "한국KRW가격",
                       "한국KRW가격"});
    EXPECT_EQ(page.text(Id::Amount), "");
    EXPECT_EQ(page.text(Id::Converted), "");
    EXPECT_FALSE(page.currentField().has_value());
}

TEST(CurrencyPage, ACurrencyChoiceTakesRateAndPricesFromTheTable) {
    struct Case {
        int first, second;
        Shown shown;
    };
    for (const Case& c : {
             // USD/JPY gives 1035.4 / 972.02 ≈ 1.065204. KRW against index 14, KWD, gives 1 /
             // 3988.48 ≈ 0.000251.
             Case{kUsd,
                  kKrw,
                  {"1035.400000", "1035.400000", "1.000000", "미국USD/한국KRW", "미국USD가격",
                   "한국KRW가격"}},
             Case{kUsd,
                  kJpy,
                  {"1.065204", "1035.400000", "972.020000", "미국USD/일본JPY", "미국USD가격",
                   "일본JPY가격"}},
             Case{kKrw,
                  14,
                  {"0.000251", "1.000000", "3988.480000", "한국KRW/쿠웨이트KWD", "한국KRW가격",
                   "쿠웨이트KWD가격"}},
         }) {
        CurrencyPage page;
        page.selectFirst(c.first);
        page.selectSecond(c.second);
        expectShown(page, c.shown);
    }
}

TEST(CurrencyPage, KeysBeforeAnyFieldHadTheFocusChangeNothing) {
    CurrencyPage page;
    // With no current field, every key is dropped, "=" included.
    pressKeys(page, {"1", "00", ".", "<-", "C", "="});
    expectShown(page, {"1.000000", "1.000000", "1.000000", "한국KRW/한국KRW", "한국KRW가격",
                       "한국KRW가격"});
    EXPECT_EQ(page.text(Id::Amount), "");
    EXPECT_EQ(page.text(Id::Converted), "");
}

TEST(CurrencyPage, EqualsMultipliesAmountByRate) {
    struct Case {
        int first;
        Id field;  // typed into after "C"
        std::initializer_list<std::string_view> keys;
        const char* amount;
        const char* converted;
    };
    for (const Case& c : {
             // Worked cases: 2.5 × 1035.4 = 2588.5. An empty amount or a lone "." converts to 0. A
             // second "." is ignored, which leaves 1.23, and 1.23 × 1035.4 = 1273.542. Two
             // backspaces on "1" empty the field before the 7 is typed. With the rate focused, "2"
             // goes into the rate, and the amount stays empty, so the result is 0.
             Case{kUsd, Id::Amount, {"1", "0", "="}, "10", "10354.000000"},
             Case{kUsd, Id::Amount, {"2", ".", "5", "="}, "2.5", "2588.500000"},
             Case{kUsd, Id::Amount, {"="}, "", "0.000000"},
             Case{kUsd, Id::Amount, {".", "="}, ".", "0.000000"},
             Case{kUsd, Id::Amount, {"1", ".", "2", ".", "3", "="}, "1.23", "1273.542000"},
             Case{kUsd, Id::Amount, {"1", "<-", "<-", "7", "="}, "7", "7247.800000"},
             Case{kKrw, Id::Rate, {"2", "="}, "", "0.000000"},
         }) {
        CurrencyPage page;
        page.selectFirst(c.first);
        page.focusField(c.field);
        pressKeys(page, {"C"});
        pressKeys(page, c.keys);
        EXPECT_EQ(page.text(Id::Amount), c.amount);
        EXPECT_EQ(page.text(Id::Converted), c.converted) << c.amount;
    }
}

// The amount is converted with the exact ratio of the won prices; the rate field shows it
// with six digits only, and multiplying by those would be off by up to a unit per million.
TEST(CurrencyPage, ConvertsWithTheRatioOfThePricesNotTheRoundedRate) {
    struct Case {
        const char* currency;
        const char* converted;
    };
    // 1,000,000 won gives 1e6 / 3988.48 = 250.722080 KWD and 1e6 / 1035.4 = 965.810315 USD. The
    // shown KWD rate 0.000251 would give 251.
    for (const Case& c : {Case{"쿠웨이트KWD", "250.722080"}, Case{"미국USD", "965.810315"}}) {
        CurrencyPage page;
        const auto& names = page.currencies();
        const auto found = std::find(names.begin(), names.end(), c.currency);
        ASSERT_NE(found, names.end()) << c.currency;
        page.selectSecond(static_cast<int>(found - names.begin()));
        page.focusField(Id::Amount);
        // "1" followed by three "00" keys types 1000000.
        pressKeys(page, {"1", "00", "00", "00", "="});
        EXPECT_EQ(page.text(Id::Converted), c.converted) << c.currency;
    }
}

TEST(CurrencyPage, ARateTypedInIsTheOneApplied) {
    CurrencyPage page;
    page.focusField(Id::Rate);
    // The typed rate 2.5 replaces the table's rate, so 4 × 2.5 = 10.
    pressKeys(page, {"C", "2", ".", "5"});
    page.focusField(Id::Amount);
    pressKeys(page, {"4", "="});
    EXPECT_EQ(page.text(Id::Converted), "10.000000");
}

TEST(CurrencyPage, ATypedPriceChangesTheRateAtOnce) {
    struct Case {
        Id price;
        std::initializer_list<std::string_view> keys;
        const char* rate;
    };
    for (const Case& c : {
             // Seven backspaces on "1035.400000" leave "1035". SecondPrice 2 gives 1035.4 / 2 =
             // 517.7. A second price of 0, or of nothing after eight backspaces empty "1.000000",
             // gives a rate of 0. A lone "." reads as 0.
             Case{Id::FirstPrice, {"C"}, "1035.400000"},  // "C" alone recomputes nothing
             Case{Id::FirstPrice, {"C", "1"}, "1.000000"},
             Case{Id::FirstPrice, {"C", "1", "1", "00"}, "1100.000000"},
             Case{Id::FirstPrice, {"<-", "<-", "<-", "<-", "<-", "<-", "<-"}, "1035.000000"},
             Case{Id::SecondPrice, {"C", "2"}, "517.700000"},
             Case{Id::SecondPrice, {"C", "0"}, "0.000000"},  // no division by zero
             Case{Id::SecondPrice, {"<-", "<-", "<-", "<-", "<-", "<-", "<-", "<-"}, "0.000000"},
             Case{Id::FirstPrice, {"C", "."}, "0.000000"},
         }) {
        CurrencyPage page;
        page.selectFirst(kUsd);
        page.focusField(c.price);
        pressKeys(page, c.keys);
        EXPECT_EQ(page.text(Id::Rate), c.rate);
    }
}

TEST(CurrencyPage, EqualsAfterATypedPriceConvertsWithTheNewRate) {
    CurrencyPage page;
    page.selectFirst(kUsd);
    page.focusField(Id::FirstPrice);
    // "1", "2", "00" types 1200, so the rate becomes 1200 / 1 and 3 × 1200 = 3600.
    pressKeys(page, {"C", "1", "2", "00"});
    page.focusField(Id::Amount);
    pressKeys(page, {"3", "="});
    EXPECT_EQ(page.text(Id::Converted), "3600.000000");
    page.focusField(Id::SecondPrice);
    pressKeys(page, {"C", "0", "="});  // a zero price leaves the rate 0
    EXPECT_EQ(page.text(Id::Converted), "0.000000");
}

TEST(CurrencyPage, ACurrencyChoiceKeepsTheAmountTheResultAndTheFocusedField) {
    CurrencyPage page;
    page.selectFirst(kUsd);
    page.focusField(Id::Amount);
    pressKeys(page, {"1", "0", "="});
    // Changing the second currency updates the rate but leaves the converted text, which was
    // computed in won, and the current field unchanged.
    page.selectSecond(kJpy);
    EXPECT_EQ(page.text(Id::Converted), "10354.000000");
    EXPECT_EQ(page.text(Id::Rate), "1.065204");
    EXPECT_EQ(page.currentField(), Id::Amount);
    // The "0" appends to the amount, giving 100. 100 × 1035.4 / 972.02 = 106.520442, while the
    // shown rate would give 106.5204.
    pressKeys(page, {"0", "="});
    EXPECT_EQ(page.text(Id::Amount), "100");
    EXPECT_EQ(page.text(Id::Converted), "106.520442");  // the prices' ratio, not the rate shown
}

// ====== Amounts in Korean ======

// The converted amount is read out in the currency it was converted to, cut to whole units.
TEST(CurrencyPage, TheConvertedAmountReadsInKorean) {
    struct Case {
        std::string name;
        int first, second;
        std::initializer_list<std::string_view> keys;
        std::string line, units;
    };
    // 1,000,000 won is 965.81 dollars. The cents are cut, and the line ends with a note saying so.
    // A zero conversion is still read out.
    const Case cases[] = {
        {.name = "WonToWon",
         .first = kKrw,
         .second = kKrw,
         .keys = {"1", "2", "3", "4", "5", "6", "7", "="},
         .line = "금 일백이십삼만사천오백육십칠원정 (123만 4,567원)",
         .units = "123만 4,567원"},
        {.name = "DollarsToWon",
         .first = kUsd,
         .second = kKrw,
         .keys = {"1", "0", "="},
         .line = "금 일만삼백오십사원정 (1만 354원)",
         .units = "1만 354원"},
        {.name = "WonToDollarsCutsTheCents",
         .first = kKrw,
         .second = kUsd,
         .keys = {"1", "00", "00", "00", "="},
         .line = "금 구백육십오달러정 (965달러) 달러 미만 버림",
         .units = "965달러"},
        {.name = "Zero",
         .first = kKrw,
         .second = kJpy,
         .keys = {"="},
         .line = "금 영엔정 (0엔)",
         .units = "0엔"},
    };
    for (const Case& c : cases) {
        CurrencyPage page;
        page.selectFirst(c.first);
        page.selectSecond(c.second);
        EXPECT_EQ(page.koreanLine(), "") << c.name;  // nothing converted yet
        page.focusField(Id::Amount);
        pressKeys(page, c.keys);
        EXPECT_EQ(page.koreanLine(), c.line) << c.name;
        // Only the converted field is checked here. Its units form is the same text that appears
        // in parentheses in the line.
        const std::optional<KoreanAmount> amount = page.koreanAmountOf(Id::Converted);
        ASSERT_TRUE(amount.has_value()) << c.name;
        EXPECT_EQ(amount->units, c.units) << c.name;
    }
}

// Choosing another currency after "=" leaves the converted amount as it was, in its own unit.
TEST(CurrencyPage, TheConvertedAmountKeepsItsUnitWhenTheChoiceChanges) {
    // The first "=" converts 10 USD into won. The second one converts with JPY as the target.
    CurrencyPage page;
    page.selectFirst(kUsd);
    page.focusField(Id::Amount);
    pressKeys(page, {"1", "0", "="});
    page.selectSecond(kJpy);
    EXPECT_EQ(page.koreanLine(), "금 일만삼백오십사원정 (1만 354원)");
    pressKeys(page, {"="});
    EXPECT_EQ(page.koreanLine(), "금 일십엔정 (10엔) 엔 미만 버림");  // 10.652... yen
}

// Every money field reads in its own unit; the rate is no amount of money.
TEST(CurrencyPage, EachMoneyFieldReadsInItsUnit) {
    CurrencyPage page;
    page.selectFirst(kUsd);
    page.focusField(Id::Amount);
    // Amount 25000.5 in dollars reads as 25,000 with fractionCut set. The first price, 1035.4 won,
    // reads as "1,035원". The second price, 1 won, reads in words.
    pressKeys(page, {"2", "5", "0", "0", "0", ".", "5"});
    EXPECT_EQ(page.koreanAmountOf(Id::Amount)->words, "금 이만오천달러정");
    EXPECT_TRUE(page.koreanAmountOf(Id::Amount)->fractionCut);
    EXPECT_EQ(page.koreanAmountOf(Id::FirstPrice)->units, "1,035원");
    EXPECT_EQ(page.koreanAmountOf(Id::SecondPrice)->words, "금 일원정");
    EXPECT_FALSE(page.koreanAmountOf(Id::Rate).has_value());
    EXPECT_EQ(page.unitOf(Id::Rate), "");
    EXPECT_FALSE(page.koreanAmountOf(Id::Converted).has_value());  // before "="
    // After "C", a lone "." gives no amount to read.
    pressKeys(page, {"C", "."});
    EXPECT_FALSE(page.koreanAmountOf(Id::Amount).has_value());  // no amount yet
}

// An amount past the last unit (10^52 and more) says why it is not read out.
TEST(CurrencyPage, AnAmountPastTheLastUnitSaysSo) {
    CurrencyPage page;
    page.focusField(Id::Amount);
    // "1" and 27 "00" keys type 1 followed by 54 zeros, which is 10^54 and past the last unit.
    pressKeys(page, {"1"});
    for (int i = 0; i < 27; ++i)
        pressKeys(page, {"00"});
    pressKeys(page, {"="});
    EXPECT_EQ(page.koreanLine(), "금액이 너무 커서 한글 금액으로 나타낼 수 없습니다.");
    EXPECT_FALSE(page.koreanAmountOf(Id::Converted).has_value());
}

TEST(CurrencyPage, OnlyTheFourEditsBecomeTheCurrentField) {
    CurrencyPage page;
    // Converted, First and PairLabel are not accepted as the current field. Each one leaves the
    // current field as it was, whether none or FirstPrice.
    page.focusField(Id::Converted);
    EXPECT_FALSE(page.currentField().has_value());
    page.focusField(Id::FirstPrice);
    for (Id other : {Id::Converted, Id::First, Id::PairLabel})
        page.focusField(other);
    EXPECT_EQ(page.currentField(), Id::FirstPrice);
}

TEST(CurrencyPage, ChoicesOutsideTheListAreIgnored) {
    CurrencyPage page;
    // -1 and 32, one past the last index, both leave the choice at KRW.
    for (int index : {-1, 32}) {
        page.selectFirst(index);
        page.selectSecond(index);
    }
    EXPECT_EQ(page.firstIndex(), kKrw);
    EXPECT_EQ(page.secondIndex(), kKrw);
}

TEST(CurrencyPage, AFieldStopsGrowingAtTheFieldLimit) {
    CurrencyPage page;
    page.focusField(Id::Amount);
    // 1100 "00" keys would type 2200 characters, but the field stops at 2048. After that, even one
    // more digit is refused.
    for (int i = 0; i < 1100; ++i)
        pressKeys(page, {"00"});
    EXPECT_EQ(page.text(Id::Amount).size(), 2048u);
    pressKeys(page, {"1"});
    EXPECT_EQ(page.text(Id::Amount).size(), 2048u);
}

}  // namespace
}  // namespace numiko
