#include "interpreter/name_table.h"

namespace numiko {

std::uint32_t NameTable::intern(std::string_view name) {
    if (auto it = ids_.find(name); it != ids_.end()) return it->second;
    names_.emplace_back(name);
    auto id = static_cast<std::uint32_t>(names_.size());
    ids_.emplace(names_.back(), id);
    return id;
}

std::optional<std::uint32_t> NameTable::find(std::string_view name) const {
    if (auto it = ids_.find(name); it != ids_.end()) return it->second;
    return std::nullopt;
}

void NameTable::clear() {
    ids_.clear();
    names_.clear();
}

}  // namespace numiko
