// What every financial page shares: the keypad reaching the current field, grouping of
// money fields, which edit may become current, and refused calculations.
#include <gtest/gtest.h>

#include <memory>

#include "calculators/financial/deposit_page.h"
#include "calculators/financial/financial_keys.h"
#include "calculators/financial/financial_texts.h"
#include "calculators/financial/installment_page.h"
#include "shell/keypad_container.h"
#include "tests/calculators/financial/page_driver.h"

namespace numiko {
namespace {

namespace texts = financial_texts;
using Deposit = DepositControl;
using Installment = InstallmentControl;

// Each character is looked up in the financial key table, and the lambda turns a missing key into
// 0, so 0 here means the character has no key. "00" has a key on the pad yet finds none as a typed
// character, and neither does the empty string, a letter, an operator or a comma.
TEST(FinancialKeys, TypedCharactersStandForTheirKeys) {
    const auto typed = [](std::string_view character) {
        const KeyDef* key = keypadKeyFor(kFinancialKeys, {TypedKeyKind::Character, character});
        return key == nullptr ? 0 : key->id;
    };
    EXPECT_EQ(typed("7"), static_cast<int>(FinancialControl::Key7));
    EXPECT_EQ(typed("0"), static_cast<int>(FinancialControl::Key0));
    EXPECT_EQ(typed("."), static_cast<int>(FinancialControl::Point));
    EXPECT_EQ(typed("="), static_cast<int>(FinancialControl::Calculate));
    for (const char* other : {"", "00", "a", "+", "-", ","})
        EXPECT_EQ(typed(other), 0) << other;
}

// Every key of the container reaches the selected page with the text or operation it names.
TEST(FinancialKeys, ContainerForwardsEachKeyToTheSelectedPage) {
    // The page is reached through a reference taken before the unique_ptr is moved into the tabs,
    // because the pointer is empty after the move; the container holds the page for the rest of
    // the test.
    KeypadContainer container(kFinancialKeys);
    auto page = std::make_unique<DepositPage>();
    DepositPage& deposit = *page;
    container.tabs().addPage(std::move(page), "예치식");
    // PeriodEdit is a plain field, so the digits show without grouping. Each row is the whole text
    // after that press: Key00 adds two zeros to "1234567890" for "123456789000", Point adds ".",
    // Backspace takes it off again and Clear empties the field.
    deposit.focusField(static_cast<int>(Deposit::PeriodEdit));
    using K = FinancialControl;
    const struct {
        K key;
        const char* shown;
    } presses[] = {{K::Key1, "1"},
                   {K::Key2, "12"},
                   {K::Key3, "123"},
                   {K::Key4, "1234"},
                   {K::Key5, "12345"},
                   {K::Key6, "123456"},
                   {K::Key7, "1234567"},
                   {K::Key8, "12345678"},
                   {K::Key9, "123456789"},
                   {K::Key0, "1234567890"},
                   {K::Key00, "123456789000"},
                   {K::Point, "123456789000."},
                   {K::Backspace, "123456789000"},
                   {K::Clear, ""}};
    // Each of these keys makes press return false, while Off at the end returns true.
    for (const auto& press : presses) {
        EXPECT_FALSE(container.press(static_cast<int>(press.key)));
        EXPECT_EQ(shown(deposit, Deposit::PeriodEdit), press.shown) << static_cast<int>(press.key);
    }
    // With only the period filled, "=" reaches the page as well and is refused with kRateMissing.
    container.press(static_cast<int>(K::Calculate));
    EXPECT_EQ(deposit.takeMessage(), texts::kRateMissing);
    EXPECT_TRUE(container.press(static_cast<int>(K::Off)));
}

// Keys pressed one after another into the deposit field, and what the field shows.
struct KeyingCase {
    std::vector<const char*> keys;  // "<" is "<-", "C" is "C"
    // The text DepositEdit must show after the last key, thousands grouped.
    const char* shown;
};

class MoneyFieldKeying : public testing::TestWithParam<KeyingCase> {};

// Keys are routed by their text: "<" to DeleteLastChar, "C" to ClearField, and anything else, "00"
// and "." included, to InsertKeyText.
TEST_P(MoneyFieldKeying, RegroupsAfterEveryKey) {
    DepositPage page;
    // The field is focused first; until a field has had the focus, keys change nothing.
    page.focusField(static_cast<int>(Deposit::DepositEdit));
    for (std::string_view key : GetParam().keys) {
        if (key == "<")
            page.DeleteLastChar();
        else if (key == "C")
            page.ClearField();
        else
            page.InsertKeyText(key);
    }
    EXPECT_EQ(shown(page, Deposit::DepositEdit), GetParam().shown);
}

// Grouping is redone after every key: deleting from "1,234,567" gives "123,456", with no stray
// comma left behind. Digits after the point stay ungrouped, as in "1,234.567". A delete on an
// empty field leaves it empty, and after C the next key starts a fresh number.
INSTANTIATE_TEST_SUITE_P(
    Keys, MoneyFieldKeying,
    testing::Values(KeyingCase{{"1", "2", "3", "4", "5", "6", "7"}, "1,234,567"},
                    KeyingCase{{"1", "00", "00"}, "10,000"},
                    KeyingCase{{"1", "2", "3", "4", "<"}, "123"},
                    KeyingCase{{"1", "2", "3", "4", "5", "6", "7", "<"}, "123,456"},
                    KeyingCase{{"1", "2", "3", "4", ".", "5", "6", "7"}, "1,234.567"},
                    KeyingCase{{"1", "<", "<"}, ""},
                    KeyingCase{{"9", "9", "9", "9", "C", "5"}, "5"}));

// A new page has no current field, so these three calls find nothing to act on and every input
// edit stays empty.
TEST(FinancialPage, KeysWaitForAFieldToHaveHadTheFocus) {
    DepositPage page;
    page.InsertKeyText("5");
    page.DeleteLastChar();
    page.ClearField();
    for (Deposit id : {Deposit::RateEdit, Deposit::TaxEdit, Deposit::PeriodEdit,
                       Deposit::DepositEdit, Deposit::MaturityEdit})
        EXPECT_EQ(shown(page, id), "");
}

// Only money fields are grouped: a period of 1200 and a rate of 1234.5 show just as typed.
TEST(FinancialPage, PlainFieldsAreNotGrouped) {
    DepositPage page;
    keyIn(page, Deposit::PeriodEdit, "1200");
    keyIn(page, Deposit::RateEdit, "1234.5");
    EXPECT_EQ(shown(page, Deposit::PeriodEdit), "1200");
    EXPECT_EQ(shown(page, Deposit::RateEdit), "1234.5");
}

// The edit of the unknown, and an output, never take the keypad.
TEST(FinancialPage, OnlyEnabledInputsBecomeCurrent) {
    // RateEdit is made current first so that each refused focus below can be seen leaving it
    // current. MaturityEdit is the default unknown, and PrincipalTotal and Yield are outputs.
    DepositPage page;
    keyIn(page, Deposit::RateEdit, "5");
    for (Deposit id : {Deposit::MaturityEdit, Deposit::PrincipalTotal, Deposit::Yield}) {
        page.focusField(static_cast<int>(id));
        EXPECT_EQ(page.currentField(), static_cast<int>(Deposit::RateEdit));
    }
    // Choosing an unknown drops the current field even though RateEdit is not the new unknown. The
    // period's edit is now disabled and is refused, while the maturity's edit, enabled again,
    // becomes current.
    page.selectUnknown(Unknown::Period);
    EXPECT_EQ(page.currentField(), FinancialPage::kNoField);
    page.focusField(static_cast<int>(Deposit::PeriodEdit));
    EXPECT_EQ(page.currentField(), FinancialPage::kNoField);
    page.focusField(static_cast<int>(Deposit::MaturityEdit));
    EXPECT_EQ(page.currentField(), static_cast<int>(Deposit::MaturityEdit));
}

TEST(FinancialPage, ChoosingAnUnknownEmptiesAndDisablesItsEditOnly) {
    // The period is made the unknown first so that both the payment and the maturity edits are
    // enabled for typing.
    InstallmentPage page;
    page.selectUnknown(Unknown::Period);
    keyIn(page, Installment::PaymentEdit, "100000");
    keyIn(page, Installment::MaturityEdit, "1278000");
    // Switching to Amount empties the payment's edit only. The maturity keeps its grouped text,
    // and the period's edit, no longer the unknown, is enabled again.
    page.selectUnknown(Unknown::Amount);
    EXPECT_EQ(page.unknown(), Unknown::Amount);
    EXPECT_EQ(shown(page, Installment::PaymentEdit), "");
    EXPECT_EQ(shown(page, Installment::MaturityEdit), "1,278,000");
    EXPECT_FALSE(page.isFieldEnabled(static_cast<int>(Installment::PaymentEdit)));
    EXPECT_TRUE(page.isFieldEnabled(static_cast<int>(Installment::PeriodEdit)));
    EXPECT_TRUE(page.isFieldEnabled(static_cast<int>(Installment::MaturityEdit)));
}

// ====== Amounts in Korean ======

// The amount read out in Korean: the page's answer until a money field has the focus, then
// that field's, whether a result or an input being typed, until the next calculation.
TEST(FinancialPage, ReadsOutTheAnswerOrTheMoneyFieldFocused) {
    // Before any calculation, the field read out is the default unknown, MaturityEdit, and because
    // it is empty the line is empty.
    DepositPage page;
    EXPECT_EQ(page.koreanField(), static_cast<int>(Deposit::MaturityEdit));
    EXPECT_EQ(page.koreanLine(), "");
    keyIn(page, Deposit::RateEdit, "12");
    keyIn(page, Deposit::PeriodEdit, "12");
    keyIn(page, Deposit::DepositEdit, "1000000");
    // On the deposit page, method 4 compounds monthly: 1,000,000 × 1.01^12 = 1,126,825.03 becomes
    // the maturity, and that answer is read out after Calculate.
    page.setMethod(4);  // 매월복리
    page.Calculate();
    EXPECT_EQ(page.koreanLine(), "금 일백일십이만육천팔백이십오원정 (112만 6,825원) 원 미만 버림");

    // The selection is ignored and the read-out stays on the answer.
    page.selectKoreanField(static_cast<int>(Deposit::RateEdit));  // no amount of money
    EXPECT_EQ(page.koreanField(), static_cast<int>(Deposit::MaturityEdit));
    // Once a money field is selected, its live text is read out. Typing "00" turns 1,000,000 into
    // 100,000,000, and a trailing point leaves the amount unchanged.
    page.selectKoreanField(static_cast<int>(Deposit::DepositEdit));
    EXPECT_EQ(page.koreanLine(), "금 일백만원정 (100만원)");
    page.InsertKeyText("00");
    EXPECT_EQ(page.koreanLine(), "금 일억원정 (1억원)");
    page.InsertKeyText(".");
    EXPECT_EQ(page.koreanLine(), "금 일억원정 (1억원)");
    page.Calculate();  // the new answer is read out again
    EXPECT_EQ(page.koreanField(), static_cast<int>(Deposit::MaturityEdit));
    // The principal total equals the 100,000,000 just typed, which shows that the calculation used
    // the edited deposit.
    const std::optional<KoreanAmount> amount =
        page.koreanAmountOf(static_cast<int>(Deposit::PrincipalTotal));
    ASSERT_TRUE(amount.has_value());
    EXPECT_EQ(amount->units, "1억원");
}

// With the period unknown the answer is no amount: the first money result is read out.
TEST(FinancialPage, ReadsOutTheFirstMoneyResultBesideAPeriod) {
    DepositPage page;
    page.selectUnknown(Unknown::Period);
    // The period's edit cannot be read out as money, so the read-out moves to the principal total.
    EXPECT_EQ(page.koreanField(), static_cast<int>(Deposit::PrincipalTotal));
}

TEST(FinancialPage, SaysWhenAnAmountIsTooLargeToRead) {
    DepositPage page;
    // The readable limit lies between 52 and 53 digits. Fifty-three nines give
    // kKoreanAmountTooLarge on the line and no KoreanAmount, while fifty-two nines are read out
    // normally.
    keyIn(page, Deposit::DepositEdit, std::string(53, '9'));
    page.selectKoreanField(static_cast<int>(Deposit::DepositEdit));
    EXPECT_EQ(page.koreanLine(), kKoreanAmountTooLarge);
    EXPECT_EQ(page.koreanAmountOf(static_cast<int>(Deposit::DepositEdit)), std::nullopt);
    keyIn(page, Deposit::DepositEdit, std::string(52, '9'));
    EXPECT_NE(page.koreanLine(), kKoreanAmountTooLarge);
}

// A page filled in part, the message "=" gives, and proof that no field moved.
struct RefusalCase {
    const char* name;
    bool installment;
    // The unknown decides which edit stays empty on purpose and which inputs Calculate needs.
    Unknown unknown;
    int method;
    const char* rate;
    const char* tax;  // nullptr: "적용" unchecked
    const char* period;
    const char* amount;
    const char* maturity;
    // The message Calculate must leave for takeMessage.
    std::string_view message;
};

// Lets gtest name a failing case by its name member instead of dumping the struct's bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedCalculation : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedCalculation, ShowsItsMessageAndChangesNoField) {
    const RefusalCase& c = GetParam();
    // The case is passed in the entry's member order. Years is false in every case, so the period
    // is counted in months.
    const std::unique_ptr<InterestPage> page = filledInterestPage(
        {c.installment, c.method, c.unknown, false, c.rate, c.tax, c.period, c.amount, c.maturity});
    const InterestPage::Layout& ids = page->layout();
    const std::vector<int> all{ids.rate,          ids.tax,      ids.period,
                               ids.amount,        ids.maturity, ids.principalTotal,
                               ids.interestTotal, ids.yield};
    // Every input and output text is recorded before Calculate so that the refusal can be checked
    // to leave all of them untouched, the outputs included.
    std::vector<std::string> before;
    for (int id : all)
        before.push_back(page->fieldText(id));

