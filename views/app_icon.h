#pragma once

#include <QIcon>

namespace numiko {

// The program's icon, drawn at the sizes the window system asks for.
QIcon numikoIcon();

}  // namespace numiko
