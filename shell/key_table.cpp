/*
 * Finds keypad keys by id, by action or by what was typed, and builds a key's keyboard hint from
 * the same lookup. Each lookup returns the first match in table order, or nullptr. So the hint
 * shows only the inputs that really reach that key.
 */
#include "shell/key_table.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "text/utf8_text.h"

namespace numiko {

// A linear search; the pointer points into the caller's table and is valid as long as it is.
const KeyDef* findKey(std::span<const KeyDef> keys, int id) {
    const auto found =
        std::find_if(keys.begin(), keys.end(), [id](const KeyDef& key) { return key.id == id; });
    return found == keys.end() ? nullptr : &*found;
}

const KeyDef* findKeyWithAction(std::span<const KeyDef> keys, KeyAction action) {
    const auto found = std::find_if(keys.begin(), keys.end(),
                                    [action](const KeyDef& key) { return key.action == action; });
    return found == keys.end() ? nullptr : &*found;
}

namespace {

bool isTypedAs(const KeyDef& key, char32_t character) {
    // An explicit typed set wins: any one of its characters selects the key.
    if (!key.typed.empty()) return decodeUtf8(key.typed).find(character) != std::u32string::npos;
    const bool ownCaption = (key.action == KeyAction::Insert && key.text == key.caption) ||
                            key.action == KeyAction::Calculate;
    // Otherwise the key is typed as its caption only when the caption is one character and the key
    // inserts that caption or is the Calculate key. A "7" key that inserts "7" matches '7'; a
    // "Sin" key never does.
    return ownCaption && decodeUtf8(key.caption) == std::u32string(1, character);
}

}  // namespace

const KeyDef* keypadKeyFor(std::span<const KeyDef> keys, const TypedKey& typed) {
    switch (typed.kind) {
        case TypedKeyKind::Enter:
            return findKeyWithAction(keys, KeyAction::Calculate);
        case TypedKeyKind::Backspace:
            return findKeyWithAction(keys, KeyAction::DeleteLastChar);
        case TypedKeyKind::Escape:
            return findKeyWithAction(keys, KeyAction::ClearField);
        case TypedKeyKind::Character:
            break;
    }
    const std::u32string character = decodeUtf8(typed.character);
    // Only text that decodes to exactly one code point can match.
    if (character.size() != 1) return nullptr;
    const auto found = std::find_if(keys.begin(), keys.end(), [&character](const KeyDef& key) {
        return isTypedAs(key, character.front());
    });
    return found == keys.end() ? nullptr : &*found;
}

std::string keyboardHint(std::span<const KeyDef> keys, const KeyDef& key) {
    std::vector<std::string> hints;
    for (const auto& [kind, name] :
         {std::pair{TypedKeyKind::Enter, "Enter"}, std::pair{TypedKeyKind::Backspace, "Backspace"},
          std::pair{TypedKeyKind::Escape, "Esc"}}) {
        // Identity comparison: a special key is named only when it reaches this very entry, so key
        // must lie inside keys.
        if (keypadKeyFor(keys, TypedKey{kind}) == &key) hints.emplace_back(name);
    }
    if (key.action == KeyAction::Close) hints.emplace_back("Ctrl+W");
    // A character claimed by an earlier key in the table is left out of the hint.
    for (char32_t c : decodeUtf8(key.typed.empty() ? key.caption : key.typed)) {
        const std::string character = encodeUtf8({&c, 1});
        if (keypadKeyFor(keys, {TypedKeyKind::Character, character}) == &key)
            hints.push_back(character);
    }
    if (!key.shortcut.empty()) hints.emplace_back(key.shortcut);
    std::string hint;
    for (const std::string& one : hints)
        hint += (hint.empty() ? "" : " ") + one;
    return hint;
}

}  // namespace numiko
