// Digit values of radix text and their conversion to an integer, shared by the integer and
// the decimal readers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "numeric/big_integer.h"

namespace numiko::detail {

// "0".."9" = 0..9, "a".."f" and "A".."F" = 10..15, anything else 9999.
constexpr int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 9999;
}

// The digit values (most significant first) read in the radix, modulo 2^1024.
BigInteger integerFromDigits(const std::uint8_t* digits, std::size_t count, int radix);

}  // namespace numiko::detail
