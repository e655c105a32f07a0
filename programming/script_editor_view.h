// The editor page's widgets: the code editor, the function list, Load and Save.
#pragma once

#include <memory>

#include "programming/script_editor_page.h"
#include "views/keypad_container_dialog.h"

class QComboBox;
class QMenu;
class QPushButton;
class QTimer;

namespace numiko {

class CodeEditorView;

class ScriptEditorView : public KeypadPageView {
  public:
    explicit ScriptEditorView(ScriptEditorPage& page);
    ~ScriptEditorView() override;

    void refresh() override;
    // Asks about unsaved changes first, then for the file to load.
    void load();
    // Asks about unsaved changes first, then loads the file (a recent one).
    void loadFile(const QString& name);
    // To the current file once there is one (Ctrl+S); before that it asks for a name like
    // saveAs. True when the program was saved.
    bool save();
    // Asks for the file's name, starting from the current file (the Save button).
    bool saveAs();
    // Before the program is replaced or the window closes: with unsaved changes asks
    // 저장 / 저장 안 함 / 취소. True when the program may go (saved, or not wanted).
    bool confirmDiscard();

    ScriptEditorPage& page() const { return page_; }
    CodeEditorView* editor() const { return editor_; }
    QComboBox* functionList() const { return functions_; }
    QPushButton* loadButton() const { return load_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* recentButton() const { return recent_; }

    // Marks the lines the language reads unlike C (see languageHints).
    void showHints();

  private:
    void showMessage();
    // Where a file dialog opens: the current file, else the folder of the last one.
    QString startingPlace() const;
    void refreshRecent();

    ScriptEditorPage& page_;
    CodeEditorView* editor_ = nullptr;
    QComboBox* functions_ = nullptr;
    QPushButton* load_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* recent_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    std::unique_ptr<EditControl> control_;
    QTimer* hintTimer_ = nullptr;
};

}  // namespace numiko
