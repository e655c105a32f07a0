// The programming screen's soft keyboard: 48 keys in four rows of twelve, each with a second
// layer that "Sft" switches to (symbols, capitals, brackets).
#pragma once

#include <array>

#include "shell/key_table.h"

namespace numiko {

// Template numbers for the dialog and its two pages; the dialog passes kProgrammingDialogTemplate
// to dialogName.
inline constexpr int kProgrammingDialogTemplate = 150;
inline constexpr int kScriptEditorTemplate = 151;
inline constexpr int kRunConsoleTemplate = 152;

// Each member has a different value: the 48 keys take 1151 to 1197 and 1202, and Tabs takes 1198.
// K and L share 1151 and 1152 with the page enums below, which are separate types.
enum class ProgrammingControl : int {
    Tabs = 1198,
    Key0 = 1157,
    Key1 = 1166,
    Key2 = 1167,
    Key3 = 1168,
    Key4 = 1159,
    Key5 = 1165,
    Key6 = 1173,
    Key7 = 1179,
    Key8 = 1174,
    Key9 = 1187,
    A = 1175,
    B = 1190,
    C = 1176,
    D = 1177,
    E = 1162,
    F = 1188,
    G = 1191,
    H = 1182,
    I = 1183,
    J = 1184,
    K = 1151,
    L = 1152,
    M = 1192,
    N = 1186,
    O = 1169,
    P = 1153,
    Q = 1154,
    R = 1155,
    S = 1156,
    T = 1189,
    U = 1160,
    V = 1193,
    W = 1163,
    X = 1164,
    Y = 1170,
    Z = 1171,
    Backspace = 1161,  // "<-", shifted "("
    Slash = 1180,
    Star = 1185,
    Minus = 1195,
    Plus = 1194,
    Point = 1158,
    Semicolon = 1196,
    Equals = 1181,
    Space = 1172,
    Enter = 1178,
    Clear = 1202,  // "Cls", shifted "{"
    Shift = 1197,
};

// Controls of the two pages.
enum class EditorControl : int {
    // Program, FunctionList and RecentFiles do not reuse any key's value; Load and Save use the
    // same numbers as K and L.
    Program = 1199,
    FunctionList = 1200,
    Load = 1151,
    Save = 1152,
    RecentFiles = 1205,  // the files loaded or saved lately
};
// Run and Stop use the same numbers as Load and Save on the editor page.
enum class ConsoleControl : int { Run = 1151, Stop = 1152, Console = 1201 };

namespace programming_keys {

using Id = ProgrammingControl;
using A = KeyAction;

// Both layers insert exactly the text shown on the key face; Shift switches the face and the
// insertion together.
constexpr KeyDef insert(Id id, GridCell cell, std::string_view text, std::string_view shifted) {
    return layeredKey(id, cell, text, A::Insert, text, shifted, A::Insert, shifted);
}

// A letter key: the lower-case letter, and the capital while Shift is on.
constexpr KeyDef letter(Id id, GridCell cell, std::string_view lower, std::string_view upper) {
    // A letter is just an insert key whose shifted layer is the capital.
    return insert(id, cell, lower, upper);
}

}  // namespace programming_keys

// Row 0: the digits, "<-" and "Cls"; rows 1 to 3 the letters as on a desktop keyboard, with
// the operators, ENT and Sft at their ends.
inline constexpr std::array<KeyDef, 48> kProgrammingKeys = [] {
    using namespace programming_keys;
    // Cells are {row, column}, with twelve columns (0 to 11) in each row. Unlike the other keys,
    // Shift is built with key(), so it has one layer, and its cell comes last. Some shifted layers
    // insert more than their face shows: "(" inserts "()" and "{" inserts "{\r\n}", a pair with a
    // line break between. ENT inserts CR LF rather than "\n" alone.
    return std::array<KeyDef, 48>{{
        insert(Id::Key1, {0, 0}, "1", "@"),
        insert(Id::Key2, {0, 1}, "2", "#"),
        insert(Id::Key3, {0, 2}, "3", "$"),
        insert(Id::Key4, {0, 3}, "4", "%"),
        insert(Id::Key5, {0, 4}, "5", "^"),
        insert(Id::Key6, {0, 5}, "6", "&"),
        insert(Id::Key7, {0, 6}, "7", "_"),
        insert(Id::Key8, {0, 7}, "8", "\\"),
        insert(Id::Key9, {0, 8}, "9", "|"),
        insert(Id::Key0, {0, 9}, "0", "!"),
        layeredKey(Id::Backspace, {0, 10}, "<-", A::DeleteLastChar, "", "(", A::Insert, "()"),
        layeredKey(Id::Clear, {0, 11}, "Cls", A::ClearField, "", "{", A::Insert, "{\r\n}"),

        letter(Id::Q, {1, 0}, "q", "Q"),
        letter(Id::W, {1, 1}, "w", "W"),
        letter(Id::E, {1, 2}, "e", "E"),
        letter(Id::R, {1, 3}, "r", "R"),
        letter(Id::T, {1, 4}, "t", "T"),
        letter(Id::Y, {1, 5}, "y", "Y"),
        letter(Id::U, {1, 6}, "u", "U"),
        letter(Id::I, {1, 7}, "i", "I"),
        letter(Id::O, {1, 8}, "o", "O"),
        letter(Id::P, {1, 9}, "p", "P"),
        insert(Id::Slash, {1, 10}, "/", "<"),
        insert(Id::Star, {1, 11}, "*", ">"),

        letter(Id::A, {2, 0}, "a", "A"),
        letter(Id::S, {2, 1}, "s", "S"),
        letter(Id::D, {2, 2}, "d", "D"),
        letter(Id::F, {2, 3}, "f", "F"),
        letter(Id::G, {2, 4}, "g", "G"),
        letter(Id::H, {2, 5}, "h", "H"),
        letter(Id::J, {2, 6}, "j", "J"),
        letter(Id::K, {2, 7}, "k", "K"),
        letter(Id::L, {2, 8}, "l", "L"),
        insert(Id::Semicolon, {2, 9}, ";", ":"),
        insert(Id::Equals, {2, 10}, "=", "["),
        layeredKey(Id::Enter, {2, 11}, "ENT", A::Insert, "\r\n", "?", A::Insert, "?"),

        key(Id::Shift, "Sft", A::Shift, "", {3, 0}),
        letter(Id::Z, {3, 1}, "z", "Z"),
        letter(Id::X, {3, 2}, "x", "X"),
        letter(Id::C, {3, 3}, "c", "C"),
        letter(Id::V, {3, 4}, "v", "V"),
        letter(Id::B, {3, 5}, "b", "B"),
        letter(Id::N, {3, 6}, "n", "N"),
        letter(Id::M, {3, 7}, "m", "M"),
        insert(Id::Point, {3, 8}, ".", ","),
        layeredKey(Id::Space, {3, 9}, "__", A::Insert, " ", "]", A::Insert, "]"),
        insert(Id::Minus, {3, 10}, "-", "'"),
        insert(Id::Plus, {3, 11}, "+", "\""),
    }};
}();

}  // namespace numiko
