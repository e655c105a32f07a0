// Numiko, the desktop program: the main window over the calculator screens.
//
//   numiko [--reset-settings]
//
// What the screens keep between runs lives in two files in the standard configuration and
// data folders (views/settings_file.h); --reset-settings removes both before the program
// starts, so that it starts as on its first run.
#include <QApplication>
#include <QCommandLineParser>
#include <csignal>
#include <cstdio>
#include <string>

#include "app/main_frame.h"
#include "app/numiko_app.h"
#include "app/screens.h"
#include "shell/shell_texts.h"
#include "views/message_box.h"
#include "views/qt_text.h"
#include "views/settings_file.h"
#include "views/window_size.h"

namespace {

constexpr std::string_view kMainWindow = "main";

// False, having said which file stayed, when a settings file could not be removed.
bool resetSettings() {
    const QStringList stayed = numiko::removeSettingsFiles(
        {numiko::SettingsFiles::preferencesPath(), numiko::SettingsFiles::dataPath()});
    for (const QString& path : stayed)
        std::fprintf(stderr, "%s: %s\n", numiko::shell_texts::kSettingsNotRemoved.data(),
                     qPrintable(path));
    return stayed.isEmpty();
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit makes a save fail with its message, never ends the program.
    std::signal(SIGXFSZ, SIG_IGN);
    numiko::CNumikoApp app(argc, argv);

    QCommandLineParser options;
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption reset(QStringLiteral("reset-settings"),
                                   numiko::qtText(numiko::shell_texts::kResetSettingsOption));
    options.addOption(reset);
    options.process(app);
    if (options.isSet(reset) && !resetSettings()) return 1;

    // A file that cannot be written is told once, in a box while the program runs; on the
    // way out there is no window left to show it in.
    bool running = true;
    numiko::SettingsFiles files([&running](const std::string& message) {
        if (running) {
            numiko::showMessageBox(QApplication::activeWindow(), message);
        } else {
            std::fprintf(stderr, "%s\n", message.c_str());
        }
    });
    numiko::Settings& kept = files.settings();

    numiko::CMainFrame frame(numiko::builtScreens(kept));
    numiko::restoreWindowPlace(frame, kept.preferences(), kMainWindow);
    frame.show();
    const int status = app.exec();
    running = false;
    numiko::keepWindowPlace(frame, kept.preferences(), kMainWindow);
    files.flush();
    return status;
}
