/*
 * Attaches a Ctrl+W shortcut to a dialog that rejects it, just as closing it would.
 */
#include "views/window_keys.h"

#include <QDialog>
#include <QShortcut>

namespace numiko {

void closeWithCtrlW(QDialog& dialog) {
    // Parented to the dialog, the shortcut is deleted with it and, by default, fires only while
    // that dialog's window is active.
    auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), &dialog);
    QObject::connect(close, &QShortcut::activated, &dialog, &QDialog::reject);
}

}  // namespace numiko
