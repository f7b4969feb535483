#include "designer/generators/formula/formula.h"

#include "platform/system/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace ot {
namespace {

constexpr std::string_view OperatorChars = "*+-/^";
constexpr char ExpOperator = 'e';
// The order in which a formula's operators are grouped with their operands: the strongest first.
constexpr std::string_view GroupingOrder = "e^/*";
// Longer names first where one is the start of another.
constexpr std::array<std::string_view, 19> FunctionOrder{
    "sinh", "cosh", "tanh", "asinh", "acosh", "sin", "cos", "tan",   "asin", "acos",
    "atan", "sqrt", "sgn",  "abs",   "exp",   "ln",  "log", "floor", "ceil",
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string Lowered(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), Lower);
    return out;
}

// An operator of two operands at i: one of "*+-/^", or an e that no letter follows (the e of
// exp or ceil is part of a name).
bool IsOperatorAt(const std::string& t, std::size_t i) {
    const char c = t[i];
    if (OperatorChars.find(c) != std::string_view::npos) return true;
    return c == ExpOperator && !(i + 1 < t.size() && IsLetter(t[i + 1]));
}

// The translation of the rewritten text into postfix text, an expression parser that calls
// itself for every parenthesised group.
class TTranslator {
public:
    TTranslator(const std::string& text, const TFormula::TNames& names, std::string& out)
        : T(text), Names(names), Out(out) {}

    bool Run() {
        Expression();
        // A ")" that closes nothing ends the expression early; the text behind it is refused.
        if (Pos < T.size()) Error = true;
        return !Error;
    }

private:
    bool StartsWith(std::string_view s) const { return T.compare(Pos, s.size(), s) == 0; }
    bool At(char c) const { return Pos < T.size() && T[Pos] == c; }

    void Expression() {
        while (!Error && Pos < T.size()) {
            const char c = T[Pos];
            if (c == ')') return; // the caller consumes it
            if (IsDigit(c) || c == '.') {
                Number();
                Follow();
            } else if (StartsWith("pi")) {
                Pi();
                Follow();
            } else if (IsOperatorAt(T, Pos)) {
                Operator();
            } else if (Function() || Variable()) {
                Follow();
            } else if (c == '(') {
                Group();
                Follow();
            } else {
                Error = true;
            }
        }
    }

    // An operand must be followed by an operator, ")" or the end: 2x and 2(x) are refused.
    void Follow() {
        if (!Error && Pos < T.size() && T[Pos] != ')' && !IsOperatorAt(T, Pos)) Error = true;
    }

    void Number() {
        if (T[Pos] == '.') Out += '0';
        bool point = false;
        while (Pos < T.size() && (IsDigit(T[Pos]) || T[Pos] == '.')) {
            if (T[Pos] == '.') {
                if (point) {
                    Error = true;
                    return;
                }
                point = true;
            }
            Out += T[Pos++];
        }
        if (Out.back() == '.') Out += '0';
        Out += ' ';
    }

    void Pi() {
        Pos += 2;
        Out += TFormula::PiText;
        Out += ' ';
    }

    // The operator and exactly one operand after it; its postfix follows the operand's.
    void Operator() {
        const char op = T[Pos++];
        if (Pos < T.size() && (IsDigit(T[Pos]) || T[Pos] == '.')) {
            Number();
        } else if (Function()) { // NOLINT(bugprone-branch-clone): each test consumes what it matched
        } else if (At('(')) {
            Group();
        } else if (Variable()) {
        } else if (StartsWith("pi")) {
            Pi();
        } else {
            Error = true;
        }
        Follow();
        if (Error) return;
        Out += op;
        Out += ' ';
    }

    // "(" expression ")" with something between the parentheses.
    void Parenthesised() {
        if (!At('(')) {
            Error = true;
            return;
        }
        ++Pos;
        if (At(')')) {
            Error = true;
            return;
        }
        Expression();
        if (Error) return;
        if (!At(')')) {
            Error = true;
            return;
        }
        ++Pos;
    }

    void Group() { Parenthesised(); }

    // False when no function name starts here.
    bool Function() {
        for (std::string_view name : FunctionOrder) {
            if (!StartsWith(name)) continue;
            Pos += name.size();
            Parenthesised();
            if (!Error) {
                Out += name;
                Out += ' ';
            }
            return true;
        }
        return false;
    }

    bool Variable() {
        for (const std::string& name : Names) {
            if (name.empty() || !StartsWith(name)) continue;
            Pos += name.size();
            Out += name;
            Out += ' ';
            return true;
        }
        return false;
    }

    const std::string& T;
    const TFormula::TNames& Names;
    std::string& Out;
    std::size_t Pos = 0;
    bool Error = false;
};

} // namespace

TFormula::TFormula(std::string_view text, TNames names) : Text(Lowered(text)) {
    for (int i = 0; i < VariableCount; ++i) Names[std::size_t(i)] = Lowered(names[std::size_t(i)]);
    if (text.size() > MaxTextLength || !RewriteSigns()) return;
    for (char op : GroupingOrder) GroupOperator(op);
    if (!TTranslator(Text, Names, PostfixText).Run()) {
        PostfixText.clear();
        return;
    }
    if (!PostfixText.empty() && PostfixText.back() == ' ') PostfixText.pop_back();

    for (auto& v : Variables) {
        auto node = std::make_unique<TFormulaVariable>();
        v = node.get();
        Nodes.push_back(std::move(node));
    }
    std::string_view rest = PostfixText;
    Root = BuildTree(rest);
    if (!Root) Nodes.clear();
}

