#pragma once
// TFormula: a formula text over up to four named variables, compiled into an expression tree
// and evaluated for given variable values. The language: numbers without exponent, pi, the four
// variables, nineteen functions with a parenthesised argument, the operators + - * / ^ and e
// (a e b = a times 10 to the power b), parentheses, and a sign only at the start, after "(" or
// after e. No blanks. Binding, strongest first: signs, e, ^, /, *, then + and -; each operator
// groups from the left, and a sign binds tighter than ^ (-x^2 is the square of x).

#include "designer/generators/formula/formula_node.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ot {

class TFormula {
public:
    static constexpr int VariableCount = 4;
    // The longest formula text accepted, in bytes; a longer one does not compile.
    static constexpr std::size_t MaxTextLength = 255;
    // The value the name pi stands for.
    static constexpr std::string_view PiText = "3.141592654";

    using TNames = std::array<std::string, VariableCount>;

    // Compiles the text with the variable names (case does not matter for either). A text that
    // does not compile leaves the formula without a tree: IsCompiled is false.
    TFormula(std::string_view text, TNames names);
    TFormula(const TFormula&) = delete;
    TFormula& operator=(const TFormula&) = delete;

    bool IsCompiled() const { return Root != nullptr; }
    // The translation into postfix text: tokens separated by one blank (empty when the text did
    // not compile).
    const std::string& Postfix() const { return PostfixText; }

    // Gives the variables the values a to d and evaluates the tree: the value, or none when the
    // evaluation flag ends cleared (a domain error not overwritten by a later leaf) or the
    // formula did not compile.
    std::optional<double> Evaluate(double a, double b, double c, double d);
    // The same, with 0 in place of none: what the function bodies use.
    double ValueAt(double a, double b, double c, double d) { return Evaluate(a, b, c, d).value_or(0.0); }

private:
    // The two rewrites of the working text; a misplaced operator fails the first.
    bool RewriteSigns();
    void GroupOperator(char op);
    // The tree from the end of the postfix text; null when a token is unknown.
    const TFormulaNode* BuildTree(std::string_view& postfix);
    template <class T, class... A>
    const T* Make(A&&... args);

    TNames Names;
    std::string Text; // the working text, rewritten in place
    std::string PostfixText;
    std::array<TFormulaVariable*, VariableCount> Variables{};
    std::vector<std::unique_ptr<TFormulaNode>> Nodes; // every node of the tree, each once
    const TFormulaNode* Root = nullptr;
};

} // namespace ot
