// Arrays: families of variables named by their subscripts, with int ".length" variables for
// the sizes. One layout carries an array as call arguments and as a return value: the
// number of dimensions, the sizes, then the elements in row-major order.
#include <algorithm>

#include "interpreter/script_interpreter.h"
#include "interpreter/value_conversion.h"
#include "interpreter/value_text.h"

namespace numiko {
namespace {

// More elements than any script of this calculator uses; a larger declaration ends the run
// with "out of memory" rather than exhausting the machine.
constexpr long long kMaxElements = 1 << 20;

long long elementCount(const std::vector<int>& dims) {
    long long total = 1;
    for (int d : dims) {
        total *= d < 0 ? 0 : d;
        if (total > kMaxElements) return total;
    }
    return total;
}

// Calls f with every index vector of the shape, last subscript fastest. A million elements
// take seconds, so a stop request is honoured between any two of them.
template <class Visit>
void forEachIndex(const ScriptInterpreter& run, const std::vector<int>& dims, Visit&& f) {
    if (elementCount(dims) == 0) return;
    std::vector<int> index(dims.size(), 0);
    for (;;) {
        run.checkStop();
        f(index);
        std::size_t k = dims.size();
        while (k > 0 && ++index[k - 1] == dims[k - 1])
            index[--k] = 0;
        if (k == 0) return;
    }
}

}  // namespace

std::optional<ArrayRef> ScriptInterpreter::parseArrayRef(std::size_t& cursor) {
    std::size_t save = cursor;
    Token word = nextToken(cursor);
    if (!word.is(TokenKind::Word) || !peekToken(cursor).is(TokenKind::Bracket, '[')) {
        cursor = save;
        return std::nullopt;
    }
    ArrayRef ref;
    ref.baseName = std::string(word.text());
    while (ref.subscripts.size() < ArrayRef::kMaxSubscripts &&
           peekToken(cursor).is(TokenKind::Bracket, '[')) {
        nextToken(cursor);
        int subscript = -1;
        if (peekToken(cursor).is(TokenKind::Bracket, ']')) {
            nextToken(cursor);
        } else {
            subscript = toInt(evaluate(cursor));
            Token close = nextToken(cursor);
            if (!close.is(TokenKind::Bracket, ']')) {
                throw CInterpreterException(ErrorCode::MissingCloseBracket, close.text());
            }
            if (subscript < 0) {
                throw CInterpreterException(ErrorCode::MissingCloseBracket, intText(subscript));
            }
        }
        ref.subscripts.push_back(subscript);
    }
    ref.elementName = elementName(ref.baseName, ref.subscripts);
    if (peekToken(cursor).is(TokenKind::Member)) {
        ref.member = std::string(nextToken(cursor).text());
        ref.elementName += '.';
        ref.elementName += ref.member;
    }
    return ref;
}

// The variable named base[prefix...][index...], found as findVariableNamed finds it by its
// text, without making the text.
// The element name base[prefix...][index...] when it was made.
std::optional<std::uint32_t> ScriptInterpreter::elementNameOf(std::optional<std::uint32_t> base,
                                                              const std::vector<int>& prefix,
                                                              std::span<const int> index) const {
    for (int i : prefix) {
        if (base) base = names_.findElement(*base, i);
    }
    for (int i : index) {
        if (base) base = names_.findElement(*base, i);
    }
    return base;
}

ScriptValue* ScriptInterpreter::elementVariable(std::optional<std::uint32_t> base,
                                                const std::vector<int>& prefix,
                                                const std::vector<int>& index) {
    const std::optional<std::uint32_t> id = elementNameOf(base, prefix, index);
    return id ? findVariable(*id) : nullptr;
}

ScriptValue* ScriptInterpreter::walkElement(ElementWalk& walk, const std::vector<int>& index) {
    if (index.empty()) return elementVariable(walk.base, walk.prefix, index);
    const std::span<const int> outer(index.data(), index.size() - 1);
    if (!walk.found || !std::ranges::equal(outer, walk.outer)) {
        walk.outer.assign(outer.begin(), outer.end());
        walk.parent = elementNameOf(walk.base, walk.prefix, outer);
        walk.row = walk.parent ? &currentRow(*walk.parent) : nullptr;
        walk.found = true;
    }
    if (!walk.parent || index.back() < 0) return nullptr;
    return elementInRow(*walk.row, *walk.parent, static_cast<std::size_t>(index.back()));
}

bool ScriptInterpreter::refersToArray(const ArrayRef& ref) {
    if (ref.hasEmptySubscript()) return true;
    return findVariableNamed(ref.elementName) == nullptr &&
           findVariableNamed(ref.elementName + ".length") != nullptr;
}

std::vector<int> ScriptInterpreter::arrayShape(const std::string& base,
                                               const std::vector<int>& prefix) {
    std::vector<int> dims;
    std::string name = elementName(base, prefix);
    while (dims.size() + prefix.size() < ArrayRef::kMaxSubscripts) {
        const ScriptValue* length = findVariableNamed(name + ".length");
        if (length == nullptr) break;
        dims.push_back(toInt(*length));
        name += "[0]";
    }
    return dims;
}

void ScriptInterpreter::declareArray(Scope scope, const ArrayRef& ref, const ScriptValue& initial) {
    declareArrayOfShape(scope, ref.baseName, ref.subscripts, nullptr, initial);
}

ScriptInterpreter::RowFill::RowFill(ScriptInterpreter& run, int rowLength)
    : run_(run),
      rowLength_(rowLength > 0 && static_cast<std::size_t>(rowLength) <= kMaxRowLength
                     ? static_cast<std::size_t>(rowLength)
                     : 0),
      startGeneration_(run.variables_.elementGeneration()) {}

void ScriptInterpreter::RowFill::add(std::uint32_t parent, int last, ScriptValue* variable) {
    if (rowLength_ == 0 || variable == nullptr) return;
    if (row_ == nullptr || parent != parent_) {
        row_ = &run_.currentRow(parent);
        parent_ = parent;
        // Filled before an element name was added: nothing in it can be trusted.
        if (row_->generation != startGeneration_) run_.emptyRow(*row_, startGeneration_);
        run_.lengthenRow(*row_, rowLength_);
        rows_.push_back(row_);
    }
    row_->variables[static_cast<std::size_t>(last)] = variable;
}

// The rows were right before the declaration began; with its elements in them they are
// right after it too. A declaration cut short leaves them behind the count, to be emptied
// at their next use.
void ScriptInterpreter::RowFill::finish() {
    for (ElementRow* row : rows_) {
        if (row->generation == startGeneration_) {
            row->generation = run_.variables_.elementGeneration();
        }
    }
}

// The element-name tables grow by doubling, the old storage held until the names have moved:
// storage too large for the budget is never made.
void ScriptInterpreter::checkElementNameGrowth(const std::string& base,
                                               const std::vector<int>& index) const {
    checkMemoryFor(names_.elementGrowthBytes(), elementName(base, index));
}

// Declares every element (from elements in row-major order when given, else fill) and the
// ".length" variable of every level.
void ScriptInterpreter::declareArrayOfShape(Scope scope, const std::string& base,
                                            const std::vector<int>& dims,
                                            const std::vector<ScriptValue>* elements,
                                            const ScriptValue& fill) {
    std::vector<int> sizes;
    for (int d : dims)
        sizes.push_back(d < 0 ? 0 : d);
    if (elementCount(sizes) > kMaxElements) {
        throw CInterpreterException(ErrorCode::OutOfMemory, base);
    }
    std::size_t next = 0;
    const std::uint32_t baseId = names_.intern(base);
    // A local array's elements are what the current scope finds under their names, so
    // their rows are filled as they are declared instead of at each element's first use.
    RowFill rows(*this, scope == Scope::Local && !sizes.empty() ? sizes.back() : 0);
    forEachIndex(*this, sizes, [&](std::vector<int>& index) {
        const ScriptValue& v = elements && next < elements->size() ? (*elements)[next] : fill;
        ++next;
        if (names_.elementGrowthBytes() != 0) checkElementNameGrowth(base, index);
        std::uint32_t parent = baseId;
        std::uint32_t id = baseId;
        for (int i : index) {
            parent = id;
            id = names_.element(id, i);
        }
        ScriptValue* variable = declareVariable(scope, id, v);
        if (!index.empty()) rows.add(parent, index.back(), variable);
    });
    rows.finish();
    // Lengths: m.length, then m[i].length for every prefix of every inner level.
    declareVariable(scope, base + ".length", ScriptValue::ofInt(sizes.empty() ? 0 : sizes[0]));
    for (std::size_t level = 1; level < sizes.size(); ++level) {
        std::vector<int> outer(sizes.begin(), sizes.begin() + static_cast<long>(level));
        forEachIndex(*this, outer, [&](std::vector<int>& index) {
            declareVariable(scope, elementName(base, index) + ".length",
                            ScriptValue::ofInt(sizes[level]));
        });
    }
}

void ScriptInterpreter::pushArrayLayout(const ArrayRef& ref, std::vector<ScriptValue>& out) {
    std::vector<int> prefix = ref.prefix();
    std::vector<int> dims = arrayShape(ref.baseName, prefix);
    out.push_back(ScriptValue::ofInt(static_cast<int>(dims.size())));
    for (int d : dims)
        out.push_back(ScriptValue::ofInt(d));
    ElementWalk walk{names_.find(ref.baseName), prefix};
    forEachIndex(*this, dims, [&](std::vector<int>& index) {
        const ScriptValue* v = walkElement(walk, index);
        out.push_back(v ? *v : ScriptValue());
    });
}

void ScriptInterpreter::bindArrayParameter(const ArrayRef& ref, ValueType type,
                                           ArgumentSpan arguments, std::size_t& next) {
    auto take = [&] { return takeArgument(arguments, next); };
    int count = toInt(take());
    if (count != static_cast<int>(ref.subscripts.size())) {
        throw CInterpreterException(ErrorCode::BadArraySubscript, ref.baseName);
    }
    std::vector<int> dims;
    for (int i = 0; i < count; ++i)
        dims.push_back(std::max(0, toInt(take())));
    if (elementCount(dims) > kMaxElements) {
        throw CInterpreterException(ErrorCode::OutOfMemory, ref.baseName);
    }
    std::vector<ScriptValue> elements;
    forEachIndex(*this, dims, [&](std::vector<int>&) {
        elements.push_back(convertValue(take(), type, radix_));
    });
    declareArrayOfShape(Scope::Local, ref.baseName, dims, &elements, ScriptValue::zeroOf(type));
}

// Pushed so that popping yields the count, the sizes in order, then the elements.
void ScriptInterpreter::returnArray(const ArrayRef& ref) {
    std::vector<ScriptValue> layout;
    pushArrayLayout(ref, layout);
    for (auto it = layout.rbegin(); it != layout.rend(); ++it)
        pushValue(std::move(*it));
}

void ScriptInterpreter::assignReturnedArray(const ArrayRef& target) {
    int count = toInt(popValue());
    if (count < 0 || count > ArrayRef::kMaxSubscripts) {
        throw CInterpreterException(ErrorCode::BadArrayAssignment, target.baseName);
    }
    std::vector<int> dims;
    for (int i = 0; i < count; ++i)
        dims.push_back(std::max(0, toInt(popValue())));
    if (elementCount(dims) > kMaxElements) {
        throw CInterpreterException(ErrorCode::BadArrayAssignment, target.baseName);
    }
    std::vector<int> prefix = target.prefix();
    ElementWalk walk{names_.find(target.baseName), prefix};
    forEachIndex(*this, dims, [&](std::vector<int>& index) {
        ScriptValue v = popValue();
        if (ScriptValue* variable = walkElement(walk, index)) storeInto(*variable, std::move(v));
    });
}

ScriptValue ScriptInterpreter::copyArray(const ArrayRef& target, const ArrayRef& source) {
    std::vector<int> sourcePrefix = source.prefix();
    std::vector<int> dims = arrayShape(source.baseName, sourcePrefix);
    if (dims.empty() && findVariableNamed(source.elementName) == nullptr) {
        throw CInterpreterException(ErrorCode::BadArrayAssignment, source.baseName);
    }
    std::vector<int> targetPrefix = target.prefix();
    ElementWalk from{names_.find(source.baseName), sourcePrefix};
    ElementWalk to{names_.find(target.baseName), targetPrefix};
    forEachIndex(*this, dims, [&](std::vector<int>& index) {
        const ScriptValue* v = walkElement(from, index);
        if (v == nullptr) return;
        if (ScriptValue* variable = walkElement(to, index)) storeInto(*variable, *v);
    });
    return ScriptValue::ofInt(static_cast<int>(target.subscripts.size()));
}

ScriptValue ScriptInterpreter::fillArray(const ArrayRef& target, const ScriptValue& value) {
    std::vector<int> prefix = target.prefix();
    ElementWalk walk{names_.find(target.baseName), prefix};
    forEachIndex(*this, arrayShape(target.baseName, prefix), [&](std::vector<int>& index) {
        if (ScriptValue* variable = walkElement(walk, index)) storeInto(*variable, value);
    });
    return value;
}

}  // namespace numiko
