#include "views/app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace numiko {

namespace {

// A small calculator: a rounded body, a display strip and a 3 x 3 key grid with "=" in
// the accent colour. Drawn rather than loaded so the icon needs no file at run time.
QPixmap drawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x3b, 0x73));
    painter.drawRoundedRect(QRectF(unit, 0.5 * unit, 14 * unit, 15 * unit), 2.5 * unit, 2.5 * unit);
    painter.setBrush(QColor(0xd8, 0xf0, 0xe0));
    painter.drawRoundedRect(QRectF(2.5 * unit, 2 * unit, 11 * unit, 3.5 * unit), unit, unit);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool equals = row == 2 && column == 2;
            painter.setBrush(equals ? QColor(0xf2, 0x8c, 0x28) : QColor(0xe8, 0xec, 0xf4));
            painter.drawRoundedRect(QRectF((2.5 + 3.9 * column) * unit, (6.8 + 2.9 * row) * unit,
                                           3.2 * unit, 2.2 * unit),
                                    0.6 * unit, 0.6 * unit);
        }
    }
    return pixmap;
}

}  // namespace

QIcon numikoIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(drawIcon(size));
    return icon;
}

}  // namespace numiko
