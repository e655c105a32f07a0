// A keypad-with-tabs screen: a row of keys above a tab control, each key forwarded to the
// selected page. Each screen supplies its own key table (ids and captions differ per screen).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "app/shell/tab_control.h"

namespace numiko {

enum class KeypadAction { InsertKeyText, DeleteLastChar, ClearField, Calculate, Close };

struct KeypadKey {
    int id;
    std::string_view caption;
    KeypadAction action;
    std::string_view text;  // what InsertKeyText receives
};

class KeypadContainer {
  public:
    explicit KeypadContainer(std::span<const KeypadKey> keys) : keys_(keys.begin(), keys.end()) {}

    CESUTabCtrlEx& tabs() { return tabs_; }
    const std::vector<KeypadKey>& keys() const { return keys_; }

    // Forwards the key to the selected page. Returns true for the close key, which the view
    // answers by closing the screen; an unknown id does nothing.
    bool press(int keyId);

  private:
    std::vector<KeypadKey> keys_;
    CESUTabCtrlEx tabs_;
};

}  // namespace numiko
