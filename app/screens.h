// Which menu command opens which screen.
//
// Every screen is a modal dialog built when its command is chosen and destroyed when it
// closes, so nothing of one opening survives into the next. A command without an entry
// here stays in the menu, disabled, until its screen exists.
#pragma once

#include <functional>
#include <map>

#include "shell/menu_commands.h"

class QDialog;
class QWidget;

namespace numiko {

using ScreenOpener = std::function<void(QWidget* parent)>;
using ScreenTable = std::map<MenuCommand, ScreenOpener>;

// Lets the keyboard close a screen: Ctrl+W, since Escape is "C" on the calculators.
void closeWithCtrlW(QDialog& dialog);

// Runs a screen modally over its parent; the dialog lives only inside this call.
template <typename Dialog, typename... Args>
void runModal(QWidget* parent, Args&&... args) {
    Dialog dialog(std::forward<Args>(args)..., parent);
    closeWithCtrlW(dialog);
    dialog.exec();
}

// The screens of this program.
ScreenTable builtScreens();

}  // namespace numiko
