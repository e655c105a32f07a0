// The number readers on any text: reading never fails (radix 2, 8 and 16 refuse a whole
// number past 2^1024), and what is written of a value reads back as the same value, in every
// radix.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "numeric/big_number.h"
#include "numeric/out_of_range.h"

namespace {

void expectSame(const numiko::BigNumber& read, const numiko::BigNumber& again) {
    if (!numiko::BigNumber::equal(read, again)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using numiko::BigNumber;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const BigNumber read = BigNumber::parse(text);
    expectSame(read, BigNumber::parse(BigNumber::toText(read)));
    // A cut written form is still a number that reads.
    (void)BigNumber::parse(BigNumber::format(read, 10, 4));

    for (int radix : {2, 8, 16}) {
        // Radix text holds whole numbers below 2^1024: each is read and written exactly and
        // reads back as itself; one that does not fit is refused, in either direction.
        try {
            const BigNumber value = BigNumber::parseRadix(text, radix);
            const std::string written = BigNumber::format(value, radix, -1);
            if (value.exponent >= 0) expectSame(value, BigNumber::parseRadix(written, radix));
        } catch (const numiko::NumberOutOfRange&) {
        }
    }
    return 0;
}
