#include "app/screenshot_stages.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTimer>
#include <chrono>
#include <string_view>
#include <thread>
#include <utility>

#include "calculators/basic/general_dialog.h"
#include "calculators/conversion/conversion_dialog.h"
#include "calculators/equation/equation_dialog.h"
#include "calculators/equation/equation_keys.h"
#include "calculators/financial/financial_dialog.h"
#include "calculators/scientific/scientific_dialog.h"
#include "calculators/scientific/statistics_data_dialog.h"
#include "programming/code_editor_view.h"
#include "programming/programming_dialog.h"
#include "programming/run_console_view.h"
#include "programming/script_editor_view.h"
#include "shell/script_evaluation.h"

namespace numiko {

namespace {

void waitBriefly() {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    QApplication::processEvents();
}

// Waits for a condition the event loop or a worker thread brings about, five seconds at most.
template <typename Condition>
void waitFor(Condition done) {
    for (int i = 0; i < 500 && !done(); ++i)
        waitBriefly();
}

}  // namespace

// ====== Calculators with a display ======

// 1 + 2 =
bool stageGeneral(QDialog& screen, const SavePicture&) {
    auto& general = static_cast<GeneralDialog&>(screen);
    // 10 / 3 = 3.3333: four fraction digits of many, so the display carries its ≈ mark.
    for (GeneralControl id : {GeneralControl::Key1, GeneralControl::Key0, GeneralControl::Divide,
                              GeneralControl::Key3, GeneralControl::Evaluate})
        general.button(id)->click();
    return true;
}

// The data window and its histogram over a series keyed in with "Data" (on a second window,
// so that the screen itself shows 2 Xⁿ 10 =).
bool stageScientific(QDialog& screen, const SavePicture& save) {
    using Sci = ScientificControl;
    ScientificDialog withData(evaluateWithInterpreter, screen.parentWidget());
    for (std::string_view value : {"12", "15", "17", "21", "22", "23", "24", "26", "27", "28",
                                   "29", "31", "33", "34", "36", "38", "42", "45", "51"}) {
        for (char digit : value)
            for (const KeyDef& key : kScientificKeypad)
                if (key.caption == std::string_view(&digit, 1))
                    withData.press(static_cast<Sci>(key.id));
        withData.press(Sci::Data);
    }
    withData.show();
    bool saved = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) return;
        auto* data = dynamic_cast<StatisticsDataDialog*>(dialog);
        waitFor([data] { return data == nullptr || data->histogramDone(); });
        saved = save(*dialog, QStringLiteral("scientific-data.png"));
        dialog->close();
    });
    withData.press(Sci::Shift);
    withData.press(Sci::ShiftLeft);  // "D.V": runs the data window
    withData.hide();

    auto& scientific = static_cast<ScientificDialog&>(screen);
    for (Sci id : {Sci::Key2, Sci::Power, Sci::Key1, Sci::Key0, Sci::Evaluate})
        scientific.press(id);
    return saved;
}

// ====== Keypad screens ======

// The loan page after 100,000,000 won at 4.5 % over 20 years, 원리금균등, and its 상세 window
// with the chart; then the deposit page after 5 %, 12 months and 1,000,000 won: "=" gives
// 1,050,000.
bool stageFinancial(QDialog& screen, const SavePicture& save) {
    auto& financial = static_cast<FinancialDialog&>(screen);
    const auto keyInto = [&financial](FinancialPageView& view, int field, std::string_view digits) {
        QLineEdit* edit = view.edit(field);
        edit->setFocus();
        QFocusEvent focusIn(QEvent::FocusIn);  // in case the window manager keeps the focus
        QApplication::sendEvent(edit, &focusIn);
        for (char digit : digits)
            for (const KeyDef& key : kFinancialKeys)
                if (key.caption == std::string_view(&digit, 1)) financial.key(key.id)->click();
    };
    financial.tabs()->setCurrentIndex(3);
    LoanPageView& loan = financial.loanView();
    for (auto [field, digits] : {std::pair{LoanControl::PrincipalEdit, "100000000"},
                                 {LoanControl::RateEdit, "4.5"},
                                 {LoanControl::TermEdit, "240"}})
        keyInto(loan, static_cast<int>(field), digits);
    financial.key(static_cast<int>(FinancialControl::Calculate))->click();
    bool saved = save(financial, QStringLiteral("financial-loan.png"));
    QTimer::singleShot(0, [&] {
        QWidget* schedule = QApplication::activeModalWidget();
        if (schedule == nullptr) return;
        saved = save(*schedule, QStringLiteral("financial-loan-schedule.png")) && saved;
        schedule->close();
    });
    loan.scheduleButton()->click();

    financial.tabs()->setCurrentIndex(0);
    const auto keyIn = [&](DepositControl field, std::string_view digits) {
        keyInto(financial.depositView(), static_cast<int>(field), digits);
    };
    keyIn(DepositControl::RateEdit, "5");
    keyIn(DepositControl::PeriodEdit, "12");
    keyIn(DepositControl::DepositEdit, "1000000");
    financial.key(static_cast<int>(FinancialControl::Calculate))->click();
    return saved;
}

