/*
 * Inserts by linear probing, doubling before the table would pass half full, so a probe always
 * meets an empty slot and find's loop ends.
 */
#include "interpreter/pair_table.h"

#include <algorithm>

namespace numiko {

std::uint32_t PairTable::insert(std::uint64_t key, std::uint32_t value) {
    // With 32 keys in 64 slots, the 33rd key gives 66 > 64, so the table grows to 128 slots; the
    // moved keys are counted again.
    if ((size_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::max(kFirstSize, old.size() * 2), Slot{});
        size_ = 0;
        for (const Slot& s : old) {
            if (s.used) insert(s.key, s.value);
        }
    }
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = slotOf(key, mask);; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (!s.used) {
            s = Slot{key, value, true};
            ++size_;
            return value;
        }
        if (s.key == key) return s.value;
    }
}

}  // namespace numiko
