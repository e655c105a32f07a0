#include "app/screens.h"

#include "app/about_dialog.h"
#include "app/how_to_dialog.h"
#include "calculators/basic/general_dialog.h"
#ifdef NUMIKO_HAVE_INTERPRETER
#include "calculators/basic/script_evaluator.h"
#endif

namespace numiko {

ScreenTable builtScreens() {
    return {
#ifdef NUMIKO_HAVE_INTERPRETER
        {MenuCommand::GeneralCalculator,
         [](QWidget* parent) {
             runModal<GeneralDialog>(parent, CalculatorEvaluator(evaluateWithInterpreter));
         }},
#endif
        {MenuCommand::HowTo, [](QWidget* parent) { runModal<HowToDialog>(parent); }},
        {MenuCommand::About, [](QWidget* parent) { runModal<AboutDialog>(parent); }},
    };
}

}  // namespace numiko
