// An edit over one input field of a keypad page (see TextField): the edit shows the field's
// text, caret and selection, and what the user does in it (typing, Backspace and Delete,
// paste, cut, undo, moving the caret, selecting, taking the focus) goes to the page, so the
// page's rules (characters, length, grouping with ",") hold however the field is edited.
#pragma once

#include <QObject>
#include <functional>

class QLineEdit;

namespace numiko {

class KeypadPage;

class FieldBinding : public QObject {
  public:
    // Binds the edit to the page's field `id`; changed() runs after each edit the user makes
    // (the view refreshes what depends on the field). The binding belongs to the edit.
    FieldBinding(QLineEdit& edit, KeypadPage& page, int id, std::function<void()> changed);

    // Shows the field in the edit without reporting it back; read-only while the field does
    // not take keys.
    void show();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void edited(const QString& text);
    void caretMoved();

    QLineEdit& edit_;
    KeypadPage& page_;
    int id_;
    std::function<void()> changed_;
};

}  // namespace numiko
