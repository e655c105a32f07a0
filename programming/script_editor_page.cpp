#include "programming/script_editor_page.h"

#include "programming/function_list.h"
#include "programming/programming_texts.h"
#include "programming/script_files.h"

namespace numiko {
namespace {

// Edit controls break lines with "\n"; files and keys use CR LF.
std::string controlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out.push_back(text[i]);
    }
    return out;
}

std::string fileText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

}  // namespace

ScriptEditorPage::ScriptEditorPage() {
    buffer_.setText(controlText(programming_texts::kNewProgram));
}

void ScriptEditorPage::InsertKeyText(std::string_view text) {
    control_->replaceSelection(controlText(text));
}

void ScriptEditorPage::DeleteLastChar() {
    control_->deleteBackward();
}

void ScriptEditorPage::ClearField() {
    control_->setText("");
}

void ScriptEditorPage::chooseFunction(int row) {
    if (row < 0 || row >= static_cast<int>(kFunctionList.size())) return;
    InsertKeyText(kFunctionList[static_cast<std::size_t>(row)].inserted);
}

void ScriptEditorPage::attachControl(EditControl& control) {
    control.setText(control_->text());
    control_ = &control;
}

std::string ScriptEditorPage::programText() const {
    return fileText(control_->text());
}

void ScriptEditorPage::Load(const std::filesystem::path& path) {
    const std::optional<std::string> text = loadScript(path);
    if (!text) {
        showMessage(programming_texts::kOpenFailed);
        return;
    }
    control_->setText(controlText(*text));
}

void ScriptEditorPage::Save(const std::filesystem::path& path) {
    if (!hasProgram()) {
        showMessage(programming_texts::kNothingToSave);
        return;
    }
    if (!saveScript(path, programText())) showMessage(programming_texts::kCannotSave);
}

}  // namespace numiko
