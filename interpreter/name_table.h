// Interned names: every word the lexer meets and every variable name built at run time gets
// a small number once, so that variable and function look-ups hash integers, not texts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "interpreter/pair_table.h"

namespace numiko {

//
// Array element names ("m[1][2]", a name followed by subscripts as the interpreter writes
// them) are numbered by their parent's id and the subscript, without keeping their text: an
// array of a million elements takes no million texts. Their text is made when asked for.
class NameTable {
  public:
    // Element ids have this bit set; other ids start at 1.
    static constexpr std::uint32_t kElementBit = 0x80000000u;

    // Id of a name, added on first sight.
    std::uint32_t intern(std::string_view name);
    std::optional<std::uint32_t> find(std::string_view name) const;
    // The id of parent[index]: made on first request, or found if made.
    std::uint32_t element(std::uint32_t parent, int index);
    std::optional<std::uint32_t> findElement(std::uint32_t parent, int index) const {
        return elements_.find(elementKey(parent, index));
    }
    const std::string& name(std::uint32_t id) const;
    void clear();
    // About what the names take: each plain name is kept twice, in a hash node and in the
    // list; an element name takes its table slots and its parent and subscript.
    std::size_t bytes() const {
        return bytes_ + elements_.bytes() + elementParts_.capacity() * sizeof(ElementPart);
    }
    // What making one more element name takes at once when its tables must grow: their
    // larger storage, held beside the old while the entries move (0 when none grows).
    std::size_t elementGrowthBytes() const {
        std::size_t parts = 0;
        if (elementParts_.size() == elementParts_.capacity()) {
            parts = std::max<std::size_t>(1, 2 * elementParts_.capacity()) * sizeof(ElementPart);
        }
        return elements_.growthBytes() + parts;
    }

  private:
    struct ElementPart {
        std::uint32_t parent;
        int index;
    };
    static std::uint64_t elementKey(std::uint32_t parent, int index) {
        return (std::uint64_t{parent} << 32) | static_cast<std::uint32_t>(index);
    }
    // The parts of an element name ("m[1][2]": "m", then 1 and 2); false for other names.
    static bool splitElement(std::string_view name, std::string_view& base,
                             std::vector<int>& indices);

    PairTable elements_;
    std::vector<ElementPart> elementParts_;  // by id without kElementBit, from 0
    mutable std::unordered_map<std::uint32_t, std::string> elementTexts_;  // made when asked
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> ids_;
    std::deque<std::string> names_;
    std::size_t bytes_ = 0;
};

}  // namespace numiko
