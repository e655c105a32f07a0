#pragma once

#include <cstddef>
#include <span>
#include <string_view>

class QWidget;

namespace numiko {

// Tells the user something a screen reported (a missing input, a refused value) in a modal
// box with a single "확인" button.
void showMessageBox(QWidget* parent, std::string_view text);

// Asks a question in a modal box with one button per answer: the first accepts, the last
// cancels (Escape and the window's close button give it), any between declines. Enter gives
// the default answer. Returns the index of the answer chosen.
std::size_t askQuestion(QWidget* parent, std::string_view title, std::string_view question,
                        std::span<const std::string_view> answers, std::size_t defaultAnswer);

}  // namespace numiko
