#pragma once

#include <QDialog>

namespace numiko {

// "Numiko 버전 정보": the icon and the version line.
class AboutDialog : public QDialog {
  public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace numiko
