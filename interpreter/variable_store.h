// Variables of a run. Locals are not kept in frames: a local's key is the scope path (the
// chain of calls in progress, "local/main/f") together with its name, so a recursive call
// gets fresh locals and locals outlive their call until the run ends. Globals use the
// global scope. Scope paths are interned as numbers; keys are hashed pairs of numbers.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "interpreter/script_value.h"

namespace numiko {

class ScopePath {
  public:
    static constexpr std::uint32_t kGlobal = 0;
    static constexpr std::uint32_t kLocal = 1;  // "local", where every run starts

    std::uint32_t current() const { return current_; }
    std::size_t depth() const { return depth_; }
    // Appends "/name": a call made from this path before finds its path without the table.
    void enter(std::uint32_t functionNameId) {
        const Child& last = lastChild_[current_];
        if (last.path != kGlobal && last.functionNameId == functionNameId) {
            current_ = last.path;
            ++depth_;
            return;
        }
        enterNew(functionNameId);
    }
    // Removes the last "/name".
    void leave() {
        if (depth_ == 0) return;
        current_ = parents_[current_];
        --depth_;
    }
    void reset();
    // The path's function names from the outermost call on.
    std::vector<std::uint32_t> names() const;
    // What the paths met so far take: one for every call depth of every chain of calls.
    std::size_t bytes() const {
        constexpr std::size_t kNodeBytes = 4 * sizeof(void*);  // key, value, next, hash
        return children_.size() * kNodeBytes + children_.bucket_count() * sizeof(void*) +
               (parents_.capacity() + nameOf_.capacity()) * sizeof(std::uint32_t) +
               lastChild_.capacity() * sizeof(Child);
    }

  private:
    void enterNew(std::uint32_t functionNameId);
    // The path a call of a function from a path leads to.
    struct Child {
        std::uint32_t functionNameId = 0;
        std::uint32_t path = kGlobal;  // none yet
    };

    std::uint32_t current_ = kLocal;
    std::size_t depth_ = 0;
    std::unordered_map<std::uint64_t, std::uint32_t> children_;
    std::vector<std::uint32_t> parents_{kGlobal, kGlobal};
    std::vector<std::uint32_t> nameOf_{0, 0};
    // For each path, the last call made from it: a loop calling one function, and every
    // level of a recursion, finds its path here without the table.
    std::vector<Child> lastChild_{Child{}, Child{}};
};

// Variables by (scope, name) in an open-addressing table; the values themselves live in a
// deque so that a variable never moves while the run goes on. Each scope also keeps its
// variables in the order they were declared: a call at a depth met before declares the same
// names in the same order, so a place in that order, checked against the name, finds a
// variable again without the table.
class VariableStore {
  public:
    static constexpr std::uint32_t kNoPlace = ~std::uint32_t{0};

    VariableStore() { clear(); }
    ScriptValue* find(std::uint32_t scope, std::uint32_t nameId);
    // find, also telling where the variable stands among its scope's (kNoPlace when absent).
    ScriptValue* find(std::uint32_t scope, std::uint32_t nameId, std::uint32_t& place);
    // The variable declared place-th in the scope when it has that name; null otherwise.
    ScriptValue* declaredAt(std::uint32_t scope, std::uint32_t place, std::uint32_t nameId) const;
    // Replaces a variable of the same key; true when the variable is new. where, when
    // given, receives the variable.
    bool declare(std::uint32_t scope, std::uint32_t nameId, const ScriptValue& value,
                 ScriptValue** where = nullptr);
    std::size_t size() const { return count_; }
    // What the table and the values themselves take (not what the values own).
    std::size_t bytes() const {
        return count_ * sizeof(ScriptValue) + table_.size() * sizeof(Entry) + declaredBytes_ +
               scopes_.capacity() * sizeof(std::vector<Declared>);
    }
    // When the next new variable makes the table grow: what the larger table takes, held
    // beside the old one while the entries move (0 when it does not grow).
    std::size_t growthBytes() const {
        return (count_ + 1) * 2 > table_.size() ? 2 * table_.size() * sizeof(Entry) : 0;
    }
    void clear();
    // Changes whenever a variable is added, so look-ups remembered before may be stale.
    std::uint64_t generation() const { return generation_; }

  private:
    struct Entry {
        std::uint64_t key = 0;
        std::uint32_t index = 0;  // into values_, plus one; 0 for an empty entry
        std::uint32_t place = 0;  // among its scope's variables
    };
    struct Declared {
        std::uint32_t nameId;
        ScriptValue* variable;
    };
    static std::uint64_t key(std::uint32_t scope, std::uint32_t nameId) {
        return (std::uint64_t{scope} << 32) | nameId;
    }
    Entry& entryFor(std::uint64_t k);
    void grow();

    std::vector<Entry> table_;  // size is a power of two
    std::deque<ScriptValue> values_;
    std::vector<std::vector<Declared>> scopes_;  // by scope, in the order of declaration
    std::size_t count_ = 0;          // values_.size(), kept to be read cheaply at every loop round
    std::size_t declaredBytes_ = 0;  // what the scopes' orders of declaration hold
    std::uint64_t generation_ = 0;
};

}  // namespace numiko
