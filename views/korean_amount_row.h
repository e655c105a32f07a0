// How a page offers an amount in Korean (shell/korean_amount.h): under its result a line with
// both forms, 한글 금액 and 만/억/조 units, and two buttons that copy either, 한글 금액 복사
// (Alt+K) and 만/억/조 복사 (Alt+U), which Tab reaches and Space presses; and on a money field,
// both forms in its tooltip and the two copies at the foot of its context menu.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QWidget>

#include "shell/korean_amount.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace numiko {

// The amount as it is at the moment it is asked for; nothing when there is none.
using KoreanAmountSource = std::function<std::optional<KoreanAmount>()>;

class KoreanAmountRow : public QWidget {
  public:
    KoreanAmountRow(KoreanAmountSource amount, QWidget* parent);

    // Shows the line (the amount, or why it cannot be read) and enables the copies when there
    // is an amount to copy.
    void showLine(const std::string& line);

    QLabel* line() const { return line_; }
    QPushButton* copyWordsButton() const { return copyWords_; }
    QPushButton* copyUnitsButton() const { return copyUnits_; }

  private:
    KoreanAmountSource amount_;
    QLabel* line_ = nullptr;
    QPushButton* copyWords_ = nullptr;
    QPushButton* copyUnits_ = nullptr;
};

// Puts one form of the amount on the clipboard; nothing happens without an amount.
void copyKoreanAmount(const std::optional<KoreanAmount>& amount, bool words);
// Both forms in the field's tooltip, or none; call again whenever the field changes.
void showKoreanTooltip(QLineEdit& field, const std::optional<KoreanAmount>& amount);
// The field's own context menu, and under it the two copies of its amount at that moment.
void addKoreanCopies(QLineEdit& field, KoreanAmountSource amount);

}  // namespace numiko
