#include "views/tab_order.h"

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

}  // namespace

void orderTabsByPosition(QWidget* container) {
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
    for (std::size_t i = 1; i < fields.size(); ++i)
        QWidget::setTabOrder(fields[i - 1].widget, fields[i].widget);
}

}  // namespace numiko
