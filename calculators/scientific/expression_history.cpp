#include "calculators/scientific/expression_history.h"

#include <utility>

namespace numiko {

void ExpressionHistory::add(HistoryEntry entry) {
    if (entries_.size() >= kCapacity) entries_.pop_back();
    entries_.insert(entries_.begin(), std::move(entry));
}

}  // namespace numiko
