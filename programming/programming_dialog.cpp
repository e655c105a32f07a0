#include "programming/programming_dialog.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

#include "programming/programming_keys.h"
#include "programming/programming_texts.h"
#include "programming/run_console_view.h"
#include "programming/script_editor_view.h"
#include "views/control_names.h"
#include "views/qt_text.h"
#include "views/window_size.h"

namespace numiko {

ProgrammingDialog::ProgrammingDialog(QWidget* parent, Settings* kept)
    : KeypadContainerDialog(kProgrammingKeys, parent), kept_(kept) {
    // The editor and the console take the real keyboard; Escape must not clear the program.
    leaveTypedKeysToPages();
    setWindowTitle(qtText(programming_texts::kTitle));
    setObjectName(dialogName(kProgrammingDialogTemplate));
    tabs()->setObjectName(controlName(ProgrammingControl::Tabs));
    auto editor = addPage<ScriptEditorPage, ScriptEditorView>(programming_texts::kEditorTab);
    auto console = addPage<RunConsolePage, RunConsoleView>(programming_texts::kConsoleTab,
                                                           std::as_const(editor.page));
    editorView_ = &editor.view;
    consoleView_ = &console.view;
    console_ = &console.page;
    editor.page.restore(*kept_);
    editorView_->refresh();

    auto* run = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(run, &QShortcut::activated, this, [this] { runFromKeyboard(); });
    sizeToFitScreen(*this, 780, 760);
    editorView_->setFocus();
}

ProgrammingDialog::~ProgrammingDialog() {
    // The run writes to the pages and their views: it ends before any of them goes.
    console_->stopAndWait();
    editorView_->page().keep(*kept_);
}

void ProgrammingDialog::done(int result) {
    // The close button, Ctrl+W and the keypad's close key all end here.
    if (!editorView_->confirmDiscard()) return;
    console_->stopAndWait();
    KeypadContainerDialog::done(result);
}

void ProgrammingDialog::runFromKeyboard() {
    tabs()->setCurrentWidget(consoleView_);
    consoleView_->run();
}

}  // namespace numiko
