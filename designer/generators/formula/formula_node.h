#pragma once
// The expression tree of a compiled formula: constant and variable leaves, the six operators
// with two operands and the nineteen functions with one. Evaluation reports domain errors through
// a flag that the whole tree shares.

#include <string_view>

namespace ot {

// The functions a formula may call, with their keywords.
enum class TFormulaFunction {
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    Sqrt,
    Sgn,
    Abs,
    Exp,
    Ln,
    Log,
    Floor,
    Ceil,
    Sinh,
    Cosh,
    Tanh,
    Asinh,
    Acosh,
};
// The operators with two operands; each is its own character in a formula.
enum class TFormulaOperator : char { Add = '+', Sub = '-', Mul = '*', Div = '/', Pow = '^', Exp10 = 'e' };

// The keyword of a function, and the function of a keyword (none for any other text).
std::string_view FunctionKeyword(TFormulaFunction f);
bool FunctionFromKeyword(std::string_view keyword, TFormulaFunction& f);

class TFormulaNode {
public:
    TFormulaNode() = default;
    TFormulaNode(const TFormulaNode&) = delete;
    TFormulaNode& operator=(const TFormulaNode&) = delete;
    virtual ~TFormulaNode() = default;

    // The node's value for the current variable values. Leaves set ok to true each time they
    // are evaluated, the domain errors set it to false; so after the root, ok holds whatever was
    // written last in evaluation order (left operand, right operand, then the operator).
    virtual double Eval(bool& ok) const = 0;
};

class TFormulaConstant : public TFormulaNode {
public:
    explicit TFormulaConstant(double value) : Value(value) {}
    double Eval(bool& ok) const override { return ok = true, Value; }

private:
    double Value;
};

// One variable of a formula; every occurrence in a tree reads the same node.
class TFormulaVariable : public TFormulaNode {
public:
    void SetValue(double value) { Value = value; }
    double Eval(bool& ok) const override { return ok = true, Value; }

private:
    double Value = 0;
};

// A function applied to one operand. Operands are borrowed: the formula owns every node.
class TFormulaUnaryNode : public TFormulaNode {
public:
    TFormulaUnaryNode(TFormulaFunction function, const TFormulaNode* operand)
        : Function(function), Operand(operand) {}
    double Eval(bool& ok) const override;

private:
    TFormulaFunction Function;
    const TFormulaNode* Operand;
};

// An operator over a left and a right operand.
class TFormulaBinaryNode : public TFormulaNode {
public:
    // A divisor whose magnitude is at most this divides to 0 with the error flag.
    static constexpr double DivisorFloor = 1e-32;

    TFormulaBinaryNode(TFormulaOperator op, const TFormulaNode* left, const TFormulaNode* right)
        : Operator(op), Left(left), Right(right) {}
    double Eval(bool& ok) const override;

private:
    TFormulaOperator Operator;
    const TFormulaNode* Left;
    const TFormulaNode* Right;
};

} // namespace ot
