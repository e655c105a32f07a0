// numiko-icons DIR: writes the program's icon as PNG files in the sizes of the freedesktop
// icon theme (DIR/<n>x<n>/apps/org.numiko.Numiko.png), from the same drawing the program
// shows, for installation.
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

#include "views/app_icon.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: numiko-icons DIR\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!root.mkpath(folder)) return 1;
        const QPixmap pixmap = numiko::numikoIcon().pixmap(size, size);
        if (!pixmap.save(root.filePath(folder + QStringLiteral("/org.numiko.Numiko.png")), "PNG"))
            return 1;
    }
    return 0;
}
