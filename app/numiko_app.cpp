#include "app/numiko_app.h"

#include "app/korean_font.h"
#include "app/qt_korean.h"
#include "views/app_icon.h"

namespace numiko {

CNumikoApp::CNumikoApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Numiko"));
    setOrganizationName(QStringLiteral("Numiko"));
    setApplicationVersion(QStringLiteral("1.0"));
    // Docks and task bars match the running window to the menu entry by this name.
    setDesktopFileName(QStringLiteral("org.numiko.Numiko"));
    setWindowIcon(numikoIcon());
    useKoreanFont();
    useQtKorean(*this);
}

}  // namespace numiko
