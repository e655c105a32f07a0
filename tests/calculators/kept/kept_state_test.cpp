// What each screen keeps between runs, on settings in memory: a table of sessions, each
// opening a screen, changing it and closing it, and of what the screen shows when it opens
// again; then the values a screen must ignore when it opens (out of range, unreadable), and
// what it keeps the moment it changes.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "calculators/basic/general_calculator.h"
#include "calculators/conversion/currency_page.h"
#include "calculators/conversion/unit_page.h"
#include "calculators/financial/time_value_page.h"
#include "calculators/scientific/scientific_calculator.h"
#include "tests/calculators/financial/page_driver.h"
#include "text/utf8_text.h"

namespace numiko {
namespace {

// Answers 1, then 2, then 3...: every result differs from the one before.
Evaluator countingEvaluator() {
    // Each call increments the captured count, so results come as 1, 2, 3. Each calculator gets
    // its own lambda, which starts again at 1.
    return [count = 0](const EvaluationRequest&) mutable {
        return EvaluationOutcome::of(BigNumber::fromInt(++count));
    };
}

// Puts the separator only between items, so an empty list gives "" and one item gives itself.
std::string joined(const std::vector<std::string>& items, std::string_view separator = " ") {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : std::string(separator)) + item;
    return text;
}

// ====== What a screen shows when it opens with the settings ======

std::string scientificShows(const Settings& kept) {
    // Restores the settings and describes the screen: radix and digits, R when radian is set, A
    // when correction is set, the memory from newest, and the history's shown texts.
    ScientificCalculator calculator(countingEvaluator());
    calculator.restore(kept);
    std::string shown = "radix " + std::to_string(calculator.radix()) + ", digits " +
                        std::to_string(calculator.digitsToShow());
    if (calculator.radian()) shown += ", R";
    if (calculator.correction()) shown += ", A";
    std::vector<std::string> memory;
    // Index 0 is the newest value, so "M: 2 1" lists the last stored value first.
    for (int index = 0; index < calculator.memory().count(); ++index)
        memory.push_back(calculator.memory().newest(index));
    std::vector<std::string> history;
    for (const HistoryEntry& entry : calculator.history().entries())
        history.push_back(entry.shown);
    return shown + "; M: " + joined(memory) + "; PB: " + joined(history, " | ");
}

std::string generalShows(const Settings& kept) {
    // Lists the caption of each memory slot in slot order.
    GeneralCalculator calculator(countingEvaluator());
    calculator.restore(kept);
    std::vector<std::string> slots;
    for (int slot = 0; slot < calculator.memory().count(); ++slot)
        slots.push_back(calculator.memory().caption(slot));
    return "slots: " + joined(slots);
}

// The kind shown with its units, then those of the kind "무게".
std::string unitsShow(const Settings& kept) {
    // Describes the kind shown at open with its from and to units. Then it selects kind 1, to show
    // whether that kind's units were kept too.
    UnitPage page;
    page.restore(kept);
    const auto units = [&page] {
        return page.kinds()[page.kindIndex()] + " " + page.units()[page.fromIndex()] + ">" +
               page.units()[page.toIndex()];
    };
    std::string shown = units();
    page.selectKind(1);
    return shown + ", " + units();
}

// A fixed day, so the date written with a typed price is known.
std::string todayInTests() {
    return "2025-03-04";
}

constexpr int kUsd = 1;
constexpr int kJpy = 5;

// The dollar's price and its note, against the yen.
std::string dollarShows(const Settings& kept) {
    // Makes its own Settings over the same two stores, so the page reads what earlier pages wrote
    // there.
    Settings given(kept.preferences(), kept.data());
    CurrencyPage page(&given, todayInTests);
    page.selectFirst(kUsd);
    page.selectSecond(kJpy);
    return page.text(CurrencyControl::FirstPrice) + " " +
           page.text(CurrencyControl::FirstPriceDate) + ", rate " +
           page.text(CurrencyControl::Rate);
}

std::string interestShows(InterestPage& page, const Settings& kept, std::string_view group) {
    // Restores from the data store under group. Then it describes the unknown as a number, tax and
    // years when set, and the method. The five fields follow, in the layout's order.
    page.restore(kept.data(), group);
    const InterestPage::Layout& ids = page.layout();
    std::string shown = "unknown " + std::to_string(static_cast<int>(page.unknown())) +
                        (page.taxApplied() ? ", tax" : "") + ", method " +
                        std::to_string(page.method()) + (page.periodInYears() ? ", years" : "");
    for (int id : {ids.rate, ids.tax, ids.period, ids.amount, ids.maturity})
        shown += " [" + page.fieldText(id) + "]";
    return shown;
}

std::string depositShows(const Settings& kept) {
    DepositPage page;
    return interestShows(page, kept, "deposit");
}

std::string installmentShows(const Settings& kept) {
    InstallmentPage page;
    return interestShows(page, kept, "installment");
}

std::string timeValueShows(const Settings& kept) {
    TimeValuePage page;
    page.restore(kept.data(), "timevalue");
    using Id = TimeValueControl;
    return "kind " + std::to_string(page.kind()) + " [" + shown(page, Id::AmountEdit) + "] [" +
           shown(page, Id::YearsEdit) + "] [" + shown(page, Id::RateEdit) + "]";
}

// ====== Sessions: a screen opened, changed and closed ======

void scientificModes(const Settings& kept) {
    ScientificCalculator calculator(countingEvaluator());
    calculator.restore(kept);
    // stepDigits(25) starts from the 15 digits of a fresh screen, so 40 must be kept.
    calculator.setRadix(16);
    calculator.stepDigits(25);
    calculator.setRadian(true);
    calculator.setCorrection(true);
    calculator.keep(kept);
}

void scientificMemoryAndHistory(const Settings& kept) {
    using Key = ScientificControl;
    ScientificCalculator calculator(countingEvaluator());
    calculator.restore(kept);
    // SIN30 evaluates to 1, which the counting evaluator gives first, and it is stored. After
    // Clear, 1+2 gives 2, which is stored too. So the memory reads "2 1" and the history reads
    // "1+2 | SIN30", newest first.
    for (Key key : {Key::Sin, Key::Key3, Key::Key0, Key::Evaluate, Key::MemoryStore, Key::Clear,
                    Key::Key1, Key::Plus, Key::Key2, Key::Evaluate, Key::MemoryStore})
        calculator.press(key);
    calculator.keep(kept);
}

void generalMemory(const Settings& kept) {
    using Key = GeneralControl;
    GeneralCalculator calculator(countingEvaluator());
    calculator.restore(kept);
    // 7 gives 1, which is stored. Evaluate again gives 2, which is stored in a second slot, so
    // "slots: 1 2" is kept.
    for (Key key : {Key::Key7, Key::Evaluate, Key::MemoryStore, Key::Evaluate, Key::MemoryStore})
        calculator.press(key);
    calculator.keep(kept);
}

// Changes both units of kind 1, then returns to kind 0 and changes its to-unit. The choices of
// both kinds must be kept, and kind 0 must be shown at open.
void unitChoices(const Settings& kept) {
    UnitPage page;
    page.restore(kept);
    page.selectKind(1);
    page.selectFromUnit(2);
    page.selectToUnit(3);
    page.selectKind(0);
    page.selectToUnit(3);
    page.keep(kept);
}

// Nothing is kept at the close: a typed price is written as it is typed.
void typedDollarPrice(const Settings& kept) {
    // There is no keep call: the price must already be written while it is typed. The keys "1",
    // "3" and "00" make 1300.
    Settings given(kept.preferences(), kept.data());
    CurrencyPage page(&given, todayInTests);
    page.selectFirst(kUsd);
    page.focusField(CurrencyControl::FirstPrice);
    page.ClearField();
    for (std::string_view key : {"1", "3", "00"})
        page.InsertKeyText(key);
}

void depositInputs(const Settings& kept) {
    // Period is the unknown here and its field is left empty; the kept case shows it as unknown 0.
    const auto page = filledInterestPage({.installment = false,
                                          .method = 2,
                                          .unknown = Unknown::Period,
                                          .years = true,
                                          .rate = "5",
                                          .tax = "15.4",
                                          .period = "",
                                          .amount = "1000000",
                                          .maturity = "2000000"});
    page->keep(kept.data(), "deposit");
}

void installmentInputs(const Settings& kept) {
    // The kept case shows this installment's tax field empty and no ", tax".
    const auto page = filledInterestPage({.installment = true,
                                          .method = 1,
                                          .unknown = Unknown::Amount,
                                          .years = false,
                                          .rate = "3.5",
                                          .tax = nullptr,
                                          .period = "24",
                                          .amount = "",
                                          .maturity = "12345678.9"});
    page->keep(kept.data(), "installment");
}

// Nothing is calculated before keep: the kind and typed inputs are kept without a result.
void timeValueInputs(const Settings& kept) {
    TimeValuePage page;
    page.setKind(TimeValuePage::AnnuityPresent);
    using Id = TimeValueControl;
    keyIn(page, Id::AmountEdit, "250000");
    keyIn(page, Id::YearsEdit, "10");
    keyIn(page, Id::RateEdit, "4.25");
    page.keep(kept.data(), "timevalue");
}

struct KeptCase {
    std::string_view name;
    std::function<void(const Settings&)> session;
    // Describes a fresh screen opened on the settings, both before the session and after it.
    std::function<std::string(const Settings&)> shows;
    std::string fresh;  // what the screen shows on settings that keep nothing
    std::string kept;   // what it shows after the session
};

// Static, so the cases are built once and outlive ValuesIn. The typed price of 1300 against the
// yen's 972.02 gives the rate 1.337421. The built-in 1035.4 gives 1.065204.
const std::vector<KeptCase>& keptCases() {
    static const std::vector<KeptCase> cases = {
        {"ScientificModes", scientificModes, scientificShows,
         "radix 10, digits 15; M: ; PB: ", "radix 16, digits 40, R, A; M: ; PB: "},
        {"ScientificMemoryAndHistory", scientificMemoryAndHistory, scientificShows,
         "radix 10, digits 15; M: ; PB: ", "radix 10, digits 15; M: 2 1; PB: 1+2 | SIN30"},
        {"GeneralMemory", generalMemory, generalShows, "slots: ", "slots: 1 2"},
        {"UnitsOfEachKind", unitChoices, unitsShow,
         "길이 밀리미터(mm)>밀리미터(mm), 무게 그램(g)>그램(g)",
         "길이 밀리미터(mm)>킬로미터(km), 무게 톤(t)>그레인(gr)"},
        {"TypedPrice", typedDollarPrice, dollarShows, "1035.400000 기본값, rate 1.065204",
         "1300.000000 2025-03-04 수정, rate 1.337421"},
        {"DepositInputs", depositInputs, depositShows, "unknown 1, method 0 [] [] [] [] []",
         "unknown 0, tax, method 2, years [5] [15.4] [] [1,000,000] [2,000,000]"},
        {"InstallmentInputs", installmentInputs, installmentShows,
         "unknown 1, method 0 [] [] [] [] []",
         "unknown 2, method 1 [3.5] [] [24] [] [12,345,678.9]"},
        {"TimeValueInputs", timeValueInputs, timeValueShows, "kind 0 [] [] []",
         "kind 3 [250,000] [10] [4.25]"},
    };
    return cases;
}

void PrintTo(const KeptCase& c, std::ostream* out) {
    *out << c.name;
}

class KeptState : public testing::TestWithParam<KeptCase> {};

TEST_P(KeptState, AScreenOpensAsItWasLeft) {
    // Fresh in-memory settings must show the screen's defaults. The session writes through the
    // same settings, and a new screen opened on them must show what was kept.
    const KeptCase& c = GetParam();
    InMemorySettings kept;
    EXPECT_EQ(c.shows(kept.settings), c.fresh);
    c.session(kept.settings);
    EXPECT_EQ(c.shows(kept.settings), c.kept);
}

// A row of either table is named by its name.
template <typename Case>
std::string nameOf(const testing::TestParamInfo<Case>& info) {
    // Serves as the test name generator for both tables, which each have a name field.
    return std::string(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, KeptState, testing::ValuesIn(keptCases()), nameOf<KeptCase>);

// ====== Values a screen ignores ======

enum class Store { Preferences, Data };

// A single value written under one key of one store, and what the screen must show in spite of it.
struct IgnoredCase {
    std::string_view name;
    Store store;
    std::string_view key;
    std::string_view value;
    std::function<std::string(const Settings&)> shows;
    std::string shown;  // the screen's default, or what the other kept values give
};

const std::vector<IgnoredCase>& ignoredCases() {
    // Read only on the first call, while the static cases are built.
    const std::string scientific = "radix 10, digits 15; M: ; PB: ";
    static const std::vector<IgnoredCase> cases = {
        {"RadixSeven", Store::Preferences, "scientific/radix", "7", scientificShows, scientific},
        {"RadixText", Store::Preferences, "scientific/radix", "hex", scientificShows, scientific},
        {"Digits9999", Store::Preferences, "scientific/digits", "9999", scientificShows,
         scientific},
        {"DigitsBelowAll", Store::Preferences, "scientific/digits", "-2", scientificShows,
         scientific},
        {"RadianWord", Store::Preferences, "scientific/radian", "yes", scientificShows, scientific},
        {"MemoryNotANumber", Store::Data, "scientific/memory", "3\nabc", scientificShows,
         scientific},
        {"MemoryTooLong", Store::Data, "scientific/memory",
         std::string_view(
             "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22"),
         scientificShows, scientific},
        {"HistoryNoKeyTypes", Store::Data, "scientific/history", "1+2\n1#2", scientificShows,
         scientific},
        {"HistoryBadUtf8", Store::Data, "scientific/history", "1+\xff", scientificShows,
         scientific},
        {"GeneralSevenSlots", Store::Data, "general/memory", "1\n2\n3\n4\n5\n6\n7", generalShows,
         "slots: "},
        {"GeneralHexSlot", Store::Data, "general/memory", "FF", generalShows, "slots: "},
        {"UnknownKind", Store::Preferences, "units/kind", "온도", unitsShow,
         "길이 밀리미터(mm)>밀리미터(mm), 무게 그램(g)>그램(g)"},
        {"UnitOfAnotherKind", Store::Preferences, "units/chosen", "무게\t미터(m)\t톤(t)", unitsShow,
         "길이 밀리미터(mm)>밀리미터(mm), 무게 그램(g)>그램(g)"},
        {"NegativePrice", Store::Data, "currency/USD", "-5\t2025-01-01", dollarShows,
         "1035.400000 기본값, rate 1.065204"},
        {"ZeroPrice", Store::Data, "currency/USD", "0\t2025-01-01", dollarShows,
         "1035.400000 기본값, rate 1.065204"},
        {"EndlessPrice", Store::Data, "currency/USD", "inf\t2025-01-01", dollarShows,
         "1035.400000 기본값, rate 1.065204"},
        {"PriceWithoutADay", Store::Data, "currency/USD", "1300\t2025-02-30", dollarShows,
         "1035.400000 기본값, rate 1.065204"},
        {"PriceWithText", Store::Data, "currency/USD", "1300원\t2025-01-01", dollarShows,
         "1035.400000 기본값, rate 1.065204"},
        // A price that does not read leaves the others that do.
        {"BadPriceOfAnother", Store::Data, "currency/JPY", "-1\t2025-01-01", dollarShows,
         "1035.400000 기본값, rate 1.065204"},
        {"FieldWithLetters", Store::Data, "financial/deposit/1014", "5a", depositShows,
         "unknown 1, method 0 [] [] [] [] []"},
        {"FieldWithTwoPoints", Store::Data, "financial/deposit/1087", "1.2.3", depositShows,
         "unknown 1, method 0 [] [] [] [] []"},
        {"UnknownOutOfList", Store::Data, "financial/deposit/unknown", "3", depositShows,
         "unknown 1, method 0 [] [] [] [] []"},
        {"MethodOutOfList", Store::Data, "financial/installment/method", "9", installmentShows,
         "unknown 1, method 0 [] [] [] [] []"},
        {"KindOutOfList", Store::Data, "financial/timevalue/kind", "4", timeValueShows,
         "kind 0 [] [] []"},
    };
    return cases;
}

void PrintTo(const IgnoredCase& c, std::ostream* out) {
    *out << c.name;
}

class IgnoredValue : public testing::TestWithParam<IgnoredCase> {};

// Writes only the one value to the chosen store, so any other text shown comes from defaults.
TEST_P(IgnoredValue, LeavesTheScreenAsItWouldOpen) {
    const IgnoredCase& c = GetParam();
    InMemorySettings kept;
    (c.store == Store::Preferences ? kept.preferences : kept.data).write(c.key, c.value);
    EXPECT_EQ(c.shows(kept.settings), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Screens, IgnoredValue, testing::ValuesIn(ignoredCases()),
                         nameOf<IgnoredCase>);

// ====== Prices ======

// A price is kept as it is typed and flushed at once; a price that is no price (empty,
// zero) changes nothing kept.
TEST(KeptPrices, ATypedPriceIsWrittenAtOnce) {
    // Keeps values in a memory store and counts flush calls, so the test can see when a price is
    // written out.
    class CountingStore final : public SettingsStore {
      public:
        std::optional<std::string> read(std::string_view key) const override {
            return values.read(key);
        }
        void write(std::string_view key, std::string_view value) override {
            values.write(key, value);
        }
        void remove(std::string_view key) override { values.remove(key); }
        void flush() override { ++flushes; }
        MemorySettingsStore values;
        int flushes = 0;
    };
    MemorySettingsStore preferences;
    CountingStore data;
    Settings kept(preferences, data);
    CurrencyPage page(&kept, todayInTests);
    page.selectSecond(kUsd);
    page.focusField(CurrencyControl::SecondPrice);
    page.ClearField();
    // Clearing the field writes and flushes nothing.
    EXPECT_EQ(data.flushes, 0);
    // A zero price writes no key at all.
    page.InsertKeyText("0");  // zero is no price
    EXPECT_EQ(data.read("currency/USD"), std::nullopt);
    page.InsertKeyText(".");
    page.InsertKeyText("5");
    // At "0.5" the price is kept with today's date after a tab, and one flush has happened so far.
    EXPECT_EQ(data.read("currency/USD"), "0.5\t2025-03-04");
    EXPECT_EQ(data.flushes, 1);
    EXPECT_EQ(page.text(CurrencyControl::SecondPriceDate), "2025-03-04 수정");
}

TEST(KeptPrices, BuiltInPricesComeBackEverywhere) {
    InMemorySettings kept;
    CurrencyPage page(&kept.settings, todayInTests);
    page.selectFirst(kUsd);
    // With the same currency on both sides, the second price follows the first and the rate is 1.
    page.selectSecond(kUsd);  // the same currency on both sides has one price
    page.focusField(CurrencyControl::FirstPrice);
    page.ClearField();
    page.InsertKeyText("1400");
    EXPECT_EQ(page.text(CurrencyControl::SecondPrice), "1400");
    EXPECT_EQ(page.text(CurrencyControl::Rate), "1.000000");

    // Returns to the table's price and its note and removes every kept price. The data store is
    // then empty, and a new page shows the defaults.
    page.restoreBuiltInPrices();
    EXPECT_EQ(page.text(CurrencyControl::FirstPrice), "1035.400000");
    EXPECT_EQ(page.text(CurrencyControl::FirstPriceDate), "기본값");
    EXPECT_TRUE(kept.data.values().empty());
    EXPECT_EQ(dollarShows(kept.settings), "1035.400000 기본값, rate 1.065204");
}

// Two programs at once, each typing the price of another currency: both prices are kept.
TEST(KeptPrices, PricesTypedInTwoProgramsAtOnceAreBothKept) {
    // Two pages share one settings object, and each types a different currency. A page opened
    // after them reads both prices: 1300 / 9.5 = 136.842105.
    InMemorySettings kept;
    CurrencyPage first(&kept.settings, todayInTests);
    CurrencyPage second(&kept.settings, todayInTests);
    for (auto [page, currency, typed] :
         {std::tuple{&first, kUsd, "1300"}, {&second, kJpy, "9.5"}}) {
        page->selectFirst(currency);
        page->focusField(CurrencyControl::FirstPrice);
        page->ClearField();
        page->InsertKeyText(typed);
    }
    EXPECT_EQ(dollarShows(kept.settings), "1300.000000 2025-03-04 수정, rate 136.842105");
}

// Another currency chosen and chosen back shows the price typed for it, not the table's.
TEST(KeptPrices, ATypedPriceIsTheCurrencysPriceFromThenOn) {
    // Runs without settings: the typed price is held by the page across changes of currency, with
    // today's date as its edit.
    CurrencyPage page(nullptr, todayInTests);
    page.selectFirst(kUsd);
    page.focusField(CurrencyControl::FirstPrice);
    page.ClearField();
    page.InsertKeyText("1300");
    page.selectFirst(kJpy);
    EXPECT_EQ(page.text(CurrencyControl::FirstPrice), "972.020000");
    page.selectFirst(kUsd);
    EXPECT_EQ(page.text(CurrencyControl::FirstPrice), "1300.000000");
    EXPECT_EQ(page.price(kUsd).edited, "2025-03-04");
}

}  // namespace
}  // namespace numiko
