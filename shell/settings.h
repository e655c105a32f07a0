// What the program keeps between runs: named values in two stores, the user's choices
// (preferences: radix, units, window places, recent files) and what the user keeps (data:
// memory lists, history, edited prices, last inputs).
//
// A value is text. Screens write numbers, flags and lists through the helpers below and check
// every value they read back: a value that does not read, or lies outside what the screen
// can show, is ignored and the screen keeps its default for it. The files behind the stores
// are the views' business (views/settings_file.h); tests and the screenshots use stores in
// memory.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numiko {

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    // The value stored under the key; none when there is none.
    virtual std::optional<std::string> read(std::string_view key) const = 0;
    virtual void write(std::string_view key, std::string_view value) = 0;
    virtual void remove(std::string_view key) = 0;
    // Makes what was written last now rather than at the next convenient moment: for a value
    // whose loss would hurt, such as a price the user typed in.
    virtual void flush() {}
};

// A store that lives as long as the object: for tests, pictures and a screen given none.
class MemorySettingsStore final : public SettingsStore {
  public:
    std::optional<std::string> read(std::string_view key) const override;
    void write(std::string_view key, std::string_view value) override;
    void remove(std::string_view key) override;

    const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

// The two stores a screen is given.
class Settings {
  public:
    Settings(SettingsStore& preferences, SettingsStore& data)
        : preferences_(&preferences), data_(&data) {}

    SettingsStore& preferences() const { return *preferences_; }
    SettingsStore& data() const { return *data_; }

  private:
    SettingsStore* preferences_;
    SettingsStore* data_;
};

// Both stores in memory.
struct InMemorySettings {
    InMemorySettings() = default;
    InMemorySettings(const InMemorySettings&) = delete;
    InMemorySettings& operator=(const InMemorySettings&) = delete;

    MemorySettingsStore preferences;
    MemorySettingsStore data;
    Settings settings{preferences, data};
};

// The settings a screen was given or, when it was given none (a window built on its own, as
// tests build them), a fresh set in memory of its own, so that no two such windows share
// anything.
class ScreenSettings {
  public:
    explicit ScreenSettings(Settings* given);

    Settings& operator*() const { return *settings_; }
    Settings* operator->() const { return settings_; }

  private:
    std::unique_ptr<InMemorySettings> own_;
    Settings* settings_;
};

// ====== Values as text ======

// A whole number written in decimal within [min, max]; none for anything else.
std::optional<int> readInt(const SettingsStore& store, std::string_view key, int min, int max);
void writeInt(SettingsStore& store, std::string_view key, int value);

// "1" or "0".
std::optional<bool> readFlag(const SettingsStore& store, std::string_view key);
void writeFlag(SettingsStore& store, std::string_view key, bool value);

// A list of non-empty items, one line each (escapeLine).
// None when the value is missing, does not read, holds an empty item or more than maxItems.
std::optional<std::vector<std::string>> readList(const SettingsStore& store, std::string_view key,
                                                 std::size_t maxItems);
void writeList(SettingsStore& store, std::string_view key, const std::vector<std::string>& items);

// A text on one line: "\", line feed and carriage return written as "\\", "\n" and "\r".
// unescapeLine undoes it, and finds nothing in a line with any other "\".
std::string escapeLine(std::string_view text);
std::optional<std::string> unescapeLine(std::string_view line);

// An item of fields separated by tabs: "미국USD\t1350.5\t2025-03-04".
std::vector<std::string> splitFields(std::string_view item);
std::string joinFields(const std::vector<std::string>& fields);

// A date as the program writes it: "2025-03-04", a real day of the Gregorian calendar.
bool isDateText(std::string_view text);
// Today's date in the local time zone, written as isDateText reads it.
std::string todayText();

}  // namespace numiko
