// numiko-screenshots DIR: shows the main window and a few screens the way a user sees them
// and saves each as a PNG in DIR, for the documentation. Run it under a display (xvfb-run).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

#include "app/main_frame.h"
#include "app/numiko_app.h"
#include "app/screens.h"
#include "calculators/basic/general_dialog.h"
#include "calculators/conversion/conversion_dialog.h"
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

    ConversionDialog conversion(&frame);
    for (ConversionControl id :
         {ConversionControl::Key1, ConversionControl::Key2, ConversionControl::Key3,
          ConversionControl::Key4, ConversionControl::Point, ConversionControl::Key5})
        conversion.key(id)->click();
    UnitPageView& units = conversion.unitView();
    units.list(UnitControl::FromUnit)->setCurrentIndex(3);  // 킬로미터(km) to 미터(m)
    units.list(UnitControl::ToUnit)->setCurrentIndex(2);
    ok = save(conversion, dir, QStringLiteral("unit-conversion.png")) && ok;
    CurrencyPageView& currency = conversion.currencyView();
    conversion.tabs()->setCurrentIndex(1);
    currency.list(CurrencyControl::First)->setCurrentIndex(1);  // 미국USD to 한국KRW
    currency.page().focusField(CurrencyControl::Amount);
    for (ConversionControl id :
         {ConversionControl::Key1, ConversionControl::Key0, ConversionControl::Calculate})
        conversion.key(id)->click();
    ok = save(conversion, dir, QStringLiteral("currency-conversion.png")) && ok;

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
