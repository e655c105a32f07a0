/*
 * Keeps a run's arrays in blocks keyed by scope and name, each key holding a stack with the newest
 * declaration in front. add and takeSameShape put a block in front, then drop older blocks of the
 * same rank that are nowhere longer, since the newest names all their elements. Each such change
 * bumps a generation counter, and the store tracks a running block count and byte total. A block
 * computes row-major offsets, keeps one length per level, and stores int elements as 32-bit words
 * and other types as values.
 */
#include "interpreter/array_store.h"

#include <algorithm>
#include <limits>

namespace numiko {
namespace {

constexpr std::size_t kMost = std::numeric_limits<std::size_t>::max();

std::size_t elementBytes(ValueType type) {
    return type == ValueType::Int ? sizeof(std::int32_t) : sizeof(ScriptValue);
}

std::size_t fixedBytes(std::size_t dimensions) {
    // Beside the block object, each dimension costs its int in dims_ and its length value.
    return sizeof(ArrayBlock) + dimensions * (sizeof(int) + sizeof(ScriptValue));
}

}  // namespace

ArrayBlock::ArrayBlock(std::vector<int> dims, std::size_t count, ValueType type)
    : type_(type), dims_(std::move(dims)), count_(count) {
    lengths_.reserve(dims_.size());
    for (int d : dims_)
        lengths_.push_back(ScriptValue::ofInt(d));
    if (holdsInts()) {
        ints_.resize(count_);
    } else {
        values_.resize(count_);
    }
}

std::optional<std::size_t> ArrayBlock::offsetOf(std::span<const int> index) const {
    if (index.size() != dims_.size()) return std::nullopt;
    std::size_t offset = 0;
    for (std::size_t k = 0; k < index.size(); ++k) {
        // The unsigned cast turns a negative subscript into a huge one, so one test rejects both
        // ends.
        if (static_cast<unsigned>(index[k]) >= dim(k)) return std::nullopt;
        // For dims {2, 3}, index {1, 2} gives (0*2+1)*3+2 = 5.
        offset = offset * dim(k) + static_cast<unsigned>(index[k]);
    }
    return offset;
}

ScriptValue* ArrayBlock::lengthBelow(std::span<const int> prefix) {
    // An empty prefix or a full index leaves no level below to take a length of.
    if (prefix.empty() || prefix.size() >= dims_.size()) return nullptr;
    for (std::size_t k = 0; k < prefix.size(); ++k) {
        if (static_cast<unsigned>(prefix[k]) >= dim(k)) return nullptr;
    }
    // lengths_[k] holds dims_[k], so for m[2][3] the prefix {1} gives 3.
    return &lengths_[prefix.size()];
}

void ArrayBlock::fill(std::size_t from, std::size_t to, const ScriptValue& value) {
    if (holdsInts()) {
        std::fill(ints_.begin() + static_cast<long>(from), ints_.begin() + static_cast<long>(to),
                  value.asInt());
        return;
    }
    for (std::size_t i = from; i < to; ++i)
        values_[i] = value;
}

void ArrayBlock::put(std::size_t offset, ScriptValue&& value) {
    if (holdsInts()) {
        ints_[offset] = value.asInt();
    } else {
        values_[offset] = std::move(value);
    }
}

std::size_t ArrayBlock::bytesFor(ValueType type, std::size_t count, std::size_t dimensions) {
    const std::size_t each = elementBytes(type);
    const std::size_t fixed = fixedBytes(dimensions);
    // Saturates at the largest size_t instead of wrapping when count * each would overflow.
    if (count > (kMost - fixed) / each) return kMost;
    return fixed + count * each;
}

std::size_t ArrayBlock::elementsWithin(ValueType type, std::size_t bytes, std::size_t dimensions) {
    const std::size_t fixed = fixedBytes(dimensions);
    // A budget no larger than the fixed part holds no element.
    return bytes > fixed ? (bytes - fixed) / elementBytes(type) : 0;
}

ArrayBlock* ArrayStore::takeSameShape(std::uint32_t scope, std::uint32_t nameId, ValueType type,
                                      const std::vector<int>& dims) {
    auto it = arrays_.find(key(scope, nameId));
    if (it == arrays_.end()) return nullptr;
    Stack& stack = it->second;
    auto same = std::find_if(stack.begin(), stack.end(), [&](const auto& block) {
        return block->type() == type && block->dims() == dims;
    });
    if (same == stack.end()) return nullptr;
    // Moves the match to the front, keeping the others in their order.
    std::rotate(stack.begin(), same, same + 1);
    dropCovered(stack);
    ++generation_;
    return stack.front().get();
}

ArrayBlock& ArrayStore::add(std::uint32_t scope, std::uint32_t nameId,
                            std::unique_ptr<ArrayBlock> block) {
    Stack& stack = arrays_[key(scope, nameId)];
    if (scope != kGlobalScope) localNames_.insert(nameId);
    bytes_ += block->bytes();
    ++count_;
    stack.insert(stack.begin(), std::move(block));
    dropCovered(stack);
    ++generation_;
    return *stack.front();
}

// An older array of as many dimensions, none of them longer, has every element and every
// length named again by the newest: nothing can find it any more.
void ArrayStore::dropCovered(Stack& stack) {
    const std::vector<int>& newest = stack.front()->dims();
    auto covered = [&newest](const ArrayBlock& block) {
        const std::vector<int>& dims = block.dims();
        if (dims.size() != newest.size()) return false;
        for (std::size_t k = 0; k < dims.size(); ++k) {
            if (dims[k] > newest[k]) return false;
        }
        return true;
    };
    // Walks from the oldest down to index 1, so an erase never shifts a block not yet visited;
    // with newest {5}, {3} goes while {7} and {2, 2} stay.
    for (std::size_t i = stack.size(); i-- > 1;) {
        if (!covered(*stack[i])) continue;
        bytes_ -= stack[i]->bytes();
        --count_;
        stack.erase(stack.begin() + static_cast<long>(i));
    }
}

void ArrayStore::clear() {
    arrays_.clear();
    localNames_.clear();
    count_ = 0;
    bytes_ = 0;
    ++generation_;
}

}  // namespace numiko
