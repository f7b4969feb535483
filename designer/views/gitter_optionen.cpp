#include "designer/views/gitter_optionen.h"

#include <cmath>

namespace ot {

TVektor2D TGitterOptionen::Steps(TGridKind kind) const {
    if (kind == TGridKind::Coarse) return {static_cast<double>(SpacingH), static_cast<double>(SpacingV)};
    return {static_cast<double>(SpacingH) / (SubdivisionsH + 1),
            static_cast<double>(SpacingV) / (SubdivisionsV + 1)};
}

TVektor2D TGitterOptionen::SnapPoint(const TVektor2D& p, TGridKind kind) const {
    const TVektor2D step = Steps(kind);
    // A zero step (a record never set up by the dialog) snaps nothing.
    auto snap = [](double x, double s) { return s > 0 ? s * std::ceil(x / s - 0.5) : x; };
    return {snap(p.a, step.a), snap(p.b, step.b)};
}

} // namespace ot
