/*
 * Holds the fixed table of 32 currencies, with each currency's price of one unit in won. The
 * Korean won comes first at 1.0, so its price equals its ratio to any currency priced in won.
 */
#include "calculators/conversion/currency_table.h"

#include <array>

namespace numiko {

namespace {

// The size is fixed at 32: a row added beyond it fails to compile, and a row dropped would leave a
// value-initialized row with a price of 0.
constexpr std::array<CurrencyRow, 32> kCurrencies{{
    {"한국KRW", 1.0},         {"미국USD", 1035.4},        {"영국GBP", 2078.7},
    {"유로EUR", 1652.46},     {"중국CNY", 159.41},        {"일본JPY", 972.02},
    {"캐나다CAD", 1036.6},    {"스위스CHF", 1019.69},     {"홍콩HKD", 133.09},
    {"스웨덴SEK", 175.82},    {"오스트레일AUD", 1012.42}, {"덴마크DKK", 222.63},
    {"노르웨이NOK", 206.26},  {"사우디아라SAR", 282.25},  {"쿠웨이트KWD", 3988.48},
    {"바레인BHD", 2807.09},   {"아랍에미레AED", 288.13},  {"태국THB", 32.45},
    {"싱가포르SGD", 771.47},  {"인도INR", 25.81},         {"말레이지아MYR", 333.12},
    {"인도네시아IDR", 12.03}, {"파키스탄PKR", 14.95},     {"방글라데스BDT", 15.46},
    {"필리핀PHP", 25.15},     {"이집트EGP", 199.39},      {"맥시코MXN", 104.41},
    {"브라질BRL", 668.88},    {"스페인ESP", 983.5},       {"브루네이BND", 783.02},
    {"뉴질랜드NZD", 789.59},  {"대만TWD", 35.54},
}};

}  // namespace

std::span<const CurrencyRow> currencyTable() {
    // The span views the static array, so it stays valid for the whole run and copies no rows.
    return kCurrencies;
}

}  // namespace numiko
