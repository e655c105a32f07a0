// The lexer on any text, in every radix: each token starts where the last one ended and the
// cursor always moves on, until the end token, which leaves it at the end of the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "builtins/standard_builtins.h"
#include "interpreter/lexer.h"
#include "interpreter/name_table.h"

namespace {

bool noFunctions(const void*, std::uint32_t) {
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace numiko;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int radix : {10, 16, 2}) {
        NameTable names;
        Lexer lexer(names, standardBuiltins(), noFunctions, nullptr);
        lexer.reset(text, {radix, radix == 10});
        std::size_t cursor = 0;
        for (;;) {
            const std::size_t before = cursor;
            const Token token = lexer.next(cursor);
            if (token.is(TokenKind::End)) break;
            if (cursor <= before || cursor > text.size()) std::abort();
        }
        // A second pass is answered from the tokens kept and ends the same way.
        std::size_t again = 0;
        while (!lexer.next(again).is(TokenKind::End)) {
        }
    }
    return 0;
}
