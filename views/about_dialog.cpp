/*
 * Builds the About dialog: the program icon drawn at 48 pixels beside the version line, over a
 * single OK button that accepts the dialog. Every text comes from the shell's text table through
 * qtText, and the dialog's object name comes from the About template's id.
 */
#include "views/about_dialog.h"
#include "views/control_names.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/dialog_templates.h"
#include "shell/shell_texts.h"
#include "views/app_icon.h"
#include "views/qt_text.h"

namespace numiko {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(qtText(shell_texts::kAboutTitle));
    setObjectName(dialogName(ShellTemplate::About));
    auto* icon = new QLabel(this);
    icon->setPixmap(numikoIcon().pixmap(48, 48));
    auto* version = new QLabel(qtText(shell_texts::kVersionLine), this);
    version->setObjectName(QStringLiteral("versionLine"));

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    // Stretch factor 1 gives the version line all spare width of the row, so the icon keeps its
    // size.
    row->addWidget(version, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(qtText(shell_texts::kOk));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    resize(300, 120);
}

}  // namespace numiko
