/*
 * Pairs the KeypadContainer logic with a QTabWidget for the pages and a KeyGrid for the keys. A
 * tab change goes to the logic's selectPage. Clicked keys and typed keys both end in press(),
 * which lets the container handle the key and then brings the window up to date. Event filters are
 * placed on the fields, text edits and lists of each page; they catch Ctrl+C and the keys typed in
 * a list.
 */
#include "views/keypad_container_dialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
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
#include "views/window_size.h"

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
    sizeToFitScreen(*this, 440, 620);
}

void KeypadContainerDialog::attachPage(std::unique_ptr<KeypadPage> page, KeypadPageView* view,
                                       std::string_view title) {
    // The logic gets the page before the tab widget does, so when adding a tab switches to it, the
    // selectPage call finds the page already there.
    container_.tabs().addPage(std::move(page), std::string(title));
    tabs_->addTab(view, qtText(title));
    // A field takes Ctrl+C and a list takes typed characters before the window sees them.
    for (QWidget* control : view->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(control) != nullptr ||
            qobject_cast<QPlainTextEdit*>(control) != nullptr ||
            qobject_cast<QComboBox*>(control) != nullptr)
            control->installEventFilter(this);
    }
    // The view is refreshed once here, so it shows the page's starting state before any key is
    // pressed.
    view->refresh();
}

QPushButton* KeypadContainerDialog::key(int id) const {
    return keys_->button(id);
}

void KeypadContainerDialog::press(int id) {
    // When the container reports that the key closes the screen, the dialog is accepted and
    // nothing else is brought up to date.
    if (container_.press(id)) {
        accept();
        return;
    }
    // Any key may toggle Shift, so the captions are set again after every key.
    keys_->showShifted(container_.shifted());
    KeypadPage* page = container_.tabs().currentPage();
    if (page == nullptr) return;
    // The cast relies on every tab having been added through attachPage, which only adds
    // KeypadPageView widgets.
    static_cast<KeypadPageView*>(tabs_->currentWidget())->refresh();
    showMessage(*page);
}

void KeypadContainerDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QWidget* page = tabs_->currentWidget();
    if (page == nullptr) return;
    // The reading order is set only once the window is shown, because the widgets' positions are
    // known only after layout.
    orderTabsByPosition(page);
    // Typing starts in the page's first field, never on the tab bar.
    if (focusWidget() == nullptr || focusWidget() == tabs_->tabBar()) focusFirstField(*page);
}

void KeypadContainerDialog::keyPressEvent(QKeyEvent* event) {
    if (typedKeysPressKeypad_) {
        if (const KeyDef* key = keypadKeyFor(container_.keys(), *event)) {
            press(key->id);
            return;
        }
    }
    // QDialog's own handler would close the window on Escape, so Escape is dropped here even when
    // no keypad key matched it.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void KeypadContainerDialog::showMessage(KeypadPage& page) {
    // takeMessage hands the message over once, so a later refresh does not show the same box
    // again.
    const std::string message = page.takeMessage();
    if (!message.empty()) showMessageBox(this, message);
}

namespace {

// Only line edits, plain text edits and rich text edits can report a selection; any other control,
// such as a list, counts as having none.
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
    // With no result, false lets the control handle Ctrl+C itself.
    if (result.empty()) return false;
    QGuiApplication::clipboard()->setText(qtText(result));
    return true;
}

bool KeypadContainerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // With text selected, the event goes on to the control, which copies the selection as usual.
    if (key.matches(QKeySequence::Copy) && !hasSelection(watched)) return copyPageResult();
    // Only lists are caught here; line edits keep their typed characters, because the page filters
    // them itself.
    if (typedKeysPressKeypad_ && qobject_cast<QComboBox*>(watched) != nullptr) {
        // A closed list would search its items by the typed text; its open list is a window
        // of its own and never comes here.
        if (const KeyDef* pressed = keypadKeyFor(container_.keys(), key)) {
            press(pressed->id);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace numiko
