// The programming screen's wiring: keys reach the editor, Run and Stop drive a run, typed
// keys reach the running program, closing asks about unsaved changes and during a run ends
// the run, and Ctrl+S saves to the current file.
#include "programming/programming_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "programming/code_editor_view.h"
#include "programming/program_size.h"
#include "programming/programming_texts.h"
#include "programming/programming_keys.h"
#include "programming/run_console_view.h"
#include "programming/script_editor_view.h"
#include "views/window_keys.h"

namespace numiko {
namespace {

using Id = ProgrammingControl;

// Answers the next question box with the button of that text, once it opens; the text of
// the question it answered is left in *asked.
void answerNextQuestion(const QString& button, QString* asked) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, button, asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        timer->deleteLater();
        timer->stop();
        *asked = box->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == button) b->click();
    });
    timer->start(10);
}

class ProgrammingDialogTest : public testing::Test {
  protected:
    ProgrammingDialogTest() {
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    void click(Id id) { QTest::mouseClick(dialog.key(static_cast<int>(id)), Qt::LeftButton); }
    QPlainTextEdit* editor() const { return dialog.editorView().editor(); }
    QPlainTextEdit* console() const { return dialog.consoleView().console(); }
    void setProgram(const QString& program) { editor()->setPlainText(program); }
    // Lets queued output reach the console until the condition holds (10 s at most).
    bool waitFor(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, 10000);
    }
    bool idle() const { return dialog.consoleView().runButton()->isEnabled(); }

    ProgrammingDialog dialog;
};

TEST_F(ProgrammingDialogTest, KeysTypeIntoTheEditorAndSftRelabelsThem) {
    EXPECT_EQ(dialog.tabs()->tabText(0), "프로그램");
    EXPECT_EQ(dialog.tabs()->tabText(1), "실행콘솔");
    EXPECT_EQ(editor()->toPlainText(), "main()\n{\n\n}\n");
    click(Id::P);
    click(Id::Shift);
    EXPECT_EQ(dialog.key(static_cast<int>(Id::Backspace))->text(), "(");
    click(Id::Backspace);
    click(Id::Shift);
    EXPECT_EQ(dialog.key(static_cast<int>(Id::Backspace))->text(), "<-");
    click(Id::Enter);
    EXPECT_EQ(editor()->toPlainText(), "p()\nmain()\n{\n\n}\n");
    editor()->undo();
    EXPECT_EQ(editor()->toPlainText(), "p()main()\n{\n\n}\n");
}

// The real keyboard types into the editor: Escape and Enter there are the editor's, never
// the soft keyboard's "Cls" (which would empty the program) or a key that closes the window.
TEST_F(ProgrammingDialogTest, EscapeAndEnterInTheEditorKeepTheProgram) {
    setProgram("main()\n{\n}\n");
    editor()->setFocus();
    editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor(), "x");
    QTest::keyClick(editor(), Qt::Key_Escape);
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(editor()->toPlainText(), "main()\n{\n}\nx\n");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ProgrammingDialogTest, FunctionListInsertsAtTheCaret) {
    QComboBox* list = dialog.editorView().functionList();
    EXPECT_EQ(list->count(), 49);
    setProgram("x");
    QTextCursor end = editor()->textCursor();
    end.movePosition(QTextCursor::End);
    editor()->setTextCursor(end);
    list->activated(3);
    EXPECT_EQ(editor()->toPlainText(), "xsin(degree)");
}

TEST_F(ProgrammingDialogTest, RunShowsOutputAndTypedKeysReachTheProgram) {
    setProgram(
        "main() {\n int n;\n puts(\"n? \");\n scanf(\"%d\", n);\n printf(\"%d\", n + 1);\n}\n");
    RunConsoleView& view = dialog.consoleView();
    EXPECT_FALSE(view.stopButton()->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_F5);
    EXPECT_EQ(dialog.tabs()->currentWidget(), &view);
    EXPECT_FALSE(view.runButton()->isEnabled());
    EXPECT_TRUE(view.stopButton()->isEnabled());
    ASSERT_TRUE(waitFor([&] { return console()->toPlainText() == "n? "; }));
    click(Id::Key4);
    QTest::keyClicks(console(), "1");
    QTest::keyClick(console(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return idle(); }));
    EXPECT_EQ(console()->toPlainText(), "n? 41\n42");
    EXPECT_FALSE(view.stopButton()->isEnabled());
}

