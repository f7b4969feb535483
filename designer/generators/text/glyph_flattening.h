#pragma once
// The flattening of the raw glyph outlines into closed polygons: straight runs are copied and
// quadratic spline runs sampled with the user's subdivision; and the text body made from them.

#include "designer/generators/text/outline_text.h"
#include "designer/generators/text/raw_text.h"

#include <memory>

namespace ot {

class TTextKoerper;
class TTextProgress;

inline constexpr int MinPrecision = 1, MaxPrecision = 5;
// Two points closer than this on both axes are one polygon point.
inline constexpr double SamePointTolerance = 0.00001;

// Appends the point unless it repeats the contour's last one.
void AppendOutlinePoint(TOutlineContour& contour, const TVektor2D& p);
// The samples of the quadratic piece from p0 over the control point p1 to p2 at t = 1/precision,
// 2/precision, ... 1 (its start, the contour's last point, is not repeated).
void SampleQuadraticPiece(TOutlineContour& contour, int precision, const TVektor2D& p0, const TVektor2D& p1,
                          const TVektor2D& p2);
// Every contour of every glyph as a polygon whose closing point is not repeated; the precision
// is held within MinPrecision .. MaxPrecision.
TOutlineText FlattenTextOutline(const TRawText& raw, int precision);

// The text body of the outline, extruded by depth along -z (so its front faces look towards +z),
// with the origin of its coordinate system on the centre of its bounding box. The progress, when
// given, hears of each step.
std::unique_ptr<TTextKoerper> MakeTextBody(const TOutlineText& outline, double depth,
                                           TTextProgress* progress);

} // namespace ot
