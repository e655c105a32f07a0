#pragma once

#include <QApplication>

namespace numiko {

// The application object: names the program, gives it its icon and a font with every Korean
// glyph. Nothing is stored between runs.
class CNumikoApp : public QApplication {
  public:
    CNumikoApp(int& argc, char** argv);
};

}  // namespace numiko
