// Object names of windows and controls, made from their ids, so that tests and tools find a
// control by the id it is known by ("control1001", "dialog130", "command32774").
#pragma once

#include <QString>

namespace numiko {

template <typename Id>
QString controlName(Id id) {
    return QStringLiteral("control%1").arg(static_cast<int>(id));
}

// A menu command's action: "command32774".
template <typename Id>
QString commandName(Id id) {
    return QStringLiteral("command%1").arg(static_cast<int>(id));
}

template <typename Id>
QString dialogName(Id id) {
    return QStringLiteral("dialog%1").arg(static_cast<int>(id));
}

}  // namespace numiko
