// The buttons of a key table, each in the grid cell its row gives. A click reports the key's
// id; the keys never take the focus, so typing keeps going to the screen's field. Each
// button's tooltip names what presses it on the keyboard, and a row's key combination
// presses it from anywhere in the window.
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <span>

#include "shell/key_table.h"

class QPushButton;

namespace numiko {

class KeyGrid : public QWidget {
  public:
    using PressHandler = std::function<void(int id)>;

    KeyGrid(std::span<const KeyDef> keys, PressHandler onPress, QWidget* parent = nullptr);

    QPushButton* button(int id) const;  // null for an id not in the table
    template <typename Id>
    QPushButton* button(Id id) const {
        return button(static_cast<int>(id));
    }

    // What presses the key on the keyboard (see keyboardHint); empty when nothing does.
    QString hint(int id) const;

    // Shows every key's caption for the Shift state (a key without a shifted caption keeps
    // its own).
    void showShifted(bool shifted);

  private:
    std::span<const KeyDef> keys_;
    std::map<int, QPushButton*> buttons_;
};

}  // namespace numiko
