#include "views/window_size.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>

#include "shell/settings.h"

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

namespace {

std::string placeKey(std::string_view name) {
    return "window/" + std::string(name);
}

}  // namespace

void restoreWindowPlace(QWidget& window, const SettingsStore& store, std::string_view name) {
    const std::optional<std::string> kept = store.read(placeKey(name));
    if (!kept) return;
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(*kept),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // restoreGeometry refuses what it cannot read and fits the rest onto a screen.
    if (decoded) window.restoreGeometry(*decoded);
}

void keepWindowPlace(const QWidget& window, SettingsStore& store, std::string_view name) {
    store.write(placeKey(name), window.saveGeometry().toBase64().toStdString());
}

}  // namespace numiko
