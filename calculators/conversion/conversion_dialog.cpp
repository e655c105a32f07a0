/*
 * Builds the unit conversion window, whose units tab and currency tab share one keypad, and
 * carries the settings to both pages.
 */
#include "calculators/conversion/conversion_dialog.h"

#include <QTabWidget>

#include "calculators/conversion/conversion_texts.h"
#include "views/control_names.h"
#include "views/qt_text.h"

namespace numiko {

ConversionDialog::ConversionDialog(QWidget* parent, Settings* kept)
    : KeypadContainerDialog(kConversionKeys, parent), kept_(kept) {
    setWindowTitle(qtText(conversion_texts::kTitle));
    setObjectName(dialogName(kConversionDialogTemplate));
    tabs()->setObjectName(controlName(ConversionControl::Tabs));
    unitView_ = &addPage<UnitPage, UnitPageView>(conversion_texts::kUnitTab).view;
    // Units are restored and shown once when the window opens and kept back from the destructor;
    // the currency page is handed the settings to use itself.
    unitView_->page().restore(*kept_);
    unitView_->refresh();
    currencyView_ =
        &addPage<CurrencyPage, CurrencyPageView>(conversion_texts::kCurrencyTab, &*kept_).view;
}

ConversionDialog::~ConversionDialog() {
    unitView_->page().keep(*kept_);
}

}  // namespace numiko