// A line printed without breaks is shown in pieces the text widget lays out quickly; Ctrl+C
// with nothing selected copies the console as the program wrote it.
TEST_F(ProgrammingDialogTest, ALongLineIsShownBrokenAndCopiedWhole) {
    setProgram(
        "main() {\n int i;\n for (i = 0; i < 3000; i++) { printf(\"x\"); }\n puts(\"y\");\n}\n");
    dialog.consoleView().run();
    ASSERT_TRUE(waitFor([&] { return idle(); }));
    const QString shown = console()->toPlainText();
    EXPECT_EQ(shown,
              QString(1024, 'x') + "\n" + QString(1024, 'x') + "\n" + QString(952, 'x') + "y");
    console()->setFocus();
    QTest::keyClick(console(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(3000, 'x') + "y");
}

// The editor keeps a program within its sizes however text arrives: a refused edit leaves
// the text as it was and says why at the caret; an edit that fits goes through.
TEST_F(ProgrammingDialogTest, EditsPastTheEditorsSizesAreRefused) {
    const int line = static_cast<int>(kMaxLineCharacters);
    const QString full(line, 'x');
    const QString half(line / 2 + 1, 'y');
    CodeEditorView* view = dialog.editorView().editor();
    // Puts the caret at a character offset of the program.
    const auto caretAt = [&](int position) {
        QTextCursor at = editor()->textCursor();
        at.setPosition(position);
        editor()->setTextCursor(at);
    };
    struct Case {
        const char* name;
        QString program;
        int caret;
        std::function<void()> act;
        bool refused;
    };
    const QString refusedLine = QString::fromUtf8(programming_texts::kLineTooLong.data(),
                                                  programming_texts::kLineTooLong.size());
    for (const Case& c : {
             Case{"a key past a full line", full, line, [&] { QTest::keyClick(editor(), 'a'); },
                  true},
             Case{"Enter in a full line", full, line / 2,
                  [&] { QTest::keyClick(editor(), Qt::Key_Return); }, false},
             Case{"a paste past the line", "ab", 1,
                  [&] {
                      QGuiApplication::clipboard()->setText(full);
                      QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
                  },
                  true},
             Case{"a paste of many short lines", "ab", 1,
                  [&] {
                      QGuiApplication::clipboard()->setText(half + "\n" + half + "\n");
                      QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
                  },
                  false},
             Case{"Backspace joining two long lines", half + "\n" + half, half.size() + 1,
                  [&] { QTest::keyClick(editor(), Qt::Key_Backspace); }, true},
             Case{"Delete joining two long lines", half + "\n" + half, half.size(),
                  [&] { QTest::keyClick(editor(), Qt::Key_Delete); }, true},
             Case{"the keypad's Backspace joining them", half + "\n" + half, half.size() + 1,
                  [&] { click(Id::Backspace); }, true},
             Case{"a template in a full line", full, 0,
                  [&] { dialog.editorView().functionList()->activated(3); }, true},
             Case{"Backspace in a long line", half + "\n" + half, 3,
                  [&] { QTest::keyClick(editor(), Qt::Key_Backspace); }, false},
         }) {
        setProgram(c.program);
        caretAt(c.caret);
        editor()->setFocus();
        const QString before = editor()->toPlainText();
        c.act();
        EXPECT_EQ(editor()->toPlainText() == before, c.refused) << c.name;
        EXPECT_EQ(view->takeRefusal(), c.refused ? refusedLine : QString()) << c.name;
    }
}

TEST_F(ProgrammingDialogTest, StopEndsARunWaitingForInput) {
    setProgram("main() { int n; scanf(\"%d\", n); }");
    dialog.tabs()->setCurrentIndex(1);
    QTest::mouseClick(dialog.consoleView().runButton(), Qt::LeftButton);
    EXPECT_FALSE(idle());
    QTest::mouseClick(dialog.consoleView().stopButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return idle(); }));
    EXPECT_EQ(console()->toPlainText(), "실행이 중지되었습니다.");
}

