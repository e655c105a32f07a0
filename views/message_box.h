#pragma once

#include <string_view>

class QWidget;

namespace numiko {

// Tells the user something a screen reported (a missing input, a refused value) in a modal
// box with a single "확인" button.
void showMessageBox(QWidget* parent, std::string_view text);

}  // namespace numiko
