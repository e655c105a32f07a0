#include "interpreter/script_value.h"

#include <algorithm>
#include <cstddef>
#include <new>

#include "interpreter/small_decimal.h"

namespace numiko {
namespace {

// A run lives on one thread, so a counter per thread measures what its values hold without
// any locking; a value released on another thread only makes that thread's count smaller.
thread_local std::int64_t tOwnedBytes = 0;

std::int64_t textBytes(const std::string& text) {
    return static_cast<std::int64_t>(sizeof(SharedText) + text.capacity());
}

// What the allocator takes for a block of n bytes: its header word beside the block, and the
// whole rounded up to its 16-byte steps (a 144-byte decimal takes 160). A million decimals
// counted at their own size alone would hold a tenth more than the budget says.
constexpr std::int64_t heldBytes(std::size_t n) {
    return static_cast<std::int64_t>((n + sizeof(std::size_t) + 15) / 16 * 16);
}
constexpr std::int64_t kDecimalBytes = heldBytes(sizeof(BigNumber));
constexpr std::int64_t kBigIntBytes = heldBytes(sizeof(BigInteger));

// Decimals and bigints are made and released at every step of their arithmetic, so their
// blocks are kept for reuse on the thread that released them, up to a few thousand of each,
// instead of going back to the general allocator each time. A list itself has no
// destructor, so a value released while the thread or the program ends still finds it; its
// closer empties it when the thread ends, and blocks released after that go straight back.
template <typename T>
class BlockPool {
  public:
    static T* make(const T& v) {
        List& list = tList;
        void* block = list.first;
        if (block != nullptr) {
            list.first = list.first->next;
            --list.count;
        } else {
            block = ::operator new(sizeof(Block));
        }
        return new (block) T(v);
    }

    static void release(T* v) noexcept {
        v->~T();
        List& list = tList;
        if (list.closed || list.count >= kKeptBlocks) {
            ::operator delete(static_cast<void*>(v));
            return;
        }
        if (list.first == nullptr) {
            // The first block kept on this thread: make sure the closer will run.
            tCloser.armed = true;
        }
        auto* block = reinterpret_cast<Block*>(v);
        block->next = list.first;
        list.first = block;
        ++list.count;
    }

  private:
    union Block {
        Block* next;
        alignas(T) unsigned char bytes[sizeof(T)];
    };

    struct List {
        Block* first;
        std::size_t count;
        bool closed;
    };

    struct Closer {
        bool armed = false;
        Closer() = default;
        Closer(const Closer&) = delete;
        Closer& operator=(const Closer&) = delete;
        ~Closer() {
            List& list = tList;
            list.closed = true;
            while (list.first != nullptr) {
                Block* next = list.first->next;
                ::operator delete(static_cast<void*>(list.first));
                list.first = next;
            }
            list.count = 0;
        }
    };

