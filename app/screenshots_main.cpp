// numiko-screenshots DIR: shows the main window and a few screens the way a user sees them
// and saves each as a PNG in DIR, for the documentation. Run it under a display (xvfb-run).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "app/main_frame.h"
#include "app/numiko_app.h"
#include "app/screens.h"
#include "calculators/basic/general_dialog.h"
#include "calculators/equation/equation_dialog.h"
#include "calculators/equation/equation_keys.h"
#include "shell/script_evaluation.h"
#include "views/about_dialog.h"
#include "views/how_to_dialog.h"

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
    CMainFrame frame(builtScreens());
    ok = save(frame, dir, QStringLiteral("home.png")) && ok;
    frame.show();

    GeneralDialog general(evaluateWithInterpreter, &frame);
    for (GeneralControl id : {GeneralControl::Key1, GeneralControl::Plus, GeneralControl::Key2,
                              GeneralControl::Evaluate})
        general.button(id)->click();
    ok = save(general, dir, QStringLiteral("general-calculator.png")) && ok;

    EquationDialog equation(&frame);
    equation.page().degree()->setCurrentIndex(1);
    for (auto [field, text] :
         {std::pair{Coefficient::A, "1"}, {Coefficient::B, "2"}, {Coefficient::C, "5"}})
        equation.page().field(field)->insert(QString::fromLatin1(text));  // as if typed
    equation.key(static_cast<int>(EquationControl::Solve))->click();
    ok = save(equation, dir, QStringLiteral("equation-solver.png")) && ok;

    HowToDialog howTo(&frame);
    ok = save(howTo, dir, QStringLiteral("how-to.png")) && ok;

    AboutDialog about(&frame);
    ok = save(about, dir, QStringLiteral("about.png")) && ok;
    return ok ? 0 : 1;
}

}  // namespace
}  // namespace numiko

int main(int argc, char** argv) {
    numiko::CNumikoApp app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: numiko-screenshots DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) return 1;
    return numiko::takeScreenshots(dir);
}
