#pragma once

namespace numiko {

// Makes the application font one that has every Korean glyph (the set-up installs Nanum
// fonts); the platform default is kept when none is installed.
void useKoreanFont();

}  // namespace numiko
