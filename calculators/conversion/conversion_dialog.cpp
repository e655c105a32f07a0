#include "calculators/conversion/conversion_dialog.h"

#include <QTabWidget>

#include "calculators/conversion/conversion_texts.h"
#include "views/control_names.h"
#include "views/qt_text.h"

namespace numiko {

ConversionDialog::ConversionDialog(QWidget* parent)
    : KeypadContainerDialog(kConversionKeys, parent) {
    setWindowTitle(qtText(conversion_texts::kTitle));
    setObjectName(dialogName(kConversionDialogTemplate));
    tabs()->setObjectName(controlName(ConversionControl::Tabs));
    unitView_ = &addPage<UnitPage, UnitPageView>(conversion_texts::kUnitTab).view;
    currencyView_ = &addPage<CurrencyPage, CurrencyPageView>(conversion_texts::kCurrencyTab).view;
}

}  // namespace numiko
