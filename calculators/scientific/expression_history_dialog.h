// The expression history dialog: lists the evaluated expressions newest first; "확인" with a
// row chosen hands back that row's code string.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "calculators/scientific/expression_history.h"

class QListWidget;

namespace numiko {

class ExpressionHistoryDialog : public QDialog {
  public:
    ExpressionHistoryDialog(const ExpressionHistory& history, QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }
    // After "확인": the chosen row's code string; nothing when no row was chosen.
    std::optional<std::u32string> chosen() const;

  private:
    const ExpressionHistory& history_;
    QListWidget* list_ = nullptr;
};

}  // namespace numiko
