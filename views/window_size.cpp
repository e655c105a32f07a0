#include "views/window_size.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace numiko {

namespace {

// What a window frame with its title bar takes around the window's own area.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;

}  // namespace

void sizeToFitScreen(QWidget& window, int width, int height) {
    QSize size(width, height);
    QScreen* screen =
        window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QSize room = screen->availableGeometry().size() - QSize(kFrameWidth, kFrameHeight);
        size = size.boundedTo(room);
    }
    window.resize(size);
}

}  // namespace numiko
