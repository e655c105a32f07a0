#include "app/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolBar>

#include "app/numiko_view.h"
#include "shell/shell_texts.h"
#include "views/app_icon.h"
#include "views/control_names.h"
#include "views/qt_text.h"

namespace numiko {

CMainFrame::CMainFrame(ScreenTable screens, QWidget* parent)
    : QMainWindow(parent), screens_(std::move(screens)) {
    setWindowTitle(qtText(shell_texts::kWindowTitle));
    setWindowIcon(numikoIcon());
    buildMenu();
    buildToolbar();
    setCentralWidget(new CNumikoView(this));
    resize(480, 560);
}

QAction* CMainFrame::action(MenuCommand command) const {
    const auto found = actions_.find(command);
    return found == actions_.end() ? nullptr : found->second;
}

QAction* CMainFrame::makeAction(MenuCommand command, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(commandName(command));
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
    actions_[command] = action;
    return action;
}

void CMainFrame::buildMenu() {
    std::map<std::string_view, QMenu*> popups;
    for (const MenuEntry& entry : kMainMenu) {
        QMenu*& popup = popups[entry.popup];
        if (popup == nullptr) popup = menuBar()->addMenu(qtText(entry.popup));
        if (entry.separator) {
            popup->addSeparator();
            continue;
        }
        QAction* action = makeAction(entry.command, qtText(entry.caption));
        action->setEnabled(entry.command == MenuCommand::Exit || screens_.contains(entry.command));
        popup->addAction(action);
    }
    action(MenuCommand::Exit)->setShortcut(QKeySequence::Quit);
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
    QAction* about = action(MenuCommand::About);
    about->setIcon(numikoIcon());
    about->setToolTip(qtText(shell_texts::kTipAbout));
    bar->addAction(about);
}

void CMainFrame::run(MenuCommand command) {
    switch (command) {
        case MenuCommand::Exit:
            QCoreApplication::exit(0);
            return;
        case MenuCommand::Cut:
        case MenuCommand::Copy:
        case MenuCommand::Paste:
            editFocusedField(command);
            return;
        default:
            break;
    }
    const auto screen = screens_.find(command);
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

}  // namespace

void editFocusedField(MenuCommand command) {
    QWidget* focused = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focused)) edit(line, command);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) edit(plain, command);
    if (auto* rich = qobject_cast<QTextEdit*>(focused)) edit(rich, command);
}

}  // namespace numiko
