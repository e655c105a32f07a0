/*
 * Keeps the memory as a vector, oldest first, dropping from the front when it is full, and loads
 * or saves it through the settings list helpers; applyMemoryKey maps the three memory keys onto
 * it.
 */
#include "shell/memory_slots.h"

#include <utility>

namespace numiko {

void MemorySlots::store(std::string value) {
    // With capacity 6 and six values, slot 0 is dropped and the new value becomes slot 5.
    if (count() == capacity_) values_.erase(values_.begin());
    values_.push_back(std::move(value));
}

void MemorySlots::removeLast() {
    if (!values_.empty()) values_.pop_back();
}

void MemorySlots::clear() {
    values_.clear();
}

void MemorySlots::restore(const SettingsStore& store, std::string_view key, ValueCheck valid) {
    const auto values = readList(store, key, static_cast<std::size_t>(capacity_));
    if (!values) return;
    // A refused value returns before the assignment, so a partly valid list leaves the memory
    // unchanged.
    for (const std::string& value : *values)
        if (!valid(value)) return;
    values_ = *values;
}

void MemorySlots::keep(SettingsStore& store, std::string_view key) const {
    writeList(store, key, values_);
}

const std::string& MemorySlots::caption(int slot) const {
    // A reference to this static empty string is returned for any unused slot, so callers get a
    // lasting reference either way.
    static const std::string none;
    return inUse(slot) ? values_[static_cast<std::size_t>(slot)] : none;
}

bool applyMemoryKey(MemorySlots& memory, KeyAction action, const std::string& lastResult) {
    switch (action) {
        case KeyAction::MemoryStore:
            if (!lastResult.empty()) memory.store(lastResult);
            // M+ reports the key as handled even when there was no result to store.
            return true;
        case KeyAction::MemoryRemove:
            memory.removeLast();
            return true;
        case KeyAction::MemoryClear:
            memory.clear();
            return true;
        default:
            return false;
    }
}

}  // namespace numiko
