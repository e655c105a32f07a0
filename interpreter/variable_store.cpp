#include "interpreter/variable_store.h"

#include <algorithm>

namespace numiko {

void ScopePath::enter(std::uint32_t functionNameId) {
    std::uint64_t k = (std::uint64_t{current_} << 32) | functionNameId;
    auto [it, added] = children_.try_emplace(k, static_cast<std::uint32_t>(parents_.size()));
    if (added) {
        parents_.push_back(current_);
        nameOf_.push_back(functionNameId);
    }
    current_ = it->second;
    ++depth_;
}

void ScopePath::leave() {
    if (depth_ == 0) return;
    current_ = parents_[current_];
    --depth_;
}

void ScopePath::reset() {
    current_ = kLocal;
    depth_ = 0;
    children_.clear();
    parents_.assign({kGlobal, kGlobal});
    nameOf_.assign({0, 0});
}

std::vector<std::uint32_t> ScopePath::names() const {
    std::vector<std::uint32_t> out;
    for (std::uint32_t s = current_; s > kLocal; s = parents_[s])
        out.push_back(nameOf_[s]);
    std::reverse(out.begin(), out.end());
    return out;
}

ScriptValue* VariableStore::find(std::uint32_t scope, std::uint32_t nameId) {
    auto it = values_.find(key(scope, nameId));
    return it == values_.end() ? nullptr : &it->second;
}

void VariableStore::declare(std::uint32_t scope, std::uint32_t nameId, ScriptValue value) {
    auto [it, added] = values_.insert_or_assign(key(scope, nameId), std::move(value));
    if (added) ++generation_;
}

}  // namespace numiko
