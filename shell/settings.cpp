/*
 * Implements the in-memory store, lets a screen fall back to settings of its own, and turns
 * numbers, flags, lists, tab-separated fields and dates into stored text and back. Every reader
 * checks the text strictly and gives none for anything it cannot take whole, so a screen keeps its
 * default. A list is its items escaped onto one line each and joined by line feeds; an item may
 * itself hold fields joined by tabs, which escaping leaves as they are.
 */
#include "shell/settings.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace numiko {

// ====== Stores ======

std::optional<std::string> MemorySettingsStore::read(std::string_view key) const {
    // The map's std::less<> comparator lets a string_view key be looked up without building a
    // std::string.
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void MemorySettingsStore::write(std::string_view key, std::string_view value) {
    // A key already present has its value replaced.
    values_.insert_or_assign(std::string(key), std::string(value));
}

void MemorySettingsStore::remove(std::string_view key) {
    // Removing a key that is not there does nothing.
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

// own_ is declared before settings_, so it already exists when settings_ is pointed at the
// settings inside it.
ScreenSettings::ScreenSettings(Settings* given)
    : own_(given == nullptr ? std::make_unique<InMemorySettings>() : nullptr),
      settings_(given == nullptr ? &own_->settings : given) {}

// ====== Numbers and flags ======

std::optional<int> readInt(const SettingsStore& store, std::string_view key, int min, int max) {
    const std::optional<std::string> text = store.read(key);
    // A missing or empty value is none.
    if (!text || text->empty()) return std::nullopt;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    // from_chars takes a leading "-" but no "+" or space, and reports overflow as an error; "12a"
    // stops early and "5000" with max 100 is out of range, so both give none.
    if (error != std::errc() || stop != end || value < min || value > max) return std::nullopt;
    return value;
}

void writeInt(SettingsStore& store, std::string_view key, int value) {
    store.write(key, std::to_string(value));
}

std::optional<bool> readFlag(const SettingsStore& store, std::string_view key) {
    const std::optional<std::string> text = store.read(key);
    // A missing value compares unequal to both texts, so it is none, as is "true" or " 1".
    if (text == "1") return true;
    if (text == "0") return false;
    return std::nullopt;
}

void writeFlag(SettingsStore& store, std::string_view key, bool value) {
    store.write(key, value ? "1" : "0");
}

// ====== Lists ======

std::string escapeLine(std::string_view text) {
    std::string line;
    for (char c : text) {
        // The backslash itself is escaped first, so a text holding a backslash followed by "n"
        // becomes three characters and never reads back as a line feed.
        if (c == '\\') {
            line += "\\\\";
        } else if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else {
            line += c;
        }
    }
    return line;
}

std::optional<std::string> unescapeLine(std::string_view line) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\') {
            text += line[i];
            continue;
        }
        // A line ending in a lone backslash has no character to escape and does not read.
        if (++i == line.size()) return std::nullopt;
        switch (line[i]) {
            case '\\':
                text += '\\';
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return text;
}

std::optional<std::vector<std::string>> readList(const SettingsStore& store, std::string_view key,
                                                 std::size_t maxItems) {
    const std::optional<std::string> text = store.read(key);
    if (!text) return std::nullopt;
    std::vector<std::string> items;
    // An empty value is an empty list; only a missing value is none.
    if (text->empty()) return items;
    std::string_view rest = *text;
    while (true) {
        const std::size_t end = rest.find('\n');
        std::optional<std::string> item = unescapeLine(rest.substr(0, end));
        // The count is checked before adding, so with maxItems 2 the value "a\nb\nc" fails on "c".
        // A trailing line feed leaves an empty last item, which also fails.
        if (!item || item->empty() || items.size() == maxItems) return std::nullopt;
        items.push_back(std::move(*item));
        if (end == std::string_view::npos) return items;
        rest.remove_prefix(end + 1);
    }
}

void writeList(SettingsStore& store, std::string_view key, const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        // Line feeds go only between items, so one item is written with none.
        if (!text.empty()) text += '\n';
        text += escapeLine(item);
    }
    store.write(key, text);
}

std::vector<std::string> splitFields(std::string_view item) {
    std::vector<std::string> fields;
    while (true) {
        const std::size_t tab = item.find('\t');
        // At the last field find gives npos and substr takes the rest, so "a\t" gives two fields,
        // "a" and "", and an empty item gives one empty field.
        fields.emplace_back(item.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        item.remove_prefix(tab + 1);
    }
}

std::string joinFields(const std::vector<std::string>& fields) {
    std::string item;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) item += '\t';
        item += fields[i];
    }
    return item;
}

// ====== Dates ======

bool isDateText(std::string_view text) {
    // Only the form YYYY-MM-DD, exactly ten characters, is considered.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    int parts[3] = {};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int i = 0; i < 3; ++i) {
        const char* first = text.data() + starts[i];
        const char* last = first + lengths[i];
        const auto [stop, error] = std::from_chars(first, last, parts[i]);
        // A sign is refused by hand because from_chars would read "-3" in the month's two places
        // as a number.
        if (error != std::errc() || stop != last || *first == '-' || *first == '+') return false;
    }
    const std::chrono::year_month_day day{std::chrono::year(parts[0]),
                                          std::chrono::month(static_cast<unsigned>(parts[1])),
                                          std::chrono::day(static_cast<unsigned>(parts[2]))};
    // ok() checks the month is 1 to 12 and the day exists in that month, leap years included:
    // "2024-02-29" passes, "2023-02-29" does not.
    return day.ok();
}

std::string todayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[48];
    // tm_year counts from 1900 and tm_mon from 0, hence the additions; %04d pads a year such as
    // 999 to "0999".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return text;
}

}  // namespace numiko
