/*
 * Holds the table of screens and turns it into the main window's openers. Each row's make function
 * is a makeScreen instance, which picks at compile time the constructor its dialog offers.
 * builtScreens wraps every row in an opener that builds the dialog and hands it to runModal, which
 * adds Ctrl+W and F1, restores and keeps the window's place, and writes the settings only after
 * the dialog is destroyed.
 */
#include "app/screens.h"

#include <QDialog>
#include <QShortcut>
#include <type_traits>

#include "app/screenshot_stages.h"
#include "calculators/basic/general_dialog.h"
#include "calculators/conversion/conversion_dialog.h"
#include "calculators/equation/equation_dialog.h"
#include "calculators/financial/financial_dialog.h"
#include "calculators/scientific/scientific_dialog.h"
#include "programming/programming_dialog.h"
#include "shell/script_evaluation.h"
#include "views/about_dialog.h"
#include "views/how_to_dialog.h"
#include "views/window_keys.h"
#include "views/window_size.h"

namespace numiko {

namespace {

// A screen that computes through an Evaluator is handed the interpreter's, and one that keeps
// state between runs the settings.
template <typename Dialog>
std::unique_ptr<QDialog> makeScreen(QWidget* parent, Settings& kept) {
    // Branches are tried in order, so a dialog accepting both an Evaluator and settings gets both;
    // a dialog whose constructors take only the parent falls through to the last, and one matching
    // no branch does not compile.
    if constexpr (std::is_constructible_v<Dialog, Evaluator, QWidget*, Settings*>)
        return std::make_unique<Dialog>(Evaluator(evaluateWithInterpreter), parent, &kept);
    else if constexpr (std::is_constructible_v<Dialog, QWidget*, Settings*>)
        return std::make_unique<Dialog>(parent, &kept);
    else if constexpr (std::is_constructible_v<Dialog, Evaluator, QWidget*>)
        return std::make_unique<Dialog>(Evaluator(evaluateWithInterpreter), parent);
    else
        return std::make_unique<Dialog>(parent);
}

// The screens; within a popup, in menu order.
constexpr auto kScreens = std::to_array<ScreenRow>({
    {.menu = {MenuPopup::Calculator, "일반 계산기", 'G', MenuCommand::GeneralCalculator},
     .make = makeScreen<GeneralDialog>,
     .howTo = HowToSubject::Scientific,  // its keys are explained with the scientific ones
     .screenshot = {"general-calculator.png", stageGeneral}},
    {.menu = {MenuPopup::Calculator, "공학용 계산기", 'S', MenuCommand::ScientificCalculator},
     .make = makeScreen<ScientificDialog>,
     .howTo = HowToSubject::Scientific,
     .screenshot = {"scientific-calculator.png", stageScientific}},
    {.menu = {MenuPopup::Calculator, "재무용 계산기", 'F', MenuCommand::FinancialCalculator},
     .make = makeScreen<FinancialDialog>,
     .howTo = HowToSubject::Financial,
     .screenshot = {"financial-calculator.png", stageFinancial}},
    {.menu = {MenuPopup::Calculator, "단위변환 계산기", 'U', MenuCommand::UnitConversion},
     .make = makeScreen<ConversionDialog>,
     .howTo = HowToSubject::Conversion,
     .screenshot = {"currency-conversion.png", stageConversion}},
    {.menu = {MenuPopup::Tools, "방정식 풀이", 'E', MenuCommand::EquationSolver},
     .make = makeScreen<EquationDialog>,
     .howTo = HowToSubject::Equation,
     .screenshot = {"equation-solver.png", stageEquation}},
    {.menu = {MenuPopup::Tools, "프로그래밍", 'P', MenuCommand::Programming},
     .make = makeScreen<ProgrammingDialog>,
     .howTo = HowToSubject::Programming,
     .screenshot = {"programming-console.png", stageProgramming}},
    {.menu = {MenuPopup::Other, "Numiko에 대해서", 'A', MenuCommand::About},
     .make = makeScreen<AboutDialog>,
     .howTo = std::nullopt,
     .screenshot = {"about.png"}},
    {.menu = {MenuPopup::Other, "사용방법", 'H', MenuCommand::HowTo},
     .make = makeScreen<HowToDialog>,
     .howTo = std::nullopt,
     .screenshot = {"how-to.png"}},
});

void openHowToWithF1(QDialog& dialog, HowToSubject subject) {
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
    // The shortcut and the connection belong to the dialog, so the captured reference is never
    // used after the dialog is destroyed.
    QObject::connect(help, &QShortcut::activated, &dialog, [&dialog, subject] {
        // Run without settings, so the how-to window opens at its default place and nothing is
        // written.
        runModal(std::make_unique<HowToDialog>(subject, &dialog));
    });
}

}  // namespace

std::span<const ScreenRow> screenRows() {
    return kScreens;
}

ScreenTable builtScreens(Settings& kept) {
    ScreenTable screens;
    for (const ScreenRow& row : kScreens)
        screens[row.menu.command] = [&row, &kept](QWidget* parent) {
            runModal(row.make(parent, kept), row.howTo, &kept);
        };
    return screens;
}

void runModal(std::unique_ptr<QDialog> dialog, std::optional<HowToSubject> howTo, Settings* kept) {
    closeWithCtrlW(*dialog);
    if (howTo) openHowToWithF1(*dialog, *howTo);
    // A window is kept under its object name ("dialog130").
    const std::string name = dialog->objectName().toStdString();
    // E.g. a dialog with an empty object name still gets its settings written but opens at its
    // default place.
    const bool placed = kept != nullptr && !name.empty();
    if (placed) restoreWindowPlace(*dialog, kept->preferences(), name);
    dialog->exec();
    if (kept == nullptr) return;
    // The place is read after exec, while the dialog still exists.
    if (placed) keepWindowPlace(*dialog, kept->preferences(), name);
    dialog.reset();  // the screen keeps its state as it goes
    // Flushing after the reset makes the written files include what the dialog stored while being
    // destroyed.
    kept->preferences().flush();
    kept->data().flush();
}

}  // namespace numiko
