#pragma once

class QCoreApplication;

namespace numiko {

// Makes Qt's own texts (context menus of text fields, standard buttons, file dialogs) Korean
// like the rest of the program, from the Korean translation the system installs with Qt.
// The program speaks Korean whatever the locale, so this is not tied to it. Returns false
// when the system has no Korean translation; Qt's English texts stay then.
bool useQtKorean(QCoreApplication& app);

}  // namespace numiko
