// The editor page: typing at the caret, the function list, loading and saving script files.
#include "programming/script_editor_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "programming/function_list.h"
#include "programming/program_size.h"
#include "programming/programming_texts.h"

namespace numiko {
namespace {

namespace fs = std::filesystem;
namespace texts = programming_texts;

class EditorPage : public testing::Test {
  protected:
    // Attaching the control routes every edit the page makes into this TextBuffer, so the tests
    // read text and caret from control rather than from the page.
    EditorPage() { page.attachControl(control); }
    // remove_all also runs after a failed test, so a later run of the same test starts without old
    // files.
    ~EditorPage() override { fs::remove_all(dir); }

    // The folder is made on first use. Binary mode keeps the bytes exactly as given, with no
    // newline changes. The temporary stream is closed at the end of the statement, so the file is
    // complete before its path is returned.
    std::string write(const std::string& name, const std::string& bytes) {
        fs::create_directories(dir);
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
    // Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
    static std::string read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // A message's first line says what failed; the file and the reason follow.
    static std::string headline(const std::string& message) {
        // With no newline, find gives npos and substr keeps the whole message, so a one-line
        // message is its own headline.
        return message.substr(0, message.find('\n'));
    }
    // An empty selection at a byte offset is a caret there.
    void setText(std::string_view text, std::size_t caret) {
        control.setText(text);
        control.select(caret, caret);
    }

    // page is built before control; the constructor body attaches the control only once both
    // exist.
    ScriptEditorPage page;
    TextBuffer control;
    // One folder per test: ctest runs them side by side.
    fs::path dir = fs::path(testing::TempDir()) /
                   (std::string("numiko_editor_") +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
};

// The page holds kNewProgram, while the control shows it with LF line ends only.
TEST_F(EditorPage, StartsWithTheNewProgramAndTheCaretAtTheStart) {
    EXPECT_EQ(page.programText(), texts::kNewProgram);
    EXPECT_EQ(control.text(), "main()\n{\n\n}\n");
    EXPECT_EQ(control.caret(), 0u);
}

// Each case: the text with "|" for the caret (or "[" "]" around a selection), what is done,
// the text after.
TEST_F(EditorPage, KeysEditAtTheCaret) {
    struct Case {
        std::string before;
        std::string keys;  // inserted text; "<" deletes, "C" clears
        std::string after;
    };
    for (const Case& c : {
             Case{"main()\n{\n|\n}", "x=1;", "main()\n{\nx=1;|\n}"},
             Case{"ab|", "\r\n", "ab\n|"},
             Case{"|main", "<", "|main"},
             Case{"ma|in", "<", "m|in"},
             Case{"가|나", "<", "|나"},
             Case{"a[bc]d", "<", "a|d"},
             Case{"a[bc]d", "x", "ax|d"},
             Case{"abc|", "C", "|"},
             Case{"x|", "{\r\n}", "x{\n}|"},
         }) {
        // The markers are removed from the text, and their positions become the selection. For
        // "a[bc]d": '[' is at 1, which gives "abc]d"; ']' is then at 3, which gives "abcd". The
        // selection is 1 to 3, covering "bc".
        std::string text = c.before;
        std::size_t anchor = text.find('[');
        std::size_t caret = 0;
        if (anchor != std::string::npos) {
            text.erase(anchor, 1);
            caret = text.find(']');
            text.erase(caret, 1);
        } else {
            // Without brackets, anchor and caret are both at the '|', which is an empty selection.
            caret = anchor = text.find('|');
            text.erase(caret, 1);
        }
        control.setText(text);
        control.select(anchor, caret);
        if (c.keys == "<") {
            page.DeleteLastChar();
        } else if (c.keys == "C") {
            page.ClearField();
        } else {
            page.InsertKeyText(c.keys);
        }
        // The caret is a byte offset. The "가|나" case shows that one delete removes all three bytes
        // of the character, and the "\r\n" cases show the control receiving a plain LF.
        std::string shown = control.text();
        shown.insert(control.caret(), "|");
        EXPECT_EQ(shown, c.after) << c.before;
    }
}

// In "main()\n{\n\n}\n", offset 9 is the start of the empty line, so the template lands there;
// choosing with "sin" selected then replaces only those three bytes.
TEST_F(EditorPage, FunctionListInsertsItsTemplateAtTheCaret) {
    ASSERT_EQ(kFunctionList[3].display, "sin");
    setText("main()\n{\n\n}\n", 9);
    page.chooseFunction(3);
    EXPECT_EQ(control.text(), "main()\n{\nsin(degree)\n}\n");
    control.select(9, 12);  // "sin"
    page.chooseFunction(48);
    EXPECT_EQ(control.text(), "main()\n{\nisdigit(ch)(degree)\n}\n");
    // The list has 49 rows, so 48 is the last valid index; 49 and -1 are ignored and the text
    // stays as it was.
    page.chooseFunction(49);  // no such row
    page.chooseFunction(-1);
    EXPECT_EQ(control.text(), "main()\n{\nisdigit(ch)(degree)\n}\n");
}

// The name shown in the list need not match the text inserted: "lbn" inserts logbn and "nCr"
// inserts ncr.
TEST_F(EditorPage, FunctionListRows) {
    EXPECT_EQ(kFunctionList.size(), 49u);
    struct Row {
        std::size_t index;
        std::string display;
        std::string inserted;
    };
    for (const Row& r : {
             Row{0, "log10", "log10(value)"},
             Row{2, "lbn", "logbn(base,n)"},
             Row{25, "getpi", "getpi()"},
             Row{28, "nCr", "ncr(n, r)"},
             Row{34, "matrix_div", "matrix_div(row1,col1,dim1,row2,col2,dim2)"},
             Row{35, "printf", "printf(format, var..)"},
             Row{48, "isdigit", "isdigit(ch)"},
         }) {
        EXPECT_EQ(kFunctionList[r.index].display, r.display);
        EXPECT_EQ(kFunctionList[r.index].inserted, r.inserted);
    }
    // None of these four names may appear as any row's display name.
    for (const FunctionTemplate& row : kFunctionList) {
        for (std::string_view missing : {"debug", "minussqr", "tolower", "toupper"})
            EXPECT_NE(row.display, missing);
    }
}

// Every loaded line ends in CR LF, and a last line without a break gains one. An empty file stays
// empty, a 10000-character line loads intact, and the CP949 bytes come back as UTF-8.
TEST_F(EditorPage, LoadGivesEveryLineACrLf) {
    struct Case {
        std::string file;
        std::string program;
    };
    const std::string longLine(10000, 'x');
    for (const Case& c : {
             Case{"main()\r\n{\r\n}\r\n", "main()\r\n{\r\n}\r\n"},
             Case{"main()\n{\n\n}", "main()\r\n{\r\n\r\n}\r\n"},
             Case{"", ""},
             Case{longLine + "\nend", longLine + "\r\nend\r\n"},
             Case{"puts(\"\xb0\xa1\");\r\n", "puts(\"\xea\xb0\x80\");\r\n"},
             Case{"puts(\"\xea\xb0\x80\");", "puts(\"\xea\xb0\x80\");\r\n"},
         }) {
        page.Load(write("a.cm", c.file));
        // Only the first 40 bytes go into a failure message, which keeps the long-line case
        // readable.
        EXPECT_EQ(page.programText(), c.program) << c.file.substr(0, 40);
        EXPECT_EQ(page.takeMessage(), "");
    }
}

// A missing file and a folder both fail with kOpenFailed, and neither replaces the program typed
// before.
TEST_F(EditorPage, FailedLoadKeepsTheProgram) {
    page.InsertKeyText("// mine\r\n");
    const std::string before = page.programText();
    page.Load(dir / "absent.cm");
    EXPECT_EQ(headline(page.takeMessage()), texts::kOpenFailed);
    page.Load(testing::TempDir());
    EXPECT_EQ(headline(page.takeMessage()), texts::kOpenFailed);
    EXPECT_EQ(page.programText(), before);
}

TEST_F(EditorPage, SaveWritesExactlyTheProgram) {
    // The old file is far longer than the new program, so an exact match after the save shows that
    // nothing of the old content is left at the end.
    const std::string path = write("old.cm", std::string(5000, 'o'));
    setText("main()\n{\n  puts(\"가\");\n}\n", 0);
    page.Save(path);
    EXPECT_EQ(page.takeMessage(), "");
    EXPECT_EQ(read(path), "main()\r\n{\r\n  puts(\"가\");\r\n}\r\n");

    // A typed name keeps no extension it was not given, and what was saved loads back.
    page.Save(dir / "plain");
    EXPECT_TRUE(fs::exists(dir / "plain"));
    const std::string saved = page.programText();
    page.ClearField();
    page.Load(dir / "plain");
    EXPECT_EQ(page.programText(), saved);
}

// Both Save calls see an empty text, so kNothingToSave is reported before the path, even an empty
// one, is looked at.
TEST_F(EditorPage, SaveRefusesAnEmptyProgramAndKeepsTheOldFileOnFailure) {
    const std::string path = write("keep.cm", "old program");
    control.setText("");
    page.Save(path);
    EXPECT_EQ(page.takeMessage(), texts::kNothingToSave);
    page.Save("");
    EXPECT_EQ(page.takeMessage(), texts::kNothingToSave);

    // The new text cannot be written beside the old file (something else has the name it
    // would be written under): the old file stays whole.
    fs::create_directories(dir / ".keep.cm.saving");
    // The folder named ".keep.cm.saving" holds the name the save would write to first, so the save
    // fails with kCannotSave before the old file is touched.
    control.setText("new");
    page.Save(path);
    EXPECT_EQ(headline(page.takeMessage()), texts::kCannotSave);
    EXPECT_EQ(read(path), "old program");

    // Both a path inside a missing folder and a path that is itself a folder fail with
    // kCannotSave.
    page.Save(dir / "no folder" / "x.cm");
    EXPECT_EQ(headline(page.takeMessage()), texts::kCannotSave);
    page.Save(dir);
    EXPECT_EQ(headline(page.takeMessage()), texts::kCannotSave);
}

// Each failure names what failed, the file and the reason, one to a line.
// The editor's sizes: a whole program counts its characters (a CR LF is one) and its
// longest line; an edit counts what stays around it.
// The files loaded or saved, newest first, once each, and the folder of the last one; kept
// between runs, less the files that are gone since.
TEST_F(EditorPage, RecentFilesAreKeptBetweenRuns) {
    // Order of use: load a, save c, a failed load, load b, load a again. That gives a, b, c: a
    // moves to the front and appears only once.
    const fs::path a = write("a.cm", "main()\r\n{\r\n}\r\n");
    const fs::path b = write("b.cm", "main()\r\n{\r\n}\r\n");
    page.Load(a);
    page.Save(dir / "c.cm");
    page.Load(dir / "absent.cm");  // a failed load is no recent file
    page.Load(b);
    page.Load(a);
    const fs::path folder = fs::absolute(dir);
    EXPECT_EQ(page.recentFiles().files(),
              (std::vector<fs::path>{folder / "a.cm", folder / "b.cm", folder / "c.cm"}));
    EXPECT_EQ(page.recentFiles().folder(), folder);

    InMemorySettings kept;
    // keep writes the list and folder into the settings; b.cm is deleted before restore, so the
    // next page drops it.
    page.keep(kept.settings);
    fs::remove(dir / "b.cm");
    ScriptEditorPage next;
    next.restore(kept.settings);
    EXPECT_EQ(next.recentFiles().files(),
              (std::vector<fs::path>{folder / "a.cm", folder / "c.cm"}));
    EXPECT_EQ(next.recentFiles().folder(), folder);

    // A path that is no absolute path, or a folder that is gone, is left out.
    kept.preferences.write("programming/recent", "a.cm\n" + (folder / "c.cm").string());
    // The list is stored one path per line. The relative "a.cm" is dropped, and because the stored
    // folder no longer exists, the folder comes back empty.
    kept.preferences.write("programming/folder", (folder / "gone").string());
    ScriptEditorPage third;
    third.restore(kept.settings);
    EXPECT_EQ(third.recentFiles().files(), std::vector<fs::path>{folder / "c.cm"});
    EXPECT_EQ(third.recentFiles().folder(), fs::path());
}

// With nine additions, the newest is 8.cm at the front and 3.cm at the back, so six entries are
// kept; the folder is that of the last path added.
TEST(RecentFiles, KeepsTheNewestFew) {
    RecentFiles recent;
    for (int i = 0; i < 9; ++i)
        recent.add(fs::path("/programs") / (std::to_string(i) + ".cm"));
    ASSERT_EQ(recent.files().size(), RecentFiles::kCapacity);
    EXPECT_EQ(recent.files().front(), fs::path("/programs/8.cm"));
    EXPECT_EQ(recent.files().back(), fs::path("/programs/3.cm"));
    EXPECT_EQ(recent.folder(), fs::path("/programs"));
}

// fit.line is the 1-based number of the first line over the limit. It is 0 when the program fits
// and 0 for TooLarge. Each CR LF counts as one character.
TEST(ProgramSize, WholeProgramsAndEditsAreHeldToTheSizes) {
    using V = ProgramFit::Verdict;
    const std::size_t line = kMaxLineCharacters;
    struct Whole {
        std::string text;
        V verdict;
        std::size_t line;
    };
    // A program of exactly kMaxProgramCharacters characters is not too large, since the ';' case
    // gets LineTooLong. With one character more it is TooLarge, as in the kMax/2 plus kMax/2+1
    // newlines case.
    for (const Whole& c : {
             Whole{"", V::Fits, 0},
             Whole{std::string(line, 'x') + "\r\n" + std::string(line, 'y'), V::Fits, 0},
             // Korean takes three bytes a character, and counts as one.
             Whole{[] {
                       std::string t;
                       for (std::size_t i = 0; i < kMaxLineCharacters; ++i) t += "가";
                       return t;
                   }(),
                   V::Fits, 0},
             Whole{"a\r\nb\r\n" + std::string(line + 1, 'x'), V::LineTooLong, 3},
             Whole{std::string(kMaxProgramCharacters / 2, '\n') +
                       std::string(kMaxProgramCharacters / 2, 'x'),
                   V::LineTooLong, kMaxProgramCharacters / 2 + 1},
             Whole{std::string(kMaxProgramCharacters / 2, '\n') +
                       std::string(kMaxProgramCharacters / 2 + 1, '\n'),
                   V::TooLarge, 0},
             Whole{std::string(kMaxProgramCharacters, ';'), V::LineTooLong, 1},
         }) {
        const ProgramFit fit = programFit(c.text);
        EXPECT_EQ(fit.verdict, c.verdict) << c.text.size();
        EXPECT_EQ(fit.line, c.line) << c.text.size();
    }
    // before and after count the characters of the current line that stay on each side of the
    // edit; removed counts the characters the edit replaces.
    struct Edit {
        const char* name;
        std::size_t total, removed, before, after;
        std::u16string inserted;
        V verdict;
    };
    for (const Edit& c : {
             // The limit is reached but not passed: line-1 characters plus one key fits, line plus
             // one is too long. A line break, including the U+2029 paragraph mark, starts a new
             // line count within inserted text.
             Edit{"a key in a short line", 100, 0, 5, 5, u"a", V::Fits},
             Edit{"a key that fills the line", 100, 0, line - 1, 0, u"a", V::Fits},
             Edit{"a key past the line", 100, 0, line, 0, u"a", V::LineTooLong},
             Edit{"a key replacing a selection", 100, 1, line - 1, 0, u"a", V::Fits},
             Edit{"a break splits a full line", line + 1, 0, line, 1, u"\n", V::Fits},
             Edit{"a paste whose middle line is long", 10, 0, 0, 0,
                  u"a\n" + std::u16string(line + 1, u'x') + u"\nb", V::LineTooLong},
             Edit{"a paste whose last line joins the rest", 10, 0, 0, line, u"a\nb",
                  V::LineTooLong},
             Edit{"a paste broken by paragraph marks", 10, 0, 0, 0,
                  std::u16string(line, u'x') + u"\u2029" + std::u16string(line, u'x'), V::Fits},
             Edit{"joining two lines", 20'000, 1, 6'000, 6'000, u"", V::LineTooLong},
             Edit{"a key in a full program", kMaxProgramCharacters, 0, 0, 0, u"a", V::TooLarge},
             Edit{"a key replacing in a full program", kMaxProgramCharacters, 1, 0, 0, u"a",
                  V::Fits},
         }) {
        EXPECT_EQ(editFit(c.total, c.removed, c.before, c.after, c.inserted).verdict, c.verdict)
            << c.name;
    }
}

TEST_F(EditorPage, MessagesSayWhatFailedWhereAndWhy) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string_view what;
        std::string reason;
    };
    // With no write bit for the owner, the save must report kReadOnlyFile and leave the file's
    // contents alone, as checked after the loop.
    const fs::path readOnly = write("ro.cm", "old");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    // The bytes include NULs, which a load refuses with kHasNul.
    const fs::path binary = write("bin.cm", std::string("\x7f"
                                                        "ELF\0\0",
                                                        6));
    const fs::path garbled = write("bad.cm", "\xff\xff\x80");
    // Past the editor's sizes: a file too large to be read at all (sparse, so the test
    // writes nothing), one of a few characters too many, and one with a line too long.
    const fs::path huge = write("huge.cm", "");
    // resize_file extends the empty file without writing data, so the 50 MB file is only a size.
    fs::resize_file(huge, 50u << 20);
    const fs::path tooMany = write("many.cm", std::string(kMaxProgramCharacters + 1, ';'));
    const fs::path tooLong = write("long.cm", "main()\r\n{\r\n" +
                                                  std::string(kMaxLineCharacters + 1, ' ') +
                                                  "\r\n}\r\n");
    // The page still holds kNewProgram, so the save cases have a non-empty program to write.
    for (const Case& c : {
             Case{"read-only", [&] { page.Save(readOnly); }, texts::kReadOnlyFile,
                  "권한이 없습니다."},
             Case{"no folder", [&] { page.Save(dir / "none" / "x.cm"); }, texts::kCannotSave,
                  "파일이나 폴더가 없습니다."},
             Case{"load missing", [&] { page.Load(dir / "none.cm"); }, texts::kOpenFailed,
                  "파일이나 폴더가 없습니다."},
             Case{"load binary", [&] { page.Load(binary); }, texts::kNotText,
                  std::string(texts::kHasNul)},
             Case{"load garbled", [&] { page.Load(garbled); }, texts::kNotText,
                  std::string(texts::kNeitherEncoding)},
             Case{"load 50 MB", [&] { page.Load(huge); }, texts::kTooLargeToOpen,
                  std::string(texts::kProgramTooLarge)},
             Case{"load too many", [&] { page.Load(tooMany); }, texts::kTooLargeToOpen,
                  std::string(texts::kProgramTooLarge)},
             Case{"load long line", [&] { page.Load(tooLong); }, texts::kTooLargeToOpen,
                  "3" + std::string(texts::kLineTooLongAt)},
         }) {
        // A message's first line names the failure. The rest must contain the reason label
        // followed by the reason, and the file label followed by a path beginning with the test
        // folder.
        c.act();
        const std::string message = page.takeMessage();
        EXPECT_EQ(headline(message), c.what) << c.name;
        EXPECT_NE(message.find(std::string(texts::kReasonLabel) + std::string(c.reason)),
                  std::string::npos)
            << c.name << ": " << message;
        EXPECT_NE(message.find(std::string(texts::kFileLabel) + dir.string()), std::string::npos)
            << c.name << ": " << message;
    }
    EXPECT_EQ(read(readOnly), "old");
    // Every action failed, so the page never took on a current file.
    EXPECT_EQ(page.currentFile(), fs::path());
}

// A program loaded from a CP949 file goes back as the same bytes; once a character CP949
// cannot hold is added, the save says the file becomes UTF-8, and later saves keep UTF-8.
TEST_F(EditorPage, SaveKeepsTheFilesEncoding) {
    const std::string cp949 = "main()\r\n{\r\n  puts(\"\xb0\xa1\xb3\xaa\");\r\n}\r\n";
    const fs::path path = write("old.cm", cp949);
    // Load and Save report success as a bool, which is checked separately from the message.
    ASSERT_TRUE(page.Load(path));
    EXPECT_EQ(page.encoding(), ScriptEncoding::Cp949);
    ASSERT_TRUE(page.Save(path));
    EXPECT_EQ(page.takeMessage(), "");
    EXPECT_EQ(read(path), cp949);

    // An empty selection at 0 inserts a new first line holding a character outside CP949. The next
    // save therefore writes the whole program as UTF-8 and reports kSavedAsUtf8.
    control.select(0, 0);
    page.InsertKeyText("// \xf0\x9f\x98\x80\r\n");
    ASSERT_TRUE(page.Save(path));
    EXPECT_EQ(headline(page.takeMessage()), texts::kSavedAsUtf8);
    EXPECT_EQ(
        read(path),
        "// \xf0\x9f\x98\x80\r\nmain()\r\n{\r\n  puts(\"\xea\xb0\x80\xeb\x82\x98\");\r\n}\r\n");
    EXPECT_EQ(page.encoding(), ScriptEncoding::Utf8);
    // Once switched, the page saves as UTF-8 with no further message.
    ASSERT_TRUE(page.Save(path));
    EXPECT_EQ(page.takeMessage(), "");
}

// The current file and the unsaved changes follow loads and saves; a failed one changes
// neither.
TEST_F(EditorPage, CurrentFileAndUnsavedChanges) {
    EXPECT_FALSE(page.hasUnsavedChanges());
    EXPECT_EQ(page.currentFile(), fs::path());
    page.InsertKeyText("x");
    EXPECT_TRUE(page.hasUnsavedChanges());
    // A failed save leaves the unsaved flag set and the current file empty.
    EXPECT_FALSE(page.Save(dir / "none" / "x.cm"));
    EXPECT_TRUE(page.hasUnsavedChanges());
    EXPECT_EQ(page.currentFile(), fs::path());

    const fs::path saved = dir / "saved.cm";
    // The folder has to be made here because write() has not yet run in this test.
    fs::create_directories(dir);
    ASSERT_TRUE(page.Save(saved));
    EXPECT_FALSE(page.hasUnsavedChanges());
    EXPECT_EQ(page.currentFile(), saved);

    const fs::path other = write("other.cm", "other\n");
    ASSERT_TRUE(page.Load(other));
    EXPECT_FALSE(page.hasUnsavedChanges());
    EXPECT_EQ(page.currentFile(), other);
    // The failed load keeps the file loaded before as the current one.
    EXPECT_FALSE(page.Load(dir / "absent.cm"));
    EXPECT_EQ(page.currentFile(), other);
    // Deleting and clearing after a load count as changes.
    page.DeleteLastChar();
    page.ClearField();
    EXPECT_TRUE(page.hasUnsavedChanges());
}

}  // namespace
}  // namespace numiko
