/*
 * Converts text between CP949 and UTF-8 through iconv. Each public function opens a Converter for
 * one direction, and the Converter closes its descriptor when it goes out of scope. convert either
 * keeps bytes that do not convert or gives up at the first one.
 */
#include "text/cp949.h"

#include <iconv.h>

namespace numiko {
namespace {

// One conversion with iconv, closed on every path.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole text; a byte that does not convert is kept (keepUnknown) or ends the
    // conversion with nullopt.
    std::optional<std::string> convert(std::string_view text, bool keepUnknown) {
        std::string out;
        // The buffer is reused on each pass; what iconv wrote into it is appended to out before
        // the next call.
        std::string buffer(4 * text.size() + 16, '\0');
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        while (inLeft > 0) {
            char* outPtr = buffer.data();
            std::size_t outLeft = buffer.size();
            const std::size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer.data(), static_cast<std::size_t>(outPtr - buffer.data()));
            // On a failed call with input left, the byte at `in` is copied as it is and skipped,
            // and conversion resumes after it.
            if (rc == static_cast<std::size_t>(-1) && inLeft > 0) {
                if (!keepUnknown) return std::nullopt;
                out += *in;
                ++in;
                --inLeft;
            }
        }
        return out;
    }

  private:
    iconv_t cd_;
};

}  // namespace

std::string utf8FromCp949(std::string_view text) {
    Converter converter("UTF-8", "CP949");
    // Without a converter the text is returned unchanged.
    if (!converter.valid()) return std::string(text);
    // With keepUnknown set, convert never returns nullopt, so the dereference always has a value.
    return *converter.convert(text, true);
}

bool isCp949(std::string_view text) {
    Converter converter("UTF-8", "CP949");
    return converter.valid() && converter.convert(text, false).has_value();
}

std::optional<std::string> cp949FromUtf8(std::string_view text) {
    Converter converter("CP949", "UTF-8");
    if (!converter.valid()) return std::nullopt;
    return converter.convert(text, false);
}

}  // namespace numiko
