// numiko-screenshots DIR: shows the main window and a few screens the way a user sees them
// and saves each as a PNG in DIR, for the documentation. Run it under a display (xvfb-run).
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "app/main_frame.h"
#include "app/numiko_app.h"
#include "app/screens.h"
#include "calculators/basic/general_dialog.h"
#include "calculators/financial/financial_dialog.h"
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

    // The deposit page after 5 %, 12 months and 1,000,000 won: "=" gives 1,050,000.
    FinancialDialog financial(&frame);
    const auto keyIn = [&financial](FinancialPageView& view, int field, const char* digits) {
        view.edit(field)->setFocus();
        QFocusEvent focusIn(QEvent::FocusIn);  // in case the window manager keeps the focus
        QApplication::sendEvent(view.edit(field), &focusIn);
        for (const char* c = digits; *c != '\0'; ++c)
            financial.key(static_cast<int>(*financialKeyForTypedText({c, 1})))->click();
    };
    financial.show();
    settle();
    keyIn(financial.depositView(), static_cast<int>(DepositControl::RateEdit), "5");
    keyIn(financial.depositView(), static_cast<int>(DepositControl::PeriodEdit), "12");
    keyIn(financial.depositView(), static_cast<int>(DepositControl::DepositEdit), "1000000");
    financial.key(static_cast<int>(FinancialControl::Calculate))->click();
    ok = save(financial, dir, QStringLiteral("financial-calculator.png")) && ok;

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
