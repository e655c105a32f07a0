// Third and fourth degree: the roots in their text, and Cardano's method on the depressed
// cubic in double precision for a cubic that has no exact roots.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calculators/equation/equation_solver.h"
#include "calculators/equation/equation_texts.h"
#include "calculators/equation/polynomial_roots.h"
#include "numeric/double_crossing.h"

namespace numiko::equation {

namespace {

constexpr double kOneThird = 1.0 / 3.0;

// The real cube root, negative for a negative value.
double realCubeRoot(double value) {
    return value >= 0 ? std::pow(value, kOneThird) : -std::pow(-value, kOneThird);
}

// The principal cube root in polar form; the argument runs from -pi to pi, so the result
// cubed is the value again.
Complex cubeRoot(const Complex& value) {
    Complex root;
    root.setPolar(std::pow(value.modulus(), kOneThird), value.argument() * kOneThird);
    return root;
}

Complex shifted(const Complex& root, double shift) {
    return Complex(root.real() - shift, root.imaginary());
}

// Half a unit of the sixth fraction digit the roots are written with: a smaller part
// would read 0.000000 or -0.000000, so it is 0.
constexpr double kShownZero = 0.5e-6;

double asShown(double part) {
    return std::abs(part) < kShownZero ? 0.0 : part;
}

struct ShownRoot {
    Complex value;
    std::string text;  // rectangular
    int count = 1;     // how many of the three roots read the same
};

}  // namespace

std::array<Complex, 3> cubicRoots(double a, double b, double c, double d) {
    const double s = std::sqrt(3.0);
    const Complex omega(-0.5, s * 0.5);
    const Complex omegaSquared(-0.5, s * 0.5 * -1.0);

    // x = t - b / 3a turns the cubic into t³ + pt + q = 0.
    const double p = (1 / a) * c - std::pow(b, 2.0) / (3 * std::pow(a, 2.0));
    const double p3 = p * kOneThird;
    const double q =
        d / a - b * c / (3 * std::pow(a, 2.0)) + 2 * std::pow(b, 3.0) / (27 * std::pow(a, 3.0));
    const double h = q * -0.5;
    const double delta = std::pow(h, 2.0) + std::pow(p3, 3.0);

    Complex u;
    Complex v;
    if (delta < 0) {
        u = cubeRoot(Complex(h, std::sqrt(-delta)));
        v = cubeRoot(Complex(h, -std::sqrt(-delta)));
    } else {
        u = Complex(realCubeRoot(h + std::sqrt(delta)), 0);
        v = Complex(realCubeRoot(h - std::sqrt(delta)), 0);
    }

    const double shift = b / (3 * a);
    return {
        shifted(Complex::add(u, v), shift),
        shifted(Complex::add(Complex::multiply(omega, u), Complex::multiply(omegaSquared, v)),
                shift),
        shifted(Complex::add(Complex::multiply(omegaSquared, u), Complex::multiply(omega, v)),
                shift),
    };
}

namespace {

std::string_view multiplicityMark(int count) {
    switch (count) {
        case 2:
            return equation_texts::kDoubleRoot;
        case 3:
            return equation_texts::kTripleRoot;
        case 4:
            return equation_texts::kQuadrupleRoot;
        default:
            return {};
    }
}

// Each root as "X=" and its text over its polar form, a repeated one once and marked. An
// exact root is written exactly; a numerical one in rectangular form, where a part that
// shows as 0 at six fraction digits is 0, and roots that read the same are one root.
std::string rootsText(const std::vector<SolvedRoot>& solved) {
    std::vector<ShownRoot> roots;
    for (const SolvedRoot& root : solved) {
        const Complex shown(asShown(root.value.real()), asShown(root.value.imaginary()));
        const std::string text = root.exact ? root.exact->text() : shown.rectangularText();
        const auto same = std::find_if(roots.begin(), roots.end(), [&text](const ShownRoot& seen) {
            return seen.text == text;
        });
        if (same != roots.end()) {
            same->count += root.multiplicity;
        } else {
            roots.push_back({shown, text, root.multiplicity});
        }
    }
    std::string text;
    for (const ShownRoot& root : roots) {
        if (!text.empty()) text += "\n\n";
        text += "X=" + root.text + "\n   " + root.value.polarText();
        if (const std::string_view mark = multiplicityMark(root.count); !mark.empty())
            text += "\n" + std::string(mark);
    }
    return text;
}

std::optional<std::string> solveAtDegree(std::span<const BigNumber> coefficients) {
    const std::optional<std::vector<SolvedRoot>> roots = solvePolynomial(coefficients);
    if (!roots) return std::nullopt;
    return rootsText(*roots);
}

}  // namespace

std::optional<std::string> solveThirdDegree(const BigNumber& a, const BigNumber& b,
                                            const BigNumber& c, const BigNumber& d) {
    if (a.isZero()) {
        if (!b.isZero()) return solveSecondDegree(b, c, d);
        return c.isZero() ? std::string() : solveFirstDegree(c, d);
    }
    return solveAtDegree(std::array{a, b, c, d});
}

std::optional<std::string> solveFourthDegree(const BigNumber& a, const BigNumber& b,
                                             const BigNumber& c, const BigNumber& d,
                                             const BigNumber& e) {
    if (a.isZero()) return solveThirdDegree(b, c, d, e);
    return solveAtDegree(std::array{a, b, c, d, e});
}

}  // namespace numiko::equation
