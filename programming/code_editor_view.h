// A plain-text code editor: monospace text with line numbers in a margin, the language's
// words coloured, and a margin mark with a tooltip on lines that carry a hint.
#pragma once

#include <QPlainTextEdit>
#include <map>

namespace numiko {

class CodeEditorView : public QPlainTextEdit {
  public:
    explicit CodeEditorView(QWidget* parent = nullptr);

    // Hints by line (0-based); each line with one gets a mark in the margin and is
    // underlined, and the mark's tooltip tells the hint.
    void setLineHints(std::map<int, QString> hints);
    const std::map<int, QString>& lineHints() const { return hints_; }

    int marginWidth() const;
    void paintMargin(QPaintEvent* event);
    bool marginEvent(QEvent* event);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void updateMargin(const QRect& rect, int dy);
    void underlineHintLines();

    QWidget* margin_;
    std::map<int, QString> hints_;
};

}  // namespace numiko