    static constexpr std::size_t kKeptBlocks = 4096;
    static thread_local List tList;
    static thread_local Closer tCloser;
};

template <typename T>
thread_local typename BlockPool<T>::List BlockPool<T>::tList{nullptr, 0, false};
template <typename T>
thread_local typename BlockPool<T>::Closer BlockPool<T>::tCloser;

BigNumber* makeDecimal(const BigNumber& v) {
    return BlockPool<BigNumber>::make(v);
}

void releaseDecimal(BigNumber* v) noexcept {
    BlockPool<BigNumber>::release(v);
}

BigInteger* makeBigInt(const BigInteger& v) {
    return BlockPool<BigInteger>::make(v);
}

void releaseBigInt(BigInteger* v) noexcept {
    BlockPool<BigInteger>::release(v);
}

}  // namespace

std::int64_t ScriptValue::ownedBytesOnThisThread() {
    return tOwnedBytes;
}

ScriptValue ScriptValue::ofString(std::string v) {
    if (v.empty()) return ScriptValue();
    auto* shared = new SharedText(std::move(v));
    tOwnedBytes += textBytes(shared->text);
    return ScriptValue(Slot::String, static_cast<void*>(shared));
}

ScriptValue ScriptValue::ofBigInt(const BigInteger& v) {
    tOwnedBytes += kBigIntBytes;
    return ScriptValue(Slot::BigInt, static_cast<void*>(makeBigInt(v)));
}

ScriptValue ScriptValue::ofFloat(const BigNumber& v) {
    if (auto whole = compactWhole(v)) return ScriptValue(Slot::WholeFloat, *whole);
    tOwnedBytes += kDecimalBytes;
    return ScriptValue(Slot::Decimal, static_cast<void*>(makeDecimal(v)));
}

void ScriptValue::appendText(std::string_view more) {
    if (more.empty()) return;
    if (pointer_ == nullptr) {
        *this = ofString(std::string(more));
        return;
    }
    auto* shared = static_cast<SharedText*>(pointer_);
    if (shared->owners.load(std::memory_order_acquire) != 1) {
        std::string copy;
        copy.reserve(shared->text.size() + more.size());
        copy.append(shared->text).append(more);
        *this = ofString(std::move(copy));
        return;
    }
    std::int64_t before = textBytes(shared->text);
    shared->text.append(more);
    tOwnedBytes += textBytes(shared->text) - before;
}

bool ScriptValue::replaceText(std::string_view more) {
    if (slot_ != Slot::String || pointer_ == nullptr || more.empty()) return false;
    auto* shared = static_cast<SharedText*>(pointer_);
    // A text made from more holds its characters in the string itself up to its local room,
    // else exactly their number.
    static const std::size_t local = std::string().capacity();
    if (shared->text.capacity() != std::max(local, more.size()) ||
        shared->owners.load(std::memory_order_acquire) != 1) {
        return false;
    }
    shared->text.assign(more);
    return true;
}

ScriptValue ScriptValue::ofWholeFloat(std::int64_t v) {
    if (v > -kSmallWholeLimit && v < kSmallWholeLimit) return ScriptValue(Slot::WholeFloat, v);
    return ofFloat(floatFromInt64(v));
}

BigNumber ScriptValue::asFloat() const {
    if (const std::int64_t* whole = wholeFloat()) return floatFromInt64(*whole);
    return *decimalFloat();
}

const std::string& ScriptValue::emptyText() {
    static const std::string empty;
    return empty;
}

void ScriptValue::copyOwned(const ScriptValue& other) {
    switch (slot_) {
        case Slot::String:
            pointer_ = other.pointer_;
            if (pointer_) {
                static_cast<SharedText*>(pointer_)->owners.fetch_add(1, std::memory_order_relaxed);
            }
            break;
        case Slot::BigInt:
            tOwnedBytes += kBigIntBytes;
            pointer_ = makeBigInt(other.asBigInt());
            break;
        default:
            tOwnedBytes += kDecimalBytes;
            pointer_ = makeDecimal(*other.decimalFloat());
            break;
    }
}

void ScriptValue::release() noexcept {
    switch (slot_) {
        case Slot::String: {
            auto* shared = static_cast<SharedText*>(pointer_);
            // A value that sees itself the only owner is: no other value is left to copy
            // its text, on any thread, so the count needs no locked decrement then.
            if (shared && (shared->owners.load(std::memory_order_acquire) == 1 ||
                           shared->owners.fetch_sub(1, std::memory_order_acq_rel) == 1)) {
                tOwnedBytes -= textBytes(shared->text);
                delete shared;
            }
            break;
        }
        case Slot::BigInt:
            tOwnedBytes -= kBigIntBytes;
            releaseBigInt(static_cast<BigInteger*>(pointer_));
            break;
        default:
            tOwnedBytes -= kDecimalBytes;
            releaseDecimal(static_cast<BigNumber*>(pointer_));
            break;
    }
}

ScriptValue ScriptValue::zeroOf(ValueType type) {
    switch (type) {
        case ValueType::String:
            return ScriptValue();
        case ValueType::Char:
            return ofChar('\0');
        case ValueType::Double:
            return ofDouble(0.0);
        case ValueType::BigInt:
            return ofBigInt(BigInteger());
        case ValueType::Float:
            return ofWholeFloat(0);
        default:
            return ofInt(0);
    }
}

}  // namespace numiko
