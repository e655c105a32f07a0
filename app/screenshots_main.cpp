// numiko-screenshots DIR: shows the main window and every screen the way a user sees them
// and saves each as a PNG in DIR, for the documentation. Run it under a display (xvfb-run).
// The screens and their pictures are the rows of app/screens.h. The screens keep their state in
// memory here, so that the pictures never show what a user's own runs kept.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <cstdio>

#include "app/main_frame.h"
#include "app/numiko_app.h"
#include "app/screens.h"

namespace numiko {
namespace {

void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Shows the window and writes its picture as DIR/name.
SavePicture savingInto(const QDir& dir) {
    return [dir](QWidget& window, const QString& name) {
        window.show();
        settle();
        const QString path = dir.filePath(name);
        const bool saved = window.grab().save(path, "PNG");
        std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
        return saved;
    };
}

bool saveScreen(const ScreenRow& row, QWidget& frame, const SavePicture& save) {
    InMemorySettings kept;
    const std::unique_ptr<QDialog> screen = row.make(&frame, kept.settings);
    screen->show();
    settle();
    const Screenshot& shot = row.screenshot;
    bool ok = shot.stage == nullptr || shot.stage(*screen, save);
    ok = save(*screen, QString::fromUtf8(shot.name.data(), qsizetype(shot.name.size()))) && ok;
    screen->hide();
    return ok;
}

int takeScreenshots(const QDir& dir) {
    const SavePicture save = savingInto(dir);
    InMemorySettings kept;
    CMainFrame frame(builtScreens(kept.settings));
    bool ok = save(frame, QStringLiteral("home.png"));
    for (const ScreenRow& row : screenRows())
        ok = saveScreen(row, frame, save) && ok;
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
