#pragma once
// TTransformFrame: the geometry of the transform frame in one view - the rectangle around the
// marked objects' box in view coordinates with its eight handles and its pivot, the hit tests,
// the previews of the four drags (scale by a handle, rotate by a handle, drag the pivot, move)
// and what each drag hands to its window when it ends. It knows the view only through the
// mapping it is given, so it follows zoom and scrolling without being recomputed.

#include "core/geometry/koord_system.h"
#include "core/geometry/vektor.h"
#include "designer/views/view_mapping.h"
#include "platform/gui/surface.h"

#include <array>
#include <optional>
#include <variant>

namespace ot {

enum class TFrameDrag { None = 0, Scale = 1, Pivot = 2, Move = 3, Rotate = 4 };
// What the handles do: scale (drawn as squares) or rotate (drawn as circles).
enum class TFrameMode { MoveScale = 1, Rotate = 3 };
// Two-dimensional scaling keeps the depth; three-dimensional scales it by the mean of the two.
enum class TScalingMode { TwoD = 242, ThreeD = 243 };
// Which extents of the rectangle are larger than FlatTolerance.
enum class TBoxShape { Neither = 0, WidthOnly = 1, HeightOnly = 2, Both = 3 };

// The results of a finished drag, for the window's hooks. Angles in radians, counter-clockwise
// in view coordinates about the view's depth axis (the top view's already negated).
struct TFramePivoted {
    TRechtsKoordSystem Pivot;
};
struct TFrameMoved {
    TVektor2D Offset;
    TRechtsKoordSystem Pivot;
};
struct TFrameScaled {
    double Fu = 1, Fv = 1, Fdepth = 1;
    bool AboutCentre = true;
    TVektor Anchor;
    TRechtsKoordSystem Pivot;
};
struct TFrameRotated {
    double Angle = 0;
    TVektor PivotPoint;
    TRechtsKoordSystem Pivot;
};
using TFrameResult = std::variant<std::monostate, TFramePivoted, TFrameMoved, TFrameScaled, TFrameRotated>;

class TTransformFrame {
public:
    // Tolerances in pixels: a handle is hit within a square, the pivot within a circle; a
    // scaling stops before the rectangle gets narrower than MinSizePixels.
    static constexpr double HandlePixels = 8, PivotPixels = 5, MinSizePixels = 10;
    // An extent at most FlatTolerance is widened by FlatWidening world units on each side.
    static constexpr double FlatTolerance = 1e-5, FlatWidening = 20.0;
    // Factors at most this are too small to show or to apply.
    static constexpr double FactorFloor = 1e-5;
    // Half sizes of the marks in pixels.
    static constexpr int HandleMark = 5, PivotMark = 10;
    static constexpr int HandleCount = 8;

    // The 3D box and, projected into the view's middle depth plane of the box, the rectangle:
    // replaced, or with extend united with the present one (a frame without a box is replaced).
    void SetBox(const TVektor& a, const TVektor& b, bool extend, const TViewMapping& view);
    void ClearBox();
    // The pivot: the view's axes (X right, Y up on the screen, Z towards the viewer) at the centre
    // of the last box given.
    void SetViewPivot(TView view);
    void SetPivotFrame(const TKoordSystem& frame);

    // The index of the handle under the point: the edge handles are tested before the corners.
    std::optional<int> HitHandle(const TVektor2D& p, const TViewMapping& view) const;
    bool IsNearPivot(const TVektor2D& p, const TViewMapping& view) const;
    bool IsInBox(const TVektor2D& p) const;
    // The stored handle, or its preview during a move, a scaling or a rotation.
    TVektor2D HandlePosition(int i, const TViewMapping& view) const;

    // A press starts a drag by the first that it hits of a handle, the pivot mark and the inside;
    // false (the frame stays idle) when it hits none.
    bool Press(const TVektor2D& p, const TViewMapping& view);
    // The mouse of a drag is at p; a scaling refuses a point that would make the rectangle too
    // narrow and keeps its last accepted one.
    void Drag(const TVektor2D& p, const TViewMapping& view);
    // Ends the drag: the preview becomes the frame (a rotation leaves it to the window, which
    // fits the frame anew) and the result is what the window is to apply.
    TFrameResult Release(const TViewMapping& view);

    // The rotation angle as the status line shows it, in degrees (the top view's negated).
    double ShownAngleDegrees(TView view) const;
    // The factors of the current scaling along u and v, 0 along an extent the box lacks.
    TVektor2D ShownFactors(const TViewMapping& view) const;

    // Draws the frame inverted; nothing when hidden or without a box.
    void Draw(TSurface& surface, const TViewMapping& view) const;

    // ---- state
    bool Visible = false;
    TFrameMode Mode = TFrameMode::MoveScale;
    TScalingMode Scaling = TScalingMode::ThreeD;
    bool ScaleAboutCentre = true;

    TFrameDrag State() const { return DragState; }
    bool HasBox() const { return !NoBox; }
    TBoxShape Shape() const { return BoxShape; }
    // x0, y0, x1, y1 with x0 <= x1, y0 <= y1.
    std::array<double, 4> Rectangle() const { return {X0, Y0, X1, Y1}; }
    const TVektor& BoxMinimum() const { return BoxMin; }
    const TVektor& BoxMaximum() const { return BoxMax; }
    TVektor2D Handle(int i) const { return Handles[static_cast<std::size_t>(i)]; }
    const std::optional<TRechtsKoordSystem>& PivotFrame() const { return Pivot; }
    TVektor2D Offset() const { return DragOffset; }
    double RotationAngle() const { return Angle; }
    int HitIndex() const { return Hit; }

private:
    void PlaceHandles();
    // The pivot the drags turn about and hand over: the pivot frame, or without one the view's
    // axes at the frame's centre in the box's middle depth plane.
    TRechtsKoordSystem EffectivePivot(const TViewMapping& view) const;
    TVektor2D PivotInView(const TViewMapping& view) const;
    TVektor2D ScaledHandle(int i) const;

    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    TVektor BoxMin, BoxMax;
    TVektor2D DragStart, DragOffset;
    TFrameDrag DragState = TFrameDrag::None;
    std::array<TVektor2D, HandleCount> Handles{};
    int Hit = -1;
    bool NoBox = true;
    double Angle = 0;
    // The pivot origin in view coordinates, kept for the length of a rotation drag.
    TVektor2D RotationCentre;
    std::optional<TRechtsKoordSystem> Pivot;
    TBoxShape BoxShape = TBoxShape::Neither;
};

// The view's own axes: X to the right, Y up on the screen, Z towards the viewer.
TRechtsKoordSystem ViewAxes(TView view, const TVektor& origin);

} // namespace ot
