// The widgets of the "측정단위" page: the kind, the value, the two units and the result.
#pragma once

#include "calculators/conversion/conversion_keys.h"
#include "calculators/conversion/unit_page.h"
#include "views/keypad_container_dialog.h"

class QComboBox;
class QLineEdit;

namespace numiko {

class FieldBinding;

class UnitPageView : public KeypadPageView {
  public:
    explicit UnitPageView(UnitPage& page);

    void refresh() override;

    UnitPage& page() const { return page_; }
    QComboBox* list(UnitControl id) const;
    QLineEdit* field(UnitControl id) const;

  private:
    // A choice in one of the lists: the page acts on it, the view shows what it did.
    void choose(void (UnitPage::*select)(int), int index);

    UnitPage& page_;
    QComboBox* kind_ = nullptr;
    QComboBox* from_ = nullptr;
    QComboBox* to_ = nullptr;
    QLineEdit* value_ = nullptr;
    FieldBinding* valueBinding_ = nullptr;
    QLineEdit* result_ = nullptr;
};

}  // namespace numiko
