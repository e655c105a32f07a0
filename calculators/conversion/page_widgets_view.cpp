/*
 * Builds and fills the widgets both conversion pages share. The builders set each widget's object
 * name from its control id, and the show functions put the page's state into a widget without
 * firing its change signals or resetting what the user has selected.
 */
#include "calculators/conversion/page_widgets_view.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>

#include "views/control_names.h"
#include "views/qt_text.h"

namespace numiko {

void usePageFont(QWidget& page) {
    QFont font = page.font();
    // Twelve points for the page, while makeKeypadField sets its edits to fourteen, so numbers
    // stand out from the labels.
    font.setPointSize(12);
    page.setFont(font);
}

QLineEdit* makeKeypadField(int id, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(controlName(id));
    field->setReadOnly(true);  // until a binding makes it an input
    field->setAlignment(Qt::AlignRight);
    field->setFocusPolicy(Qt::StrongFocus);
    QFont font = field->font();
    font.setPointSize(14);
    field->setFont(font);
    // However long the labels beside it, a field keeps room for a rate such as 1035.400000.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000.000000")) +
                           2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
    return field;
}

QComboBox* makeList(int id, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(controlName(id));
    return list;
}

void showList(QComboBox& list, const std::vector<std::string>& items, int current) {
    const QSignalBlocker quiet(list);
    // Items are compared text by text, and the list is rebuilt only when they differ, so a refresh
    // with the same items does not clear and refill it.
    bool same = list.count() == static_cast<int>(items.size());
    for (int i = 0; same && i < list.count(); ++i)
        same = utf8Text(list.itemText(i)) == items[static_cast<std::size_t>(i)];
    if (!same) {
        list.clear();
        for (const std::string& item : items)
            list.addItem(qtText(item));
    }
    // Still under the blocker, so the view's currentIndexChanged handlers do not call the page
    // back.
    list.setCurrentIndex(current);
}

void showField(QLineEdit& field, const std::string& text) {
    const QString shown = qtText(text);
    // Setting even identical text would reset the cursor and drop the selection.
    if (field.text() != shown) field.setText(shown);
}

}  // namespace numiko
