#include "views/field_binding.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <utility>

#include "shell/keypad_page.h"
#include "views/qt_text.h"

namespace numiko {

namespace {

// Positions in the page count UTF-8 bytes: the fields hold ASCII, the edit may briefly hold
// more until the page has filtered it.
int utf8Position(const QString& text, int position) {
    return static_cast<int>(utf8Text(text.left(position)).size());
}

}  // namespace

FieldBinding::FieldBinding(QLineEdit& edit, KeypadPage& page, int id, std::function<void()> changed)
    : QObject(&edit), edit_(edit), page_(page), id_(id), changed_(std::move(changed)) {
    edit_.installEventFilter(this);
    connect(&edit_, &QLineEdit::textEdited, this, [this](const QString& text) { edited(text); });
    connect(&edit_, &QLineEdit::cursorPositionChanged, this, [this] { caretMoved(); });
    connect(&edit_, &QLineEdit::selectionChanged, this, [this] { caretMoved(); });
    show();
}

void FieldBinding::show() {
    const TextField* field = page_.textField(id_);
    if (field == nullptr) return;
    const QSignalBlocker quiet(&edit_);
    const QString text = qtText(field->text());
    if (edit_.text() != text) edit_.setText(text);
    if (field->hasSelection()) {
        edit_.setSelection(field->anchor(), field->caret() - field->anchor());
    } else if (edit_.cursorPosition() != field->caret() || edit_.hasSelectedText()) {
        edit_.setCursorPosition(field->caret());
    }
    edit_.setReadOnly(!page_.acceptsKeys(id_));
}

void FieldBinding::edited(const QString& text) {
    page_.editField(id_, utf8Text(text), utf8Position(text, edit_.cursorPosition()));
    show();
    if (changed_) changed_();
}

void FieldBinding::caretMoved() {
    const int caret = edit_.cursorPosition();
    int anchor = caret;
    if (edit_.hasSelectedText()) {
        const int start = edit_.selectionStart();
        anchor = caret == start ? start + static_cast<int>(edit_.selectedText().size()) : start;
    }
    page_.selectInField(id_, anchor, caret);
}

bool FieldBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &edit_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) page_.focusField(id_);
    if (event->type() != QEvent::KeyPress || edit_.isReadOnly())
        return QObject::eventFilter(watched, event);
    // Backspace and Delete go to the page, which steps over a grouping ",": the edit alone
    // would delete the "," and the page would put it straight back.
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.modifiers() & ~Qt::KeypadModifier) return false;
    if (key.key() != Qt::Key_Backspace && key.key() != Qt::Key_Delete) return false;
    page_.deleteInField(id_, key.key() == Qt::Key_Delete);
    show();
    if (changed_) changed_();
    return true;
}

}  // namespace numiko
