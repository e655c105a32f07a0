// The editor page ("프로그램"): the program text, the soft keyboard's typing, the function
// list, and loading and saving script files.
#pragma once

#include <filesystem>
#include <string>

#include "programming/edit_control.h"
#include "programming/recent_files.h"
#include "programming/script_files.h"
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

    // Replaces the text with the file's, which becomes the current file; on failure (no
    // file, no text) the text stays and a message names the file and the reason.
    bool Load(const std::filesystem::path& path);
    // Writes the program to the file in the encoding it was loaded in; the file becomes the
    // current one. Leaves a message when there is nothing to save, when the file cannot be
    // written (naming it and the reason) or when CP949 could not hold the program.
    bool Save(const std::filesystem::path& path);

    // The file last loaded or saved; empty before either.
    const std::filesystem::path& currentFile() const { return currentFile_; }
    ScriptEncoding encoding() const { return encoding_; }
    // The program differs from the one last loaded or saved (or from the new program).
    bool hasUnsavedChanges() const { return programText() != savedText_; }

    // The files loaded or saved lately and the folder of the last one, kept between runs:
    // restored when the screen opens, kept when it closes.
    const RecentFiles& recentFiles() const { return recent_; }
    void restore(const Settings& kept) { recent_.restore(kept.preferences()); }
    void keep(const Settings& kept) const { recent_.keep(kept.preferences()); }

  private:
    TextBuffer buffer_;
    EditControl* control_ = &buffer_;
    std::filesystem::path currentFile_;
    ScriptEncoding encoding_ = ScriptEncoding::Utf8;
    std::string savedText_;
    RecentFiles recent_;
};

}  // namespace numiko
