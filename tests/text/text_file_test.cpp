// Script and data files: UTF-8 read as it is, anything else taken for CP949.
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "text/cp949.h"

namespace numiko {
namespace {

TEST(Cp949Test, ConvertsAndKeepsUnknownBytes) {
    EXPECT_EQ(utf8FromCp949("a\xb0\xa1z"), "a\xea\xb0\x80z");
    EXPECT_EQ(utf8FromCp949("x\xff"), "x\xff");
}

// A program saved back to a CP949 file: every character CP949 holds converts, one it does
// not hold (or a text that is no UTF-8) gives nothing; a byte sequence CP949 does not know,
// or one cut short at the end, is no CP949 text.
TEST(Cp949Test, BackFromUtf8AndStrictCheck) {
    struct Case {
        std::string utf8;
        std::optional<std::string> cp949;
    };
    for (const Case& c : {
             Case{"a\xea\xb0\x80\xeb\x82\x98\r\n", "a\xb0\xa1\xb3\xaa\r\n"},
             Case{"\xef\xa7\xb7\xea\xb0\x82", "\xed\xa1\x81\x41"},
             Case{"", ""},
             Case{"\xf0\x9f\x98\x80", std::nullopt},
             Case{"a\xff", std::nullopt},
         }) {
        const std::optional<std::string> cp949 = cp949FromUtf8(c.utf8);
        EXPECT_EQ(cp949, c.cp949) << c.utf8;
        if (cp949) {
            EXPECT_EQ(utf8FromCp949(*cp949), c.utf8);
        }
    }
    for (std::string_view valid : {"", "abc", "\xb0\xa1", "\xed\xa1\x81\x41"})
        EXPECT_TRUE(isCp949(valid)) << valid;
    for (std::string_view invalid : {"x\xff", "\x80", "\xb0", "\xb0\xa1\xb0"})
        EXPECT_FALSE(isCp949(invalid)) << invalid;
}

class TextFileTest : public ::testing::Test {
  protected:
    std::string write(const std::string& bytes) {
        std::ofstream(path_, std::ios::binary) << bytes;
        return path_.string();
    }
    void TearDown() override { std::filesystem::remove(path_); }

    // One file per test: ctest runs the tests of this fixture side by side.
    std::filesystem::path path_ =
        std::filesystem::path(::testing::TempDir()) /
        (std::string("numiko_text_") +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".c");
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

// Lines as the editor loads them: CR dropped, LF ends a line, a last line without LF counts,
// a line of any length comes whole.
TEST_F(TextFileTest, ReadLineTakesWholeLines) {
    const std::string longLine(5000, 'y');
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    for (const Case& c : {
             Case{"a\r\nbc\r\n", {"a", "bc"}},
             Case{"a\nbc\n\n", {"a", "bc", ""}},
             Case{"a\nlast", {"a", "last"}},
             Case{"", {}},
             Case{"\n", {""}},
             Case{longLine + "\r\nz", {longLine, "z"}},
             Case{"x\ry\n", {"xy"}},
         }) {
        TextFile file;
        ASSERT_EQ(file.open(write(c.bytes), TextFile::Mode::Read),
                  static_cast<std::int64_t>(c.bytes.size()));
        std::vector<std::string> lines;
        while (auto line = file.readLine())
            lines.push_back(*line);
        EXPECT_EQ(lines, c.lines) << c.bytes.substr(0, 20);
        EXPECT_TRUE(file.atEnd());
    }
}

TEST_F(TextFileTest, ReadByteAndTheClosedState) {
    TextFile file;
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(file.atEnd());
    EXPECT_EQ(file.readByte(), -1);
    EXPECT_EQ(file.readLine(), std::nullopt);
    EXPECT_EQ(file.write("x"), 0u);

    ASSERT_EQ(file.openNarrow(write("A\xff"), TextFile::Mode::Read), 2);
    EXPECT_TRUE(file.isOpen());
    EXPECT_FALSE(file.atEnd());
    EXPECT_EQ(file.readByte(), 'A');
    EXPECT_EQ(file.readByte(), 0xff);
    EXPECT_TRUE(file.atEnd());
    EXPECT_EQ(file.readByte(), -1);
    file.close();
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.size(), TextFile::kInvalid);
}

TEST_F(TextFileTest, OpenFailsOnWhatIsNoReadableFile) {
    TextFile file;
    EXPECT_EQ(file.open(path_ / "absent", TextFile::Mode::Read), TextFile::kInvalid);
    EXPECT_EQ(file.open(::testing::TempDir(), TextFile::Mode::Read), TextFile::kInvalid);
    EXPECT_EQ(file.open(path_ / "no folder" / "x", TextFile::Mode::Write), TextFile::kInvalid);
    EXPECT_FALSE(file.isOpen());
}

// Writing empties the old file first, so a shorter text leaves nothing of the longer one.
TEST_F(TextFileTest, WriteReplacesALongerFile) {
    write(std::string(100, 'o'));
    TextFile file;
    ASSERT_EQ(file.open(path_, TextFile::Mode::Write), 0);
    EXPECT_EQ(file.write("new\r\n"), 5u);
    EXPECT_TRUE(file.close());
    EXPECT_EQ(readTextFile(path_.string()), "new\r\n");
}

// A Korean file name given as UTF-8.
TEST_F(TextFileTest, NarrowNamesAreUtf8) {
    const std::filesystem::path korean =
        std::filesystem::path(::testing::TempDir()) / std::u8string(u8"\uac00.cm");
    TextFile file;
    ASSERT_EQ(file.openNarrow(korean.string(), TextFile::Mode::Write), 0);
    file.write("k");
    file.close();
    EXPECT_EQ(readTextFile(korean.string()), "k");
    std::filesystem::remove(korean);
}

}  // namespace
}  // namespace numiko
