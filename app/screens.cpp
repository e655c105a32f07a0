#include "app/screens.h"

#include "calculators/basic/general_dialog.h"
#include "calculators/financial/financial_dialog.h"
#include "shell/script_evaluation.h"
#include "views/about_dialog.h"
#include "views/how_to_dialog.h"

namespace numiko {

ScreenTable builtScreens() {
    return {
        {MenuCommand::GeneralCalculator,
         [](QWidget* parent) {
             runModal<GeneralDialog>(parent, Evaluator(evaluateWithInterpreter));
         }},
        {MenuCommand::FinancialCalculator,
         [](QWidget* parent) { runModal<FinancialDialog>(parent); }},
        {MenuCommand::HowTo, [](QWidget* parent) { runModal<HowToDialog>(parent); }},
        {MenuCommand::About, [](QWidget* parent) { runModal<AboutDialog>(parent); }},
    };
}

}  // namespace numiko
