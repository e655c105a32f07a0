#include "app/screens.h"

#include "app/about_dialog.h"
#include "app/how_to_dialog.h"
#include "calculators/basic/general_dialog.h"
#include "calculators/basic/script_evaluator.h"

namespace numiko {

ScreenTable builtScreens() {
    return {
        {MenuCommand::GeneralCalculator,
         [](QWidget* parent) {
             runModal<GeneralDialog>(parent, CalculatorEvaluator(evaluateWithInterpreter));
         }},
        {MenuCommand::HowTo, [](QWidget* parent) { runModal<HowToDialog>(parent); }},
        {MenuCommand::About, [](QWidget* parent) { runModal<AboutDialog>(parent); }},
    };
}

}  // namespace numiko
