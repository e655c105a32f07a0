/*
 * Both functions run a modal QMessageBox on the stack and return only when it closes.
 * showMessageBox shows one information box whose OK button carries the product's own text.
 * askQuestion turns its answers into buttons by position and returns the position of the one
 * clicked.
 */
#include "views/message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "shell/shell_texts.h"
#include "views/qt_text.h"

namespace numiko {

void showMessageBox(QWidget* parent, std::string_view text) {
    QMessageBox box(QMessageBox::Information, qtText(shell_texts::kProductName), qtText(text),
                    QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(qtText(shell_texts::kOk));
    box.exec();
}

std::size_t askQuestion(QWidget* parent, std::string_view title, std::string_view question,
                        std::span<const std::string_view> answers, std::size_t defaultAnswer) {
    QMessageBox box(QMessageBox::Question, qtText(title), qtText(question), QMessageBox::NoButton,
                    parent);
    std::vector<QPushButton*> buttons;
    for (std::size_t index = 0; index < answers.size(); ++index) {
        // With three answers the roles are Accept, Destructive, Reject; with a single answer the
        // Reject role, assigned last, wins, so that button also cancels.
        QMessageBox::ButtonRole role = QMessageBox::DestructiveRole;
        if (index == 0) role = QMessageBox::AcceptRole;
        if (index + 1 == answers.size()) role = QMessageBox::RejectRole;
        buttons.push_back(box.addButton(qtText(answers[index]), role));
    }
    // defaultAnswer must be below answers.size(), since at() throws otherwise.
    box.setDefaultButton(buttons.at(defaultAnswer));
    box.setEscapeButton(buttons.back());
    box.exec();
    // A clickedButton that is not one of these buttons counts as the last answer, the cancel.
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return chosen == buttons.end() ? buttons.size() - 1
                                   : static_cast<std::size_t>(chosen - buttons.begin());
}

}  // namespace numiko
