/*
 * Checks that after useQtKorean, both a QLineEdit's standard context menu and a QMessageBox's
 * Cancel button show Korean. Each text is judged by whether it holds at least one Hangul syllable.
 */
#include "app/qt_korean.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

namespace numiko {
namespace {

bool hasHangul(const QString& text) {
    for (QChar c : text) {
        // U+AC00 to U+D7A3 is the Unicode Hangul Syllables block.
        if (c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3) return true;
    }
    return false;
}

// A text field's own context menu and a standard button speak Korean like the screens.
TEST(QtKorean, ContextMenusAndStandardButtonsAreKorean) {
    ASSERT_TRUE(useQtKorean(*qApp));
    QLineEdit field("12345");
    // The caller owns the menu from createStandardContextMenu, so the unique_ptr deletes it.
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) texts << action->text();
    }
    // Without this check, an empty menu would pass the loop below vacuously.
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& text : texts)
        EXPECT_TRUE(hasHangul(text)) << text.toStdString();

    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Cancel);
    EXPECT_TRUE(hasHangul(box.button(QMessageBox::Cancel)->text()));
}

}  // namespace
}  // namespace numiko
