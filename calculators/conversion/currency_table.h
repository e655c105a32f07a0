// The fixed table of currencies: a label (country name and ISO code), the price of one unit
// in won, and the unit's name in Korean, as an amount in words ends ("원", "달러").
#pragma once

#include <span>
#include <string_view>

namespace numiko {

struct CurrencyRow {
    std::string_view label;
    double won;
    std::string_view unit;
};

std::span<const CurrencyRow> currencyTable();  // 32 rows, "한국KRW" first

}  // namespace numiko
