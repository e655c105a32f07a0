// numiko-screenshots DIR: shows the main window and a few screens the way a user sees them
// and saves each as a PNG in DIR, for the documentation. Run it under a display (xvfb-run).
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "app/about_dialog.h"
#include "app/app_icon.h"
#include "app/how_to_dialog.h"
#include "app/korean_font.h"
#include "app/main_window.h"
#include "app/screens.h"
#include "calculators/basic/general_dialog.h"
#include "calculators/basic/script_evaluator.h"

namespace numiko {
namespace {

void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

bool save(QWidget& widget, const QDir& dir, const QString& name) {
    widget.show();
    settle();
    const QString path = dir.filePath(name);
    const bool saved = widget.grab().save(path, "PNG");
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    widget.hide();
    return saved;
}

int takeScreenshots(const QDir& dir) {
    bool ok = true;
    MainWindow window(builtScreens());
    ok = save(window, dir, QStringLiteral("home.png")) && ok;
    window.show();

    GeneralDialog general(evaluateWithInterpreter, &window);
    for (GeneralControl id : {GeneralControl::Key1, GeneralControl::Plus, GeneralControl::Key2,
                              GeneralControl::Evaluate})
        general.button(id)->click();
    ok = save(general, dir, QStringLiteral("general-calculator.png")) && ok;

    HowToDialog howTo(&window);
    ok = save(howTo, dir, QStringLiteral("how-to.png")) && ok;

    AboutDialog about(&window);
    ok = save(about, dir, QStringLiteral("about.png")) && ok;
    return ok ? 0 : 1;
}

}  // namespace
}  // namespace numiko

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: numiko-screenshots DIR\n");
        return 2;
    }
    QApplication::setWindowIcon(numiko::numikoIcon());
    numiko::useKoreanFont();
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) return 1;
    return numiko::takeScreenshots(dir);
}
