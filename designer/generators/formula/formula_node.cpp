/*
 * Evaluates the one- and two-operand nodes of the expression tree and translates between functions
 * and their keywords through one shared table. Evaluation recurses depth first: a node computes
 * its operands before applying its own function or operator. The ok flag travels by reference
 * through the whole recursion, so a refusal lets the calculation go on with 0 in that place.
 */
#include "designer/generators/formula/formula_node.h"

#include <array>
#include <cmath>
#include <utility>

namespace ot {
namespace {

using F = TFormulaFunction;

constexpr std::array<std::pair<F, std::string_view>, 19> Keywords{{
    {F::Sin, "sin"},   {F::Cos, "cos"},   {F::Tan, "tan"},     {F::Asin, "asin"},   {F::Acos, "acos"},
    {F::Atan, "atan"}, {F::Sqrt, "sqrt"}, {F::Sgn, "sgn"},     {F::Abs, "abs"},     {F::Exp, "exp"},
    {F::Ln, "ln"},     {F::Log, "log"},   {F::Floor, "floor"}, {F::Ceil, "ceil"},   {F::Sinh, "sinh"},
    {F::Cosh, "cosh"}, {F::Tanh, "tanh"}, {F::Asinh, "asinh"}, {F::Acosh, "acosh"},
}};

// A domain error: the value 0 and the flag cleared.
double Refused(bool& ok) { return ok = false, 0.0; }

} // namespace

std::string_view FunctionKeyword(TFormulaFunction f) {
    for (const auto& [function, keyword] : Keywords)
        if (function == f) return keyword;
    return {};
}

// On a miss f keeps its previous value, so it may only be used after true. The match is exact,
// including case.
bool FunctionFromKeyword(std::string_view keyword, TFormulaFunction& f) {
    for (const auto& [function, name] : Keywords)
        if (name == keyword) return f = function, true;
    return false;
}

double TFormulaUnaryNode::Eval(bool& ok) const {
    const double x = Operand->Eval(ok);
    switch (Function) {
    case F::Sin:
        return std::sin(x);
    case F::Cos:
        return std::cos(x);
    case F::Tan:
        return std::tan(x);
    case F::Asin:
        return x < -1 || x > 1 ? Refused(ok) : std::asin(x);
    case F::Acos:
        return x < -1 || x > 1 ? Refused(ok) : std::acos(x);
    case F::Atan:
        return std::atan(x);
    case F::Sqrt:
        // Only values below zero are refused: a NaN operand fails the comparison and passes
        // through as NaN without touching ok.
        return x < 0 ? Refused(ok) : std::sqrt(x);
    case F::Sgn:
        return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0;
    case F::Abs:
        return x < 0 ? -x : x;
    case F::Exp:
        return std::exp(x);
    case F::Ln:
        return x <= 0 ? Refused(ok) : std::log(x);
    case F::Log:
        return x <= 0 ? Refused(ok) : std::log10(x);
    case F::Floor:
        return std::floor(x);
    case F::Ceil:
        return std::ceil(x);
    case F::Sinh:
        return std::sinh(x);
    case F::Cosh:
        return std::cosh(x);
    case F::Tanh:
        return std::tanh(x);
    case F::Asinh:
        return std::log(x + std::sqrt(x * x + 1));
    case F::Acosh:
        // The bound keeps x * x - 1 from going negative; x = 1 gives log(1) = 0.
        return x < 1 ? Refused(ok) : std::log(x + std::sqrt(x * x - 1));
    }
    return 0.0;
}

double TFormulaBinaryNode::Eval(bool& ok) const {
    // This order decides the final flag: 2+sqrt(-1) gives 2 with ok false, while sqrt(-1)+2 gives
    // 2 with ok true, because the constant on the right is evaluated last.
    const double a = Left->Eval(ok);
    const double b = Right->Eval(ok);
    switch (Operator) {
    case TFormulaOperator::Add:
        return a + b;
    case TFormulaOperator::Sub:
        return a - b;
    case TFormulaOperator::Mul:
        return a * b;
    case TFormulaOperator::Div:
        return b >= -DivisorFloor && b <= DivisorFloor ? Refused(ok) : a / b;
    // Halves round upward: base -2 with exponent 2.5 uses floor(3.0) = 3 and gives -8, and
    // exponent -2.5 becomes -2 and gives 0.25.
    case TFormulaOperator::Pow:
        // A negative base takes the nearest whole exponent, so that the power stays real.
        return std::pow(a, a < 0 ? std::floor(b + 0.5) : b);
    case TFormulaOperator::Exp10:
        return a * std::pow(10.0, b);
    }
    return 0.0;
}

} // namespace ot
