// The fixed table of currencies: a label (country name and ISO code) and the price of one
// unit in won.
#pragma once

#include <span>
#include <string_view>

namespace numiko {

struct CurrencyRow {
    std::string_view label;
    double won;
};

std::span<const CurrencyRow> currencyTable();  // 32 rows, "한국KRW" first

}  // namespace numiko
