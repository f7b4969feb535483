#pragma once
// TViewMapping: how a coordinate window maps the world onto its client area - the view (front,
// left or top), the zoom, the scroll position over the fixed virtual canvas, the oblique depth
// shift of the 3D display and the reference point that completes a view-plane point to a 3D one.
// The three views are one piece of code with the view as parameter.

#include "core/geometry/canvas.h"
#include "core/geometry/vektor.h"
#include "platform/gui/surface.h"

#include <cstdint>

namespace ot {

// The views with their menu command ids' order: u and v are the view plane's horizontal and
// vertical world axes, the third axis is the depth.
//   XY (front): u = x, v = y, depth z;  YZ (left): u = z, v = y, depth x;  XZ (top): u = x, v = z, depth y.
enum class TView : std::int16_t { XY = 1, YZ = 2, XZ = 3 };

// The world vector of a view-plane offset: XY (du, dv, 0), YZ (0, dv, du), XZ (du, 0, dv).
TVektor ViewVectorToWorld(TView view, const TVektor2D& d);
// The world vector of factors along u, v and the depth axis.
TVektor ViewFactorsToWorld(TView view, double fu, double fv, double fdepth);

// The view-plane coordinates (u, v) of a world point, without depth shift.
inline TVektor2D ViewPlanePoint(TView view, const TVektor& p) {
    switch (view) {
    case TView::YZ:
        return {p.c, p.b};
    case TView::XZ:
        return {p.a, p.c};
    case TView::XY:
        break;
    }
    return {p.a, p.b};
}

// The world coordinate along the view's depth axis.
inline double DepthOf(TView view, const TVektor& p) {
    switch (view) {
    case TView::YZ:
        return p.a;
    case TView::XZ:
        return p.b;
    case TView::XY:
        break;
    }
    return p.c;
}

class TViewMapping : public TViewProjection {
public:
    // The virtual canvas is this many pixels wide and high; its middle shows world (0, 0).
    static constexpr std::int32_t CanvasSize = 32767;
    static constexpr double CanvasMiddle = 16383.5;
    static constexpr double RoundingOffset = 0.5;
    // The depth factor of the 3D display: a unit of depth shifts a point half a unit in u and v.
    static constexpr double ObliqueFactor = 0.5;
    // A point counts as near a vertex within this many pixels on both axes.
    static constexpr double NearPixels = 4.0;

    TView View = TView::XY;
    double Zoom = 1.0;        // pixels per world unit
    double DepthFactor = 0.0; // 0 in 2D, ObliqueFactor in 3D
    TVektor Reference;        // supplies the coordinate a view does not show
    TVektor DepthReference;   // the depth shift is measured from here
    std::int32_t ScrollX = 0, ScrollY = 0;
    std::int32_t HalfWidth = 0, HalfHeight = 0;

    bool Is3D() const { return DepthFactor != 0.0; }

    // Client point of a view-plane point; 32-bit, clamped to DeviceLimit far outside (never wraps).
    TPoint WorldToScreen(double u, double v) const;
    TPoint WorldToScreen(const TVektor2D& p) const { return WorldToScreen(p.a, p.b); }
    TVektor2D ScreenToWorld(TPoint p) const;
    // The view-plane point of a world point with the depth shift.
    TVektor2D ProjectToView(const TVektor& p) const;
    TPoint ProjectPoint(const TVektor& p) const { return WorldToScreen(ProjectToView(p)); }
    // The same for the bodies' own drawing.
    TPoint32 ProjectPoint(double x, double y, double z) const override {
        const TPoint p = ProjectPoint(TVektor{x, y, z});
        return {p.X, p.Y};
    }
    // The shifted view-plane point placed on the view's two axes, depth coordinate 0.
    TVektor ShiftToViewPlane(const TVektor& p) const;
    // A view-plane point completed by the reference point.
    TVektor ViewToWorld(const TVektor2D& p) const;
    double PixelsToWorld(double pixels) const { return pixels / Zoom; }
    // The client rectangle of the view-plane corners (ua, va) and (ub, vb): left and right as the
    // corners give them, top and bottom ordered.
    TRect WorldRectToScreen(double ua, double ub, double va, double vb) const;

    // The scroll position that puts the view-plane point in the middle of the client area,
    // kept within the canvas.
    void CenterOn(const TVektor2D& p);
    void ScrollTo(std::int32_t x, std::int32_t y);
    TVektor2D ViewCenter() const { return ScreenToWorld({HalfWidth, HalfHeight}); }

    // Vertex picking: the shifted point within NearPixels of (u, v) on both axes, bounds inclusive.
    bool IsNearPoint(const TVektor2D& p, const TVektor& point) const;
    // The shifted point inside the rectangle of two view-plane corners, bounds inclusive.
    bool IsInRectangle(const TVektor2D& a, const TVektor2D& b, const TVektor& point) const;

private:
    // The depth shift o of a point and the signs with which it enters u and v.
    double Shift(const TVektor& p) const;
    // +1 where a larger v lies higher on the screen (XY, YZ), -1 in the top view.
    double VSign() const { return View == TView::XZ ? -1.0 : 1.0; }
};

// Inline, as the bulk drawing projects every corner of a scene through them.
inline TPoint TViewMapping::WorldToScreen(double u, double v) const {
    const double sx = Zoom * u + HalfWidth - ScrollX + CanvasMiddle + RoundingOffset;
    const double sy = Zoom * (-VSign() * v) + HalfHeight - ScrollY + CanvasMiddle + RoundingOffset;
    return {ToDeviceCoordinate(sx), ToDeviceCoordinate(sy)};
}

inline double TViewMapping::Shift(const TVektor& p) const {
    return DepthFactor * (DepthOf(View, DepthReference) - DepthOf(View, p));
}

inline TVektor2D TViewMapping::ProjectToView(const TVektor& p) const {
    const double o = Shift(p);
    const TVektor2D q = ViewPlanePoint(View, p);
    switch (View) {
    case TView::YZ:
        return {q.a - o, q.b - o};
    case TView::XZ:
        return {q.a + o, q.b - o};
    case TView::XY:
        break;
    }
    return {q.a + o, q.b + o};
}

} // namespace ot
