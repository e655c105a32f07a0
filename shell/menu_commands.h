// The main window's commands and the layout of its menu.
//
// The ids are the ones the screens are known by everywhere else (help texts, bug reports),
// so they stay numeric constants rather than being renumbered by the toolkit.
#pragma once

#include <array>
#include <string_view>

namespace numiko {

enum class MenuCommand : int {
    None = 0,  // separators
    GeneralCalculator = 32774,
    ScientificCalculator = 32779,
    Exit = 32780,
    FinancialCalculator = 32781,
    UnitConversion = 32782,
    EquationSolver = 32783,
    Programming = 32787,
    HowTo = 32788,
    About = 57664,
    // Toolbar commands that act on the focused text field.
    Copy = 57634,
    Cut = 57635,
    Paste = 57637,
};

// The popups of the menu bar, left to right.
enum class MenuPopup { Calculator, Tools, Other };

// A popup's caption and the letter that opens it. The mnemonics are the letters that reach a
// popup or an item from the keyboard (Alt+letter, or the letter while the menu is open),
// shown after the caption as "계산기(C)".
struct PopupEntry {
    MenuPopup popup;
    std::string_view caption;
    char mnemonic;
};

inline constexpr auto kMenuPopups = std::to_array<PopupEntry>({
    {MenuPopup::Calculator, "계산기", 'C'},
    {MenuPopup::Tools, "도구", 'T'},
    {MenuPopup::Other, "기타", 'H'},
});

// One item of a popup; a separator has no caption and no command. The items that open a
// screen are given by the screens themselves (app/screens.h), in the order they are listed.
struct MenuEntry {
    MenuPopup popup;
    std::string_view caption;
    char mnemonic;
    MenuCommand command;
    bool separator = false;
};

// The items that open no screen, each placed after the screens of its popup.
inline constexpr auto kMenuClosingItems = std::to_array<MenuEntry>({
    {MenuPopup::Calculator, "", 0, MenuCommand::None, true},
    {MenuPopup::Calculator, "종료", 'X', MenuCommand::Exit},
});

// The toolbar, left to right.
inline constexpr auto kToolbar = std::to_array<MenuCommand>(
    {MenuCommand::Cut, MenuCommand::Copy, MenuCommand::Paste, MenuCommand::About});

}  // namespace numiko
