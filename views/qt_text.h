// Text crosses into Qt only at the widget boundary: UTF-8 everywhere else.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace numiko {

inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string utf8Text(const QString& text) {
    return text.toStdString();
}

}  // namespace numiko
