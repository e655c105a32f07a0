#include "views/message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "shell/shell_texts.h"
#include "views/qt_text.h"

namespace numiko {

void showMessageBox(QWidget* parent, std::string_view text) {
    QMessageBox box(QMessageBox::Information, qtText(shell_texts::kProductName), qtText(text),
                    QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(qtText(shell_texts::kOk));
    box.exec();
}

}  // namespace numiko
