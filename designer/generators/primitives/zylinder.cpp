/*
 * Walks once around the axis, adding one mantle quad and one triangle per cap at each step, with
 * the mantle and the caps in separate nets.
 */
#include "designer/generators/primitives/zylinder.h"

#include "designer/generators/primitives/circle_point.h"

namespace ot {

TZylinder::TZylinder(double h, double r, int n) {
    auto mantle = std::make_unique<TNetz>();
    auto caps = std::make_unique<TNetz>();
    const TVektor topCentre{0, h / 2, 0}, bottomCentre{0, -h / 2, 0};
    TVektor top = CirclePoint(r, 0, h / 2), bottom = CirclePoint(r, 0, -h / 2);
    // The last step comes back to angle 0 within the sharing tolerance, which closes the mantle.
    for (int i = 1; i <= n; ++i) {
        const TVektor prevTop = top, prevBottom = bottom;
        const double phi = i * geom::TwoPi / n;
        top = CirclePoint(r, phi, h / 2);
        bottom = CirclePoint(r, phi, -h / 2);
        mantle->AddQuad(prevTop, prevBottom, bottom, top, true);
        caps->AddTriangle(prevTop, top, topCentre, true);
        // The bottom rim is taken backwards, compared with the top, so that this cap faces down;
        // the same order would turn it inwards.
        caps->AddTriangle(bottom, prevBottom, bottomCentre, true);
    }
    AppendNets(std::move(mantle));
    AppendNets(std::move(caps));
}

} // namespace ot
