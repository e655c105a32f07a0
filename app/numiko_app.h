#pragma once

#include <QApplication>

namespace numiko {

// The application object: names the program (which names its settings folders), gives it its
// icon and a font with every Korean glyph.
class CNumikoApp : public QApplication {
  public:
    CNumikoApp(int& argc, char** argv);
};

}  // namespace numiko
