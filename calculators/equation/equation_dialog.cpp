/*
 * Opens the equation solver window: the keypad container with its one equation page, named after
 * its templates, and with the focus on coefficient A.
 */
#include "calculators/equation/equation_dialog.h"

#include <QLineEdit>
#include <QTabWidget>

#include "calculators/equation/equation_keys.h"
#include "calculators/equation/equation_texts.h"
#include "views/control_names.h"
#include "views/qt_text.h"

namespace numiko {

EquationDialog::EquationDialog(QWidget* parent)
    : KeypadContainerDialog(kEquationKeys, parent),
      page_(addPage<EquationPage, EquationPageView>(equation_texts::kTabTitle).view) {
    setWindowTitle(qtText(equation_texts::kTitle));
    setObjectName(dialogName(kEquationDialogTemplate));
    tabs()->setObjectName(controlName(EquationControl::Tabs));
    // Digits can be typed into A at once.
    page_.field(Coefficient::A)->setFocus();
}

}  // namespace numiko
