#pragma once
// What the light and camera handles share: the strict hit test of their handle points and the
// marks they draw with (squares, the view cone's arc).

#include "core/geometry/vektor.h"
#include "platform/gui/surface.h"

namespace ot {

// A handle point is hit when the mouse lies strictly within this many pixels of it on both axes.
inline constexpr double HandleHitPixels = 5.0;
// Half the side of the square drawn on a handle point, in pixels.
inline constexpr int HandleSquare = 4;

bool HitsHandlePoint(const TVektor2D& mouse, const TVektor2D& point, double zoom);

// The square of HandleSquare pixels around a client point.
void DrawHandleSquare(TSurface& surface, TPoint centre);
// The arc of the circle about the centre through `from`, drawn counter-clockwise on the screen
// from `from` to the direction of `to`; a polyline whose joints are drawn once.
void DrawArc(TSurface& surface, TPoint centre, TPoint from, TPoint to);
// The circle of the radius in pixels about the centre.
void DrawCircle(TSurface& surface, TPoint centre, double radius);

} // namespace ot
