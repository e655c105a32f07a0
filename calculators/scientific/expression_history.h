// The expressions of the scientific calculator that evaluated without error, newest first.
#pragma once

#include <string>
#include <vector>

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

  private:
    std::vector<HistoryEntry> entries_;
};

}  // namespace numiko
