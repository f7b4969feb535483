#pragma once
// TCameraHandle: the geometry of the camera's handle in one view - the camera's position, its
// reference point, the two edges of the view angle and the depth-of-field limits in view
// coordinates, which of them the mouse hits, and how a drag step changes the camera. The points
// lie where the camera is, without the oblique shift of the 3D display.

#include "designer/views/handle_marks.h"
#include "designer/views/view_mapping.h"

namespace ot {

class TKamera;

enum class TCameraDrag { None = 0, Position = 1, Reference = 2, Near = 3, Far = 4, Edge1 = 5, Edge2 = 6 };

struct TCameraPoints {
    TVektor2D Position, Reference, Edge1, Edge2, Near, Far;
};

class TCameraHandle {
public:
    // The view angle stays strictly between these, in degrees.
    static constexpr double MinViewAngle = 0.0, MaxViewAngle = 180.0;

    // The depth-of-field points start on the line of sight at the camera's limits.
    explicit TCameraHandle(TKamera& camera);

    TCameraPoints Points(TView view) const;
    // The drag a press starts: reference point, position, far and near limit (with depth of field
    // on), first edge, second edge, the first that is hit.
    TCameraDrag PressTarget(const TVektor2D& p, const TViewMapping& view) const;
    // The point under a hovering mouse: position, reference point, the limits (with depth of field
    // on), then the edges.
    TCameraDrag HoverTarget(const TVektor2D& p, const TViewMapping& view) const;
    // Any of the six points, the limits whatever the depth-of-field switch.
    bool HitsAny(const TVektor2D& p, const TViewMapping& view) const;

    // The mouse of a drag moved from `from` to `to`; false, the camera as it was, for a step that
    // is refused: a near limit that would reach the far one or the far one the near, a view angle
    // that would leave (0, 180) degrees, an edge on the camera or a camera that aims at nothing.
    bool Step(TCameraDrag drag, const TVektor2D& from, const TVektor2D& to, TView view);
    // After a drag the limits return onto the line of sight, keeping their distances.
    void SettleLimits(TCameraDrag drag);
    // Both limits from the camera (after the camera was restored or edited elsewhere).
    void ResetLimits();

    TKamera& Camera() const { return *Cam; }
    const TVektor& NearOffset() const { return NearVec; }
    const TVektor& FarOffset() const { return FarVec; }

private:
    TKamera* Cam;
    TVektor NearVec, FarVec;
};

} // namespace ot
