// The expressions of the scientific calculator that evaluated without error, newest first.
#pragma once

#include <string>
#include <vector>

#include "shell/settings.h"

namespace numiko {

struct HistoryEntry {
    std::u32string codes;  // the code string as it was evaluated
    std::string shown;     // how the display showed it
};

class ExpressionHistory {
  public:
    static constexpr int kCapacity = 21;

    // Adds in front; the oldest entry makes room when the history is full.
    void add(HistoryEntry entry);

    const std::vector<HistoryEntry>& entries() const { return entries_; }  // newest first

    // Kept between runs as the code strings, newest first; the display text is made again
    // from them. A list with an entry that is no code string (see isHistoryCodes) is ignored.
    void restore(const SettingsStore& store, std::string_view key);
    void keep(SettingsStore& store, std::string_view key) const;

  private:
    std::vector<HistoryEntry> entries_;
};

// Whether the codes could stand in the history: within the expression's length, each a key
// code, a hexadecimal digit, an operator, a parenthesis, a point, a space or the "=" of an
// earlier result.
bool isHistoryCodes(std::u32string_view codes);

// How the display shows the codes on one line ("G30" as "SIN30").
std::string shownCodes(std::u32string_view codes);

}  // namespace numiko
