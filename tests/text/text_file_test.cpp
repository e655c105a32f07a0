// Script and data files: UTF-8 read as it is, anything else taken for CP949.
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "text/cp949.h"

namespace numiko {
namespace {

TEST(Cp949Test, ConvertsAndKeepsUnknownBytes) {
    EXPECT_EQ(utf8FromCp949("a\xb0\xa1z"), "a\xea\xb0\x80z");
    EXPECT_EQ(utf8FromCp949("x\xff"), "x\xff");
}

class TextFileTest : public ::testing::Test {
  protected:
    std::string write(const std::string& bytes) {
        std::ofstream(path_, std::ios::binary) << bytes;
        return path_.string();
    }
    void TearDown() override { std::filesystem::remove(path_); }

    std::filesystem::path path_ = std::filesystem::path(::testing::TempDir()) / "numiko_text.c";
};

// A file that is not valid UTF-8 in every byte is an older CP949 file, even where a part of
// it would pass a laxer check (a surrogate form is CP949 text, not UTF-8).
TEST_F(TextFileTest, Utf8AsItIsOtherwiseCp949) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    for (const Case& c : {
             Case{"int main() { puts(\"\xea\xb0\x80\"); }",
                  "int main() { puts(\"\xea\xb0\x80\"); }"},
             Case{"\xef\xbf\xbd", "\xef\xbf\xbd"},
             Case{"\xb0\xa1\xb3\xaa", "\xea\xb0\x80\xeb\x82\x98"},
             Case{"\xed\xa1\x81\x41", "\xef\xa7\xb7\xea\xb0\x82"},
             Case{"", ""},
         }) {
        EXPECT_EQ(readTextFile(write(c.bytes)), c.text) << c.bytes;
    }
}

TEST_F(TextFileTest, MissingFileOrFolderIsNoText) {
    EXPECT_EQ(readTextFile((path_ / "absent").string()), std::nullopt);
    EXPECT_EQ(readTextFile(::testing::TempDir()), std::nullopt);
}

}  // namespace
}  // namespace numiko
