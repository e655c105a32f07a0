// A drop-down list whose every pick is acted on at once, in a window where the user mostly
// types somewhere else (the scientific calculator's radix and memory lists). A pick from the
// open list, by mouse or Enter, hands the keyboard back to where the typing goes on; the
// arrow keys and the wheel on the closed list keep it here, so that Down, Down steps twice.
#pragma once

#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWheelEvent>
#include <functional>
#include <utility>

namespace numiko {

class ChoiceList : public QComboBox {
  public:
    // chosen runs with the index of every item the user picks.
    ChoiceList(QWidget* parent, std::function<void(int)> chosen) : QComboBox(parent) {
        connect(this, &QComboBox::activated, this, [this, chosen = std::move(chosen)](int index) {
            chosen(index);
            if (!stepping_ && typing_) typing_->setFocus();
        });
    }

    // Where the keyboard goes after a pick from the open list.
    void setTypingWidget(QWidget* typing) { typing_ = typing; }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QScopedValueRollback stepping(stepping_, true);
        QComboBox::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override {
        const QScopedValueRollback stepping(stepping_, true);
        QComboBox::wheelEvent(event);
    }

  private:
    QPointer<QWidget> typing_;
    bool stepping_ = false;
};

}  // namespace numiko
