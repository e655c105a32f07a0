/*
 * Builds the editor page's widgets around a ScriptEditorPage and routes their actions to it. The
 * program's text lives in the code editor: the constructor attaches a CodeEditorControl, so keypad
 * typing and keyboard typing edit the same document. Load, recent-file and save actions first
 * settle unsaved changes with confirmDiscard. They then call the page's Load or Save, rebuild the
 * recent-files menu and show whatever message the page left. Line hints are recomputed from the
 * page's text once typing has paused for 400 ms.
 */
#include "programming/script_editor_view.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "programming/code_editor_view.h"
#include "programming/function_list.h"
#include "programming/language_hints.h"
#include "programming/programming_keys.h"
#include "programming/programming_texts.h"
#include "views/control_names.h"
#include "views/message_box.h"
#include "views/qt_text.h"

namespace numiko {
namespace {

namespace texts = programming_texts;

// The page's edit control is the code editor: what the keys type can be undone there like
// anything typed on the keyboard.
class CodeEditorControl : public EditControl {
  public:
    // Holds only a reference, so the editor must outlive this control.
    explicit CodeEditorControl(CodeEditorView& editor) : editor_(editor) {}

    std::string text() const override { return utf8Text(editor_.toPlainText()); }
    void setText(std::string_view text) override {
        editor_.setPlainText(qtText(text));
        // A whole new text, such as a loaded program, is shown from its first line with the caret
        // at the start.
        editor_.moveCursor(QTextCursor::Start);
    }
    void replaceSelection(std::string_view text) override {
        const QString inserted = qtText(text);
        // An edit the editor refuses is dropped: nothing is inserted and the caret stays where it
        // was.
        if (!editor_.acceptsEdit(inserted)) return;
        QTextCursor cursor = editor_.textCursor();
        // insertText replaces any selected text, so a key overwrites the selection. Writing the
        // cursor back moves the visible caret past the insertion.
        cursor.insertText(inserted);
        editor_.setTextCursor(cursor);
        editor_.ensureCursorVisible();
    }
    void deleteBackward() override {
        if (!editor_.acceptsRemoval(true)) return;
        QTextCursor cursor = editor_.textCursor();
        // With a selection, Backspace removes all of it; otherwise it removes the one character
        // before the caret.
        if (cursor.hasSelection()) {
            cursor.removeSelectedText();
        } else {
            cursor.deletePreviousChar();
        }
        editor_.setTextCursor(cursor);
    }

