/*
 * Keeps up to six stored values in the order they were stored, drops the oldest when a seventh
 * arrives, and removes values only from the newest end.
 */
#include "calculators/basic/memory_slots.h"

#include <algorithm>
#include <utility>

namespace numiko {

void MemorySlots::store(std::string value) {
    // When all six slots are full, every value shifts left by one and slot 0 is dropped, so the
    // new value lands in slot 5.
    if (count_ == kSlotCount) {
        std::shift_left(captions_.begin(), captions_.end(), 1);
        --count_;
    }
    captions_[static_cast<std::size_t>(count_++)] = std::move(value);
}

void MemorySlots::removeLast() {
    if (count_ == 0) return;
    captions_[static_cast<std::size_t>(--count_)].clear();
}

void MemorySlots::clear() {
    captions_.fill({});
    count_ = 0;
}

const std::string& MemorySlots::caption(int slot) const {
    static const std::string none;
    return inUse(slot) ? captions_[static_cast<std::size_t>(slot)] : none;
}

}  // namespace numiko
