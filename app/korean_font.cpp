/*
 * Picks the first installed of three Nanum families as the application font, keeping its size and
 * other attributes; with none installed the font stays as it was.
 */
#include "app/korean_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace numiko {

void useKoreanFont() {
    const QStringList installed = QFontDatabase::families();
    for (const char* family : {"NanumGothic", "NanumBarunGothic", "NanumSquare"}) {
        if (!installed.contains(QString::fromLatin1(family))) continue;
        QFont font = QApplication::font();
        font.setFamily(QString::fromLatin1(family));
        QApplication::setFont(font);
        return;
    }
}

}  // namespace numiko
