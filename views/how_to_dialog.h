#pragma once

#include <QDialog>

#include "shell/how_to_topics.h"

class QComboBox;
class QPlainTextEdit;

namespace numiko {

// The how-to screen: the topic list above the read-only text of the chosen topic.
class HowToDialog : public QDialog {
  public:
    // Opens on the first topic.
    explicit HowToDialog(QWidget* parent = nullptr);
    // Opens on the topic of the subject, as F1 in a screen asks.
    explicit HowToDialog(HowToSubject subject, QWidget* parent = nullptr);

    QComboBox* topics() const { return topics_; }
    QPlainTextEdit* text() const { return text_; }

  private:
    HowToDialog(HowToScreen logic, QWidget* parent);
    void showTopic();

    HowToScreen logic_;
    QComboBox* topics_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

}  // namespace numiko
