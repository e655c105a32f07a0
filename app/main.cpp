// Numiko, the desktop program: the main window over the calculator screens.
#include <csignal>

#include "app/main_frame.h"
#include "app/numiko_app.h"
#include "app/screens.h"

int main(int argc, char** argv) {
    // A file-size limit makes a save fail with its message, never ends the program.
    std::signal(SIGXFSZ, SIG_IGN);
    numiko::CNumikoApp app(argc, argv);
    numiko::CMainFrame frame(numiko::builtScreens());
    frame.show();
    return app.exec();
}
