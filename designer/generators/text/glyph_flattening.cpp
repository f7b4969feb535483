/*
 * Turns raw glyph outlines into polygons and polygons into an extruded text body.
 * FlattenTextOutline walks glyphs, contours and curves, carrying the current end point from one
 * curve to the next. Lines and sampled curves both add their points through AppendOutlinePoint,
 * which drops immediate repeats. MakeTextBody then takes the finished outline.
 */
#include "designer/generators/text/glyph_flattening.h"

#include "core/base/wait_cursor.h"
#include "designer/generators/text/text_koerper.h"

#include <algorithm>
#include <cmath>

namespace ot {
namespace {

// Sampling runs while t stays below 1 plus this (so that t = 1 is reached despite rounding).
constexpr double SampleEnd = 1.00001;

bool Same(const TVektor2D& a, const TVektor2D& b) {
    return std::fabs(a.a - b.a) <= SamePointTolerance && std::fabs(a.b - b.b) <= SamePointTolerance;
}

} // namespace

void AppendOutlinePoint(TOutlineContour& contour, const TVektor2D& p) {
    if (contour.Points.empty() || !Same(contour.Points.back(), p)) contour.Points.push_back(p);
}

void SampleQuadraticPiece(TOutlineContour& contour, int precision, const TVektor2D& p0, const TVektor2D& p1,
                          const TVektor2D& p2) {
    // The clamp also keeps the division below from meeting 0.
    precision = std::clamp(precision, MinPrecision, MaxPrecision);
    const double step = 1.0 / precision;
    // Counted steps, so that the samples do not drift.
    for (int k = 0; k * step <= SampleEnd; ++k) {
        const double t = k * step, u = 1 - t;
        AppendOutlinePoint(contour, {u * u * p0.a + 2 * t * u * p1.a + t * t * p2.a,
                                     u * u * p0.b + 2 * t * u * p1.b + t * t * p2.b});
    }
}

TOutlineText FlattenTextOutline(const TRawText& raw, int precision) {
    TOutlineText text{raw.Text, {}};
    for (const TRawGlyph& g : raw.Glyphs) {
        TGlyphOutline& glyph = text.Glyphs.emplace_back(TGlyphOutline{g.Code, {}});
        // The offset shifts a glyph along x only, which places it in its line of text.
        auto at = [&g](const TFontPoint& p) { return TVektor2D{p.X + g.Offset, p.Y}; };
        for (const TGlyphContour& rc : g.Contours) {
            TOutlineContour& contour = glyph.Contours.emplace_back();
            TVektor2D current = at(rc.Start);
            contour.Points.push_back(current);
            for (const TGlyphCurve& curve : rc.Curves) {
                if (curve.Type == TGlyphCurveType::Line) {
                    for (const TFontPoint& p : curve.Points) AppendOutlinePoint(contour, at(p));
                    if (!curve.Points.empty()) current = at(curve.Points.back());
                    continue;
                }
                const std::size_t n = curve.Points.size();
                // All points but the last are control points, and two neighbouring controls imply
                // a curve point midway between them. From (10, 0), (20, 10), (20, 20) the first
                // piece ends at (15, 5) and the second at (20, 20). Writing i + 1 < n also keeps
                // an empty list from wrapping below zero.
                for (std::size_t i = 0; i + 1 < n; ++i) {
                    const TVektor2D q = at(curve.Points[i]), next = at(curve.Points[i + 1]);
                    const TVektor2D end =
                        i + 2 == n ? next : TVektor2D{(q.a + next.a) / 2, (q.b + next.b) / 2};
                    SampleQuadraticPiece(contour, precision, current, q, end);
                    current = end;
                }
            }
            // The polygon closes implicitly, so an end point equal to the start would add an edge
            // of no length. The size test keeps a contour of a single point from being emptied.
            if (contour.Points.size() > 1 && Same(contour.Points.back(), contour.Points.front()))
                contour.Points.pop_back();
        }
    }
    return text;
}

std::unique_ptr<TTextKoerper> MakeTextBody(const TOutlineText& outline, double depth,
                                           TTextProgress* progress) {
    TWaitCursor wait;
    auto body = std::make_unique<TTextKoerper>(outline, TVektor{0, 0, -depth}, progress);
    // The centre can only be taken once the body has its geometry, so the frame is moved after
    // construction.
    body->Frame.SetOrigin(body->GetCenter());
    return body;
}

} // namespace ot
