#pragma once

class QWidget;

namespace numiko {

// The static form the main window shows while no screen is open.
QWidget* makeHomeForm(QWidget* parent);

}  // namespace numiko
