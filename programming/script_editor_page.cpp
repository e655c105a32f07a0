/*
 * The edit control holds the program with "\n" breaks, while keys, files and programText use CR
 * LF; controlText and fileText convert between the two forms. Load reads a file through loadScript
 * and refuses it when programFit finds the program too large or a line too long. Only a successful
 * load replaces the text and records the file, its encoding and the saved text. Save writes
 * programText through saveScript in the recorded encoding. Every failure becomes a message naming
 * what failed, the file and the reason.
 */
#include "programming/script_editor_page.h"

#include "programming/function_list.h"
#include "programming/program_size.h"
#include "programming/programming_texts.h"
#include "programming/script_files.h"

namespace numiko {
namespace {

// Edit controls break lines with "\n"; files and keys use CR LF.
std::string controlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a CR directly before an LF is dropped; a lone CR stays, so "a\rb\r\n" becomes
        // "a\rb\n".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out.push_back(text[i]);
    }
    return out;
}

std::string fileText(std::string_view text) {
    std::string out;
    // Every '\n' gets a '\r' before it: "a\nb" becomes "a\r\nb".
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

namespace texts = programming_texts;

// What failed, on which file and why, one to a line.
std::string fileMessage(std::string_view what, const std::filesystem::path& path,
                        std::string_view reason) {
    const std::u8string name = path.u8string();
    std::string message(what);
    message.append("\n").append(texts::kFileLabel).append(name.begin(), name.end());
    // An empty reason leaves out the reason line, as for kSavedAsUtf8.
    if (!reason.empty()) message.append("\n").append(texts::kReasonLabel).append(reason);
    return message;
}

std::string loadMessage(const ScriptLoad& load, const std::filesystem::path& path) {
    switch (load.status) {
        case ScriptLoad::Status::HasNul:
            return fileMessage(texts::kNotText, path, texts::kHasNul);
        case ScriptLoad::Status::NotText:
            return fileMessage(texts::kNotText, path, texts::kNeitherEncoding);
        case ScriptLoad::Status::TooLarge:
            return fileMessage(texts::kTooLargeToOpen, path, texts::kProgramTooLarge);
        // Every other status is a read failure, explained from the system error number.
        default:
            return fileMessage(texts::kOpenFailed, path, fileErrorText(load.error));
    }
}

std::string saveMessage(const ScriptSave& save, const std::filesystem::path& path) {
    switch (save.status) {
        case ScriptSave::Status::Saved:
            // A save that kept its encoding yields an empty message.
            return save.becameUtf8 ? fileMessage(texts::kSavedAsUtf8, path, {}) : std::string();
        case ScriptSave::Status::ReadOnly:
            return fileMessage(texts::kReadOnlyFile, path, fileErrorText(save.error));
        case ScriptSave::Status::CannotOpen:
            return fileMessage(texts::kCannotSave, path, fileErrorText(save.error));
        case ScriptSave::Status::CannotWrite:
            return fileMessage(texts::kWriteFailed, path, fileErrorText(save.error));
    }
    return {};
}

}  // namespace

ScriptEditorPage::ScriptEditorPage() {
    buffer_.setText(controlText(programming_texts::kNewProgram));
    // savedText_ starts out equal to programText().
    savedText_ = programText();
}

void ScriptEditorPage::InsertKeyText(std::string_view text) {
    // A typed CR LF becomes one control break and replaces the selection.
    control_->replaceSelection(controlText(text));
}

void ScriptEditorPage::DeleteLastChar() {
    control_->deleteBackward();
}

void ScriptEditorPage::ClearField() {
    control_->setText("");
}

void ScriptEditorPage::chooseFunction(int row) {
    // Rows outside the function list are ignored.
    if (row < 0 || row >= static_cast<int>(kFunctionList.size())) return;
    InsertKeyText(kFunctionList[static_cast<std::size_t>(row)].inserted);
}

void ScriptEditorPage::attachControl(EditControl& control) {
    // The old control's text is copied before control_ is switched, so attaching a control keeps
    // the program.
    control.setText(control_->text());
    control_ = &control;
}

std::string ScriptEditorPage::programText() const {
    return fileText(control_->text());
}

bool ScriptEditorPage::Load(const std::filesystem::path& path) {
    ScriptLoad load = loadScript(path, kMaxProgramFileBytes);
    if (load.status == ScriptLoad::Status::Loaded) {
        const ProgramFit fit = programFit(load.text);
        // TooLarge goes on to the shared message below; a line that is too long gets its own
        // message, which starts with that line's number.
        if (fit.verdict == ProgramFit::Verdict::TooLarge) load.status = ScriptLoad::Status::TooLarge;
        if (fit.verdict == ProgramFit::Verdict::LineTooLong) {
            showMessage(fileMessage(texts::kTooLargeToOpen, path,
                                    std::to_string(fit.line) + std::string(texts::kLineTooLongAt)));
            return false;
        }
    }
    if (load.status != ScriptLoad::Status::Loaded) {
        showMessage(loadMessage(load, path));
        return false;
    }
    // The editor, the file and the encoding are replaced only after every check has passed, so a
    // refused file changes nothing.
    control_->setText(controlText(load.text));
    currentFile_ = path;
    encoding_ = load.encoding;
    // Taken after the round trip through the control rather than from load.text, so it has the
    // same form programText() will give after later edits.
    savedText_ = programText();
    recent_.add(path);
    return true;
}

bool ScriptEditorPage::Save(const std::filesystem::path& path) {
    if (!hasProgram()) {
        showMessage(texts::kNothingToSave);
        return false;
    }
    const std::string text = programText();
    const ScriptSave save = saveScript(path, text, encoding_);
    showMessage(saveMessage(save, path));
    // On failure, currentFile_, encoding_ and savedText_ keep their earlier values.
    if (save.status != ScriptSave::Status::Saved) return false;
    currentFile_ = path;
    // When saveScript had to fall back to UTF-8, later saves use UTF-8 too.
    if (save.becameUtf8) encoding_ = ScriptEncoding::Utf8;
    savedText_ = text;
    recent_.add(path);
    return true;
}

}  // namespace numiko