// A sign at the start, after "(" or after e becomes a subtraction from 0 in its own
// parentheses, enclosing the one operand that follows: -x^2 turns into (0-x)^2.
bool TFormula::RewriteSigns() {
    for (std::size_t p = Text.size(); p-- > 0;) {
        if (!IsOperatorAt(Text, p)) continue;
        if (p != 0 && Text[p - 1] != '(' && Text[p - 1] != ExpOperator) continue;
        if (Text[p] != '+' && Text[p] != '-') return false;
        Text.insert(p, "(0");
        int depth = 0;
        for (std::size_t q = p + 3;; ++q) {
            if (q >= Text.size()) {
                Text += ')';
                break;
            }
            if (Text[q] == ')' && depth == 0) {
                Text.insert(q, ")");
                break;
            }
            if (depth == 0 && IsOperatorAt(Text, q)) {
                Text.insert(q, ")");
                break;
            }
            if (Text[q] == '(') ++depth;
            if (Text[q] == ')') --depth;
            if (q + 1 == Text.size()) {
                if (depth == 0) Text += ')';
                break;
            }
        }
    }
    return true;
}

// Encloses every occurrence of op (from position 1 on, left to right) in parentheses together
// with its two operands. The character alone counts here, so the e of exp and ceil is
// enclosed too, with its name and argument, which changes no value.
void TFormula::GroupOperator(char op) {
    for (std::size_t i = 1; i < Text.size(); ++i) {
        if (Text[i] != op) continue;
        // The left operand: back to an operator or an opening "(" outside any group, or the start.
        std::size_t open = 0;
        int depth = 0;
        for (std::size_t q = i - 1;; --q) {
            if (depth == 0 && IsOperatorAt(Text, q)) {
                open = q + 1;
                break;
            }
            if (Text[q] == '(') {
                if (depth == 0) {
                    open = q;
                    break;
                }
                ++depth;
            } else if (Text[q] == ')') {
                --depth;
            }
            if (q == 0) {
                open = 0;
                break;
            }
        }
        Text.insert(open, "(");
        ++i;
        // The right operand: on to an operator or a closing ")" outside any group, or the end.
        depth = 0;
        for (std::size_t q = i + 1;; ++q) {
            if (q >= Text.size()) {
                Text += ')';
                break;
            }
            if (depth == 0 && (Text[q] == ')' || IsOperatorAt(Text, q))) {
                Text.insert(q, ")");
                break;
            }
            if (Text[q] == '(') ++depth;
            if (Text[q] == ')') --depth;
            if (q + 1 == Text.size()) {
                if (depth == 0) Text += ')';
                break;
            }
        }
    }
}

template <class T, class... A>
const T* TFormula::Make(A&&... args) {
    auto node = std::make_unique<T>(std::forward<A>(args)...);
    const T* p = node.get();
    Nodes.push_back(std::move(node));
    return p;
}

// Takes the last token off the postfix text: a number, a variable, a function over the tree
// before it, or an operator over the two trees before it (the right one built first).
const TFormulaNode* TFormula::BuildTree(std::string_view& postfix) {
    const std::size_t blank = postfix.rfind(' ');
    const std::string_view token = blank == std::string_view::npos ? postfix : postfix.substr(blank + 1);
    postfix = blank == std::string_view::npos ? std::string_view{} : postfix.substr(0, blank);

    if (std::all_of(token.begin(), token.end(), [](char c) { return IsDigit(c) || c == '.'; })) {
        // A constant is part of a computation, not a value a scene holds: any finite one serves.
        double value = 0;
        if (!token.empty()) {
            const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
            if (ec != std::errc{} || end != token.data() + token.size() || !std::isfinite(value))
                return nullptr;
        }
        return Make<TFormulaConstant>(value);
    }
    for (int i = 0; i < VariableCount; ++i)
        if (!Names[std::size_t(i)].empty() && token == Names[std::size_t(i)])
            return Variables[std::size_t(i)];
    TFormulaFunction function{};
    if (FunctionFromKeyword(token, function)) {
        const TFormulaNode* operand = BuildTree(postfix);
        return operand ? Make<TFormulaUnaryNode>(function, operand) : nullptr;
    }
    if (token.size() == 1 &&
        (OperatorChars.find(token[0]) != std::string_view::npos || token[0] == ExpOperator)) {
        const TFormulaNode* right = BuildTree(postfix);
        const TFormulaNode* left = right ? BuildTree(postfix) : nullptr;
        return left ? Make<TFormulaBinaryNode>(TFormulaOperator(token[0]), left, right) : nullptr;
    }
    return nullptr;
}

std::optional<double> TFormula::Evaluate(double a, double b, double c, double d) {
    if (!Root) return std::nullopt;
    const std::array<double, VariableCount> values{a, b, c, d};
    for (int i = 0; i < VariableCount; ++i) Variables[std::size_t(i)]->SetValue(values[std::size_t(i)]);
    bool ok = true;
    const double value = Root->Eval(ok);
    if (!ok) return std::nullopt;
    return value;
}

} // namespace ot
