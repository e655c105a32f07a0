// numiko-screenshots DIR: shows the main window and a few screens the way a user sees them
// and saves each as a PNG in DIR, for the documentation. Run it under a display (xvfb-run).
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "app/main_frame.h"
#include "app/numiko_app.h"
#include "app/screens.h"
#include "calculators/basic/general_dialog.h"
#include "calculators/scientific/scientific_dialog.h"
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

    ScientificDialog scientific(evaluateWithInterpreter, &frame);
    using Sci = ScientificControl;
    for (Sci id : {Sci::Key2, Sci::Power, Sci::Key1, Sci::Key0, Sci::Evaluate})
        scientific.press(id);
    ok = save(scientific, dir, QStringLiteral("scientific-calculator.png")) && ok;

    // The data dialog over a few values keyed in with "Data".
    ScientificDialog withData(evaluateWithInterpreter, &frame);
    for (Sci id :
         {Sci::Key2, Sci::Data, Sci::Key4, Sci::Point, Sci::Key5, Sci::Data, Sci::Key7, Sci::Data})
        withData.press(id);
    withData.show();
    bool saved = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) return;
        saved = save(*dialog, dir, QStringLiteral("scientific-data.png"));
        dialog->close();
    });
    withData.press(Sci::Shift);
    withData.press(Sci::ShiftLeft);  // "D.V": runs the data dialog
    withData.hide();
    ok = saved && ok;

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
