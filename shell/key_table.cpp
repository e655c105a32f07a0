#include "shell/key_table.h"

#include <algorithm>

namespace numiko {

const KeyDef* findKey(std::span<const KeyDef> keys, int id) {
    const auto found =
        std::find_if(keys.begin(), keys.end(), [id](const KeyDef& key) { return key.id == id; });
    return found == keys.end() ? nullptr : &*found;
}

const KeyDef* findTypedKey(std::span<const KeyDef> keys, std::string_view typed) {
    if (typed.empty()) return nullptr;
    const auto found = std::find_if(keys.begin(), keys.end(), [typed](const KeyDef& key) {
        return key.action == KeyAction::Insert && key.text == typed;
    });
    return found == keys.end() ? nullptr : &*found;
}

const KeyDef* findKeyWithAction(std::span<const KeyDef> keys, KeyAction action) {
    const auto found = std::find_if(keys.begin(), keys.end(),
                                    [action](const KeyDef& key) { return key.action == action; });
    return found == keys.end() ? nullptr : &*found;
}

}  // namespace numiko
