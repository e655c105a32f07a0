// What every calculator that edits an expression at a caret shares: the editor, the view's
// way into it, and "=": the expression's program evaluated, the error message shown in its
// place when that fails, or " = result" appended to it. Each screen says how it writes a
// result; nothing else is written twice.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/caret_editor.h"
#include "shell/evaluation.h"

namespace numiko {

class ExpressionCalculator {
  public:
    // How a screen writes a value into its expression.
    using ResultFormat = std::function<std::u32string(const BigNumber& value)>;

    // A click or a cursor key moved the caret; display coordinates.
    void placeCaret(int displayPosition) { editor_.placeCaret(displayPosition); }
    void placeCaret(DisplayPoint point) { editor_.placeCaret(editor_.layout().positionAt(point)); }
    // The user selected in the display: typing replaces the selection, Backspace and Delete
    // remove it.
    void placeSelection(DisplayPoint anchor, DisplayPoint caret) {
        editor_.placeSelection(editor_.layout().positionAt(anchor),
                               editor_.layout().positionAt(caret));
    }
    // The Delete key: the selection, or the code after the caret.
    void deleteAfterCaret() { editor_.deleteAfterCaret(); }

    // What the display shows, in lines of the screen's length.
    std::vector<std::string> displayLines() const { return editor_.displayLines(); }
    // The same text as one string with CR LF line ends: what display positions count in.
    std::string displayText() const { return editor_.displayText(); }
    int caret() const { return editor_.caret(); }  // display position
    DisplayPoint caretPoint() const { return editor_.caretPoint(); }
    const CaretEditor& editor() const { return editor_; }

    // The last result as it was shown; "" before the first one.
    const std::string& lastResult() const { return lastResult_; }
    // What copying the last result gives: in decimal every digit the calculator holds, in
    // another radix the result as shown.
    const std::string& copiedResult() const {
        return resultRadix_ == 10 ? storedResult_ : lastResult_;
    }
    // While the display shows the last result as "=" left it and that result is not the
    // exact value (fraction digits cut for the display, the fraction of another radix, or
    // digits the calculation dropped): the mark's tooltip, saying why and giving the value
    // the calculator holds in lines of kStoredValueLine digits. nullopt otherwise.
    std::optional<std::string> inexactNote() const;
    static constexpr std::size_t kStoredValueLine = 40;

  protected:
    ExpressionCalculator(Evaluator evaluate, int lineLength,
                         CaretEditor::LabelLookup labels = nullptr);

    // "=": evaluates the program (nullopt for an expression the screen could not put into
    // one) with its literals in the radix. On success the expression becomes
    // "expression = result", or the result alone when that would pass the editor's limit,
    // and true is returned; otherwise the error message replaces the expression.
    bool evaluateAndShow(const std::optional<std::string>& program, int radix,
                         const ResultFormat& format);

    CaretEditor editor_;

  private:
    std::optional<EvaluationOutcome> evaluated(const std::string& program, int radix) const;

    void noteAccuracy(const EvaluationOutcome& outcome, int radix);

    Evaluator evaluate_;
    std::string lastResult_;
    std::string storedResult_;      // the value "=" gave, every decimal digit
    std::u32string evaluatedCodes_;  // the expression as "=" left it
    std::vector<std::string_view> notes_;  // why the shown result is not the value; empty if it is
    int resultRadix_ = 10;
};

}  // namespace numiko
