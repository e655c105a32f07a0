// A calculator's memory: a bounded list of stored results, oldest first. When it is full,
// the oldest value makes room for the new one. The general calculator shows it as six slot
// buttons (oldest first); a list of results shows it newest first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/key_table.h"
#include "shell/settings.h"

namespace numiko {

class MemorySlots {
  public:
    explicit MemorySlots(int capacity) : capacity_(capacity) {}

    void store(std::string value);
    void removeLast();  // the most recently stored value
    void clear();

    int capacity() const { return capacity_; }
    int count() const { return static_cast<int>(values_.size()); }
    bool inUse(int slot) const { return slot >= 0 && slot < count(); }  // oldest is slot 0
    const std::string& caption(int slot) const;                         // "" when not in use
    // Slot by age from the other end: 0 is the value stored last.
    const std::string& newest(int index) const { return caption(count() - 1 - index); }

    // Kept between runs as a list, oldest first. A list longer than the capacity, or with a
    // value `valid` refuses, is ignored whole: the memory stays as it is.
    using ValueCheck = bool (*)(std::string_view value);
    void restore(const SettingsStore& store, std::string_view key, ValueCheck valid);
    void keep(SettingsStore& store, std::string_view key) const;

  private:
    int capacity_;
    std::vector<std::string> values_;
};

// Applies "M+" (the last result, when there is one: before the first result an empty value
// would only push a stored one out), "M-" or "MC". False, and nothing changed, for a key with
// any other action.
bool applyMemoryKey(MemorySlots& memory, KeyAction action, const std::string& lastResult);

}  // namespace numiko