    page->Calculate();
    EXPECT_EQ(page->takeMessage(), c.message);
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(page->fieldText(all[i]), before[i]) << all[i];
}

// Method indexes in each page's combo: monthly compounding is 4 on the deposit page but 2 on the
// installment page.
constexpr int kSimple = 0;
constexpr int kYearly = 1;
constexpr int kDepositMonthly = 4;
constexpr int kInstallmentMonthly = 2;

// Each case leaves out one input the chosen unknown needs, or applies tax with an empty rate. A
// nullptr tax means tax is not applied at all, so only the NoTax cases expect kTaxMissing.
INSTANTIATE_TEST_SUITE_P(
    MissingInputs, RefusedCalculation,
    testing::Values(RefusalCase{"DepositNoRate", false, Unknown::Maturity, kSimple, "", nullptr,
                                "12", "1000", "", texts::kRateMissing},
                    RefusalCase{"DepositNoTax", false, Unknown::Maturity, kSimple, "5", "", "12",
                                "1000", "", texts::kTaxMissing},
                    RefusalCase{"DepositPeriodNoDeposit", false, Unknown::Period, kSimple, "5",
                                nullptr, "", "", "1000", texts::kDepositMissing},
                    RefusalCase{"DepositPeriodNoMaturity", false, Unknown::Period, kSimple, "5",
                                nullptr, "", "1000", "", texts::kMaturityMissing},
                    RefusalCase{"DepositMaturityNoPeriod", false, Unknown::Maturity, kSimple, "5",
                                nullptr, "", "1000", "", texts::kPeriodMissing},
                    RefusalCase{"DepositMaturityNoDeposit", false, Unknown::Maturity, kSimple, "5",
                                nullptr, "12", "", "", texts::kDepositMissing},
                    RefusalCase{"DepositAmountNoPeriod", false, Unknown::Amount, kSimple, "5",
                                nullptr, "", "", "1000", texts::kPeriodMissing},
                    RefusalCase{"DepositAmountNoMaturity", false, Unknown::Amount, kSimple, "5",
                                nullptr, "12", "", "", texts::kMaturityMissing},
                    RefusalCase{"InstallmentNoRate", true, Unknown::Maturity, kSimple, "", nullptr,
                                "12", "1000", "", texts::kRateMissing},
                    RefusalCase{"InstallmentNoTax", true, Unknown::Maturity, kSimple, "5", "", "12",
                                "1000", "", texts::kTaxMissing},
                    RefusalCase{"InstallmentPeriodNoPayment", true, Unknown::Period, kSimple, "5",
                                nullptr, "", "", "1000", texts::kPaymentMissing},
                    RefusalCase{"InstallmentPeriodNoMaturity", true, Unknown::Period, kSimple, "5",
                                nullptr, "", "1000", "", texts::kMaturityMissing},
                    RefusalCase{"InstallmentMaturityNoPeriod", true, Unknown::Maturity, kSimple,
                                "5", nullptr, "", "1000", "", texts::kPeriodMissing},
                    RefusalCase{"InstallmentPaymentNoMaturity", true, Unknown::Amount, kSimple, "5",
                                nullptr, "12", "", "", texts::kMaturityMissing}),
    [](const auto& info) { return std::string(info.param.name); });

// Every needed input is present here, but with values the formulas refuse: zero deposits, rates,
// periods, payments or maturities, a 100% tax that leaves no interest, a period of 9999999999
// months at 50% monthly, and installment maturities expected to give kMaturityUnreachable.
INSTANTIATE_TEST_SUITE_P(
    ZeroAndUnreachable, RefusedCalculation,
    testing::Values(RefusalCase{"DepositZeroDeposit", false, Unknown::Maturity, kSimple, "5",
                                nullptr, "12", "0", "", texts::kZeroDivisor},
                    RefusalCase{"DepositPeriodZeroDeposit", false, Unknown::Period, kYearly, "5",
                                nullptr, "", "0", "1000", texts::kZeroDivisor},
                    RefusalCase{"DepositPeriodZeroRate", false, Unknown::Period, kSimple, "0",
                                nullptr, "", "1000", "2000", texts::kZeroDivisor},
                    RefusalCase{"DepositPeriodFullTax", false, Unknown::Period, kSimple, "5", "100",
                                "", "1000", "2000", texts::kZeroDivisor},
                    RefusalCase{"DepositPeriodZeroMaturity", false, Unknown::Period,
                                kDepositMonthly, "5", nullptr, "", "1000", "0", texts::kOutOfRange},
                    RefusalCase{"DepositHugePeriod", false, Unknown::Maturity, kDepositMonthly,
                                "50", nullptr, "9999999999", "1000", "", texts::kOutOfRange},
                    RefusalCase{"InstallmentZeroPeriod", true, Unknown::Amount, kSimple, "5",
                                nullptr, "0", "", "1000", texts::kZeroDivisor},
                    RefusalCase{"InstallmentMonthlyZeroRate", true, Unknown::Maturity,
                                kInstallmentMonthly, "0", nullptr, "12", "1000", "",
                                texts::kZeroDivisor},
                    RefusalCase{"InstallmentZeroPayment", true, Unknown::Period, kSimple, "5",
                                nullptr, "", "0", "1000", texts::kPaymentNotPositive},
                    RefusalCase{"InstallmentZeroMaturity", true, Unknown::Period, kSimple, "5",
                                nullptr, "", "1000", "0", texts::kMaturityNotPositive},
                    RefusalCase{"InstallmentTaxAboveAll", true, Unknown::Period, kSimple, "5",
                                "300", "", "1000", "1000000", texts::kMaturityUnreachable},
                    RefusalCase{"InstallmentHugeMaturity", true, Unknown::Period, kSimple, "0",
                                nullptr, "", "1", "999999999999999999",
                                texts::kMaturityUnreachable}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numiko
