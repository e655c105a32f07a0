#include "views/tab_order.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace numiko {

namespace {

// Centres closer than this share a row (a combo box and an edit beside it differ a little).
constexpr int kRowTolerance = 8;

struct Placed {
    QWidget* widget;
    QPoint centre;
};

// The controls of the container that Tab visits, in reading order.
std::vector<Placed> inReadingOrder(QWidget* container) {
    std::vector<Placed> fields;
    for (QWidget* w : container->findChildren<QWidget*>()) {
        if ((w->focusPolicy() & Qt::TabFocus) == 0 || !w->isVisibleTo(container)) continue;
        fields.push_back({w, w->mapTo(container, w->rect().center())});
    }
    std::sort(fields.begin(), fields.end(),
              [](const Placed& a, const Placed& b) { return a.centre.y() < b.centre.y(); });
    // Rows: each starts at a field whose centre is clearly below the row's first field.
    for (auto row = fields.begin(); row != fields.end();) {
        const int top = row->centre.y();
        const auto end = std::find_if(row, fields.end(), [top](const Placed& p) {
            return p.centre.y() - top >= kRowTolerance;
        });
        std::sort(row, end,
                  [](const Placed& a, const Placed& b) { return a.centre.x() < b.centre.x(); });
        row = end;
    }
    return fields;
}

bool isWritableField(const QWidget* widget) {
    if (!widget->isEnabled()) return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget)) return !text->isReadOnly();
    return false;
}

}  // namespace

void orderTabsByPosition(QWidget* container) {
    const std::vector<Placed> fields = inReadingOrder(container);
    for (std::size_t i = 1; i < fields.size(); ++i)
        QWidget::setTabOrder(fields[i - 1].widget, fields[i].widget);
}

void focusFirstField(QWidget& container) {
    for (const Placed& placed : inReadingOrder(&container)) {
        if (isWritableField(placed.widget)) {
            placed.widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

}  // namespace numiko
