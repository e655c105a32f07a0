// Numiko, the desktop program: the main window over the calculator screens.
#include <QApplication>

#include "app/app_icon.h"
#include "app/korean_font.h"
#include "app/main_window.h"
#include "app/screens.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numiko"));
    QApplication::setOrganizationName(QStringLiteral("Numiko"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setWindowIcon(numiko::numikoIcon());
    numiko::useKoreanFont();

    numiko::MainWindow window(numiko::builtScreens());
    window.show();
    return app.exec();
}