  private:
    CodeEditorView& editor_;
};

// Both conversions go through UTF-16 rather than a narrow encoding, so non-ASCII file names from
// the dialogs reach std::filesystem intact.
std::filesystem::path pathOf(const QString& name) {
    return std::filesystem::path(name.toStdU16String());
}

QString nameOf(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

}  // namespace

ScriptEditorView::ScriptEditorView(ScriptEditorPage& page) : page_(page) {
    setObjectName(dialogName(kScriptEditorTemplate));
    editor_ = new CodeEditorView(this);
    editor_->setObjectName(controlName(EditorControl::Program));
    functions_ = new QComboBox(this);
    functions_->setObjectName(controlName(EditorControl::FunctionList));
    for (const FunctionTemplate& row : kFunctionList)
        functions_->addItem(qtText(row.display));
    functions_->setMaxVisibleItems(16);
    load_ = new QPushButton(qtText(texts::kLoad), this);
    load_->setObjectName(controlName(EditorControl::Load));
    save_ = new QPushButton(qtText(texts::kSave), this);
    save_->setObjectName(controlName(EditorControl::Save));
    recent_ = new QPushButton(qtText(texts::kRecentFiles), this);
    recent_->setObjectName(controlName(EditorControl::RecentFiles));
    recentMenu_ = new QMenu(recent_);
    recent_->setMenu(recentMenu_);

    auto* row = new QHBoxLayout;
    row->addWidget(functions_, 1);
    row->addWidget(load_);
    row->addWidget(save_);
    row->addWidget(recent_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(editor_, 1);

    // The adapter can only be built once editor_ exists. From here on the page reads and writes
    // the editor's text instead of its own in-memory buffer.
    control_ = std::make_unique<CodeEditorControl>(*editor_);
    page_.attachControl(*control_);

    // Rows were added in kFunctionList order, so the activated index is the row number the page
    // expects. Focus goes back to the editor so typing continues at the caret.
    connect(functions_, &QComboBox::activated, this, [this](int index) {
        page_.chooseFunction(index);
        editor_->setFocus();
    });
    connect(load_, &QPushButton::clicked, this, [this] { load(); });
    // The Save button always asks for a name, while Ctrl+S below saves to the current file once
    // there is one.
    connect(save_, &QPushButton::clicked, this, [this] { saveAs(); });
    auto* saveKey = new QShortcut(QKeySequence::Save, this);
    // The shortcut fires only while focus is inside this view, so Ctrl+S on another page does not
    // save the program.
    saveKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(saveKey, &QShortcut::activated, this, [this] { save(); });
    setFocusProxy(editor_);

    // The hints follow the text a moment after the user stops typing.
    hintTimer_ = new QTimer(this);
    // Every text change restarts the timer, so showHints runs once, 400 ms after the last edit,
    // instead of on each keystroke.
    hintTimer_->setSingleShot(true);
    hintTimer_->setInterval(400);
    connect(hintTimer_, &QTimer::timeout, this, [this] { showHints(); });
    connect(editor_, &QPlainTextEdit::textChanged, hintTimer_, qOverload<>(&QTimer::start));
    // Marks the starting text at once instead of waiting for a first edit.
    showHints();
}

void ScriptEditorView::showHints() {
    // emplace keeps the first hint given for a line, so when several hints share a line only that
    // first one is shown.
    std::map<int, QString> marks;
    for (const LanguageHint& hint : languageHints(page_.programText()))
        marks.emplace(hint.line, qtText(hint.text));
    editor_->setLineHints(std::move(marks));
}

ScriptEditorView::~ScriptEditorView() = default;

void ScriptEditorView::refresh() {
    refreshRecent();
    editor_->setFocus();
}

void ScriptEditorView::refreshRecent() {
    // The menu is rebuilt from scratch on each call, so entries never pile up across loads and
    // saves.
    recentMenu_->clear();
    for (const std::filesystem::path& file : page_.recentFiles().files()) {
        const QString name = nameOf(file);
        QAction* entry = recentMenu_->addAction(QDir::toNativeSeparators(name));
        // The name is captured by value, so each entry keeps loading its own file after the list
        // changes.
        connect(entry, &QAction::triggered, this, [this, name] { loadFile(name); });
    }
    // With no recent files the button is disabled rather than opening an empty menu.
    recent_->setEnabled(!page_.recentFiles().files().empty());
}

QString ScriptEditorView::startingPlace() const {
    return nameOf(page_.currentFile().empty() ? page_.recentFiles().folder() : page_.currentFile());
}

void ScriptEditorView::load() {
    if (!confirmDiscard()) return;
    const QString name = QFileDialog::getOpenFileName(this, qtText(texts::kOpenCaption),
                                                      startingPlace(), qtText(texts::kFileFilter));
    if (name.isEmpty()) return;  // cancelled: nothing to report
    // The result is not needed here: on failure the page leaves a message, which showMessage
    // displays.
    page_.Load(pathOf(name));
    refreshRecent();
    showMessage();
}

void ScriptEditorView::loadFile(const QString& name) {
    if (!confirmDiscard()) return;
    page_.Load(pathOf(name));
    refreshRecent();
    showMessage();
}

bool ScriptEditorView::save() {
    // With no current file, or with nothing to save, saveAs takes over. saveAs also reports an
    // empty program.
    if (page_.currentFile().empty() || !page_.hasProgram()) return saveAs();
    const bool saved = page_.Save(page_.currentFile());
    refreshRecent();
    showMessage();
    return saved;
}

bool ScriptEditorView::saveAs() {
    bool saved = false;
    if (page_.hasProgram()) {
        const QString name = QFileDialog::getSaveFileName(
            this, qtText(texts::kSaveCaption), startingPlace(), qtText(texts::kFileFilter));
        // An empty name means the dialog was cancelled: nothing is saved and no message is shown.
        if (name.isEmpty()) return false;
        saved = page_.Save(pathOf(name));
        refreshRecent();
    } else {
        // With no program the page is still asked to save, with an empty path, so that it leaves
        // its nothing-to-save message.
        page_.Save({});
    }
    showMessage();
    return saved;
}

bool ScriptEditorView::confirmDiscard() {
    if (!page_.hasUnsavedChanges()) return true;
    constexpr std::string_view kAnswers[] = {texts::kSaveAnswer, texts::kDontSaveAnswer,
                                             texts::kCancelAnswer};
    // Answer 0 lets the program go only if the save succeeds. Answer 1 discards it. Any other
    // result, including the cancel answer, keeps the program.
    switch (askQuestion(this, texts::kTitle, texts::kAskSaveChanges, kAnswers, 0)) {
        case 0:
            return save();
        case 1:
            return true;
        default:
            return false;
    }
}

void ScriptEditorView::showMessage() {
    const std::string message = page_.takeMessage();
    if (!message.empty()) showMessageBox(this, message);
}

}  // namespace numiko
