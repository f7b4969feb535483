#include "designer/generators/formula/formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace ot {
namespace {

const TFormula::TNames Xyzw{"x", "y", "z", "w"};

struct TValueCase {
    const char* Text;
    double X;
    double Expected;
};

// Binding, grouping, signs, numbers and pi, each against the value it must give at x.
TEST(FormulaTest, ValuesFollowTheBindingAndGroupingOfTheLanguage) {
    const TValueCase cases[] = {
        {"-x^2", 3, 9},     // a sign binds tighter than ^
        {"0-x^2", 3, -9},   //
        {"2^3^2", 0, 64},   // ^ groups from the left
        {"1e-3", 0, 0.001}, // e with a signed exponent
        {"2e3", 0, 2000},   //
        {"1.5e2", 0, 150},  //
        {"3e2", 0, 300},    //
        {"3e-2", 0, 0.03},  //
        {".5", 0, 0.5},     //
        {"5.", 0, 5},       //
        {"pi/2", 0, 1.570796327},
        {"8/4/2", 0, 1},    // (8/4)/2
        {"8-4+2", 0, 6},    // (8-4)+2
        {"12/3*2", 0, 8},   // (12/3)*2
        {"2*3/4", 0, 1.5},  // 2*(3/4)
        {"1+2*3", 0, 7},    //
        {"2*x^2+1", 3, 19}, //
        {"+x", 4, 4},       //
        {"(-x)", 4, -4},    //
        {"2*(-x)", 4, -8},  //
        {"-sin(x)^2", 1, std::pow(std::sin(1.0), 2)},
        {"exp(-x)", 1, std::exp(-1.0)},
        {"ceil(x)*2", 1.2, 4}, // the e inside ceil is no operator
        {"x*exp(x)", 1, std::exp(1.0)},
        {"-1e2", 0, -100},
        {"SIN(X)", 0.5, std::sin(0.5)},
        {"", 7, 0},           // an empty text is the constant 0
        {"(-8)^(1/3)", 0, 1}, // a negative base takes the nearest whole exponent
        {"(-2)^2.4", 0, 4},
        {"sgn(0)", 0, 0},
        {"sgn(-x)", 2, -1},
        {"abs(-0.5)", 0, 0.5},
        {"asin(1)", 0, 1.5707963267948966},
        {"1/(-1e-31)", 0, -1e31},
        {"sqrt(-1)+1", 0, 1}, // the constant evaluated last sets the flag again
        {"floor(-x)", 1.5, -2},
        {"asinh(x)", 1, std::asinh(1.0)},
        {"acosh(x)", 2, std::acosh(2.0)},
        {"cosh(x)-sinh(x)+tanh(0)", 1, std::exp(-1.0)},
        {"log(x)+ln(exp(2))", 100, 4},
        {"atan(x)+tan(0)+cos(0)+acos(1)", 1, std::atan(1.0) + 1},
    };
    for (const auto& c : cases) {
        TFormula f(c.Text, Xyzw);
        ASSERT_TRUE(f.IsCompiled()) << c.Text;
        auto v = f.Evaluate(c.X, 0, 0, 0);
        ASSERT_TRUE(v.has_value()) << c.Text;
        EXPECT_NEAR(*v, c.Expected, 1e-9 * std::max(1.0, std::fabs(c.Expected))) << c.Text;
    }
}

TEST(FormulaTest, MalformedTextsDoNotCompile) {
    for (const char* text :
         {"sin()", "sin(x", "(x",   "2*-x", "2x", "2(x)", "2pi", "x y",  "sin (x)", "1.2.3", "()", "x+",
          "*x",    "(*x)",  "x)+1", "x))",  ")",  "q",    "x,y", "sinx", "2**3",    "größe", "x^", "1e"}) {
        TFormula f(text, Xyzw);
        EXPECT_FALSE(f.IsCompiled()) << text;
        EXPECT_FALSE(f.Evaluate(1, 2, 3, 4).has_value()) << text;
        EXPECT_EQ(f.ValueAt(1, 2, 3, 4), 0.0) << text;
    }
}

TEST(FormulaTest, DomainErrorsGiveNoValueUnlessALaterLeafSetsTheFlag) {
    for (const char* text : {"1+sqrt(-1)", "asin(2)", "acos(-2)", "acosh(0.5)", "1/0", "1/1e-40", "ln(0)",
                             "log(-1)", "x/(x-x)"}) {
        TFormula f(text, Xyzw);
        ASSERT_TRUE(f.IsCompiled()) << text;
        EXPECT_FALSE(f.Evaluate(1, 0, 0, 0).has_value()) << text;
        EXPECT_EQ(f.ValueAt(1, 0, 0, 0), 0.0) << text;
    }
}

TEST(FormulaTest, VariablesBindInTheOrderOfTheirNamesAndShareOneNode) {
    TFormula f("v2*100+v1*10+F-v4", {"v1", "v2", "F", "v4"});
    ASSERT_TRUE(f.IsCompiled());
    EXPECT_EQ(f.Evaluate(1, 2, 3, 4), 213.0 - 4);
    // Three readings of one variable see the value of this evaluation, not a stale one.
    TFormula g("x*x+x", Xyzw);
    EXPECT_EQ(g.Evaluate(3, 0, 0, 0), 12.0);
    EXPECT_EQ(g.Evaluate(-2, 0, 0, 0), 2.0);
    // Lowercased names: upper-case variables in the text match.
    TFormula h("W1+W2", {"w1", "W2", "v3", "v4"});
    EXPECT_EQ(h.Evaluate(1, 2, 0, 0), 3.0);
}

TEST(FormulaTest, PostfixTranslationPutsOperatorsBehindTheirOperands) {
    EXPECT_EQ(TFormula("a+b-c", {"a", "b", "c", "d"}).Postfix(), "a b + c -");
    EXPECT_EQ(TFormula("pi", Xyzw).Postfix(), "3.141592654");
    EXPECT_EQ(TFormula("sin(x)*.5", Xyzw).Postfix(), "x sin 0.5 *");
}

// The rewrites insert characters; texts near the limit neither overflow nor lose their tail,
// and a longer text is refused.
TEST(FormulaTest, LongTextsStayWholeThroughTheRewrites) {
    std::string sum = "x";
    while (sum.size() + 4 <= TFormula::MaxTextLength) sum += "*x^1";
    TFormula f(sum, Xyzw);
    ASSERT_TRUE(f.IsCompiled());
    const std::size_t factors = (sum.size() - 1) / 4 + 1; // "x" and every "*x^1"
    EXPECT_DOUBLE_EQ(*f.Evaluate(1.01, 0, 0, 0), std::pow(1.01, static_cast<double>(factors)));

    std::string signs;
    for (int i = 0; i < 60; ++i) signs += "(-";
    signs += "x";
    for (int i = 0; i < 60; ++i) signs += ")";
    ASSERT_LE(signs.size(), TFormula::MaxTextLength);
    TFormula g(signs, Xyzw);
    ASSERT_TRUE(g.IsCompiled());
    EXPECT_EQ(g.Evaluate(2, 0, 0, 0), 2.0);

    EXPECT_FALSE(TFormula(std::string(TFormula::MaxTextLength + 1, '1'), Xyzw).IsCompiled());
    EXPECT_TRUE(TFormula(std::string(TFormula::MaxTextLength, '1'), Xyzw).IsCompiled());
}

// Texts made of the language's own pieces in random order: each compiles or is refused, and a
// compiled one evaluates to a number or to nothing; nothing crashes or hangs.
TEST(FormulaTest, RandomTextsCompileOrAreRefusedCleanly) {
    const char* pieces[] = {"x", "y", "z", "w", "1",    "2.5",   ".",    "pi",    "e",      "+",  "-",  "*",
                            "/", "^", "(", ")", "sin(", "ceil(", "exp(", "sqrt(", "acosh(", "e-", "(-", "0"};
    std::minstd_rand random(20260512);
    int compiled = 0;
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        const int length = 1 + int(random() % 24);
        for (int i = 0; i < length; ++i) text += pieces[random() % std::size(pieces)];
        TFormula f(text, Xyzw);
        if (!f.IsCompiled()) continue;
        ++compiled;
        // Every compiled text has a translation, and evaluating it twice gives the same answer.
        EXPECT_EQ(f.Postfix().empty(), text.find_first_not_of("()") == std::string::npos) << text;
        const auto v = f.Evaluate(0.5, -2, 3, 0.25), again = f.Evaluate(0.5, -2, 3, 0.25);
        EXPECT_EQ(v.has_value(), again.has_value()) << text;
    }
    EXPECT_GT(compiled, 100);
}

} // namespace
} // namespace ot
