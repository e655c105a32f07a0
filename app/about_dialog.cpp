/*
 * Builds the About window: the program icon beside the version line, above an OK button that
 * accepts the dialog.
 */
#include "app/about_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_icon.h"
#include "app/qt_text.h"
#include "app/shell/dialog_templates.h"
#include "app/shell/shell_texts.h"

namespace numiko {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(qtText(shell_texts::kAboutTitle));
    // runModal keeps a window's place under its object name, so this name gives the About window a
    // remembered place and size.
    setObjectName(QStringLiteral("dialog%1").arg(static_cast<int>(ShellTemplate::About)));
    auto* icon = new QLabel(this);
    icon->setPixmap(numikoIcon().pixmap(48, 48));
    auto* version = new QLabel(qtText(shell_texts::kVersionLine), this);
    version->setObjectName(QStringLiteral("versionLine"));

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    // Stretch factor 1 gives the version text all the width left after the icon and the 12-pixel
    // gap.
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
