// Arrays of a run. An array is one block of elements of its declared type with its shape:
// an int array holds its numbers as 32-bit words, other types hold values. The arrays of one
// name in one scope are kept newest first: a declaration replaces the elements it declares,
// while elements of an earlier declaration of another shape that it does not declare stay
// where they were (int a[5]; int a[3]; leaves a[3] and a[4] as they were).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "interpreter/script_value.h"

namespace numiko {

// Where one value lives: a variable or an element kept as a value, or an element of an int
// array. Empty when nothing was found.
struct ValuePlace {
    ScriptValue* value = nullptr;
    std::int32_t* integer = nullptr;

    explicit operator bool() const { return value != nullptr || integer != nullptr; }
    ScriptValue load() const { return integer != nullptr ? ScriptValue::ofInt(*integer) : *value; }
};

class ArrayBlock {
  public:
    // count is the product of dims. The elements start as int zeros or as values without
    // text, to be filled by the declaration.
    ArrayBlock(std::vector<int> dims, std::size_t count, ValueType type);

    ValueType type() const { return type_; }
    const std::vector<int>& dims() const { return dims_; }
    std::size_t dimensions() const { return dims_.size(); }
    unsigned dim(std::size_t level) const { return static_cast<unsigned>(dims_[level]); }
    std::size_t size() const { return count_; }
    bool holdsInts() const { return type_ == ValueType::Int; }

    // The row-major position of the index; nullopt when a subscript is out of range or the
    // index has another number of subscripts.
    std::optional<std::size_t> offsetOf(std::span<const int> index) const;
    ValuePlace at(std::size_t offset) {
        if (holdsInts()) return {nullptr, &ints_[offset]};
        return {&values_[offset], nullptr};
    }
    // The length of the level below prefix ("m[1].length" for m[2][3] is 3): kept once per
    // level, since every row of a level has the same length. Null when the prefix names no
    // row of this array.
    ScriptValue* lengthBelow(std::span<const int> prefix);

    // Sets elements [from, to) to copies of value, which has the array's type.
    void fill(std::size_t from, std::size_t to, const ScriptValue& value);
    // Stores value (of the array's type) into the element at offset.
    void put(std::size_t offset, ScriptValue&& value);

    // What the block takes: its elements, shape and lengths (not what values own).
    std::size_t bytes() const { return bytesFor(type_, count_, dims_.size()); }
    static std::size_t bytesFor(ValueType type, std::size_t count, std::size_t dimensions);
    // Elements of the type a budget of bytes holds (beside the block's fixed part).
    static std::size_t elementsWithin(ValueType type, std::size_t bytes, std::size_t dimensions);

  private:
    ValueType type_;
    std::vector<int> dims_;
    std::vector<ScriptValue> lengths_;  // lengths_[k]: the length of level k (k >= 1)
    std::size_t count_;
    std::vector<std::int32_t> ints_;
    std::vector<ScriptValue> values_;
};

// Arrays by (scope, name), each name's arrays newest first.
class ArrayStore {
  public:
    using Stack = std::vector<std::unique_ptr<ArrayBlock>>;
    static constexpr std::uint32_t kGlobalScope = 0;  // the scope path's number for globals

    // The arrays of that name in the scope, newest first; null when there is none.
    const Stack* find(std::uint32_t scope, std::uint32_t nameId) const {
        auto it = arrays_.find(key(scope, nameId));
        return it == arrays_.end() ? nullptr : &it->second;
    }
    // The array of that name, type and shape already in the scope, made the newest; null
    // when there is none. Refilled, it is what a new declaration of it would be.
    ArrayBlock* takeSameShape(std::uint32_t scope, std::uint32_t nameId, ValueType type,
                              const std::vector<int>& dims);
    // Adds the array as the newest of its name in the scope.
    ArrayBlock& add(std::uint32_t scope, std::uint32_t nameId, std::unique_ptr<ArrayBlock> block);

    // Whether an array of that name was declared in a scope other than the global one: while
    // none was, every scope finds the global arrays of the name.
    bool hasLocal(std::uint32_t nameId) const { return localNames_.contains(nameId); }
    // Changes whenever an array is declared, so look-ups remembered before may be stale.
    std::uint64_t generation() const { return generation_; }
    std::size_t count() const { return count_; }
    // What the arrays take, and their index.
    std::size_t bytes() const { return bytes_ + arrays_.size() * kIndexEntryBytes; }
    void clear();

  private:
    static constexpr std::size_t kIndexEntryBytes = 96;  // hash nodes, buckets, a stack
    static std::uint64_t key(std::uint32_t scope, std::uint32_t nameId) {
        return (std::uint64_t{scope} << 32) | nameId;
    }
    // Drops the older arrays whose every element and length the newest declares again.
    void dropCovered(Stack& stack);

    std::unordered_map<std::uint64_t, Stack> arrays_;
    std::unordered_set<std::uint32_t> localNames_;
    std::size_t count_ = 0;
    std::size_t bytes_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace numiko
