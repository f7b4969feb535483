#pragma once
// TFunktionsKoerperEingabe: what the function-body dialog holds as texts (mode, formulas,
// ranges, steps, scaling), the defaults of each mode and the templates, and the body such an
// input describes, apart from any window.

#include "designer/generators/function/funktions_koerper.h"
#include "resources/scenova/function_body_resources.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace ot {

struct TFunktionsKoerperEingabe {
    // The texts in the order of scenova::FunctionField.
    std::array<std::string, scenova::FunctionField::Count> Texts;
    int Mode = 0; // 0 height field, 1 spherical, 2 tube, 3 free parametric

    // The defaults that choosing the mode writes.
    static TFunktionsKoerperEingabe Defaults(int mode);
    // The template's mode with its defaults, then every text the template gives.
    static TFunktionsKoerperEingabe FromTemplate(const scenova::TFunctionTemplate& t);

    std::string& operator[](std::size_t field) { return Texts[field]; }
    const std::string& operator[](std::size_t field) const { return Texts[field]; }
};

// A built body, or the message that refuses the input (and no body).
struct TFunktionsKoerperErgebnis {
    std::unique_ptr<TFunktionsKoerper> Body;
    std::string_view Error;
};

// Checks the input in the order scaling, steps 1 and 2, start values, end values, then the
// formulas F, x, y, z, and builds the body from the first input that passes all of them. The
// body's frame is the identity frame moved to the centre of its box.
TFunktionsKoerperErgebnis BuildFunktionsKoerper(const TFunktionsKoerperEingabe& input);

} // namespace ot
