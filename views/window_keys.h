// Keys every window of the program answers alike.
#pragma once

class QDialog;

namespace numiko {

// Ctrl+W closes the window (rejects it), on the screens and on every window they open.
// Escape closes a child window by itself; on a calculator screen it is the "C" key.
void closeWithCtrlW(QDialog& dialog);

}  // namespace numiko
