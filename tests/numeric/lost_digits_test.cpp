/*
 * Checks that a LostDigitsWatch reports lost digits for exactly those operations that drop a
 * non-zero digit: reading long text, division, addition, multiplication, factorials and pi. Each
 * case runs its operation after a new watch is made for it. It then compares the watch's flag with
 * the expected one. The operation's result is thrown away, since only the watch's report is
 * judged.
 */
#include "numeric/lost_digits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "numeric/big_number.h"
#include "numeric/elementary_functions.h"

namespace numiko {
namespace {

// Reads decimal text with BigNumber::parse, so that each case fits on one line.
BigNumber number(const char* text) {
    return BigNumber::parse(text);
}

// An operation notes lost digits exactly when it drops a non-zero digit of its value.
TEST(LostDigits, NotedWhereAndOnlyWhereDigitsAreDropped) {
    // Digits 129 and 130 are "0" and "1", so the part the reader drops holds a non-zero digit and
    // must be noted.
    const std::string digits130 = "1" + std::string(128, '0') + "1";  // past the reader's 128
    // Also 130 digits long, but digits 129 and 130 are both zeros, so dropping them loses no
    // value.
    const std::string zeros130 = "1" + std::string(129, '0');
    // A run of 100 sevens: its square has 200 digits, and the square of that square has 400.
    const std::string digits100 = std::string(100, '7');
    struct Case {
        const char* name;
        std::function<BigNumber()> operation;
        bool lost;
    };
    const Case cases[] = {
        {"a short text", [] { return number("123.25"); }, false},
        {"130 digits, the last not 0", [&] { return number(digits130.c_str()); }, true},
        {"130 digits, trailing zeros", [&] { return number(zeros130.c_str()); }, false},
        {"1 / 4", [] { return number("1") / number("4"); }, false},
        {"1 / 3", [] { return number("1") / number("3"); }, true},
        {"a sum of near magnitudes", [] { return number("1e-5") + number("123456"); }, false},
        {"a sum 10^400 apart",
         [] {
             // Setting the exponent directly gives 10^-400. Added to 1, the sum would need 401
             // significant digits, so the small term is dropped.
             BigNumber tiny = number("1");
             tiny.exponent = -400;
             return number("1") + tiny;
         },
         true},
        {"a product of 200 digits, exact",
         [&] { return number(digits100.c_str()) * number(digits100.c_str()); }, false},
        {"a product of 400 digits",
         [&] {
             // This 200-digit square is exact; only squaring it again goes past what a product
             // keeps.
             const BigNumber square = number(digits100.c_str()) * number(digits100.c_str());
             return square * square;
         },
         true},
        {"a product of small numbers", [] { return number("123.5") * number("-8"); }, false},
        {"60! exactly", [] { return elementary::fact(number("60")); }, false},
        {"100!, 158 digits, exact", [] { return elementary::fact(number("100")); }, false},
        {"pi", [] { return elementary::getpi(); }, true},
    };
    for (const Case& c : cases) {
        // A new watch is made for each case, just before that case's operation runs.
        const LostDigitsWatch watch;
        c.operation();
        EXPECT_EQ(watch.lost(), c.lost) << c.name;
    }
}

}  // namespace
}  // namespace numiko
