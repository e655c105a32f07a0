/*
 * Builds the unit page's widgets in a form layout: the kind list, the bound value field, the two
 * unit lists and the read-only result. A change to the value goes to the page through its
 * FieldBinding, which then calls refresh. Each list choice calls the matching UnitPage method
 * through choose, refreshes every widget from the page, and shows any message the page left, such
 * as a conversion tried with no value, in a box.
 */
#include "calculators/conversion/unit_page_view.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "calculators/conversion/conversion_texts.h"
#include "calculators/conversion/page_widgets_view.h"
#include "views/control_names.h"
#include "views/field_binding.h"
#include "views/message_box.h"
#include "views/qt_text.h"

namespace numiko {

using Id = UnitControl;

UnitPageView::UnitPageView(UnitPage& page) : page_(page) {
    setObjectName(dialogName(kUnitPageTemplate));
    usePageFont(*this);
    kind_ = makeList(static_cast<int>(Id::Kind), this);
    value_ = makeKeypadField(static_cast<int>(Id::Value), this);
    // Only the value is an input; the result is never bound and stays read-only.
    valueBinding_ =
        new FieldBinding(*value_, page_, static_cast<int>(Id::Value), [this] { refresh(); });
    from_ = makeList(static_cast<int>(Id::FromUnit), this);
    to_ = makeList(static_cast<int>(Id::ToUnit), this);
    result_ = makeKeypadField(static_cast<int>(Id::Result), this);

    auto* layout = new QFormLayout(this);
    // Lets the lists and edits grow to the dialog's width instead of their size hints.
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->addRow(qtText(conversion_texts::kKindLabel), kind_);
    // A row without a label spans both columns of the form.
    layout->addRow(value_);
    layout->addRow(from_);
    layout->addRow(to_);
    layout->addRow(result_);

    connect(kind_, &QComboBox::currentIndexChanged, this,
            [this](int index) { choose(&UnitPage::selectKind, index); });
    connect(from_, &QComboBox::currentIndexChanged, this,
            [this](int index) { choose(&UnitPage::selectFromUnit, index); });
    connect(to_, &QComboBox::currentIndexChanged, this,
            [this](int index) { choose(&UnitPage::selectToUnit, index); });
    refresh();
}

void UnitPageView::refresh() {
    showList(*kind_, page_.kinds(), page_.kindIndex());
    showList(*from_, page_.units(), page_.fromIndex());
    showList(*to_, page_.units(), page_.toIndex());
    // The value field is shown through its binding, and the result, which has none, through
    // showField.
    valueBinding_->show();
    showField(*result_, page_.result());
}

QComboBox* UnitPageView::list(UnitControl id) const {
    switch (id) {
        case Id::Kind:
            return kind_;
        case Id::FromUnit:
            return from_;
        case Id::ToUnit:
            return to_;
        default:
            return nullptr;
    }
}

QLineEdit* UnitPageView::field(UnitControl id) const {
    switch (id) {
        case Id::Value:
            return value_;
        case Id::Result:
            return result_;
        default:
            return nullptr;
    }
}

void UnitPageView::choose(void (UnitPage::*select)(int), int index) {
    (page_.*select)(index);
    refresh();
    // The message is read after refresh, so the box appears over widgets that already show the new
    // units.
    const std::string message = page_.takeMessage();
    if (!message.empty()) showMessageBox(this, message);
}

}  // namespace numiko
