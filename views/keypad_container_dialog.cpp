#include "views/keypad_container_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "views/calculator_key_event.h"
#include "views/key_grid.h"
#include "views/message_box.h"
#include "views/qt_text.h"
#include "views/tab_order.h"

namespace numiko {

KeypadContainerDialog::KeypadContainerDialog(std::span<const KeyDef> keys, QWidget* parent)
    : QDialog(parent), container_(keys) {
    tabs_ = new QTabWidget(this);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        container_.tabs().selectPage(index);
        // A page is laid out once it is shown: its reading order is known from then on.
        if (QWidget* page = tabs_->widget(index)) orderTabsByPosition(page);
    });
    keys_ = new KeyGrid(
        container_.keys(), [this](int id) { press(id); }, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addWidget(keys_);
    resize(440, 620);
    // A field takes Ctrl+C before the window sees it, so the window watches the keys that
    // reach any widget while it is open.
    qApp->installEventFilter(this);
}

void KeypadContainerDialog::attachPage(std::unique_ptr<KeypadPage> page, KeypadPageView* view,
                                       std::string_view title) {
    container_.tabs().addPage(std::move(page), std::string(title));
    tabs_->addTab(view, qtText(title));
    view->refresh();
}

QPushButton* KeypadContainerDialog::key(int id) const {
    return keys_->button(id);
}

void KeypadContainerDialog::press(int id) {
    if (container_.press(id)) {
        accept();
        return;
    }
    keys_->showShifted(container_.shifted());
    KeypadPage* page = container_.tabs().currentPage();
    if (page == nullptr) return;
    static_cast<KeypadPageView*>(tabs_->currentWidget())->refresh();
    showMessage(*page);
}

bool KeypadContainerDialog::pressKeyFor(KeyAction action) {
    for (const KeyDef& key : container_.keys()) {
        if (key.action == action) {
            press(key.id);
            return true;
        }
    }
    return false;
}

void KeypadContainerDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QWidget* page = tabs_->currentWidget()) orderTabsByPosition(page);
}

void KeypadContainerDialog::keyPressEvent(QKeyEvent* event) {
    const std::optional<KeyAction> action = calculatorKeyAction(*event);
    if (!action || !pressKeyFor(*action)) QDialog::keyPressEvent(event);
}

void KeypadContainerDialog::showMessage(KeypadPage& page) {
    const std::string message = page.takeMessage();
    if (!message.empty()) showMessageBox(this, message);
}

namespace {

bool hasSelection(const QObject* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return line->hasSelectedText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->textCursor().hasSelection();
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget))
        return rich->textCursor().hasSelection();
    return false;
}

}  // namespace

bool KeypadContainerDialog::copyPageResult() {
    const KeypadPage* page = container_.tabs().currentPage();
    const std::string result = page != nullptr ? page->lastResult() : std::string();
    if (result.empty()) return false;
    QGuiApplication::clipboard()->setText(qtText(result));
    return true;
}

bool KeypadContainerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        (watched == this || isAncestorOf(static_cast<QWidget*>(watched))) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !hasSelection(watched))
        return copyPageResult();
    return QDialog::eventFilter(watched, event);
}

}  // namespace numiko