// 1,234.5 km in m on the unit page, then 10 USD in KRW on the currency page.
bool stageConversion(QDialog& screen, const SavePicture& save) {
    auto& conversion = static_cast<ConversionDialog&>(screen);
    for (ConversionControl id :
         {ConversionControl::Key1, ConversionControl::Key2, ConversionControl::Key3,
          ConversionControl::Key4, ConversionControl::Point, ConversionControl::Key5})
        conversion.key(id)->click();
    UnitPageView& units = conversion.unitView();
    units.list(UnitControl::FromUnit)->setCurrentIndex(3);  // 킬로미터(km) to 미터(m)
    units.list(UnitControl::ToUnit)->setCurrentIndex(2);
    const bool saved = save(conversion, QStringLiteral("unit-conversion.png"));

    CurrencyPageView& currency = conversion.currencyView();
    conversion.tabs()->setCurrentIndex(1);
    currency.list(CurrencyControl::First)->setCurrentIndex(1);  // 미국USD to 한국KRW
    currency.page().focusField(CurrencyControl::Amount);
    for (ConversionControl id :
         {ConversionControl::Key1, ConversionControl::Key0, ConversionControl::Calculate})
        conversion.key(id)->click();
    return saved;
}

// x⁴ - x³ - 4x² - x + 1 = 0: its chart, then the roots (3 ± √5)/2 and -1 (double), exact.
bool stageEquation(QDialog& screen, const SavePicture& save) {
    auto& equation = static_cast<EquationDialog&>(screen);
    equation.page().degree()->setCurrentIndex(3);
    for (auto [field, text] : {std::pair{Coefficient::A, "1"},
                               {Coefficient::B, "-1"},
                               {Coefficient::C, "-4"},
                               {Coefficient::D, "-1"},
                               {Coefficient::E, "1"}})
        equation.page().field(field)->insert(QString::fromLatin1(text));  // as if typed
    equation.key(static_cast<int>(EquationControl::Solve))->click();
    equation.page().chartButton()->setChecked(true);
    const bool saved = save(equation, QStringLiteral("equation-chart.png"));
    equation.page().chartButton()->setChecked(false);
    return saved;
}

// The editor with a sample program, then the console after a run that printed a question,
// read the typed answer and printed the result.
bool stageProgramming(QDialog& screen, const SavePicture& save) {
    auto& programming = static_cast<ProgrammingDialog&>(screen);
    programming.editorView().editor()->setPlainText(QStringLiteral(
        "// 1부터 n까지의 합\n"
        "int sum(int n)\n{\n    int s = 0;\n    int i;\n"
        "    for (i = 1; i <= n; i++) {\n        s = s + i;\n    }\n    return s;\n}\n\n"
        "main()\n{\n    int n;\n    puts(\"n = \");\n    scanf(\"%d\", n);\n"
        "    printf(\"1..%d 의 합: %d\\n\", n, sum(n));\n}\n"));
    const bool saved = save(programming, QStringLiteral("programming-editor.png"));

    programming.tabs()->setCurrentIndex(1);
    programming.consoleView().run();
    RunConsolePage& console = programming.console();
    waitFor([&console] { return !console.consoleText().empty(); });
    console.InsertKeyText("100");
    console.InsertKeyText("\r\n");
    waitFor([&console] { return !console.running(); });
    programming.consoleView().refresh();
    return saved;
}

}  // namespace numiko
