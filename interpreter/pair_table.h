// A small open-addressing hash table from 64-bit keys to 32-bit numbers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace numiko {

// Numbers by 64-bit key in an open-addressing table: element names by (parent, subscript).
class PairTable {
  public:
    std::optional<std::uint32_t> find(std::uint64_t key) const {
        if (size_ == 0) return std::nullopt;
        std::size_t mask = slots_.size() - 1;
        for (std::size_t i = slotOf(key, mask);; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (!s.used) return std::nullopt;
            if (s.key == key) return s.value;
        }
    }
    // Adds the key with the value unless it is there; gives the value kept.
    std::uint32_t insert(std::uint64_t key, std::uint32_t value);
    std::size_t size() const { return size_; }
    std::size_t bytes() const { return slots_.size() * sizeof(Slot); }
    // When the next new key makes the table grow: what the larger table takes, held beside
    // the old one while the keys move (0 when it does not grow).
    std::size_t growthBytes() const {
        if ((size_ + 1) * 2 <= slots_.size()) return 0;
        return std::max<std::size_t>(kFirstSize, slots_.size() * 2) * sizeof(Slot);
    }
    void clear() {
        slots_ = {};
        size_ = 0;
    }

  private:
    static constexpr std::size_t kFirstSize = 64;
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t value = 0;
        bool used = false;
    };
    static std::size_t slotOf(std::uint64_t key, std::size_t mask) {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    }
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace numiko
