// The equation page driven as the screen drives it: the container's keys go through the
// keypad container to the page, coefficients are typed key by key into the focused field.
#include "calculators/equation/equation_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calculators/equation/equation_keys.h"
#include "calculators/equation/equation_texts.h"
#include "shell/keypad_container.h"

namespace numiko {
namespace {

using C = Coefficient;
using Id = EquationControl;

// The key whose text is this character, from the screen's own table.
int keyFor(char c) {
    // std::string_view(&c, 1) views the single character. The scan takes the first Insert key with
    // that text. A character with no such key records a failure and returns 0, so the texts typed
    // here need keys for the digits, "-" and ".".
    for (const KeyDef& key : kEquationKeys) {
        if (key.action == KeyAction::Insert && key.text == std::string_view(&c, 1)) return key.id;
    }
    ADD_FAILURE() << "no key types " << c;
    return 0;
}

class EquationPageTest : public testing::Test {
  protected:
    EquationPageTest() {
        // addPage takes the unique_ptr, so the container's tabs own the page; page keeps a raw
        // pointer to it for direct checks.
        auto owned = std::make_unique<EquationPage>();
        page = owned.get();
        container.tabs().addPage(std::move(owned), std::string(equation_texts::kTabTitle));
    }

    // Every key pressed in these tests is expected to make press return false.
    void press(Id id) { EXPECT_FALSE(container.press(static_cast<int>(id))); }
    void type(C field, std::string_view text) {
        // The field is focused first so that the container's Insert keys land in it.
        page->focusField(field);
        for (char c : text)
            EXPECT_FALSE(container.press(keyFor(c)));
    }
    // Chooses the degree (index) and types the coefficients A, B, ... in order.
    void enter(int degree, const std::vector<std::string>& coefficients) {
        // The degree is chosen first because choosing one empties every field. Coefficient i goes
        // to Coefficient i, so A is 0.
        page->selectDegree(degree);
        for (std::size_t i = 0; i < coefficients.size(); ++i)
            type(static_cast<C>(i), coefficients[i]);
    }
    void solve() { press(Id::Solve); }

