/*
 * Interns call paths as numbered nodes of a tree, and keeps variables in a linear-probing hash
 * table keyed by (scope, name) whose entries index values held in a deque. ScopePath's parents_,
 * nameOf_ and lastChild_ grow together, one slot per path id. VariableStore's table, values and
 * per-scope declaration orders are filled together in declare and emptied together in clear.
 */
#include "interpreter/variable_store.h"

#include <algorithm>

namespace numiko {

void ScopePath::enterNew(std::uint32_t functionNameId) {
    std::uint64_t k = (std::uint64_t{current_} << 32) | functionNameId;
    // A new path takes the next id, parents_.size(). Ids 0 and 1 are global and local, so a child
    // is never 0, which lets kGlobal mark a Child with no path yet.
    auto [it, added] = children_.try_emplace(k, static_cast<std::uint32_t>(parents_.size()));
    if (added) {
        parents_.push_back(current_);
        nameOf_.push_back(functionNameId);
        lastChild_.emplace_back();
    }
    // Remembered so that enter finds this path again without the map the next time the same
    // function is called from here.
    lastChild_[current_] = Child{functionNameId, it->second};
    current_ = it->second;
    ++depth_;
}

void ScopePath::reset() {
    current_ = kLocal;
    depth_ = 0;
    children_.clear();
    parents_.assign({kGlobal, kGlobal});
    nameOf_.assign({0, 0});
    lastChild_.assign(2, Child{});
}

std::vector<std::uint32_t> ScopePath::names() const {
    std::vector<std::uint32_t> out;
    // The walk up the parents stops at local or global, so a path at depth zero gives an empty
    // list.
    for (std::uint32_t s = current_; s > kLocal; s = parents_[s])
        out.push_back(nameOf_[s]);
    std::reverse(out.begin(), out.end());
    return out;
}

namespace {

std::size_t slotOf(std::uint64_t key, std::size_t mask) {
    // Multiplicative hashing: the upper bits of the product mix every bit of the key before the
    // mask picks a slot of the power-of-two table.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

}  // namespace

VariableStore::Entry& VariableStore::entryFor(std::uint64_t k) {
    std::size_t mask = table_.size() - 1;
    // Probing always ends at the key or at an empty entry, because declare keeps the table at most
    // half full.
    for (std::size_t i = slotOf(k, mask);; i = (i + 1) & mask) {
        Entry& e = table_[i];
        // Emptiness is read from index, not from key, so key 0 (global scope, name 0) is still
        // usable.
        if (e.index == 0 || e.key == k) return e;
    }
}

ScriptValue* VariableStore::find(std::uint32_t scope, std::uint32_t nameId) {
    Entry& e = entryFor(key(scope, nameId));
    return e.index == 0 ? nullptr : &values_[e.index - 1];
}

ScriptValue* VariableStore::find(std::uint32_t scope, std::uint32_t nameId, std::uint32_t& place) {
    Entry& e = entryFor(key(scope, nameId));
    if (e.index == 0) {
        place = kNoPlace;
        return nullptr;
    }
    place = e.place;
    return &values_[e.index - 1];
}

ScriptValue* VariableStore::declaredAt(std::uint32_t scope, std::uint32_t place,
                                       std::uint32_t nameId) const {
    if (scope >= scopes_.size()) return nullptr;
    const std::vector<Declared>& declared = scopes_[scope];
    if (place >= declared.size() || declared[place].nameId != nameId) return nullptr;
    return declared[place].variable;
}

bool VariableStore::declare(std::uint32_t scope, std::uint32_t nameId, const ScriptValue& value,
                            ScriptValue** where) {
    std::uint64_t k = key(scope, nameId);
    Entry& e = entryFor(k);
    if (e.index != 0) {
        ScriptValue& variable = values_[e.index - 1];
        // An existing variable is overwritten in place, and its place, its pointer and the
        // generation stay the same.
        variable = value;
        if (where != nullptr) *where = &variable;
        return false;
    }
    values_.push_back(value);
    ++count_;
    if (where != nullptr) *where = &values_.back();
    if (scope >= scopes_.size()) scopes_.resize(scope + 1);
    std::vector<Declared>& declared = scopes_[scope];
    // e is filled before grow, which would leave this reference dangling, so grow has to stay the
    // last step.
    e.key = k;
    e.index = static_cast<std::uint32_t>(count_);
    e.place = static_cast<std::uint32_t>(declared.size());
    const std::size_t capacity = declared.capacity();
    declared.push_back(Declared{nameId, &values_.back()});
    // Only growth in capacity is added, so declaredBytes_ follows what the vectors have allocated.
    declaredBytes_ += (declared.capacity() - capacity) * sizeof(Declared);
    ++generation_;
    // With 64 entries, the 33rd variable doubles the table to 128.
    if (count_ * 2 > table_.size()) grow();  // growthBytes foresees this
    return true;
}

void VariableStore::grow() {
    std::vector<Entry> old = std::move(table_);
    table_.assign(old.size() * 2, Entry{});
    for (const Entry& e : old) {
        // Keys are unique, so each entry lands in the first empty slot along its probe in the new
        // table.
        if (e.index != 0) entryFor(e.key) = e;
    }
}

void VariableStore::clear() {
    // 64 keeps the size a power of two. Dropping the values ends every pointer handed out before,
    // and the new generation signals this.
    table_.assign(64, Entry{});
    values_.clear();
    scopes_.clear();
    declaredBytes_ = 0;
    count_ = 0;
    ++generation_;
}

}  // namespace numiko
