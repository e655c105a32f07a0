/*
 * Holds the equation page's state: the degree, five filtered text fields, the roots' text and the
 * plot. Calculate checks the fields the degree uses, parses them as BigNumber, hands them to the
 * solver for that degree and, when it succeeds, plots the polynomial. selectDegree empties every
 * field, so a change of degree never keeps old coefficients. formula and lastResult build their
 * text from the fields and the result.
 */
#include "calculators/equation/equation_page.h"

#include <algorithm>

#include "calculators/equation/equation_solver.h"
#include "calculators/equation/equation_texts.h"
#include "numeric/big_number.h"

namespace numiko {

namespace {

constexpr std::string_view kFieldCharacters = "0123456789.-";
// An empty field shows as its letter in the formula.
constexpr std::array<std::string_view, kCoefficientCount> kLetters{"A", "B", "C", "D", "E"};
// The powers of x after each coefficient, for the degree the formula shows.
constexpr std::array<std::array<std::string_view, kCoefficientCount>, EquationPage::kDegreeCount>
    kTerms{{
        {"x + ", " = 0"},
        {"x² + ", "x + ", " = 0"},
        {"x³ + ", "x² + ", "x + ", " = 0"},
        {"x⁴ + ", "x³ + ", "x² + ", "x + ", " = 0"},
    }};

}  // namespace

EquationPage::EquationPage() {
    // Every field, used or not, accepts only digits, "." and "-", up to kMaxFieldLength
    // characters.
    fields_.fill(TextField({.accepted = kFieldCharacters, .maxLength = kMaxFieldLength}));
    // The first degree is selected through selectDegree, which also settles the current field.
    selectDegree(0);
}

void EquationPage::Calculate() {
    if (const std::string_view missing = missingFieldMessage(); !missing.empty()) {
        showMessage(missing);
        return;
    }
    // The old roots and chart are dropped only once every field is filled, so a missing field
    // leaves both as they were, while a refusal by the solver leaves both empty.
    result_.clear();
    plot_.reset();
    const std::vector<BigNumber> k = coefficients();
    const std::optional<std::string> roots = solve(k);
    if (!roots) {
        showMessage(equation_texts::kCubicOutOfRange);
        return;
    }
    result_ = *roots;
    plot_ = equation::plotPolynomial(k);
}

std::vector<BigNumber> EquationPage::coefficients() const {
    std::vector<BigNumber> k;
    // k holds usedFields() values, A first, which is exactly what solve reads: degree index 0
    // reads k[0] and k[1], index 3 reads k[0] to k[4].
    for (int i = 0; i < usedFields(); ++i)
        k.push_back(BigNumber::parse(fields_[static_cast<std::size_t>(i)].text()));
    return k;
}

std::optional<std::string> EquationPage::solve(std::span<const BigNumber> k) const {
    switch (degree_) {
        case 0:
            return equation::solveFirstDegree(k[0], k[1]);
        case 1:
            return equation::solveSecondDegree(k[0], k[1], k[2]);
        case 2:
            return equation::solveThirdDegree(k[0], k[1], k[2], k[3]);
        // selectDegree keeps degree_ between 0 and 3, so the default case is the fourth degree.
        default:
            return equation::solveFourthDegree(k[0], k[1], k[2], k[3], k[4]);
    }
}

std::string_view EquationPage::missingFieldMessage() const {
    for (int i = 0; i < usedFields(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Fields are checked in order from A, so the message names the first empty one.
        if (fields_[at].empty()) return equation_texts::kMissingCoefficient[at];
    }
    return {};
}

void EquationPage::selectDegree(int index) {
    if (index < 0 || index >= kDegreeCount) return;
    degree_ = index;
    for (TextField& field : fields_)
        field.clear();
    // After the degree drops, say from the third to the second, a current D is disabled and reads
    // as no field, so the current field is reset.
    if (currentField() == std::nullopt) resetCurrentField();
}

std::optional<Coefficient> EquationPage::currentField() const {
    const int id = KeypadPage::currentField();
    // kNoField, or a field the degree leaves disabled, counts as no current field.
    if (id == kNoField || !takesKeys(id)) return std::nullopt;
    return static_cast<Coefficient>(id);
}

TextField* EquationPage::findField(int id) {
    return id >= 0 && id < kCoefficientCount ? &fields_[static_cast<std::size_t>(id)] : nullptr;
}

bool EquationPage::takesKeys(int id) const {
    return id >= 0 && id < kCoefficientCount && isEnabled(static_cast<Coefficient>(id));
}

bool EquationPage::isEnabled(Coefficient field) const {
    // A and B are always used; C comes with the second degree, D with the third, E with
    // the fourth.
    return static_cast<int>(field) < usedFields();
}

std::string EquationPage::formula() const {
    std::string text;
    for (int i = 0; i < usedFields(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        text += fields_[at].empty() ? kLetters[at] : std::string_view(fields_[at].text());
        // Row degree_ of kTerms holds usedFields() suffixes; for the second degree with only B
        // typed as 3, this gives "Ax² + 3x + C = 0".
        text += kTerms[static_cast<std::size_t>(degree_)][at];
    }
    return text;
}

std::string EquationPage::lastResult() const {
    // The roots, one a line, without the "X = " (first and second degree) or "X=" (third and
    // fourth) in front of each.
    std::string roots;
    std::string_view rest = result_;
    while (!rest.empty()) {
        // find gives npos for a last line that has no newline, and min turns that into the end of
        // the text.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        // Only lines that begin with a root name are kept; polar lines, "≈" lines and multiplicity
        // marks are skipped. For example, "X=1\n   …\n\nX=2" gives "1\n2".
        for (const std::string_view name : {"X = ", "X="}) {
            if (!line.starts_with(name)) continue;
            roots.append(line.substr(name.size())).push_back('\n');
            break;
        }
        // For the last line, end + 1 would pass the end of rest, so it is clamped, which leaves
        // rest empty and ends the loop.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    // This drops the newline left after the last root.
    if (!roots.empty()) roots.pop_back();
    return roots;
}

}  // namespace numiko
