#include "views/key_grid.h"

#include <QGridLayout>
#include <QPushButton>
#include <QShortcut>

#include "views/control_names.h"
#include "views/qt_text.h"

namespace numiko {

KeyGrid::KeyGrid(std::span<const KeyDef> keys, PressHandler onPress, QWidget* parent)
    : QWidget(parent), keys_(keys) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (const KeyDef& key : keys_) {
        auto* button = new QPushButton(qtText(key.caption), this);
        button->setObjectName(controlName(key.id));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setMinimumSize(48, 36);
        QFont font = button->font();
        // Captions in a font that draws ⁿ ² ³ √ π at a size that reads; Korean ones in the
        // window's own font, which draws those signs a third of a letter wide.
        font.setFamilies({"DejaVu Sans", font.family()});
        font.setPointSize(14);
        button->setFont(font);
        connect(button, &QPushButton::clicked, this, [onPress, id = key.id] { onPress(id); });
        // The keys never take the focus, so the keyboard reaches each through what its
        // tooltip names: a typed key, or a combination that presses it anywhere in the window.
        const QString hint = qtText(keyboardHint(keys_, key));
        if (!hint.isEmpty()) button->setToolTip(hint);
        if (!key.shortcut.empty()) {
            auto* shortcut = new QShortcut(QKeySequence(qtText(key.shortcut)), this);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, button, [button] {
                if (button->isEnabled()) button->click();
            });
        }
        grid->addWidget(button, key.cell.row, key.cell.column, key.cell.rowSpan,
                        key.cell.columnSpan);
        buttons_[key.id] = button;
    }
}

QString KeyGrid::hint(int id) const {
    const KeyDef* key = findKey(keys_, id);
    return key != nullptr ? qtText(keyboardHint(keys_, *key)) : QString();
}

QPushButton* KeyGrid::button(int id) const {
    const auto found = buttons_.find(id);
    return found == buttons_.end() ? nullptr : found->second;
}

void KeyGrid::showShifted(bool shifted) {
    for (const KeyDef& key : keys_)
        button(key.id)->setText(qtText(key.captionFor(shifted)));
}

}  // namespace numiko
