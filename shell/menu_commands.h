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

// One entry of a menu popup; a separator has no caption and no command. The mnemonics are
// the letters that reach a popup or an item from the keyboard (Alt+letter, or the letter
// while the menu is open), shown after the caption as "계산기(C)".
struct MenuEntry {
    std::string_view popup;
    char popupMnemonic;
    std::string_view caption;
    char mnemonic;
    MenuCommand command;
    bool separator = false;
};

// The menu bar, popups and items in the order they appear.
inline constexpr std::array<MenuEntry, 10> kMainMenu{{
    {"계산기", 'C', "일반 계산기", 'G', MenuCommand::GeneralCalculator},
    {"계산기", 'C', "공학용 계산기", 'S', MenuCommand::ScientificCalculator},
    {"계산기", 'C', "재무용 계산기", 'F', MenuCommand::FinancialCalculator},
    {"계산기", 'C', "단위변환 계산기", 'U', MenuCommand::UnitConversion},
    {"계산기", 'C', "", 0, MenuCommand::None, true},
    {"계산기", 'C', "종료", 'X', MenuCommand::Exit},
    {"도구", 'T', "방정식 풀이", 'E', MenuCommand::EquationSolver},
    {"도구", 'T', "프로그래밍", 'P', MenuCommand::Programming},
    {"기타", 'H', "Numiko에 대해서", 'A', MenuCommand::About},
    {"기타", 'H', "사용방법", 'H', MenuCommand::HowTo},
}};

// The toolbar, left to right.
inline constexpr std::array<MenuCommand, 4> kToolbar{MenuCommand::Cut, MenuCommand::Copy,
                                                     MenuCommand::Paste, MenuCommand::About};

}  // namespace numiko
