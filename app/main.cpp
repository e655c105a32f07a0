// Numiko, the desktop program: the main window over the calculator screens.
#include <cstdio>

#include "app/main_frame.h"
#include "app/numiko_app.h"
#include "app/screens.h"

int main(int argc, char** argv) {
    // The calculators evaluate through the script interpreter, whose getchar reads the
    // process's standard input when no console is attached. A window program has nothing to
    // read there; reading /dev/null instead answers at once, so "=" can never wait on a
    // terminal that nobody is typing into.
    [[maybe_unused]] std::FILE* input = std::freopen("/dev/null", "r", stdin);
    numiko::CNumikoApp app(argc, argv);
    numiko::CMainFrame frame(numiko::builtScreens());
    frame.show();
    return app.exec();
}
