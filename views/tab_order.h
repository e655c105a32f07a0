#pragma once

class QWidget;

namespace numiko {

// Makes Tab visit the fields inside the container in reading order: row by row down the
// container, left to right within a row, whatever order the widgets were created in. Needs
// the container laid out (shown).
void orderTabsByPosition(QWidget* container);

// Gives the focus to the first field in reading order that can be typed into (an enabled,
// writable edit); nothing when the container has none. Needs the container laid out.
void focusFirstField(QWidget& container);

}  // namespace numiko
