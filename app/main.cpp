// Numiko, the desktop program: the main window over the calculator screens.
#include "app/main_frame.h"
#include "app/numiko_app.h"
#include "app/screens.h"

int main(int argc, char** argv) {
    numiko::CNumikoApp app(argc, argv);
    numiko::CMainFrame frame(numiko::builtScreens());
    frame.show();
    return app.exec();
}
