#include "app/screens.h"

#include <QDialog>
#include <QShortcut>

#include "calculators/basic/general_dialog.h"
#include "calculators/conversion/conversion_dialog.h"
#include "calculators/equation/equation_dialog.h"
#include "calculators/financial/financial_dialog.h"
#include "calculators/scientific/scientific_dialog.h"
#include "programming/programming_dialog.h"
#include "shell/script_evaluation.h"
#include "views/about_dialog.h"
#include "views/how_to_dialog.h"

namespace numiko {

void closeWithCtrlW(QDialog& dialog) {
    auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), &dialog);
    QObject::connect(close, &QShortcut::activated, &dialog, &QDialog::reject);
}

ScreenTable builtScreens() {
    return {
        {MenuCommand::GeneralCalculator,
         [](QWidget* parent) {
             runModal<GeneralDialog>(parent, Evaluator(evaluateWithInterpreter));
         }},
        {MenuCommand::ScientificCalculator,
         [](QWidget* parent) {
             runModal<ScientificDialog>(parent, Evaluator(evaluateWithInterpreter));
         }},
        {MenuCommand::EquationSolver, [](QWidget* parent) { runModal<EquationDialog>(parent); }},
        {MenuCommand::Programming, [](QWidget* parent) { runModal<ProgrammingDialog>(parent); }},
        {MenuCommand::UnitConversion, [](QWidget* parent) { runModal<ConversionDialog>(parent); }},
        {MenuCommand::FinancialCalculator,
         [](QWidget* parent) { runModal<FinancialDialog>(parent); }},
        {MenuCommand::HowTo, [](QWidget* parent) { runModal<HowToDialog>(parent); }},
        {MenuCommand::About, [](QWidget* parent) { runModal<AboutDialog>(parent); }},
    };
}

}  // namespace numiko
