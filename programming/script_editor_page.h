// The editor page ("프로그램"): the program text, the soft keyboard's typing, the function
// list, and loading and saving script files.
#pragma once

#include <filesystem>
#include <string>

#include "programming/edit_control.h"
#include "programming/text_buffer.h"
#include "shell/keypad_page.h"

namespace numiko {

class ScriptEditorPage : public KeypadPage {
  public:
    // Starts with the new-program template.
    ScriptEditorPage();

    // Keys insert at the caret, replacing the selection; "\r\n" is a line break.
    void InsertKeyText(std::string_view text) override;
    void DeleteLastChar() override;
    void ClearField() override;
    void Calculate() override {}

    // A row of the function list was chosen: its template goes in at the caret.
    void chooseFunction(int row);

    // The window's edit control takes over the text; until then the page holds it itself.
    void attachControl(EditControl& control);
    EditControl& control() { return *control_; }

    // The program as a script file holds it: UTF-8 with CR LF line breaks.
    std::string programText() const;
    bool hasProgram() const { return !control_->text().empty(); }

    // Replaces the text with the file's; on failure the text stays and a message is left.
    void Load(const std::filesystem::path& path);
    // Writes the program to the file; leaves a message when there is nothing to save or the
    // file cannot be written.
    void Save(const std::filesystem::path& path);

  private:
    TextBuffer buffer_;
    EditControl* control_ = &buffer_;
};

}  // namespace numiko
