// Widgets the conversion pages build alike, so both pages look and behave as one screen.
#pragma once

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

namespace numiko {

// The page's text size: larger than a dialog's default, as the pages have room to spare and
// are read at a glance.
void usePageFont(QWidget& page);
// A field the keypad writes into, right-aligned like a calculator's display. An input is
// bound to its page field (FieldBinding); a result stays read-only, yet takes the focus so
// its text can be selected and copied.
QLineEdit* makeKeypadField(int id, QWidget* parent);
// A drop-down list, named after its id.
QComboBox* makeList(int id, QWidget* parent);
// Shows the items and the chosen one without reporting it as the user's choice.
void showList(QComboBox& list, const std::vector<std::string>& items, int current);
// Puts the text into the field unless it already shows it, so a selection survives.
void showField(QLineEdit& field, const std::string& text);

}  // namespace numiko
