#include "interpreter/name_table.h"

namespace numiko {
namespace {

// A hash node (link, cached hash, the key and its id), its bucket and the list's copy.
constexpr std::size_t kBytesPerName = 3 * sizeof(std::string) + 4 * sizeof(void*);

}  // namespace

std::uint32_t NameTable::intern(std::string_view name) {
    if (auto it = ids_.find(name); it != ids_.end()) return it->second;
    names_.emplace_back(name);
    bytes_ += kBytesPerName + (name.size() > 15 ? 2 * name.size() : 0);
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
    bytes_ = 0;
}

}  // namespace numiko
