#include "designer/generators/function/funktions_koerper.h"

#include "designer/generators/formula/formula.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace ot {
namespace {

// Height field: below this distance from the y axis the angle w is 0.
constexpr double AxisDistanceFloor = 1e-37;
// Tube: the curve is differentiated numerically with this step; a second derivative shorter
// than the floor means a straight piece, which takes a fixed direction instead, unless the
// tangent runs within acos(0.9) of the x axis.
constexpr double CurveStep = 0.001;
constexpr double BendFloor = 1e-05;
constexpr double AlongXLimit = 0.9;
// Tube: a binormal turned by more than a right angle against the previous one is flipped.
constexpr double FlipLimit = -1e-05;
// Snail: the shell rises by this much per radian of u.
constexpr double SnailRise = 12.0;

double ValueOf(TFormula* f, double a, double b, double c, double d) {
    return f ? f->ValueAt(a, b, c, d) : 0.0;
}

// The frame of the tube at one curve parameter: the curve point and the two directions the
// cross-section is laid out in.
struct TTubeFrame {
    TVektor Point, Normal, Binormal;
};

// The points of one kind at the parameters (u, v), before scaling.
class TPointEvaluator {
public:
    TPointEvaluator(TFunctionKind kind, const TFunctionFormulas& formulas) : Kind(kind), Formulas(formulas) {}

    TVektor EvalPoint(double u, double v, const TTubeFrame* frame) const {
        switch (Kind) {
        case TFunctionKind::HeightField:
            return EvalHeightField(u, v);
        case TFunctionKind::Spherical:
            return EvalSpherical(u, v);
        case TFunctionKind::Tube:
            return EvalTube(u, v, *frame);
        case TFunctionKind::Parametric:
            return EvalParametric(u, v);
        case TFunctionKind::Snail:
            return EvalSnail(u, v);
        }
        return {};
    }

    TVektor EvalHeightField(double x, double z) const {
        const double r = std::sqrt(x * x + z * z);
        double w = 0;
        if (r > AxisDistanceFloor) {
            const double a = std::acos(std::clamp(x / r, -1.0, 1.0));
            w = z > 0 ? a : geom::TwoPi - a; // in (0, 2 pi]: the positive x axis gets 2 pi
        }
        return {x, ValueOf(Formulas.F, x, z, r, w), z};
    }

    TVektor EvalSpherical(double w1, double w2) const {
        const double rho = ValueOf(Formulas.F, w1, w2, 0, 0);
        return {rho * std::cos(w2) * std::sin(w1), rho * std::sin(w2), rho * std::cos(w2) * std::cos(w1)};
    }

    TVektor EvalCurve(double s) const {
        return {ValueOf(Formulas.X, s, 0, 0, 0), ValueOf(Formulas.Y, s, 0, 0, 0),
                ValueOf(Formulas.Z, s, 0, 0, 0)};
    }

    // The frame at s. Its normal N = T x A (tangent and second derivative) keeps the side of
    // the previous frame's: one pointing away from it by more than a right angle is flipped.
    TTubeFrame EvalTubeFrame(double s, TVektor& lastBinormal) const {
        const TVektor p = EvalCurve(s);
        const TVektor p1 = EvalCurve(s + CurveStep), m1 = EvalCurve(s - CurveStep);
        const TVektor p2 = EvalCurve(s + 2 * CurveStep), m2 = EvalCurve(s - 2 * CurveStep);
        const TVektor t = (p1 - m1) / (2 * CurveStep);
        TVektor a = (p2 - 2.0 * p + m2) / (4 * CurveStep * CurveStep);
        const TVektor unitT = t.Normalized();
        if (a.Length() < BendFloor)
            a = std::fabs(Dot(unitT, TVektor(1, 0, 0))) >= AlongXLimit ? TVektor(0, 1, 0) : TVektor(1, 0, 0);
        TVektor n = CrossProduct(t, a).Normalized();
        if (Dot(lastBinormal, n) < FlipLimit) n = -n;
        lastBinormal = n;
        return {p, n, CrossProduct(n, unitT)};
    }

