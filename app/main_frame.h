// The main window: the menu, the toolbar and the home form. It computes nothing; each
// command opens its screen from the table it was given.
#pragma once

#include <QMainWindow>
#include <map>

#include "app/screens.h"

class QAction;

namespace numiko {

class CMainFrame : public QMainWindow {
  public:
    explicit CMainFrame(ScreenTable screens, QWidget* parent = nullptr);
    // Stops following the focus first: closing the window moves the focus while its
    // children go, after this object's own members are gone.
    ~CMainFrame() override;

    QAction* action(MenuCommand command) const;

  private:
    void buildMenu();
    void buildToolbar();
    QAction* makeAction(MenuCommand command, const QString& caption);
    void run(MenuCommand command);
    void enableEditing();

    ScreenTable screens_;
    std::map<MenuCommand, QAction*> actions_;
};

// Cut, copy or paste in whichever text field has the focus.
void editFocusedField(MenuCommand command);

// What the focused widget allows of cut, copy and paste.
enum class FieldEditing { None, ReadOnly, Writable };
FieldEditing focusedFieldEditing();

}  // namespace numiko
