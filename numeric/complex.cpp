#include "numeric/complex.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace numiko {

namespace {

// The argument a negative real number gets: pi to ten decimals, as it was always written
// for such roots, rather than the double closest to pi.
constexpr double kNegativeRealArgument = 3.141592654;

template <typename... Values>
std::string printed(const char* format, Values... values) {
    const int length = std::snprintf(nullptr, 0, format, values...);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, values...);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The angle of (x, y) from -pi to pi.
double angleOf(double x, double y) {
    if (x > 0) return std::atan(y / x);
    if (x < 0) return std::atan(y / x) + (y > 0 ? std::numbers::pi : -std::numbers::pi);
    if (y > 0) return std::numbers::pi / 2;
    if (y < 0) return -std::numbers::pi / 2;
    return 0;
}

}  // namespace

void Complex::setRectangular(double real, double imaginary) {
    real_ = real;
    imaginary_ = imaginary;
    derivePolar();
}

void Complex::setPolar(double modulus, double argument) {
    modulus_ = modulus;
    argument_ = argument;
    deriveRectangular();
}

void Complex::derivePolar() {
    modulus_ = std::sqrt(std::pow(real_, 2.0) + std::pow(imaginary_, 2.0));
    if (imaginary_ == 0 && real_ < 0)
        argument_ = kNegativeRealArgument;
    else
        argument_ = angleOf(real_, imaginary_);
}

void Complex::deriveRectangular() {
    real_ = modulus_ * std::cos(argument_);
    imaginary_ = modulus_ * std::sin(argument_);
}

Complex Complex::add(const Complex& a, const Complex& b) {
    return Complex(a.real_ + b.real_, a.imaginary_ + b.imaginary_);
}

Complex Complex::multiply(const Complex& a, const Complex& b) {
    return Complex(a.real_ * b.real_ - a.imaginary_ * b.imaginary_,
                   a.imaginary_ * b.real_ + a.real_ * b.imaginary_);
}

ComplexKind Complex::kind() const {
    if (imaginary_ == 0) return ComplexKind::Real;
    if (real_ == 0) return ComplexKind::Imaginary;
    return ComplexKind::General;
}

std::string Complex::rectangularText() const {
    switch (kind()) {
        case ComplexKind::Real:
            return printed("%lf", real_);
        case ComplexKind::Imaginary:
            // Written with its "i" so that a purely imaginary root never reads as a real one.
            return printed("i * %lf", imaginary_);
        case ComplexKind::General:
            break;
    }
    return printed("%lf + i * %lf", real_, imaginary_);
}

std::string Complex::polarText() const {
    return printed("%lf ( cos(%lf) + sin(%lf) )", modulus_, argument_, argument_);
}

}  // namespace numiko
