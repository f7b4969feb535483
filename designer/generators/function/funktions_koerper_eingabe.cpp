/*
 * Turns the texts of a function-body input into a finished body, or into the message for the first
 * text that fails. The whole numbers are read first, then the range values, then the formulas, and
 * the body is built only after all of them have passed. An input starts from its mode's defaults,
 * over which a template can lay its own texts. The mode also picks the variable names the formulas
 * are compiled with.
 */
#include "designer/generators/function/funktions_koerper_eingabe.h"

#include "core/base/wait_cursor.h"
#include "designer/generators/formula/formula.h"
#include "platform/system/numbers.h"

#include <climits>
#include <optional>

namespace ot {
namespace {

namespace Field = scenova::FunctionField;
namespace Text = scenova::FunctionBodyText;

// The variable names of F and of x, y, z in each mode, in argument order.
struct TModeNames {
    TFormula::TNames F, Coordinates;
};
// Indexed by the mode number, so the rows must stay in mode order. In the last row the coordinate
// formulas call their third variable F, where the formula F itself calls it r.
const std::array<TModeNames, scenova::FunctionModeCount> ModeNames{{
    {{"x", "z", "r", "w"}, {}},
    {{"w1", "w2", "v3", "v4"}, {}},
    {{"s", "w", "v3", "v4"}, {"s", "w", "v3", "v4"}},
    {{"v1", "v2", "r", "w"}, {"v1", "v2", "F", "v4"}},
}};
// Range values are constant formulas: evaluated with every variable 0.
const TFormula::TNames RangeNames{"v1", "v2", "v3", "v4"};

// A positive whole number read as the C library's decimal conversion reads it (0.5 gives 0,
// a text without digits 0); none when it is not above 0.
std::optional<int> PositiveLeadingInteger(const std::string& text) {
    auto v = ParseLeadingInteger(text, INT_MIN, INT_MAX);
    if (!v || *v <= 0) return std::nullopt;
    return static_cast<int>(*v);
}

// A range text may name a variable, but it counts as 0: "v1+2" gives 2. An empty result of
// Evaluate goes straight to the caller, which turns it into the message.
std::optional<double> RangeValue(const std::string& text) {
    TFormula f(text, RangeNames);
    return f.Evaluate(0, 0, 0, 0);
}

} // namespace

TFunktionsKoerperEingabe TFunktionsKoerperEingabe::Defaults(int mode) {
    TFunktionsKoerperEingabe in;
    in.Mode = mode;
    const auto& d = scenova::FunctionModeDefaults(mode);
    for (std::size_t i = 0; i < Field::Count; ++i) in.Texts[i] = d.Texts[i];
    return in;
}

TFunktionsKoerperEingabe TFunktionsKoerperEingabe::FromTemplate(const scenova::TFunctionTemplate& t) {
    TFunktionsKoerperEingabe in = Defaults(t.Mode);
    // An empty template text means "keep the default", so a template cannot blank a field.
    for (std::size_t i = 0; i < Field::Count; ++i)
        if (!t.Texts[i].empty()) in.Texts[i] = t.Texts[i];
    return in;
}

TFunktionsKoerperErgebnis BuildFunktionsKoerper(const TFunktionsKoerperEingabe& in) {
    const auto scale = PositiveLeadingInteger(in[Field::Scaling]);
    if (!scale) return {nullptr, Text::BadScaling};
    const auto steps1 = PositiveLeadingInteger(in[Field::Steps1]);
    if (!steps1) return {nullptr, Text::BadSteps1};
    const auto steps2 = PositiveLeadingInteger(in[Field::Steps2]);
    if (!steps2) return {nullptr, Text::BadSteps2};
    const auto start1 = RangeValue(in[Field::Start1]);
    // The second value is evaluated only when the first exists; otherwise it stays empty too, so
    // the one test below covers both.
    const auto start2 = start1 ? RangeValue(in[Field::Start2]) : std::nullopt;
    if (!start2) return {nullptr, Text::BadStart};
    const auto end1 = RangeValue(in[Field::End1]);
    const auto end2 = end1 ? RangeValue(in[Field::End2]) : std::nullopt;
    if (!end2) return {nullptr, Text::BadEnd};

    // A mode outside the table falls back to 0 (-1 becomes 0), which keeps the index into
    // ModeNames valid.
    const int mode = in.Mode >= 0 && in.Mode < scenova::FunctionModeCount ? in.Mode : 0;
    const TModeNames& names = ModeNames[std::size_t(mode)];
    const bool coordinates = scenova::FunctionModeDefaults(mode).CoordinatesEnabled;
    auto f = std::make_unique<TFormula>(in[Field::F], names.F);
    if (!f->IsCompiled()) return {nullptr, Text::BadF};
    std::unique_ptr<TFormula> xyz[3];
    if (coordinates) {
        constexpr std::size_t fields[3] = {Field::X, Field::Y, Field::Z};
        constexpr std::string_view errors[3] = {Text::BadX, Text::BadY, Text::BadZ};
        for (int i = 0; i < 3; ++i) {
            xyz[i] = std::make_unique<TFormula>(in[fields[i]], names.Coordinates);
            if (!xyz[i]->IsCompiled()) return {nullptr, errors[i]};
        }
    }

    TWaitCursor wait;
    // The body only borrows the formulas: f and xyz own them and destroy them on return. Modes
    // without coordinate formulas pass null for x, y and z.
    auto body = std::make_unique<TFunktionsKoerper>(
        *start1, *end1, *start2, *end2, *steps1, *steps2, double(*scale), TFunctionKind(mode),
        TFunctionFormulas{f.get(), xyz[0].get(), xyz[1].get(), xyz[2].get()});
    // The reset comes first, since it would otherwise undo the origin set from the box's centre.
    body->ResetCoordSystem();
    body->Frame.SetOrigin(body->GetCenter());
    return {std::move(body), {}};
}

} // namespace ot
