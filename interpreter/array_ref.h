// A parsed array reference: a base name with subscripts and perhaps a member. Arrays are no
// value type: an array is found by its base name, its elements by their subscripts; the text
// of a reference ("m[0][1]", "m[0].length") names it in errors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace numiko {

struct ArrayRef {
    static constexpr int kMaxSubscripts = 20;

    std::string baseName;
    std::uint32_t baseId = 0;     // the base name's number in the run's name table
    std::string elementName;      // base name, "[i]" per subscript, ".member" if any
    std::vector<int> subscripts;  // -1 for an empty "[]"
    std::string member;

    bool hasEmptySubscript() const;
    // The leading subscripts before the first empty one.
    std::vector<int> prefix() const;
};

// "m" with {1, 2} gives "m[1][2]".
std::string elementName(const std::string& base, const std::vector<int>& indices);

}  // namespace numiko
