/*
 * Builds the how-to window: a combo box filled from howToTopics() above a read-only text view,
 * with a HowToScreen holding the chosen topic and producing its text. The two public constructors
 * hand a HowToScreen to the private one, which does all the building. A change in the list goes to
 * the logic first, and showTopic then reads the text back from it.
 */
#include "views/how_to_dialog.h"
#include "views/control_names.h"

#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "shell/dialog_templates.h"
#include "shell/shell_texts.h"
#include "views/qt_text.h"
#include "views/settings_file.h"
#include "views/window_size.h"

namespace numiko {

namespace {

enum class HowToControl : int { TopicList = 1203, Text = 1204 };

}  // namespace

HowToDialog::HowToDialog(QWidget* parent) : HowToDialog(HowToScreen(), parent) {}

HowToDialog::HowToDialog(HowToSubject subject, QWidget* parent)
    : HowToDialog(HowToScreen(subject), parent) {}

HowToDialog::HowToDialog(HowToScreen logic, QWidget* parent) : QDialog(parent), logic_(logic) {
    // The logic is given the paths of both settings files, in the platform's own separator form,
    // before any topic text is shown.
    logic_.setSettingsPlaces({utf8Text(QDir::toNativeSeparators(SettingsFiles::preferencesPath())),
                              utf8Text(QDir::toNativeSeparators(SettingsFiles::dataPath()))});
    setWindowTitle(qtText(shell_texts::kHowToTitle));
    setObjectName(dialogName(ShellTemplate::HowTo));
    topics_ = new QComboBox(this);
    topics_->setObjectName(controlName(HowToControl::TopicList));
    for (const HowToTopic& topic : howToTopics())
        topics_->addItem(qtText(topic.title));

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(controlName(HowToControl::Text));
    text_->setReadOnly(true);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(topics_);
    layout->addWidget(text_, 1);
    sizeToFitScreen(*this, 480, 600);

    // The list is set to the logic's topic before the signal is connected, so this first selection
    // is not sent back through selectTopic; the call at the end of the constructor shows its text
    // instead.
    topics_->setCurrentIndex(logic_.selectedTopic());
    connect(topics_, &QComboBox::currentIndexChanged, this, [this](int index) {
        logic_.selectTopic(index);
        showTopic();
    });
    showTopic();
}

void HowToDialog::showTopic() {
    text_->setPlainText(qtText(logic_.text()));
    // The caret and scroll bar both go back to the start, so every topic opens at its top rather
    // than where the last one was left.
    text_->moveCursor(QTextCursor::Start);
    text_->verticalScrollBar()->setValue(0);
}

}  // namespace numiko
