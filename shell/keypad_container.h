// A keypad-with-tabs screen: a row of keys above a tab control, each key forwarded to the
// selected page. Each screen supplies its own key table (ids and captions differ per screen).
#pragma once

#include <span>

#include "shell/key_table.h"
#include "shell/tab_control.h"

namespace numiko {

class KeypadContainer {
  public:
    // The table is a screen's static key table; the container keeps a view of it.
    explicit KeypadContainer(std::span<const KeyDef> keys) : keys_(keys) {}

    CESUTabCtrlEx& tabs() { return tabs_; }
    const CESUTabCtrlEx& tabs() const { return tabs_; }
    std::span<const KeyDef> keys() const { return keys_; }

    // Forwards the key to the selected page: Insert, DeleteLastChar, ClearField and
    // Calculate reach the page's operation of that name. Returns true for the Close key,
    // which the view answers by closing the screen; an unknown id does nothing. A Shift key
    // flips the keys to their second layer and back; no other key changes that state.
    bool press(int keyId);
    bool shifted() const { return shifted_; }

  private:
    std::span<const KeyDef> keys_;
    bool shifted_ = false;
    CESUTabCtrlEx tabs_;
};

}  // namespace numiko
