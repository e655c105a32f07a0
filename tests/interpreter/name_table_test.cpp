// Names: element names are numbered by parent and subscript without keeping their text, and
// must still behave as the texts they stand for.
#include "interpreter/name_table.h"

#include <gtest/gtest.h>

namespace numiko {
namespace {

struct NameCase {
    const char* text;
    bool element;  // numbered as an element name
};

class NameTableTest : public ::testing::TestWithParam<NameCase> {};

// Interning, finding and reading back give the same text and the same id whichever way the
// name is reached; only the interpreter's own element texts are numbered as elements.
TEST_P(NameTableTest, ATextAndItsIdStayTogether) {
    NameTable names;
    const std::string text = GetParam().text;
    EXPECT_FALSE(names.find(text));
    const std::uint32_t id = names.intern(text);
    EXPECT_EQ(names.intern(text), id);
    EXPECT_EQ(names.find(text), id);
    EXPECT_EQ(names.name(id), text);
    EXPECT_EQ((id & NameTable::kElementBit) != 0, GetParam().element);
}

INSTANTIATE_TEST_SUITE_P(Names, NameTableTest,
                         ::testing::Values(NameCase{"a", false}, NameCase{"a[3]", true},
                                           NameCase{"m[0][12]", true}, NameCase{"a[-1]", true},
                                           NameCase{"a[0].length", false}, NameCase{"a[03]", false},
                                           NameCase{"a[]", false}, NameCase{"[3]", false},
                                           NameCase{"a[1]x]", false},
                                           NameCase{"a[99999999999]", false}));

TEST(NameTableElements, ElementsByPartsAreTheElementsByText) {
    NameTable names;
    const std::uint32_t m = names.intern("m");
    const std::uint32_t row = names.element(m, 1);
    const std::uint32_t cell = names.element(row, 2);
    EXPECT_EQ(names.intern("m[1][2]"), cell);
    EXPECT_EQ(names.find("m[1]"), row);
    EXPECT_EQ(names.findElement(row, 2), cell);
    EXPECT_FALSE(names.findElement(row, 3));
    EXPECT_FALSE(names.find("m[1][3]"));
    EXPECT_FALSE(names.find("n[1]"));
    EXPECT_EQ(names.name(cell), "m[1][2]");
    // Plain names keep their small numbers whatever elements were made before them.
    EXPECT_EQ(names.intern("x"), 2u);
    names.clear();
    EXPECT_FALSE(names.find("m[1][2]"));
    EXPECT_EQ(names.bytes(), 0u);
}

}  // namespace
}  // namespace numiko
