#pragma once

#include <QWidget>

namespace numiko {

// The home form: the static text the main window shows while no screen is open.
class CNumikoView : public QWidget {
  public:
    explicit CNumikoView(QWidget* parent = nullptr);
};

}  // namespace numiko