    TVektor EvalTube(double s, double w, const TTubeFrame& frame) const {
        const double radius = ValueOf(Formulas.F, s, w, 0, 0);
        return frame.Point + radius * (std::sin(w) * frame.Binormal + std::cos(w) * frame.Normal);
    }

    // F's third variable is the distance from the parameter origin, as r is in the height field.
    TVektor EvalParametric(double v1, double v2) const {
        const double t = ValueOf(Formulas.F, v1, v2, std::sqrt(v1 * v1 + v2 * v2), 0);
        return {ValueOf(Formulas.X, v1, v2, t, 0), ValueOf(Formulas.Y, v1, v2, t, 0),
                ValueOf(Formulas.Z, v1, v2, t, 0)};
    }

    TVektor EvalSnail(double u, double v) const {
        const double a = std::atan(v);
        const double k = 2 / (a * a + 1);
        const double m = a * k;
        const double s = std::sqrt(k * k + m * m) * 2 * u;
        return {s * std::cos(v) * std::cos(u), s * std::sin(v) + SnailRise * u,
                s * std::cos(v) * std::sin(u)};
    }

private:
    TFunctionKind Kind;
    TFunctionFormulas Formulas;
};

double Stored(double coordinate, double scale) {
    const double c = coordinate * scale;
    if (std::isnan(c)) return 0.0;
    return std::clamp(c, -TFunktionsKoerper::CoordinateLimit, TFunktionsKoerper::CoordinateLimit);
}

} // namespace

TFunktionsKoerper::TFunktionsKoerper(double uStart, double uEnd, double vStart, double vEnd, int nu, int nv,
                                     double scale, TFunctionKind kind, const TFunctionFormulas& formulas) {
    nu = std::clamp(nu, 1, MaxSteps);
    nv = std::clamp(nv, 1, MaxSteps);
    const double du = (uEnd - uStart) / nu, dv = (vEnd - vStart) / nv;
    const TPointEvaluator eval(kind, formulas);

    // The tube's frames depend on s alone. They are computed once along the curve, so every
    // row around it starts from the same side and no row is turned against its neighbours.
    std::vector<TTubeFrame> frames;
    if (kind == TFunctionKind::Tube) {
        TVektor lastBinormal;
        for (int i = 0; i <= nu; ++i) frames.push_back(eval.EvalTubeFrame(uStart + i * du, lastBinormal));
    }

    auto net = std::make_unique<TNetz>();
    TChain<TPunkt>& vertices = net->EditVertices();
    TChain<TDreieck>& triangles = net->EditTriangles();
    std::vector<TPunkt*> prev(std::size_t(nu) + 1), cur(std::size_t(nu) + 1);
    // Parameters are start + index x step, so the last row and column lie on the ends.
    auto makeRow = [&](int j, std::vector<TPunkt*>& row) {
        const double v = vStart + j * dv;
        for (int i = 0; i <= nu; ++i) {
            const TVektor p =
                eval.EvalPoint(uStart + i * du, v, frames.empty() ? nullptr : &frames[std::size_t(i)]);
            row[std::size_t(i)] =
                vertices.EmplaceFront(TVektor(Stored(p.a, scale), Stored(p.b, scale), Stored(p.c, scale)));
        }
    };
    makeRow(0, prev);
    for (int j = 1; j <= nv; ++j) {
        makeRow(j, cur);
        for (std::size_t i = 0; i < std::size_t(nu); ++i) {
            triangles.EmplaceFront(cur[i], prev[i + 1], cur[i + 1]);
            triangles.EmplaceFront(cur[i], prev[i], prev[i + 1]);
        }
        std::swap(prev, cur);
    }
    AppendNets(std::move(net));
}

std::unique_ptr<TFunktionsKoerper> MakeSnail(double windings, int steps1, int steps2) {
    constexpr double FirstU = 0.1;
    return std::make_unique<TFunktionsKoerper>(FirstU, geom::TwoPi * windings, -geom::Pi / 2, geom::Pi / 2,
                                               steps1, steps2, 1.0, TFunctionKind::Snail,
                                               TFunctionFormulas{});
}

} // namespace ot
