// The conversion of a typed line by a scanf-like format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/line_conversion.h"

namespace numiko {
namespace {

// Flattens the fields that convertLine returns into one string the cases can compare. Each int
// becomes "i" followed by its digits, and every other field is read as a string and wrapped in
// brackets. Fields are joined by commas, so an int -12 followed by "abc" reads "i-12,[abc]", and
// no fields at all give the empty string.
std::string fieldsText(const std::vector<ScannedField>& fields) {
    std::string text;
    for (const ScannedField& f : fields) {
        if (!text.empty()) text += ',';
        // std::get_if gives null unless the field holds an int, so the field's type picks the
        // branch.
        if (const int* n = std::get_if<int>(&f)) {
            text += 'i';
            text += std::to_string(*n);
        } else {
            text += '[';
            text += std::get<std::string>(f);
            text += ']';
        }
    }
    return text;
}

TEST(LineConversionTest, StoresWhatTheFormatFinds) {
    struct Case {
        const char* format;
        std::string line;
        std::string fields;
    };
    // An empty expectation means no field was stored. When a later literal fails to match, the
    // fields already stored stay, as "%d,%d" on "1;2" keeping only "i1" shows.
    for (const Case& c : {
             Case{"%d", "  -12x", "i-12"},
             Case{"%d", "+5", ""},  // no "+"
             Case{"%d", "-", ""},
             Case{"%d", "", ""},
             Case{"%3d", "12345", "i123"},
             Case{"%2d", "-5", "i-5"},
             Case{"%2d", "-55", "i-5"},                      // the sign counts against the width
             Case{"%d", std::string(300, '0') + "7", "i7"},  // never cut
             Case{"%d %d", "1 \t 2", "i1,i2"},
             Case{"%d%d", "1 2", "i1,i2"},
             Case{"a%d", "a5", "i5"},
             Case{"a%d", "b5", ""},
             Case{"%d,%d", "1;2", "i1"},
             Case{"%s", "  hello world", "[hello]"},
             Case{"%3s", "abcdef", "[abc]"},
             Case{"%s", "   ", ""},
             Case{"%s", std::string(400, 'w'), std::string(1, '[').append(400, 'w').append("]")},
             Case{"%c", " x", "[ ]"},
             Case{"%2c", "xyz", "[xy]"},
             Case{"%c", "", ""},
             Case{"%[abc]", "abcd", "[abc]"},
             Case{"%[^,],%s", "x y,z", "[x y],[z]"},
             Case{"%[abc]", "d", ""},
             Case{"%[abc", "a", ""},
             Case{"%05d", "05", ""},  // "0" is no width: it must match, then "5" must match
             Case{"100%%", "100%", ""},
             Case{"%", "x", ""},
         }) {
        // The message names the format and the line, because every case runs inside this one test
        // and a failure must say which case it was.
        EXPECT_EQ(fieldsText(convertLine(c.format, c.line)), c.fields)
            << c.format << " / " << c.line;
    }
}

}  // namespace
}  // namespace numiko
