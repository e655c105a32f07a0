#include "shell/key_table.h"

#include <algorithm>

namespace numiko {

const KeyDef* findKey(std::span<const KeyDef> keys, int id) {
    const auto found =
        std::find_if(keys.begin(), keys.end(), [id](const KeyDef& key) { return key.id == id; });
    return found == keys.end() ? nullptr : &*found;
}

}  // namespace numiko
