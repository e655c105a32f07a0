// Arrays: one block of elements per declaration (array_store.h), found by base name and
// subscripts, the local scope first and then the global one; an int variable "m.length"
// holds the first size, and "m[1].length" reads the size of a row. One layout carries an
// array as call arguments and as a return value: the number of dimensions, the sizes, then
// the elements in row-major order.
#include <algorithm>
#include <limits>
#include <type_traits>

#include "interpreter/script_interpreter.h"
#include "interpreter/value_conversion.h"
#include "interpreter/value_text.h"

namespace numiko {

static_assert(ArrayStore::kGlobalScope == ScopePath::kGlobal);

namespace {

// Elements visited between two looks at the stop request and the budget: values that own
// texts or numbers take memory element by element.
constexpr std::size_t kChunk = std::size_t{1} << 12;
// Sizes popped as a returned array's are trusted up to this many elements, and beyond it
// as far as the value stack holds values: past both they were no array's layout.
constexpr std::size_t kMaxReturnedElements = std::size_t{1} << 20;

std::vector<int> nonNegative(const std::vector<int>& dims) {
    std::vector<int> sizes;
    sizes.reserve(dims.size());
    for (int d : dims)
        sizes.push_back(std::max(d, 0));
    return sizes;
}

// The number of elements of the shape, at most the largest size_t.
std::size_t elementCount(const std::vector<int>& dims) {
    constexpr std::size_t kMost = std::numeric_limits<std::size_t>::max();
    std::size_t total = 1;
    for (int d : dims) {
        if (d <= 0) return 0;
        const auto size = static_cast<std::size_t>(d);
        total = total > kMost / size ? kMost : total * size;
    }
    return total;
}

// The index of the element at a row-major position of the shape.
std::vector<int> indexAt(const std::vector<int>& dims, std::size_t position) {
    std::vector<int> index(dims.size(), 0);
    for (std::size_t k = dims.size(); k-- > 0;) {
        const auto size = static_cast<std::size_t>(dims[k]);
        index[k] = static_cast<int>(position % size);
        position /= size;
    }
    return index;
}

std::vector<int> joined(const std::vector<int>& prefix, const std::vector<int>& index) {
    std::vector<int> full = prefix;
    full.insert(full.end(), index.begin(), index.end());
    return full;
}

// Calls f with every index vector of the shape, last subscript fastest, while f returns
// true (or nothing). A shape without dimensions has one index, the empty one.
template <class Visit>
void forEachIndex(const ScriptInterpreter& run, const std::vector<int>& dims,
                  std::string_view detail, Visit&& f) {
    if (elementCount(dims) == 0) return;
    std::vector<int> index(dims.size(), 0);
    for (std::size_t visited = 1;; ++visited) {
        if (visited % kChunk == 0) {
            run.checkStop();
            run.checkMemory(detail);
        }
        if constexpr (std::is_same_v<decltype(f(index)), bool>) {
            if (!f(index)) return;
        } else {
            f(index);
        }
        std::size_t k = dims.size();
        while (k > 0 && ++index[k - 1] == dims[k - 1])
            index[--k] = 0;
        if (k == 0) return;
    }
}

}  // namespace

std::optional<ArrayRef> ScriptInterpreter::parseArrayRef(std::size_t& cursor) {
    TextArguments source(*this, cursor);
    return readArrayRef(source);
}

// ============================== Finding elements ==============================

// The first answer visit gives for the arrays named baseId, in look-up order.
template <class Visit>
auto ScriptInterpreter::firstFound(std::uint32_t baseId, Visit&& visit) {
    using Answer = decltype(visit(std::declval<ArrayBlock&>()));
    for (std::uint32_t scope : {scopePath_.current(), ScopePath::kGlobal}) {
        if (const ArrayStore::Stack* stack = arrays_.find(scope, baseId)) {
            for (const auto& block : *stack) {
                if (Answer answer = visit(*block)) return answer;
            }
        }
    }
    return Answer{};
}

ValuePlace ScriptInterpreter::findElement(std::uint32_t baseId, std::span<const int> index) {
    return firstFound(baseId, [index](ArrayBlock& block) {
        std::optional<std::size_t> offset = block.offsetOf(index);
        return offset ? block.at(*offset) : ValuePlace{};
    });
}

ArrayBlock* ScriptInterpreter::firstArray(std::uint32_t baseId, std::size_t dimensions) {
    return firstFound(baseId, [dimensions](ArrayBlock& block) {
        return block.dimensions() == dimensions ? &block : nullptr;
    });
}

// "base.length" is a variable of its own; the length below a non-empty prefix is the array's.
ScriptValue* ScriptInterpreter::lengthBelow(const ArrayRef& ref, std::span<const int> prefix) {
    if (prefix.empty()) return findVariableNamed(ref.baseName + ".length");
    return firstFound(ref.baseId,
                      [prefix](ArrayBlock& block) { return block.lengthBelow(prefix); });
}

ValuePlace ScriptInterpreter::placeOf(const ArrayRef& ref) {
    if (ref.hasEmptySubscript()) return {};
    if (ref.member.empty()) return findElement(ref.baseId, ref.subscripts);
    if (ref.member != "length") return {};
    return {lengthBelow(ref, ref.subscripts), nullptr};
}

// base[prefix...][index...]; with no subscripts at all, the variable named base.
ValuePlace ScriptInterpreter::placeAt(const ArrayRef& ref, const std::vector<int>& prefix,
                                      const std::vector<int>& index) {
    if (prefix.empty() && index.empty()) return {findVariable(ref.baseId), nullptr};
    return findElement(ref.baseId, joined(prefix, index));
}

// The elements base[prefix...][index...] for every index of the shape as one run of one
// block, in row-major order, when they are that; nullopt otherwise.
std::optional<ScriptInterpreter::ElementRun> ScriptInterpreter::elementRun(
    const ArrayRef& ref, const std::vector<int>& prefix, const std::vector<int>& dims) {
    ArrayBlock* block = firstArray(ref.baseId, prefix.size() + dims.size());
    if (block == nullptr || dims.empty()) return std::nullopt;
    const std::vector<int>& all = block->dims();
    if (!std::equal(dims.begin(), dims.end(), all.begin() + static_cast<long>(prefix.size()))) {
        return std::nullopt;
    }
    std::vector<int> first = prefix;
    first.resize(all.size(), 0);
    std::optional<std::size_t> offset = block->offsetOf(first);
    if (!offset) return std::nullopt;  // the prefix is out of range, or a size is 0
    return ElementRun{block, *offset, elementCount(dims)};
}

bool ScriptInterpreter::refersToArray(const ArrayRef& ref) {
    if (ref.hasEmptySubscript()) return true;
    if (!ref.member.empty()) return false;
    return !findElement(ref.baseId, ref.subscripts) && lengthBelow(ref, ref.subscripts) != nullptr;
}

std::vector<int> ScriptInterpreter::arrayShape(const ArrayRef& ref,
                                               const std::vector<int>& prefix) {
    std::vector<int> dims;
    std::vector<int> at = prefix;
    while (dims.size() + prefix.size() < ArrayRef::kMaxSubscripts) {
        const ScriptValue* length = lengthBelow(ref, at);
        if (length == nullptr) break;
        dims.push_back(toInt(*length));
        at.push_back(0);
    }
    return dims;
}

void ScriptInterpreter::storeInto(ValuePlace place, const ScriptValue& value) {
    if (place.integer == nullptr) {
        storeInto(*place.value, value);
    } else {
        *place.integer =
            value.isInt() ? value.asInt() : toInt(convertValue(value, ValueType::Int, radix_));
    }
}

// ============================== Declaring arrays ==============================

// The array named by ref in the scope, of the sizes and type, its elements not yet filled: the
// one of that shape already there, or a new one once it fits the budget.
ArrayBlock& ScriptInterpreter::arrayToFill(Scope scope, const ArrayRef& ref,
                                           const std::vector<int>& sizes, ValueType type) {
    const std::uint32_t id = scopeId(scope);
    if (ArrayBlock* same = arrays_.takeSameShape(id, ref.baseId, type, sizes)) return *same;
    const std::size_t count = elementCount(sizes);
    const std::size_t need = ArrayBlock::bytesFor(type, count, sizes.size());
    const std::size_t inUse = memoryInUse();
    if (need > memoryBudget_ || inUse > memoryBudget_ - need) {
        if (count == 0) failMemory(ref.baseName);
        // Named like the element the budget ends at, as if they were made one by one.
        const std::size_t room = memoryBudget_ > inUse ? memoryBudget_ - inUse : 0;
        const std::size_t fit = ArrayBlock::elementsWithin(type, room, sizes.size());
        failMemory(elementName(ref.baseName, indexAt(sizes, std::min(fit, count - 1))));
    }
    std::unique_ptr<ArrayBlock> block;
    try {
        block = std::make_unique<ArrayBlock>(sizes, count, type);
    } catch (const std::bad_alloc&) {
        failMemory(ref.baseName);
    }
    return arrays_.add(id, ref.baseId, std::move(block));
}

// Calls chunk(from, to) for consecutive pieces of the run's offsets, looking at the stop
// request and the budget between them; past the budget, fail names where it ended.
template <class Chunk, class Failure>
void ScriptInterpreter::inChunks(const ElementRun& run, Chunk&& chunk, Failure&& fail) {
    for (std::size_t from = 0; from < run.count; from += kChunk) {
        checkStop();
        const std::size_t to = std::min(run.count, from + kChunk);
        chunk(run.offset + from, run.offset + to);
        if (!run.block->holdsInts() && memoryInUse() > memoryBudget_) fail(run.offset + to - 1);
    }
}

// Fills the array's elements in order with next(from, to), then declares "base.length".
template <class Next>
void ScriptInterpreter::fillDeclared(Scope scope, const ArrayRef& ref, ArrayBlock& block,
                                     Next&& next) {
    inChunks(
        ElementRun{&block, 0, block.size()},
        [&](std::size_t from, std::size_t to) { next(block, from, to); },
        [&](std::size_t last) {
            failMemory(elementName(ref.baseName, indexAt(block.dims(), last)));
        });
    const std::vector<int>& dims = block.dims();
    declareVariable(scope, ref.baseName + ".length",
                    ScriptValue::ofInt(dims.empty() ? 0 : dims[0]));
}

void ScriptInterpreter::declareArray(Scope scope, const ArrayRef& ref, const ScriptValue& initial) {
    ArrayBlock& block = arrayToFill(scope, ref, nonNegative(ref.subscripts), initial.type());
    fillDeclared(scope, ref, block, [&initial](ArrayBlock& b, std::size_t from, std::size_t to) {
        b.fill(from, to, initial);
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
    ArrayBlock& block = arrayToFill(Scope::Local, ref, dims, ScriptValue::zeroOf(type).type());
    fillDeclared(Scope::Local, ref, block, [&](ArrayBlock& b, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            b.put(i, convertValue(take(), type, radix_));
    });
}

// ============================== Whole arrays ==============================

// Makes room for extra more values in a vector the run's memory counts.
void ScriptInterpreter::reserveValues(std::vector<ScriptValue>& values, std::size_t extra,
                                      std::string_view detail) {
    if (values.capacity() - values.size() >= extra) return;
    if (extra > memoryBudget_ / sizeof(ScriptValue)) failMemory(detail);
    const std::size_t capacity = std::max(values.size() + extra, 2 * values.capacity());
    checkMemoryFor(capacity * sizeof(ScriptValue), detail);
    values.reserve(capacity);
}

void ScriptInterpreter::pushArrayLayout(const ArrayRef& ref, std::vector<ScriptValue>& out) {
    std::vector<int> prefix = ref.prefix();
    std::vector<int> dims = arrayShape(ref, prefix);
    const std::size_t count = elementCount(dims);
    reserveValues(out, 1 + dims.size() + std::min(count, memoryBudget_), ref.baseName);
    out.push_back(ScriptValue::ofInt(static_cast<int>(dims.size())));
    for (int d : dims)
        out.push_back(ScriptValue::ofInt(d));
    if (auto run = elementRun(ref, prefix, dims)) {
        inChunks(
            *run,
            [&](std::size_t from, std::size_t to) {
                for (std::size_t i = from; i < to; ++i)
                    out.push_back(run->block->at(i).load());
            },
            [&](std::size_t) { failMemory(ref.baseName); });
        return;
    }
    forEachIndex(*this, dims, ref.baseName, [&](std::vector<int>& index) {
        ValuePlace place = placeAt(ref, prefix, index);
        out.push_back(place ? place.load() : ScriptValue());
    });
}

void ScriptInterpreter::visitElements(const ArrayRef& ref,
                                      const std::function<bool(const ScriptValue&)>& visit) {
    std::vector<int> prefix = ref.prefix();
    std::vector<int> dims = arrayShape(ref, prefix);
    if (auto run = elementRun(ref, prefix, dims)) {
        for (std::size_t i = 0; i < run->count; ++i) {
            if (i % kChunk == 0) checkStop();
            if (!visit(run->block->at(run->offset + i).load())) return;
        }
        return;
    }
    forEachIndex(*this, dims, ref.baseName, [&](std::vector<int>& index) {
        ValuePlace place = placeAt(ref, prefix, index);
        return visit(place ? place.load() : ScriptValue());
    });
}

// Pushed so that popping yields the count, the sizes in order, then the elements.
void ScriptInterpreter::returnArray(const ArrayRef& ref) {
    const std::size_t mark = valueStack_.size();
    pushArrayLayout(ref, valueStack_);
    std::reverse(valueStack_.begin() + static_cast<long>(mark), valueStack_.end());
}

void ScriptInterpreter::assignReturnedArray(const ArrayRef& target) {
    int count = toInt(popValue());
    if (count < 0 || count > ArrayRef::kMaxSubscripts) {
        throw CInterpreterException(ErrorCode::BadArrayAssignment, target.baseName);
    }
    std::vector<int> dims;
    for (int i = 0; i < count; ++i)
        dims.push_back(std::max(0, toInt(popValue())));
    // More elements than were returned: the count and sizes were no layout.
    const std::size_t elements = elementCount(dims);
    if (elements > kMaxReturnedElements && elements > valueStack_.size()) {
        throw CInterpreterException(ErrorCode::BadArrayAssignment, target.baseName);
    }
    std::vector<int> prefix = target.prefix();
    if (auto run = elementRun(target, prefix, dims)) {
        inChunks(
            *run,
            [&](std::size_t from, std::size_t to) {
                for (std::size_t i = from; i < to; ++i)
                    storeInto(run->block->at(i), popValue());
            },
            [&](std::size_t) { failMemory(target.baseName); });
        return;
    }
    forEachIndex(*this, dims, target.baseName, [&](std::vector<int>& index) {
        ScriptValue v = popValue();
        if (ValuePlace place = placeAt(target, prefix, index)) storeInto(place, v);
    });
}

ScriptValue ScriptInterpreter::copyArray(const ArrayRef& target, const ArrayRef& source) {
    std::vector<int> sourcePrefix = source.prefix();
    std::vector<int> dims = arrayShape(source, sourcePrefix);
    if (dims.empty() && !placeOf(source)) {
        throw CInterpreterException(ErrorCode::BadArrayAssignment, source.baseName);
    }
    std::vector<int> targetPrefix = target.prefix();
    auto from = elementRun(source, sourcePrefix, dims);
    auto to = elementRun(target, targetPrefix, dims);
    if (from && to) {
        // Positions counted from the start of both runs.
        inChunks(
            ElementRun{to->block, 0, to->count},
            [&](std::size_t first, std::size_t end) {
                for (std::size_t i = first; i < end; ++i) {
                    storeInto(to->block->at(to->offset + i),
                              from->block->at(from->offset + i).load());
                }
            },
            [&](std::size_t) { failMemory(target.baseName); });
    } else {
        forEachIndex(*this, dims, target.baseName, [&](std::vector<int>& index) {
            ValuePlace v = placeAt(source, sourcePrefix, index);
            if (!v) return;
            if (ValuePlace place = placeAt(target, targetPrefix, index)) storeInto(place, v.load());
        });
    }
    return ScriptValue::ofInt(static_cast<int>(target.subscripts.size()));
}

ScriptValue ScriptInterpreter::fillArray(const ArrayRef& target, const ScriptValue& value) {
    std::vector<int> prefix = target.prefix();
    std::vector<int> dims = arrayShape(target, prefix);
    if (auto run = elementRun(target, prefix, dims)) {
        // Every element takes what storing the value into the first one gives it.
        ValuePlace first = run->block->at(run->offset);
        storeInto(first, value);
        const ScriptValue stored = first.load();
        inChunks(
            *run, [&](std::size_t from, std::size_t to) { run->block->fill(from, to, stored); },
            [&](std::size_t) { failMemory(target.baseName); });
        return value;
    }
    forEachIndex(*this, dims, target.baseName, [&](std::vector<int>& index) {
        if (ValuePlace place = placeAt(target, prefix, index)) storeInto(place, value);
    });
    return value;
}

}  // namespace numiko
