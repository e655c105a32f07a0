// numiko_settings_writer FILE PREFIX COUNT: another running copy of the program, for the
// settings file's tests. Writes COUNT values PREFIX/0 .. PREFIX/COUNT-1 to FILE, writing the
// file after each, as a screen writes a typed price. Exits 1 when a write was reported.
#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "views/settings_file.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: numiko_settings_writer FILE PREFIX COUNT\n");
        return 2;
    }
    bool failed = false;
    numiko::SettingsFile file(QString::fromLocal8Bit(argv[1]),
                              [&failed](const std::string&) { failed = true; });
    const std::string prefix = argv[2];
    const int count = std::stoi(argv[3]);
    for (int i = 0; i < count; ++i) {
        file.write(prefix + "/" + std::to_string(i), "value " + std::to_string(i) + "\n끝");
        file.flush();
    }
    return failed ? 1 : 0;
}
