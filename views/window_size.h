// The size a window opens at, and the place and size it is kept at between runs.
#pragma once

#include <string_view>

class QWidget;

namespace numiko {

// Sizes the window at the width and height it prefers, but never larger than the screen it
// opens on leaves room for (its frame and the desktop's panels included), at any scale:
// what does not fit scrolls or shrinks inside the window instead.
void sizeToFitScreen(QWidget& window, int width, int height);

class SettingsStore;

// The window's place and size as the user left it, kept under "window/<name>": restored
// before it shows (a place off every screen comes back onto one; a value that does not read
// is ignored) and kept once it has closed.
void restoreWindowPlace(QWidget& window, const SettingsStore& store, std::string_view name);
void keepWindowPlace(const QWidget& window, SettingsStore& store, std::string_view name);

}  // namespace numiko
