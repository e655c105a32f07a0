/*
 * Number helpers that sit between the code string and BigNumber. trailingNumber scans back from
 * the end over digits and points. numberCodes writes a value through the shared result formatter
 * and turns its hexadecimal letters into capitals. The rounding correction and the angle
 * conversions handle the sign apart from the magnitude.
 */
#include "calculators/scientific/scientific_numbers.h"

#include "calculators/scientific/scientific_codes.h"
#include "numeric/elementary_functions.h"
#include "shell/result_text.h"
#include "text/utf8_text.h"

namespace numiko {

namespace {

BigNumber magnitudeOf(BigNumber value) {
    value.sign = 1;
    return value;
}

BigNumber integerPart(const BigNumber& value) {
    return BigNumber::fromBigInteger(BigInteger::fromBigNumber(value));
}

}  // namespace

// Any number of points is taken as part of the run: in radix 10, "G1.2.3" gives "1.2.3", and "G"
// alone gives "".
std::u32string_view trailingNumber(std::u32string_view codes, int radix) {
    std::size_t start = codes.size();
    while (start > 0 && (isRadixDigit(codes[start - 1], radix) || codes[start - 1] == U'.'))
        --start;
    return codes.substr(start);
}

std::u32string numberCodes(const BigNumber& value, int radix, int digitsToShow) {
    std::u32string codes = decodeUtf8(calculatorResultText(value, radix, digitsToShow));
    for (char32_t& c : codes) {
        // The formatter's lower-case hexadecimal letters become capitals, so "ff" becomes "FF".
        if (c >= U'a' && c <= U'f') c = c - U'a' + U'A';
    }
    return codes;
}

BigNumber correctRounding(const BigNumber& value) {
    // Only the magnitude moves: nudging a negative value towards zero would turn -2 into 1.
    const BigNumber magnitude = magnitudeOf(value);
    // The nudge decides the case. 0.99999999999999999999 + 1e-17 has integer part 1 while the
    // value itself has 0, so 1 is returned. 2.5 + 1e-17 keeps integer part 2, so 2.5 is returned
    // unchanged.
    const BigNumber nudged = magnitude + BigNumber::fromDouble(1e-17);
    const BigNumber whole = integerPart(nudged);
    if (BigNumber::equal(whole, integerPart(magnitude))) return value;
    BigNumber corrected = whole;
    if (!corrected.isZero()) corrected.sign = value.sign;
    return corrected;
}

BigNumber degreesToRadians(const BigNumber& degrees) {
    const BigNumber whole = integerPart(degrees);
    const BigNumber fraction = magnitudeOf(degrees) - whole;
    BigInteger turns = BigInteger::fromBigNumber(degrees);
    // Only the whole degrees wrap: 390.5 gives 30, plus the fraction 0.5, which is 30.5 degrees
    // before the conversion.
    turns %= BigInteger(360);
    BigNumber reduced = BigNumber::fromBigInteger(turns) + fraction;
    if (!reduced.isZero()) reduced.sign = degrees.sign;
    return reduced * elementary::getpi() / 180;
}

BigNumber radiansToDegrees(const BigNumber& radians) {
    return radians * 180 / elementary::getpi();
}

}  // namespace numiko
