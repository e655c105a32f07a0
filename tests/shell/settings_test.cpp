// The values the screens keep between runs, as text: numbers, flags, lists and dates read
// back only when they are what the program writes, and the kit's pieces that keep their
// state (memory slots, input fields).
#include "shell/settings.h"

#include <gtest/gtest.h>

#include "shell/caret_editor.h"
#include "shell/memory_slots.h"
#include "shell/result_text.h"
#include "shell/text_field.h"

namespace numiko {
namespace {

// readInt accepts only a whole decimal number with at most a leading minus and no spaces, lying
// within the given bounds. Anything else reads as nullopt: a plus sign, hex, a fraction, an empty
// text or a number too large for an int.
TEST(Settings, NumbersReadOnlyWhenWholeAndInRange) {
    const struct {
        const char* stored;
        std::optional<int> read;  // within [-1, 250]
    } cases[] = {
        {"15", 15},
        {"-1", -1},
        {"250", 250},
        {"251", std::nullopt},
        {"-2", std::nullopt},
        {"9999", std::nullopt},
        {"", std::nullopt},
        {"1.5", std::nullopt},
        {"15 ", std::nullopt},
        {" 15", std::nullopt},
        {"+15", std::nullopt},
        {"0x10", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    // A fresh store for each case, so a value stored for one case is never read by the next.
    for (const auto& c : cases) {
        MemorySettingsStore store;
        store.write("n", c.stored);
        EXPECT_EQ(readInt(store, "n", -1, 250), c.read) << '"' << c.stored << '"';
    }
    // A key that was never written reads as nullopt, not as a bound.
    MemorySettingsStore empty;
    EXPECT_EQ(readInt(empty, "n", -1, 250), std::nullopt);
}

// Only the exact texts "1" and "0" read as flags; "10" failing shows the whole text is matched,
// not just its first character.
TEST(Settings, FlagsAreOneOrZero) {
    for (const auto& [stored, read] : {std::pair<const char*, std::optional<bool>>{"1", true},
                                       {"0", false},
                                       {"true", std::nullopt},
                                       {"", std::nullopt},
                                       {"10", std::nullopt}}) {
        MemorySettingsStore store;
        store.write("f", stored);
        EXPECT_EQ(readFlag(store, "f"), read) << stored;
    }
}

// Items holding backslashes, line breaks, tabs and Korean text come back unchanged, as do the
// empty list and items made only of escape-like characters. The 5 is the most items readList will
// take.
TEST(Settings, ListsComeBackAsTheyWereWritten) {
    const std::vector<std::vector<std::string>> lists = {
        {},
        {"1"},
        {"a\\b", "line\nbreak", "\\n", "tab\there", "끝"},
        {"\\", "\n\n", "x"},
    };
    for (const std::vector<std::string>& items : lists) {
        MemorySettingsStore store;
        writeList(store, "l", items);
        EXPECT_EQ(readList(store, "l", 5), items);
    }
}

// If any part of the stored text is malformed, readList returns nullopt for the whole list, not
// the items read before the fault. With a limit of 3, a fourth item counts as malformed.
TEST(Settings, ListsThatDoNotReadAreRefusedWhole) {
    const char* refused[] = {
        "a\n\nb",      // an empty item
        "a\n",         // an empty last item
        "a\\",         // a "\" at the end
        "a\\tb",       // an escape the writer never writes
        "1\n2\n3\n4",  // more than three items
    };
    for (const char* stored : refused) {
        MemorySettingsStore store;
        store.write("l", stored);
        EXPECT_EQ(readList(store, "l", 3), std::nullopt) << stored;
    }
}

// splitFields and joinFields undo each other on tab-separated text: empty fields survive, and an
// empty text is one empty field rather than none.
TEST(Settings, FieldsSplitAtTabs) {
    EXPECT_EQ(splitFields("미국USD\t1350.5\t2025-03-04"),
              (std::vector<std::string>{"미국USD", "1350.5", "2025-03-04"}));
    EXPECT_EQ(splitFields(""), std::vector<std::string>{""});
    EXPECT_EQ(joinFields({"a", "", "c"}), "a\t\tc");
    EXPECT_EQ(splitFields(joinFields({"a", "", "c"})), (std::vector<std::string>{"a", "", "c"}));
}

// isDateText needs exactly four-digit year, two-digit month and two-digit day joined by "-", and
// the day must exist in that month. So 2024-02-29 passes and 2025-02-29 fails, and todayText must
// produce a text of that form.
TEST(Settings, DatesAreRealDays) {
    for (const char* date : {"2025-03-04", "2024-02-29", "1999-12-31"})
        EXPECT_TRUE(isDateText(date)) << date;
    for (const char* date : {"2025-02-29", "2025-13-01", "2025-00-10", "2025-3-4", "2025/03/04",
                             "25-03-04", "2025-03-04x", "-025-03-04", "", "abcd-ef-gh"})
        EXPECT_FALSE(isDateText(date)) << date;
    EXPECT_TRUE(isDateText(todayText())) << todayText();
}

// Two windows built without settings never see each other's.
TEST(Settings, AScreenGivenNoSettingsHasItsOwn) {
    const ScreenSettings first(nullptr);
    const ScreenSettings second(nullptr);
    first->data().write("k", "v");
    EXPECT_EQ(second->data().read("k"), std::nullopt);

    // When settings are given, the screen writes into them: a preference written through screen is
    // found in given.preferences.
    InMemorySettings given;
    const ScreenSettings screen(&given.settings);
    screen->preferences().write("k", "v");
    EXPECT_EQ(given.preferences.read("k"), "v");
}

// keep writes the slots out, and restore reads them into a fresh MemorySlots of the same size.
// caption(0) gives the oldest value and newest(0) the latest, so the order survives the trip.
TEST(Settings, MemorySlotsComeBackOldestFirstOrNotAtAll) {
    MemorySlots kept(3);
    for (const char* value : {"1", "2", "-3.5"})
        kept.store(value);
    MemorySettingsStore store;
    kept.keep(store, "m");

    MemorySlots restored(3);
    restored.restore(store, "m", [](std::string_view value) { return isResultText(value, 10); });
    ASSERT_EQ(restored.count(), 3);
    EXPECT_EQ(restored.caption(0), "1");
    EXPECT_EQ(restored.newest(0), "-3.5");

    // A value the memory could not have held, or one value too many, leaves it as it was.
    for (const char* stored : {"1\nabc", "1\n2\n3\n4", "1\n1e5"}) {
        // "1e5" fails the isResultText check in radix 10, so the whole restore is dropped, not
        // just that line, and the slot holding 7 stays as it was.
        store.write("m", stored);
        MemorySlots slots(3);
        slots.store("7");
        slots.restore(store, "m", [](std::string_view value) { return isResultText(value, 10); });
        ASSERT_EQ(slots.count(), 1) << stored;
        EXPECT_EQ(slots.caption(0), "7");
    }
}

// isResultText accepts an optional single leading minus, digits of the radix (upper case only for
// hex) and at most one point. A lone sign, a lone point, a space, a doubled minus, lower-case hex
// and digits outside the radix are all refused.
TEST(Settings, ResultTextsOfARadix) {
    const struct {
        const char* text;
        int radix;
        bool result;
    } cases[] = {
        {"3", 10, true},   {"-12.5", 10, true}, {"FF", 16, true},     {"FF", 10, false},
        {"ff", 16, false}, {"102", 2, false},   {"1.2.3", 10, false}, {"-", 10, false},
        {".", 10, false},  {"", 10, false},     {"1 ", 10, false},    {"--1", 10, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isResultText(c.text, c.radix), c.result) << c.text << " in " << c.radix;
    // A text of kMaxLength ones is refused although each character is a valid digit, so the length
    // is part of the check.
    EXPECT_FALSE(isResultText(std::string(CaretEditor::kMaxLength, '1'), 10));
}

// restore takes a kept text only if typing into a field with those options could have made it. A
// grouped field accepts the text with or without commas and shows it regrouped; a minus is never
// taken.
TEST(Settings, AFieldTakesBackOnlyWhatTypingCouldMake) {
    const struct {
        const char* kept;
        bool grouped;
        const char* shown;  // nullptr: refused, the field stays "9"
    } cases[] = {
        {"1234567.5", true, "1,234,567.5"},
        {"1,234,567.5", true, "1,234,567.5"},
        {"", false, ""},
        {"12.5", false, "12.5"},
        {"1,234", false, nullptr},  // no "," in a field that does not group
        {"12a", false, nullptr},
        {"1.2.3", true, nullptr},
        {"-5", false, nullptr},
    };
    // Typing 9 first shows that a refused restore leaves the current text in place instead of
    // clearing it.
    for (const auto& c : cases) {
        TextField field({.grouped = c.grouped});
        field.insert("9");
        EXPECT_EQ(field.restore(c.kept), c.shown != nullptr) << c.kept;
        EXPECT_EQ(field.text(), c.shown != nullptr ? c.shown : "9") << c.kept;
    }
    // restore returns false for a text longer than maxLength.
    TextField narrow({.maxLength = 3});
    EXPECT_FALSE(narrow.restore("1234"));
}

}  // namespace
}  // namespace numiko