// A line the language reads unlike C gets a mark soon after it is typed.
TEST_F(ProgrammingDialogTest, EditorMarksALineTheLanguageReadsUnlikeC) {
    setProgram("main() {\n int x;\n if (x % 2 == 0) { }\n}\n");
    CodeEditorView* code = dialog.editorView().editor();
    ASSERT_TRUE(waitFor([&] { return !code->lineHints().empty(); }));
    EXPECT_EQ(code->lineHints().begin()->first, 2);
    setProgram("main() {\n}\n");
    ASSERT_TRUE(waitFor([&] { return code->lineHints().empty(); }));
}

TEST(ProgrammingDialogClose, ClosingDuringARunEndsIt) {
    ProgrammingDialog dialog;
    dialog.show();
    dialog.editorView().editor()->setPlainText("main() { while (1) { } }");
    dialog.consoleView().run();
    EXPECT_TRUE(dialog.console().running());
    QString asked;
    answerNextQuestion("저장 안 함", &asked);
    dialog.close();
    EXPECT_FALSE(dialog.console().running());
}

// Closing (the window's close or Ctrl+W) with a changed program asks first: 취소 keeps the
// window and the program, 저장 안 함 closes. An unchanged program closes without a question.
TEST(ProgrammingDialogClose, ClosingWithUnsavedChangesAsks) {
    ProgrammingDialog dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    closeWithCtrlW(dialog);  // as the desktop program opens every screen
    dialog.editorView().editor()->setPlainText("main() { puts(\"mine\"); }");
    QString asked;
    answerNextQuestion("취소", &asked);
    EXPECT_FALSE(dialog.close());
    EXPECT_EQ(asked, "프로그램이 변경되었습니다. 저장하시겠습니까?");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.editorView().editor()->toPlainText(), "main() { puts(\"mine\"); }");

    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    asked.clear();
    answerNextQuestion("취소", &asked);
    QTest::keyClick(dialog.editorView().editor(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_TRUE(dialog.isVisible());

    answerNextQuestion("저장 안 함", &asked);
    EXPECT_TRUE(dialog.close());
    EXPECT_FALSE(dialog.isVisible());

    ProgrammingDialog unchanged;
    unchanged.show();
    EXPECT_TRUE(unchanged.close());
}

// Once the program has a file, Ctrl+S writes it there without asking for a name.
TEST(ProgrammingDialogSave, CtrlSSavesToTheCurrentFile) {
    const std::filesystem::path path =
        std::filesystem::path(testing::TempDir()) / "numiko_ctrl_s.cm";
    std::ofstream(path, std::ios::binary) << "main()\r\n{\r\n}\r\n";
    ProgrammingDialog dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_TRUE(dialog.editorView().page().Load(path));
    QPlainTextEdit* editor = dialog.editorView().editor();
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, "x");
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "main()\r\n{\r\n}\r\nx");
    EXPECT_FALSE(dialog.editorView().page().hasUnsavedChanges());
    std::filesystem::remove(path);
}

// The files loaded lately are a menu beside Save, in this opening of the screen and the next
// one on the same settings: choosing one loads it.
TEST(ProgrammingDialogRecent, ARecentFileLoadsFromItsMenu) {
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / "numiko_recent_menu";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "a.cm", std::ios::binary) << "main()\r\n{\r\n  puts(\"a\");\r\n}\r\n";
    InMemorySettings kept;
    {
        ProgrammingDialog dialog(nullptr, &kept.settings);
        EXPECT_FALSE(dialog.editorView().recentButton()->isEnabled());
        ASSERT_TRUE(dialog.editorView().page().Load(folder / "a.cm"));
        dialog.editorView().refresh();
        EXPECT_TRUE(dialog.editorView().recentButton()->isEnabled());
    }
    ProgrammingDialog next(nullptr, &kept.settings);
    QPushButton* recent = next.editorView().recentButton();
    ASSERT_TRUE(recent->isEnabled());
    const QList<QAction*> files = recent->menu()->actions();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0]->text().endsWith(QStringLiteral("a.cm")));
    files[0]->trigger();
    EXPECT_EQ(next.editorView().editor()->toPlainText(), "main()\n{\n  puts(\"a\");\n}\n");
    EXPECT_EQ(next.editorView().page().currentFile(), std::filesystem::absolute(folder / "a.cm"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace numiko
