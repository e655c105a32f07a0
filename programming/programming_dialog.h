// The programming screen: the editor and console pages over the 48-key soft keyboard.
// Closing it asks about unsaved changes, and during a run stops the run and waits for its end.
// The files loaded or saved lately and the last folder are kept in the settings it is given
// (without settings, in a fresh set in memory of its own).
#pragma once

#include "programming/run_console_page.h"
#include "programming/script_editor_page.h"
#include "views/keypad_container_dialog.h"

namespace numiko {

class RunConsoleView;
class ScriptEditorView;

class ProgrammingDialog : public KeypadContainerDialog {
  public:
    explicit ProgrammingDialog(QWidget* parent = nullptr, Settings* kept = nullptr);
    ~ProgrammingDialog() override;

    void done(int result) override;

    ScriptEditorView& editorView() const { return *editorView_; }
    RunConsoleView& consoleView() const { return *consoleView_; }
    RunConsolePage& console() const { return *console_; }

  private:
    void runFromKeyboard();

    ScreenSettings kept_;
    ScriptEditorView* editorView_ = nullptr;
    RunConsoleView* consoleView_ = nullptr;
    RunConsolePage* console_ = nullptr;
};

}  // namespace numiko
