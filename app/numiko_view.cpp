/*
 * Builds the home form shown in the main window's centre: the 64-pixel icon, a bold title one and
 * a half times the default size, and each notice from shell_texts as a wrapped, selectable label,
 * stacked in one column.
 */
#include "app/numiko_view.h"

#include <QLabel>
#include <QVBoxLayout>

#include "shell/dialog_templates.h"
#include "shell/shell_texts.h"
#include "views/app_icon.h"
#include "views/control_names.h"
#include "views/qt_text.h"

namespace numiko {

CNumikoView::CNumikoView(QWidget* parent) : QWidget(parent) {
    auto* form = this;
    setObjectName(dialogName(ShellTemplate::HomeForm));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    auto* icon = new QLabel(form);
    icon->setPixmap(numikoIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignHCenter);
    layout->addWidget(icon);

    auto* title = new QLabel(qtText(shell_texts::kHomeTitle), form);
    title->setObjectName(QStringLiteral("homeTitle"));
    title->setAlignment(Qt::AlignHCenter);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    title->setFont(titleFont);
    layout->addWidget(title);

    for (std::string_view notice : shell_texts::kHomeNotices) {
        auto* label = new QLabel(qtText(notice), form);
        label->setWordWrap(true);
        // Mouse selection lets the user copy a notice's text.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    // The stretch takes the spare height, keeping the content at the top as the window grows.
    layout->addStretch(1);
}

}  // namespace numiko
