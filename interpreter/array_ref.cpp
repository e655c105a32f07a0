/*
 * Reads the empty subscripts of a parsed array reference and builds the text naming an element.
 */
#include "interpreter/array_ref.h"

#include <algorithm>

namespace numiko {

bool ArrayRef::hasEmptySubscript() const {
    return std::find(subscripts.begin(), subscripts.end(), -1) != subscripts.end();
}

std::vector<int> ArrayRef::prefix() const {
    // With no -1 the whole list is the prefix; {1, -1, 2} gives {1}.
    auto empty = std::find(subscripts.begin(), subscripts.end(), -1);
    return std::vector<int>(subscripts.begin(), empty);
}

std::string elementName(const std::string& base, const std::vector<int>& indices) {
    std::string name = base;
    for (int i : indices) {
        name += '[';
        name += std::to_string(i);
        name += ']';
    }
    return name;
}

}  // namespace numiko
