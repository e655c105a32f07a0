// A double-precision complex number for the cubic equation's cube roots and roots.
//
// Unlike the rest of the numeric core it works in binary floating point. Each value keeps its
// polar and its rectangular form side by side, and every operation derives the other form
// again, so both always describe the same value (up to double rounding).
#pragma once

#include <string>

namespace numiko {

// What a complex value is, as its rectangular text tells it.
enum class ComplexKind : int {
    Real = 0,       // imaginary part 0
    Imaginary = 1,  // real part 0, imaginary part not
    General = 2,
};

class Complex {
  public:
    Complex() = default;  // all four fields 0
    Complex(double real, double imaginary) { setRectangular(real, imaginary); }

    void setRectangular(double real, double imaginary);
    void setPolar(double modulus, double argument);

    double modulus() const { return modulus_; }
    double argument() const { return argument_; }  // radians
    double real() const { return real_; }
    double imaginary() const { return imaginary_; }

    static Complex add(const Complex& a, const Complex& b);
    static Complex multiply(const Complex& a, const Complex& b);

    ComplexKind kind() const;
    // "%lf" of the real part, "i * %lf" of the imaginary part, or "%lf + i * %lf".
    std::string rectangularText() const;
    // "%lf ( cos(%lf) + sin(%lf) )" with the modulus and the argument twice.
    std::string polarText() const;

  private:
    void derivePolar();
    void deriveRectangular();

    double modulus_ = 0;
    double argument_ = 0;
    double real_ = 0;
    double imaginary_ = 0;
};

}  // namespace numiko
