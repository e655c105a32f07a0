// The screens of this program, one row each: the menu item that opens it, how its window is
// built, the how-to topic F1 opens in it and the picture taken of it for the documentation.
// The menu bar, the table of screens the main window runs and the screenshot program are all
// made from these rows, so adding a screen is adding a row.
//
// Every screen is a modal dialog built when its command is chosen and destroyed when it
// closes. What it keeps between openings and runs it keeps in the settings it is given:
// it restores its state as it opens and keeps it as it goes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "shell/how_to_topics.h"
#include "shell/menu_commands.h"
#include "shell/settings.h"

class QDialog;
class QString;
class QWidget;

namespace numiko {

// Builds a screen's window over its parent, with the settings it keeps its state in.
using ScreenFactory = std::unique_ptr<QDialog> (*)(QWidget* parent, Settings& kept);

// Saves a picture of a window under a file name; false when it could not be written.
using SavePicture = std::function<bool(QWidget& window, const QString& name)>;

// Brings a freshly shown screen into the state its picture shows. It may save pictures of
// the states it passes on the way (a second tab, a child window); false when one failed.
using ScreenshotStage = bool (*)(QDialog& screen, const SavePicture& save);

struct Screenshot {
    std::string_view name;            // the file written, e.g. "general-calculator.png"
    ScreenshotStage stage = nullptr;  // none: the screen as it opens
};

struct ScreenRow {
    MenuEntry menu;
    ScreenFactory make;
    // The topic F1 opens in the screen; none where the window has no topic of its own.
    std::optional<HowToSubject> howTo;
    Screenshot screenshot;
};

// The screens in menu order.
std::span<const ScreenRow> screenRows();

using ScreenOpener = std::function<void(QWidget* parent)>;
// What a menu command runs. A command of the menu without an entry stays disabled.
using ScreenTable = std::map<MenuCommand, ScreenOpener>;

// The openers of screenRows(), each running its screen with runModal in the settings given,
// which must outlive the table.
ScreenTable builtScreens(Settings& kept);

// Runs a window modally over its parent; the window lives only inside this call. Ctrl+W
// closes it, and F1 opens the how-to screen over it at the subject given. With settings, the
// window opens at the place and size kept for it, and once it has gone (keeping its own
// state) its place is kept and the settings are written.
void runModal(std::unique_ptr<QDialog> dialog, std::optional<HowToSubject> howTo = std::nullopt,
              Settings* kept = nullptr);

}  // namespace numiko
