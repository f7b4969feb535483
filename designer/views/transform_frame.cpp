/*
 * Keeps a rectangle in view coordinates and turns a mouse drag on it into one result for the
 * window. SetBox sets the rectangle and its handles, Press picks the kind of drag, Drag updates
 * the offset and, in a rotation, the angle, and Release ends the drag. Until then the stored
 * handles stay as they were and HandlePosition derives the preview from them, so Draw,
 * ShownFactors and Release work from the same positions.
 */
#include "designer/views/transform_frame.h"

#include <algorithm>
#include <cmath>

namespace ot {
namespace {

// The side of a handle: +1 right or upper, -1 left or lower, 0 in the middle.
constexpr std::array<int, 8> SideU{1, 1, 1, 0, -1, -1, -1, 0};
// Handle 0 has the largest u and v, 2 is right and lower, 4 left and lower, and the opposite of i
// is (i + 4) % 8. PlaceHandles must keep this order. Upper means larger v, which lies lower on the
// screen in the top view.
constexpr std::array<int, 8> SideV{1, 0, -1, -1, -1, 0, 1, 1};

int SuOf(int i) { return SideU[static_cast<std::size_t>(i)]; }
int SvOf(int i) { return SideV[static_cast<std::size_t>(i)]; }

void SetDepth(TView view, TVektor& p, double depth) {
    switch (view) {
    case TView::YZ:
        p.a = depth;
        return;
    case TView::XZ:
        p.b = depth;
        return;
    case TView::XY:
        break;
    }
    p.c = depth;
}

} // namespace

TRechtsKoordSystem ViewAxes(TView view, const TVektor& origin) {
    switch (view) {
    case TView::YZ:
        return TRechtsKoordSystem(origin, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0});
    case TView::XZ:
        // In the top view z grows down the screen, so the upward axis is -z; with x to the right
        // and y towards the viewer the system stays right-handed.
        return TRechtsKoordSystem(origin, {1, 0, 0}, {0, 0, -1}, {0, 1, 0});
    case TView::XY:
        break;
    }
    return TRechtsKoordSystem(origin, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
}

void TTransformFrame::SetBox(const TVektor& a, const TVektor& b, bool extend, const TViewMapping& view) {
    // The 3D box is replaced even with extend; only the rectangle is united. SetViewPivot and
    // EffectivePivot therefore take the last box's middle.
    BoxMin = {std::min(a.a, b.a), std::min(a.b, b.b), std::min(a.c, b.c)};
    BoxMax = {std::max(a.a, b.a), std::max(a.b, b.b), std::max(a.c, b.c)};
    // Both corners in the box's middle depth plane, so that the 3D display shifts them alike.
    TVektor pa = a, pb = b;
    const double depth = (DepthOf(view.View, a) + DepthOf(view.View, b)) / 2;
    SetDepth(view.View, pa, depth);
    SetDepth(view.View, pb, depth);
    const TVektor2D qa = view.ProjectToView(pa), qb = view.ProjectToView(pb);
    const double nx0 = std::min(qa.a, qb.a), nx1 = std::max(qa.a, qb.a);
    const double ny0 = std::min(qa.b, qb.b), ny1 = std::max(qa.b, qb.b);
    if (NoBox || !extend) {
        X0 = nx0, X1 = nx1, Y0 = ny0, Y1 = ny1;
    } else {
        X0 = std::min(X0, nx0), X1 = std::max(X1, nx1), Y0 = std::min(Y0, ny0), Y1 = std::max(Y1, ny1);
    }
    NoBox = false;
    // The shape is settled before the widening and so tells the true extents, while the widened
    // rectangle has no zero side for ScaledHandle and Release to divide by. A line at u = 5
    // becomes -15 to 25.
    const bool wide = std::fabs(X1 - X0) > FlatTolerance, high = std::fabs(Y1 - Y0) > FlatTolerance;
    BoxShape = wide && high ? TBoxShape::Both
               : wide       ? TBoxShape::WidthOnly
               : high       ? TBoxShape::HeightOnly
                            : TBoxShape::Neither;
    if (!wide) X0 -= FlatWidening, X1 += FlatWidening;
    if (!high) Y0 -= FlatWidening, Y1 += FlatWidening;
    PlaceHandles();
}

void TTransformFrame::PlaceHandles() {
    const double xm = (X0 + X1) / 2, ym = (Y0 + Y1) / 2;
    Handles = {TVektor2D{X1, Y1}, {X1, ym}, {X1, Y0}, {xm, Y0}, {X0, Y0}, {X0, ym}, {X0, Y1}, {xm, Y1}};
}

void TTransformFrame::ClearBox() {
    if (NoBox) return;
    // Rectangle, handles and pivot keep their old values. Press and Draw heed this flag, but
    // HitHandle and IsInBox do not look at it.
    NoBox = true;
    BoxShape = TBoxShape::Neither;
}

void TTransformFrame::SetViewPivot(TView view) { Pivot = ViewAxes(view, (BoxMin + BoxMax) / 2); }

void TTransformFrame::SetPivotFrame(const TKoordSystem& frame) { Pivot = TRechtsKoordSystem(frame); }

TRechtsKoordSystem TTransformFrame::EffectivePivot(const TViewMapping& view) const {
    if (Pivot) return *Pivot;
    // The point in the box's middle depth plane that the 3D display shows at the frame's centre.
    const TVektor mid = (BoxMin + BoxMax) / 2;
    // The shift depends on depth alone, so taking it off the centre gives an origin that projects
    // back onto the centre. In XY with DepthFactor 0.5, reference depth 0 and middle depth 10 the
    // shift is (-5, -5): a frame centre (20, 30) yields the origin (25, 35, 10).
    const TVektor2D shift = view.ProjectToView(mid) - ViewPlanePoint(view.View, mid);
    const TVektor2D centre = TVektor2D{(X0 + X1) / 2, (Y0 + Y1) / 2} - shift;
    TVektor origin = ViewVectorToWorld(view.View, centre);
    SetDepth(view.View, origin, DepthOf(view.View, mid));
    return ViewAxes(view.View, origin);
}

TVektor2D TTransformFrame::PivotInView(const TViewMapping& view) const {
    return view.ProjectToView(EffectivePivot(view).Origin);
}

std::optional<int> TTransformFrame::HitHandle(const TVektor2D& p, const TViewMapping& view) const {
    const double t = view.PixelsToWorld(HandlePixels);
    // In a small frame the handles' squares overlap, and this order then gives the edge handle the
    // hit. The tolerance is in pixels: at Zoom 2 it is 4 world units.
    for (int i : {1, 3, 5, 7, 0, 2, 4, 6}) {
        const TVektor2D& h = Handles[static_cast<std::size_t>(i)];
        if (std::fabs(p.a - h.a) <= t && std::fabs(p.b - h.b) <= t) return i;
    }
    return std::nullopt;
}

bool TTransformFrame::IsNearPivot(const TVektor2D& p, const TViewMapping& view) const {
    if (!Pivot) return false;
    return (view.ProjectToView(Pivot->Origin) - p).Length() <= view.PixelsToWorld(PivotPixels);
}

bool TTransformFrame::IsInBox(const TVektor2D& p) const {
    return X0 <= p.a && p.a <= X1 && Y0 <= p.b && p.b <= Y1;
}

TVektor2D TTransformFrame::ScaledHandle(int i) const {
    const TVektor2D& h0 = Handles[0];
    const TVektor2D& h4 = Handles[4];
    // A corner drag follows the horizontal offset alone and derives the vertical one from the side
    // ratio, so the proportions stay. For 100 by 50, r is 2: dragging handle 0 by (10, 3) gives du
    // 10 and dv 5. As each side moves outward by that much, the result is 120 by 60 about the same
    // centre.
    const double r = (h0.a - h4.a) / (h0.b - h4.b);
    double du = 0, dv = 0;
    switch (Hit) {
    case 0:
    case 2:
        du = DragOffset.a, dv = DragOffset.a / r;
        break;
    case 4:
    case 6:
        du = -DragOffset.a, dv = -DragOffset.a / r;
        break;
    case 1:
        du = DragOffset.a;
        break;
    case 5:
        du = -DragOffset.a;
        break;
    case 7:
        dv = DragOffset.b;
        break;
    case 3:
        dv = -DragOffset.b;
        break;
    default:
        break;
    }
    const TVektor2D& h = Handles[static_cast<std::size_t>(i)];
    return {h.a + SuOf(i) * du, h.b + SvOf(i) * dv};
}

TVektor2D TTransformFrame::HandlePosition(int i, const TViewMapping& view) const {
    const TVektor2D& h = Handles[static_cast<std::size_t>(i)];
    switch (DragState) {
    case TFrameDrag::Move:
        return h + DragOffset;
    case TFrameDrag::Rotate:
        return RotateAboutCenter2D(h, RotationCentre, Angle);
    case TFrameDrag::Scale:
        return ScaledHandle(i);
    case TFrameDrag::None:
    case TFrameDrag::Pivot:
        break;
    }
    (void)view;
    return h;
}

bool TTransformFrame::Press(const TVektor2D& p, const TViewMapping& view) {
    DragState = TFrameDrag::None;
    if (NoBox) return false;
    if (auto h = HitHandle(p, view)) {
        Hit = *h;
        Angle = 0;
        RotationCentre = PivotInView(view);
        DragState = Mode == TFrameMode::MoveScale ? TFrameDrag::Scale : TFrameDrag::Rotate;
    } else if (IsNearPivot(p, view)) {
        DragState = TFrameDrag::Pivot;
    } else if (IsInBox(p)) {
        DragState = TFrameDrag::Move;
    } else {
        return false;
    }
    DragStart = p;
    DragOffset = {0.0, 0.0};
    return true;
}

void TTransformFrame::Drag(const TVektor2D& p, const TViewMapping& view) {
    if (DragState == TFrameDrag::None) return;
    const TVektor2D previous = DragOffset;
    DragOffset = p - DragStart;
    if (DragState == TFrameDrag::Rotate) {
        const TVektor2D s = DragStart - RotationCentre, q = p - RotationCentre;
        // The acos yields only 0 to pi; the sign of the cross product adds the direction. From (1,
        // 0) to (0, -1) the cross product is -1, so the angle is -pi/2.
        Angle = std::acos(CosAngle2D(q, s));
        if (CrossProduct({s.a, s.b, 0}, {q.a, q.b, 0}).c < 0) Angle = -Angle;
    } else if (DragState == TFrameDrag::Scale) {
        const double min = view.PixelsToWorld(MinSizePixels);
        // Both sides move, so each may give up half of the spare extent. At Zoom 1 a width of 100
        // leaves 90 to spare, and the right edge handle may go 45 to the left.
        const double wm = (Handles[0].a - Handles[4].a) - min, hm = (Handles[0].b - Handles[4].b) - min;
        const int su = SuOf(Hit), sv = SvOf(Hit);
        if ((su != 0 && su * DragOffset.a < -wm / 2) || (sv != 0 && sv * DragOffset.b < -hm / 2))
            DragOffset = previous;
    }
}

double TTransformFrame::ShownAngleDegrees(TView view) const {
    const double a = view == TView::XZ ? -Angle : Angle;
    return a / geom::Pi * 180.0;
}

TVektor2D TTransformFrame::ShownFactors(const TViewMapping& view) const {
    const TVektor2D h0 = HandlePosition(0, view), h4 = HandlePosition(4, view);
    const double fu = BoxShape == TBoxShape::HeightOnly ? 0 : (h0.a - h4.a) / (Handles[0].a - Handles[4].a);
    const double fv = BoxShape == TBoxShape::WidthOnly ? 0 : (h0.b - h4.b) / (Handles[0].b - Handles[4].b);
    return {fu, fv};
}

TFrameResult TTransformFrame::Release(const TViewMapping& view) {
    const TFrameDrag state = DragState;
    if (state == TFrameDrag::None) return std::monostate{};
    // The stored pivot moves only here, while DragOffset still holds the drag; until then Draw
    // adds the offset itself.
    if ((state == TFrameDrag::Pivot || state == TFrameDrag::Move) && Pivot)
        Pivot->Origin += ViewVectorToWorld(view.View, DragOffset);
    // The factors and the corner opposite the handle, from the preview and the frame before it.
    const TVektor2D h0 = HandlePosition(0, view), h4 = HandlePosition(4, view);
    const double fu = (h0.a - h4.a) / (Handles[0].a - Handles[4].a);
    const double fv = (h0.b - h4.b) / (Handles[0].b - Handles[4].b);
    TVektor2D corner;
    // The corner matters to a scaling alone; in a pivot drag or a move, Hit may stem from an
    // earlier drag or still be -1. It must be read before the rectangle changes below.
    switch (Hit) {
    case 0:
    case 1:
    case 7:
        corner = {X0, Y0};
        break;
    case 3:
    case 4:
    case 5:
        corner = {X1, Y1};
        break;
    case 2:
        corner = {X0, Y1};
        break;
    default:
        corner = {X1, Y0};
        break;
    }
    if (state != TFrameDrag::Rotate) {
        // The preview is collected apart because ScaledHandle reads handles 0 and 4 for every
        // position; writing into Handles at once would falsify the later ones. It also needs
        // DragState and DragOffset, so both are reset afterwards.
        std::array<TVektor2D, HandleCount> moved;
        for (int i = 0; i < HandleCount; ++i) moved[static_cast<std::size_t>(i)] = HandlePosition(i, view);
        Handles = moved;
        X0 = Handles[4].a, Y0 = Handles[4].b, X1 = Handles[0].a, Y1 = Handles[0].b;
    }
    const double angle = Angle;
    const TVektor2D offset = DragOffset;
    DragState = TFrameDrag::None;
    DragOffset = {0.0, 0.0};
    // Taken after the rectangle's update, so that without a stored pivot a move hands over the
    // centre of the moved frame.
    const TRechtsKoordSystem pivot = EffectivePivot(view);
    switch (state) {
    case TFrameDrag::Pivot:
        return TFramePivoted{pivot};
    case TFrameDrag::Move:
        return TFrameMoved{offset, pivot};
    case TFrameDrag::Scale:
        if (std::fabs(fu) > FactorFloor && std::fabs(fv) > FactorFloor) {
            // Dragging an edge handle with fu 1.2 and fv 1 scales the depth by 1.1 in ThreeD.
            const double fdepth = Scaling == TScalingMode::TwoD ? 1.0 : (fu + fv) / 2;
            return TFrameScaled{fu, fv, fdepth, ScaleAboutCentre, view.ViewToWorld(corner), pivot};
        }
        break;
    case TFrameDrag::Rotate:
        return TFrameRotated{view.View == TView::XZ ? -angle : angle, pivot.Origin, pivot};
    case TFrameDrag::None:
        break;
    }
    return std::monostate{};
}

void TTransformFrame::Draw(TSurface& surface, const TViewMapping& view) const {
    if (!Visible || NoBox) return;
    surface.SetInvert(true);
    if (DragState == TFrameDrag::Scale || DragState == TFrameDrag::Move || DragState == TFrameDrag::Rotate) {
        surface.MoveTo(view.WorldToScreen(HandlePosition(0, view)));
        for (int i : {2, 4, 6, 0}) surface.LineTo(view.WorldToScreen(HandlePosition(i, view)));
    }
    for (int i = 0; i < HandleCount; ++i) {
        const TPoint c = view.WorldToScreen(HandlePosition(i, view));
        const TRect mark{c.X - HandleMark, c.Y - HandleMark, c.X + HandleMark, c.Y + HandleMark};
        if (Mode == TFrameMode::MoveScale)
            surface.FrameRect(mark);
        else
            surface.Ellipse(mark);
    }
    if (Pivot) {
        TVektor2D p = view.ProjectToView(Pivot->Origin);
        if (DragState == TFrameDrag::Pivot || DragState == TFrameDrag::Move) p = p + DragOffset;
        const TPoint c = view.WorldToScreen(p);
        surface.Line({c.X - PivotMark, c.Y - PivotMark}, {c.X + PivotMark + 1, c.Y + PivotMark + 1});
        surface.Line({c.X - PivotMark, c.Y + PivotMark}, {c.X + PivotMark + 1, c.Y - PivotMark - 1});
        surface.Ellipse({c.X - PivotMark, c.Y - PivotMark, c.X + PivotMark, c.Y + PivotMark});
    }
    surface.SetInvert(false);
}

} // namespace ot
