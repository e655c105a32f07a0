// The size a window opens at.
#pragma once

class QWidget;

namespace numiko {

// Sizes the window at the width and height it prefers, but never larger than the screen it
// opens on leaves room for (its frame and the desktop's panels included), at any scale:
// what does not fit scrolls or shrinks inside the window instead.
void sizeToFitScreen(QWidget& window, int width, int height);

}  // namespace numiko