    // The container is built from the same table keyFor reads, so key ids and texts agree.
    KeypadContainer container{kEquationKeys};
    EquationPage* page = nullptr;
};

// degree is the list index, not the polynomial degree: 0 is Ax + B and 3 is the quartic. result is
// the whole result text.
struct SolveCase {
    const char* name;
    int degree;
    std::vector<std::string> coefficients;
    std::string result;
};

class EquationSolveTest : public EquationPageTest, public testing::WithParamInterface<SolveCase> {};

TEST_P(EquationSolveTest, ResultLines) {
    const SolveCase& c = GetParam();
    enter(c.degree, c.coefficients);
    solve();
    EXPECT_EQ(page->result(), c.result);
    // Every case must also post no message, so the empty results of the all-leading-zero cases
    // come silently.
    EXPECT_EQ(page->takeMessage(), "");
}

// Worked numbers: 3x - 1 gives 1/3. x² - 3x + 1 has discriminant 5, giving (3 ± √5)/2. -2x² + 5
// gives x² = 5/2, written √10/2. For 3x² + x + 1 the discriminant is -11, giving (-1 ± i√11)/6.
// With C = -2·10⁴⁵ the roots are about ±4.472·10²². A zero leading coefficient drops the equation
// to the next lower degree.
INSTANTIATE_TEST_SUITE_P(
    Exact, EquationSolveTest,
    testing::Values(
        SolveCase{"Linear", 0, {"2", "-4"}, "X = 2."},
        SolveCase{"LinearFraction", 0, {"3", "-1"}, "X = 0.3333333333"},
        SolveCase{"LinearRootZero", 0, {"-2", "0"}, "X = 0."},
        SolveCase{"LinearNoSolution", 0, {"0", "5"}, "A가 0이고 B가 0이 아니므로 해가 없습니다."},
        SolveCase{"LinearEveryNumber", 0, {"0", "0"}, "A와 B가 모두 0이므로 모든 수가 해입니다."},
        // "-0" is zero too: it must never reach a division.
        SolveCase{"LinearMinusZero", 0, {"-0", "3"}, "A가 0이고 B가 0이 아니므로 해가 없습니다."},
        SolveCase{"DoubleRoot", 1, {"1", "-2", "1"}, "X = 1.\n중근입니다."},
        SolveCase{"TwoRealRoots", 1, {"1", "0", "-4"}, "X = 2.\nX = -2."},
        // Rational roots and square roots are shown exactly, a value that is not a plain
        // decimal with its digits below.
        SolveCase{"IntegerRoots", 1, {"1", "-2", "-3"}, "X = 3.\nX = -1."},
        SolveCase{"FractionRoot", 1, {"3", "-1", "0"}, "X = 1/3\n  ≈ 0.3333333333\nX = 0."},
        SolveCase{"DecimalCoefficients", 1, {"0.5", "-1.5", "1"}, "X = 2.\nX = 1."},
        SolveCase{"IrrationalRoots",
                  1,
                  {"1", "0", "-2"},
                  "X = √2\n  ≈ 1.4142135623\nX = -√2\n  ≈ -1.4142135623"},
        SolveCase{"Surds",
                  1,
                  {"1", "-3", "1"},
                  "X = (3 + √5)/2\n  ≈ 2.6180339887\nX = (3 - √5)/2\n  ≈ 0.3819660112"},
        SolveCase{"SurdsOfANegativeLeadingCoefficient",
                  1,
                  {"-2", "0", "5"},
                  "X = √10/2\n  ≈ 1.5811388300\nX = -√10/2\n  ≈ -1.5811388300"},
        SolveCase{
            "FractionDoubleRoot", 1, {"9", "-6", "1"}, "X = 1/3\n  ≈ 0.3333333333\n중근입니다."},
        SolveCase{"ComplexRoots", 1, {"1", "2", "5"}, "X = -1. + i * 2.\nX = -1. - i * 2."},
        SolveCase{"ComplexRootsTwoDigits",
                  1,
                  {"3", "1", "1"},
                  "X = -1/6 + i * √11/6\n  ≈ -0.16 + i * 0.55\n"
                  "X = -1/6 - i * √11/6\n  ≈ -0.16 - i * 0.55"},
        // Coefficients past the exact search's digits are solved in decimal arithmetic.
        SolveCase{"BeyondTheExactSearch",
                  1,
                  {"1", "0", "-2" + std::string(45, '0')},
                  "X = 44721359549995793928183.4733746255\n"
                  "X = -44721359549995793928183.4733746255"},
        SolveCase{"QuadraticFallsBackToLinear", 1, {"0", "3", "6"}, "X = -2."},
        SolveCase{"QuadraticMinusZeroFallsBack", 1, {"-0", "3", "6"}, "X = -2."},
        SolveCase{"QuadraticAllLeadingZero", 1, {"0", "0", "6"}, ""},
        SolveCase{"CubicFallsBackToQuadratic", 2, {"0", "1", "0", "-4"}, "X = 2.\nX = -2."},
        SolveCase{"CubicFallsBackToLinear", 2, {"0", "0", "2", "-4"}, "X = 2."},
        SolveCase{"CubicAllLeadingZero", 2, {"0", "0", "0", "1"}, ""}),
    [](const testing::TestParamInfo<SolveCase>& info) { return std::string(info.param.name); });

// Each root of a cubic as "X=" and its rectangular text over its polar text, in the order
// u + v, ωu + ω²v, ω²u + ωv.
INSTANTIATE_TEST_SUITE_P(
    Cubic, EquationSolveTest,
    testing::Values(
        SolveCase{"ThreeIntegers",
                  2,
                  {"1", "-6", "11", "-6"},
                  "X=3.\n   3.000000 ( cos(0.000000) + sin(0.000000) )\n\n"
                  "X=2.\n   2.000000 ( cos(0.000000) + sin(0.000000) )\n\n"
                  "X=1.\n   1.000000 ( cos(0.000000) + sin(0.000000) )"},
        SolveCase{"NegativeRealPartOfUCubed",
                  2,
                  {"1", "0", "-3", "1"},
                  "X=1.532089\n   1.532089 ( cos(0.000000) + sin(0.000000) )\n\n"
                  "X=-1.879385\n   1.879385 ( cos(3.141593) + sin(3.141593) )\n\n"
                  "X=0.347296\n   0.347296 ( cos(0.000000) + sin(0.000000) )"},
        SolveCase{"ConjugatePair",
                  2,
                  {"1", "0", "0", "-8"},
                  "X=2.\n   2.000000 ( cos(0.000000) + sin(0.000000) )\n\n"
                  "X=-1. + i * √3\n   2.000000 ( cos(2.094395) + sin(2.094395) )\n\n"
                  "X=-1. + i * -√3\n"
                  "   2.000000 ( cos(-2.094395) + sin(-2.094395) )"},
        // The same roots, read in Cardano's order, when the coefficients are past the exact
        // search.
        SolveCase{"ConjugatePairNumerically",
                  2,
                  {"1", "0", "0", "-8.0000000000000000000000000000000000000001"},
                  "X=2.000000\n   2.000000 ( cos(0.000000) + sin(0.000000) )\n\n"
                  "X=-1.000000 + i * 1.732051\n   2.000000 ( cos(2.094395) + sin(2.094395) )\n\n"
                  "X=-1.000000 + i * -1.732051\n"
                  "   2.000000 ( cos(-2.094395) + sin(-2.094395) )"}),
    [](const testing::TestParamInfo<SolveCase>& info) { return std::string(info.param.name); });

// What Ctrl+C copies: the roots alone, one a line.
TEST_F(EquationPageTest, LastResultIsTheRootsWithoutTheirNames) {
    struct Case {
        int degree;
        std::vector<std::string> coefficients;
        std::string copied;
    };
    // Nothing is there to copy before the first solve.
    EXPECT_EQ(page->lastResult(), "");
    // The cases run in sequence on one page: each enter reselects the degree, which empties the
    // fields, so no reset is needed. The copy drops the "X =" and "X=" names, the "≈" lines, the
    // polar lines and the double-root note. The quartic's roots are copied from largest to
    // smallest.
    for (const Case& c : std::initializer_list<Case>{
             {1, {"1", "2", "5"}, "-1. + i * 2.\n-1. - i * 2."},
             {1, {"1", "-2", "1"}, "1."},  // the double-root line names no root
             {1, {"1", "-3", "1"}, "(3 + √5)/2\n(3 - √5)/2"},
             // The cubic's roots are named "X=": they are copied too.
             {2, {"1", "0", "-3", "1"}, "1.532089\n-1.879385\n0.347296"},
             {3, {"1", "0", "-5", "0", "4"}, "2.\n1.\n-1.\n-2."},
         }) {
        enter(c.degree, c.coefficients);
        solve();
        EXPECT_EQ(page->lastResult(), c.copied);
    }
}

TEST_F(EquationPageTest, FormulaLineFollowsDegreeAndFields) {
    struct Case {
        int degree;
        std::vector<std::string> coefficients;
        std::string formula;
    };
    // An empty field shows its letter. A typed value replaces the letter as written, sign
    // included, so -4 reads "+ -4" with no sign folding.
    const Case cases[] = {
        {0, {}, "Ax + B = 0"},
        {1, {}, "Ax² + Bx + C = 0"},
        {2, {}, "Ax³ + Bx² + Cx + D = 0"},
        {3, {}, "Ax⁴ + Bx³ + Cx² + Dx + E = 0"},
        {1, {"3"}, "3x² + Bx + C = 0"},
        {0, {"2", "-4"}, "2x + -4 = 0"},
        {2, {"", "1.5", "", "-7"}, "Ax³ + 1.5x² + Cx + -7 = 0"},
        {3, {"1", "2", "3", "4", "5"}, "1x⁴ + 2x³ + 3x² + 4x + 5 = 0"},
    };
    for (const Case& c : cases) {
        // Each case reselects the degree, so coefficients left out of the list stay empty and show
        // their letters.
        enter(c.degree, c.coefficients);
        EXPECT_EQ(page->formula(), c.formula);
    }
}

TEST_F(EquationPageTest, DegreeEnablesFieldsAndEmptiesThem) {
    // Each character marks A to E as enabled or not: degree index d enables the first d + 2
    // fields.
    const char* expected[] = {"11000", "11100", "11110", "11111"};
    for (int degree = 0; degree < EquationPage::kDegreeCount; ++degree) {
        // All five fields are filled at the quartic before the switch, so the emptying is seen on
        // full fields.
        enter(3, {"1", "2", "3", "4", "5"});
        page->selectDegree(degree);
        std::string enabled;
        for (int i = 0; i < kCoefficientCount; ++i) {
            enabled += page->isEnabled(static_cast<C>(i)) ? '1' : '0';
            EXPECT_EQ(page->field(static_cast<C>(i)), "") << degree;
        }
        EXPECT_EQ(enabled, expected[degree]);
        EXPECT_EQ(page->degreeIndex(), degree);
    }
    page->selectDegree(4);  // not in the list
    // Index 4 is past the four degrees and is ignored, so the index stays at the 3 left by the
    // last round.
    EXPECT_EQ(page->degreeIndex(), 3);
}

TEST_F(EquationPageTest, MissingCoefficientIsNamedAndChangesNothing) {
    struct Case {
        int degree;
        std::vector<std::string> coefficients;
        std::string_view message;
    };
    // The message names the first empty enabled field: at index 1 with only A typed, B is named
    // before C.
    const Case cases[] = {
        {0, {"", "3"}, "A항의 값을 입력시켜 주세요."},
        {0, {"2"}, "B항의 값을 입력시켜 주세요."},
        {1, {"1", "2"}, "C항의 값을 입력시켜 주세요."},
        {1, {"1", "", ""}, "B항의 값을 입력시켜 주세요."},
        {2, {"1", "2", "3"}, "D항의 값을 입력시켜 주세요."},
        {3, {"1", "2", "3", "4"}, "E항의 값을 입력시켜 주세요."},
    };
    for (const Case& c : cases) {
        // x² - 4 = 0 is solved first so that a refused solve can be seen to keep the old result.
        enter(1, {"1", "0", "-4"});
        solve();  // a previous result that must stay
        enter(c.degree, c.coefficients);
        solve();
        EXPECT_EQ(page->takeMessage(), c.message);
        EXPECT_EQ(page->result(), "X = 2.\nX = -2.");
    }
}

// The fourth degree falls back to the third when A is 0, as the third does to the second.
INSTANTIATE_TEST_SUITE_P(
    Quartic, EquationSolveTest,
    testing::Values(SolveCase{"FourRationalRoots",
                              3,
                              {"6", "-5", "-5", "5", "-1"},  // (x - 1)(x + 1)(2x - 1)(3x - 1)
                              "X=1.\n   1.000000 ( cos(0.000000) + sin(0.000000) )\n\n"
                              "X=0.5\n   0.500000 ( cos(0.000000) + sin(0.000000) )\n\n"
                              "X=1/3\n   0.333333 ( cos(0.000000) + sin(0.000000) )\n\n"
                              "X=-1.\n   1.000000 ( cos(3.141593) + sin(3.141593) )"},
                    SolveCase{"FallsBackToCubic",
                              3,
                              {"0", "1", "-6", "11", "-6"},
                              "X=3.\n   3.000000 ( cos(0.000000) + sin(0.000000) )\n\n"
                              "X=2.\n   2.000000 ( cos(0.000000) + sin(0.000000) )\n\n"
                              "X=1.\n   1.000000 ( cos(0.000000) + sin(0.000000) )"},
                    SolveCase{
                        "FallsBackToQuadratic", 3, {"0", "0", "1", "0", "-4"}, "X = 2.\nX = -2."},
                    SolveCase{"AllLeadingZero", 3, {"0", "0", "0", "0", "1"}, ""}),
    [](const testing::TestParamInfo<SolveCase>& info) { return std::string(info.param.name); });

TEST_F(EquationPageTest, TheChartFollowsTheLastEquationSolved) {
    EXPECT_FALSE(page->plot());
    // x⁴ - 5x² + 4 has four real roots, so the plot holds four.
    enter(3, {"1", "0", "-5", "0", "4"});
    solve();
    ASSERT_TRUE(page->plot());
    EXPECT_EQ(page->plot()->roots.size(), 4u);
    enter(2, {"1", "1" + std::string(400, '0'), "1", "1"});
    solve();  // refused: no chart of an equation that has no result
    // The refused cubic with B = 10⁴⁰⁰ also drops the plot left by the earlier quartic.
    EXPECT_FALSE(page->plot());
}

// A cubic or quartic beyond double precision is explained, never shown with NaN as its roots.
TEST_F(EquationPageTest, BeyondDoublePrecisionIsRefusedWithAMessage) {
    for (int degree : {2, 3}) {
        // Unlike a missing coefficient, which keeps the previous result, this refusal empties it.
        // 2x - 4 = 0 is solved first so that the clearing shows.
        enter(0, {"2", "-4"});
        solve();
        // The list holds degree index + 2 coefficients, all "1", and B is then replaced by 1
        // followed by 400 zeros.
        std::vector<std::string> coefficients(static_cast<std::size_t>(degree + 2), "1");
        coefficients[1] = "1" + std::string(400, '0');
        enter(degree, coefficients);
        solve();
        EXPECT_EQ(page->takeMessage(), equation_texts::kCubicOutOfRange) << degree;
        EXPECT_EQ(page->result(), "") << degree;
    }
}

TEST_F(EquationPageTest, EditingKeysWorkOnTheCurrentFieldOnly) {
    press(Id::Key1);  // no current field yet: nothing
    EXPECT_EQ(page->field(C::A), "");
    type(C::A, "12");
    type(C::B, "-3.5");
    // Backspace removes the last character of the current field, "-3.5" to "-3.", and the formula
    // shows the field exactly as typed.
    press(Id::Backspace);
    EXPECT_EQ(page->field(C::B), "-3.");
    EXPECT_EQ(page->formula(), "12x + -3. = 0");
    // Clear empties only B, the field typed last, and B's letter returns to the formula.
    press(Id::Clear);
    EXPECT_EQ(page->field(C::B), "");
    EXPECT_EQ(page->field(C::A), "12");
    EXPECT_EQ(page->formula(), "12x + B = 0");
    press(Id::Backspace);  // an empty field stays empty
    EXPECT_EQ(page->field(C::B), "");
}

TEST_F(EquationPageTest, DisabledFieldNeverTakesKeys) {
    page->focusField(C::C);  // disabled at the first degree
    press(Id::Key5);
    EXPECT_EQ(page->field(C::C), "");
    // Focusing a disabled field sets no current field, so Key5 goes nowhere.
    EXPECT_EQ(page->currentField(), std::nullopt);

    page->selectDegree(2);
    type(C::D, "7");
    page->selectDegree(0);  // D is disabled under the key now
    // Losing its field leaves no current field, so the Key5 that follows writes into nothing.
    EXPECT_EQ(page->currentField(), std::nullopt);
    press(Id::Key5);
    page->selectDegree(2);
    EXPECT_EQ(page->field(C::D), "");
}

TEST_F(EquationPageTest, TypedTextKeepsNumberCharactersOnly) {
    // editField keeps digits, "." and "-" wherever they stand and drops "," and letters:
    // "1,2a3.5-" becomes "123.5-".
    page->editField(C::A, "1,2a3.5-");
    EXPECT_EQ(page->field(C::A), "123.5-");
    page->editField(C::C, "9");  // disabled
    EXPECT_EQ(page->field(C::C), "");
    // Text past kMaxFieldLength is cut to exactly that length.
    page->editField(C::B, std::string(EquationPage::kMaxFieldLength + 5, '4'));
    EXPECT_EQ(page->field(C::B).size(), EquationPage::kMaxFieldLength);
    page->focusField(C::B);
    press(Id::Key1);  // a full field takes no more
    EXPECT_EQ(page->field(C::B).size(), EquationPage::kMaxFieldLength);
}

}  // namespace
}  // namespace numiko
