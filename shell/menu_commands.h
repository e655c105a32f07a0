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

// One entry of a menu popup; a separator has no caption and no command.
struct MenuEntry {
    std::string_view popup;
    std::string_view caption;
    MenuCommand command;
    bool separator = false;
};

// The menu bar, popups and items in the order they appear.
inline constexpr std::array<MenuEntry, 10> kMainMenu{{
    {"계산기", "일반 계산기", MenuCommand::GeneralCalculator},
    {"계산기", "공학용 계산기", MenuCommand::ScientificCalculator},
    {"계산기", "재무용 계산기", MenuCommand::FinancialCalculator},
    {"계산기", "단위변환 계산기", MenuCommand::UnitConversion},
    {"계산기", "", MenuCommand::None, true},
    {"계산기", "종료", MenuCommand::Exit},
    {"도구", "방정식 풀이", MenuCommand::EquationSolver},
    {"도구", "프로그래밍", MenuCommand::Programming},
    {"기타", "Numiko에 대해서", MenuCommand::About},
    {"기타", "사용방법", MenuCommand::HowTo},
}};

// The toolbar, left to right.
inline constexpr std::array<MenuCommand, 4> kToolbar{MenuCommand::Cut, MenuCommand::Copy,
                                                     MenuCommand::Paste, MenuCommand::About};

}  // namespace numiko
