// Presses container keys on a page by their captions: "<-", "C", "=", or the text a key types.
#pragma once

#include <initializer_list>
#include <string_view>

#include "shell/keypad_page.h"

namespace numiko {

inline void pressKeys(KeypadPage& page, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        if (key == "<-")
            page.DeleteLastChar();
        else if (key == "C")
            page.ClearField();
        else if (key == "=")
            page.Calculate();
        else
            page.InsertKeyText(key);
    }
}

}  // namespace numiko
