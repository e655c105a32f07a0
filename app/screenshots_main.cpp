// numiko-screenshots DIR: shows the main window and a few screens the way a user sees them
// and saves each as a PNG in DIR, for the documentation. Run it under a display (xvfb-run).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <utility>
#include <thread>

#include "app/main_frame.h"
#include "app/numiko_app.h"
#include "app/screens.h"
#include "calculators/basic/general_dialog.h"
#include "calculators/scientific/scientific_dialog.h"
#include "calculators/equation/equation_dialog.h"
#include "calculators/equation/equation_keys.h"
#include "programming/code_editor_view.h"
#include "programming/programming_dialog.h"
#include "programming/run_console_view.h"
#include "programming/script_editor_view.h"
#include "calculators/conversion/conversion_dialog.h"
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

void waitBriefly() {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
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

// The editor with a sample program, then the console after a run that printed a question,
// read the typed answer and printed the result.
bool saveProgramming(QWidget& frame, const QDir& dir) {
    ProgrammingDialog programming(&frame);
    programming.editorView().editor()->setPlainText(QStringLiteral(
        "// 1부터 n까지의 합\n"
        "int sum(int n)\n{\n    int s = 0;\n    int i;\n"
        "    for (i = 1; i <= n; i++) {\n        s = s + i;\n    }\n    return s;\n}\n\n"
        "main()\n{\n    int n;\n    puts(\"n = \");\n    scanf(\"%d\", n);\n"
        "    printf(\"1..%d 의 합: %d\\n\", n, sum(n));\n}\n"));
    bool ok = save(programming, dir, QStringLiteral("programming-editor.png"));
    programming.tabs()->setCurrentIndex(1);
    programming.show();
    programming.consoleView().run();
    RunConsolePage& console = programming.console();
    for (int i = 0; i < 500 && console.consoleText().empty(); ++i)
        waitBriefly();
    console.InsertKeyText("100");
    console.InsertKeyText("\r\n");
    for (int i = 0; i < 500 && console.running(); ++i)
        waitBriefly();
    programming.consoleView().refresh();
    ok = save(programming, dir, QStringLiteral("programming-console.png")) && ok;
    return ok;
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
    EquationDialog equation(&frame);
    equation.page().degree()->setCurrentIndex(1);
    for (auto [field, text] :
         {std::pair{Coefficient::A, "1"}, {Coefficient::B, "2"}, {Coefficient::C, "5"}})
        equation.page().field(field)->insert(QString::fromLatin1(text));  // as if typed
    equation.key(static_cast<int>(EquationControl::Solve))->click();
    ok = save(equation, dir, QStringLiteral("equation-solver.png")) && ok;
    ok = saveProgramming(frame, dir) && ok;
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
