/*
 * Checks that UTF-8 validation refuses stray continuation bytes, sequences cut short and overlong
 * forms, and that CP949 conversion keeps bytes it cannot convert as they are.
 */
#include <gtest/gtest.h>

#include "cli/script_file.h"

namespace numiko {
namespace {

TEST(ScriptFileTest, Utf8Validity) {
    EXPECT_TRUE(isValidUtf8("plain int main()"));
    EXPECT_TRUE(isValidUtf8("\xea\xb0\x80\xeb\x82\x98"));
    EXPECT_FALSE(isValidUtf8("\xb0\xa1"));
    EXPECT_FALSE(isValidUtf8("\xea\xb0"));  // cut short
    EXPECT_FALSE(isValidUtf8("\xc0\x80"));  // overlong
}

TEST(ScriptFileTest, Cp949ConvertedAndUnknownBytesKept) {
    EXPECT_EQ(utf8FromCp949("a\xb0\xa1z"), "a\xea\xb0\x80z");
    EXPECT_EQ(utf8FromCp949("x\xff"), "x\xff");
}

}  // namespace
}  // namespace numiko
