// The one model of an on-screen key. A screen describes each key once, as a row of its key
// table; the screen's logic reads the row to know what the key does, and the view builds its
// button from the same row (caption, place in the grid), so the two can never disagree.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace numiko {

// What pressing a key asks of the screen. The first group is what every keypad page
// understands; Command leaves the key to the screen, which tells it by its id.
enum class KeyAction {
    Insert,          // put the key's text in at the caret or into the current field
    DeleteLastChar,  // "<-"
    ClearField,      // "C"
    Calculate,       // "="
    Close,           // "OFF": ends the screen
    MemoryStore,     // "M+"
    MemoryRemove,    // "M-"
    MemoryClear,     // "MC"
    MemoryRecall,    // a memory slot: puts the value it holds in at the caret
    Shift,           // toggles the second function of the keys
    Command,         // anything else; the screen acts on the id
};

// Where the view puts a key: its cell in the key grid, and how many cells it covers.
struct GridCell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

struct KeyDef {
    int id;  // the control id the key is known by
    std::string_view caption;
    KeyAction action;
    std::string_view text = {};  // Insert: the text it inserts
    GridCell cell = {};
    std::string_view shiftedCaption = {};  // the caption while Shift is on; empty: none
    // A key with a second layer (a keyboard's Shift): what it does while Shift is on. Only a
    // key with a shifted caption has one; the others act the same in both states.
    KeyAction shiftedAction = KeyAction::Command;
    std::string_view shiftedText = {};
    // The characters typed on the keyboard that press this key, each one alone ("*xX" for a
    // multiplication key). Empty: the key's own caption, when the key inserts exactly its
    // caption or is the "=" key; otherwise no typed character presses it.
    std::string_view typed = {};
    // A key combination that presses the key where no typed character does, in the
    // toolkit's portable form ("Ctrl+P", "Alt+Shift+S"); empty: none.
    std::string_view shortcut = {};

    // The same row, pressed by these typed characters as well.
    constexpr KeyDef typedAs(std::string_view characters) const {
        KeyDef row = *this;
        row.typed = characters;
        return row;
    }
    // The same row, pressed by this key combination as well.
    constexpr KeyDef pressedBy(std::string_view combination) const {
        KeyDef row = *this;
        row.shortcut = combination;
        return row;
    }

    std::string_view captionFor(bool shifted) const {
        return shifted && !shiftedCaption.empty() ? shiftedCaption : caption;
    }
    KeyAction actionFor(bool shifted) const {
        return shifted && !shiftedCaption.empty() ? shiftedAction : action;
    }
    std::string_view textFor(bool shifted) const {
        return shifted && !shiftedCaption.empty() ? shiftedText : text;
    }
};

// Builds a row from a screen's own id enumeration, so tables read with the screen's names.
template <typename Id>
constexpr KeyDef key(Id id, std::string_view caption, KeyAction action, std::string_view text,
                     GridCell cell, std::string_view shiftedCaption = {}) {
    return {static_cast<int>(id), caption, action, text, cell, shiftedCaption,
            KeyAction::Command,   {},      {},     {}};
}

// A key of a keyboard with a second layer: its own caption and action, and those it has while
// Shift is on.
template <typename Id>
constexpr KeyDef layeredKey(Id id, GridCell cell, std::string_view caption, KeyAction action,
                            std::string_view text, std::string_view shiftedCaption,
                            KeyAction shiftedAction, std::string_view shiftedText) {
    return {static_cast<int>(id), caption,       action,      text, cell,
            shiftedCaption,       shiftedAction, shiftedText, {},   {}};
}

// The row of the key with this id, or null.
const KeyDef* findKey(std::span<const KeyDef> keys, int id);

template <typename Id>
const KeyDef* findKey(std::span<const KeyDef> keys, Id id) {
    return findKey(keys, static_cast<int>(id));
}

// The first key that asks for this action ("=" for Calculate), or null.
const KeyDef* findKeyWithAction(std::span<const KeyDef> keys, KeyAction action);

// A key of the hardware keyboard, as a calculator window hands it to its key table.
enum class TypedKeyKind { Character, Enter, Backspace, Escape };
struct TypedKey {
    TypedKeyKind kind = TypedKeyKind::Character;
    std::string_view character = {};  // Character: one character, UTF-8
};

// The one mapping from the keyboard to a screen's keys: Enter presses the "=" key, Backspace
// "<-", Escape "C", and a character the key that lists it among its typed characters (see
// KeyDef::typed). Null when no key of the table stands for the typed key.
const KeyDef* keypadKeyFor(std::span<const KeyDef> keys, const TypedKey& typed);

// What presses the key on the keyboard, for its tooltip: "Enter", "Backspace" and "Esc" for
// the keys they press, "Ctrl+W" for the key that closes the screen, the characters that
// type it ("* x X") and its key combination. Empty when nothing does.
std::string keyboardHint(std::span<const KeyDef> keys, const KeyDef& key);

}  // namespace numiko
