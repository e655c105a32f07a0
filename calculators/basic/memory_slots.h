// The six memory slots of the general calculator, filled first in, first out.
#pragma once

#include <array>
#include <string>

namespace numiko {

class MemorySlots {
  public:
    static constexpr int kSlotCount = 6;

    // Into the first free slot; when all are full the oldest value makes room.
    void store(std::string value);
    void removeLast();  // the most recently stored value
    void clear();

    int count() const { return count_; }
    bool inUse(int slot) const { return slot >= 0 && slot < count_; }  // slot 0 .. 5
    const std::string& caption(int slot) const;                        // "" when not in use

  private:
    std::array<std::string, kSlotCount> captions_;
    int count_ = 0;
};

}  // namespace numiko
