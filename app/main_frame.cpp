/*
 * Implements the main window: a menu built from screenRows() and the closing items, a toolbar with
 * cut, copy, paste and About, and the home view in the middle. Every action is made by makeAction,
 * which files it under its command and routes its trigger to run(); run handles Exit and the edit
 * commands itself and otherwise calls the screen's opener from the table. The edit actions follow
 * the application's focus, as enableEditing re-reads the focused field on each focus change, which
 * is why the destructor drops that connection. The free functions act on the focused text field
 * only when it lies in this window.
 */
#include "app/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QToolBar>

#include "app/numiko_view.h"
#include "shell/shell_texts.h"
#include "views/app_icon.h"
#include "views/control_names.h"
#include "views/qt_text.h"
#include "views/window_size.h"

namespace numiko {

CMainFrame::CMainFrame(ScreenTable screens, QWidget* parent)
    : QMainWindow(parent), screens_(std::move(screens)) {
    setWindowTitle(qtText(shell_texts::kWindowTitle));
    setWindowIcon(numikoIcon());
    buildMenu();
    buildToolbar();
    setCentralWidget(new CNumikoView(this));
    sizeToFitScreen(*this, 480, 560);
}

CMainFrame::~CMainFrame() {
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

QAction* CMainFrame::action(MenuCommand command) const {
    const auto found = actions_.find(command);
    // Null for a command that never got an action; the calls below on About, Exit and the edit
    // commands rely on buildMenu and buildToolbar having made them first.
    return found == actions_.end() ? nullptr : found->second;
}

QAction* CMainFrame::makeAction(MenuCommand command, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(commandName(command));
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
    // Keyed by command, so a command made twice keeps only its last action here.
    actions_[command] = action;
    return action;
}

namespace {

// "계산기" with mnemonic C reads "계산기(&C)": the letter after the Korean caption, as
// Korean programs show it, since a Hangul syllable cannot be typed as a mnemonic.
QString withMnemonic(std::string_view caption, char mnemonic) {
    return qtText(caption) + QStringLiteral("(&%1)").arg(QLatin1Char(mnemonic));
}

}  // namespace

void CMainFrame::buildMenu() {
    for (const PopupEntry& popup : kMenuPopups) {
        QMenu* menu = menuBar()->addMenu(withMnemonic(popup.caption, popup.mnemonic));
        // Within each popup, screens come first in table order, then the closing items.
        for (const ScreenRow& screen : screenRows())
            if (screen.menu.popup == popup.popup) addItem(*menu, screen.menu);
        for (const MenuEntry& item : kMenuClosingItems)
            if (item.popup == popup.popup) addItem(*menu, item);
    }
    action(MenuCommand::Exit)->setShortcut(QKeySequence::Quit);
    // F10 opens the menu bar, as on the other desktop programs.
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenu, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });
    // F1 opens the how-to screen at its first topic; a screen opens it at its own.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { run(MenuCommand::HowTo); });
}

void CMainFrame::addItem(QMenu& menu, const MenuEntry& item) {
    if (item.separator) {
        menu.addSeparator();
        return;
    }
    QAction* entry = makeAction(item.command, withMnemonic(item.caption, item.mnemonic));
    // Exit is always enabled; any other item only when the table has an opener for its command.
    entry->setEnabled(item.command == MenuCommand::Exit || screens_.contains(item.command));
    menu.addAction(entry);
}

void CMainFrame::buildToolbar() {
    struct Tool {
        MenuCommand command;
        const char* themeIcon;
        std::string_view tip;
    };
    const Tool tools[] = {
        {MenuCommand::Cut, "edit-cut", shell_texts::kTipCut},
        {MenuCommand::Copy, "edit-copy", shell_texts::kTipCopy},
        {MenuCommand::Paste, "edit-paste", shell_texts::kTipPaste},
    };
    QToolBar* bar = addToolBar(QStringLiteral("Numiko"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const Tool& tool : tools) {
        QAction* edit = makeAction(tool.command, qtText(tool.tip));
        edit->setIcon(QIcon::fromTheme(QString::fromLatin1(tool.themeIcon)));
        edit->setToolTip(qtText(tool.tip));
        bar->addAction(edit);
    }
    // Cut, copy and paste act on the focused text field: without one they have nothing to do.
    connect(qApp, &QApplication::focusChanged, this, [this] { enableEditing(); });
    // Run once now so the buttons start out matching the current focus.
    enableEditing();

    QAction* about = action(MenuCommand::About);
    about->setIcon(numikoIcon());
    about->setToolTip(qtText(shell_texts::kTipAbout));
    about->setIconText(qtText(shell_texts::kTipAbout));  // the caption without its mnemonic
    bar->addAction(about);
}

void CMainFrame::enableEditing() {
    const FieldEditing editing = focusedFieldEditing(*this);
    action(MenuCommand::Copy)->setEnabled(editing != FieldEditing::None);
    // A read-only field allows copy only; cut and paste need a writable one, and no focused field
    // disables all three.
    action(MenuCommand::Cut)->setEnabled(editing == FieldEditing::Writable);
    action(MenuCommand::Paste)->setEnabled(editing == FieldEditing::Writable);
}

void CMainFrame::run(MenuCommand command) {
    switch (command) {
        case MenuCommand::Exit:
            // Ends the event loop with status 0; main then keeps the window place and writes the
            // settings.
            QCoreApplication::exit(0);
            return;
        case MenuCommand::Cut:
        case MenuCommand::Copy:
        case MenuCommand::Paste:
            editFocusedField(*this, command);
            return;
        default:
            break;
    }
    const auto screen = screens_.find(command);
    // Commands without an opener do nothing here; their items were disabled in addItem.
    if (screen != screens_.end()) screen->second(this);
}

namespace {

template <typename Field>
void edit(Field* field, MenuCommand command) {
    if (command == MenuCommand::Copy) field->copy();
    if (field->isReadOnly()) return;
    if (command == MenuCommand::Cut) field->cut();
    if (command == MenuCommand::Paste) field->paste();
}

template <typename Field>
FieldEditing editingOf(const Field* field) {
    return field->isReadOnly() ? FieldEditing::ReadOnly : FieldEditing::Writable;
}

// The application's focus widget, when it lies in the window; a modal screen over the window
// holds the focus, and its fields are not this window's to edit.
QWidget* focusedWidgetIn(const QWidget& window) {
    QWidget* focused = QApplication::focusWidget();
    // With a modal screen open the focus is in that screen's window, so this yields null and every
    // edit action is disabled or does nothing.
    return focused != nullptr && focused->window() == &window ? focused : nullptr;
}

}  // namespace

FieldEditing focusedFieldEditing(const QWidget& window) {
    QWidget* focused = focusedWidgetIn(window);
    if (auto* line = qobject_cast<QLineEdit*>(focused)) return editingOf(line);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) return editingOf(plain);
    if (auto* rich = qobject_cast<QTextEdit*>(focused)) return editingOf(rich);
    return FieldEditing::None;
}

void editFocusedField(const QWidget& window, MenuCommand command) {
    QWidget* focused = focusedWidgetIn(window);
    // None of the three field classes derives from another, so at most one cast succeeds and the
    // command runs once.
    if (auto* line = qobject_cast<QLineEdit*>(focused)) edit(line, command);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) edit(plain, command);
    if (auto* rich = qobject_cast<QTextEdit*>(focused)) edit(rich, command);
}

}  // namespace numiko
