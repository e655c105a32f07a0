// The main window: the menu, the toolbar and the home form. It computes nothing; each
// command opens its screen from the table it was given. The menu lists every screen of
// screenRows(); a screen missing from the table stays in it, disabled.
#pragma once

#include <QMainWindow>
#include <map>

#include "app/screens.h"

class QAction;
class QMenu;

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
    void addItem(QMenu& menu, const MenuEntry& item);
    void buildToolbar();
    QAction* makeAction(MenuCommand command, const QString& caption);
    void run(MenuCommand command);
    void enableEditing();

    ScreenTable screens_;
    std::map<MenuCommand, QAction*> actions_;
};

// Cut, copy or paste in the text field that has the focus, if it lies in the window.
void editFocusedField(const QWidget& window, MenuCommand command);

// What the focused widget of the window allows of cut, copy and paste: nothing while the
// focus is in another window, such as a modal screen over it.
enum class FieldEditing { None, ReadOnly, Writable };
FieldEditing focusedFieldEditing(const QWidget& window);

}  // namespace numiko
