/*
 * Keeps a light's position and aim in a frame of its own beside the inherited body frame. The
 * overrides that move, turn or visit geometry call the base first and then treat LightFrame
 * likewise. A new position is applied as a shift through Translate, whereas aiming turns
 * LightFrame alone. Both record readers gather the light's values in locals and take them over
 * only once they are read and found finite.
 */
#include "core/scene/lichtquelle.h"

#include "core/scene/marking_mode.h"

namespace ot {

void AimFrame(TKoordSystem& frame, const TVektor& v) {
    double length = v.Length();
    if (length <= TLichtquelle::AimFloor) return;
    TVektor target = frame.Origin + v;
    TVektor l = frame.WorldToLocal(target);
    // The turn about Y brings the target into the frame's YZ plane, and the turn about X then
    // finishes the aim; the local coordinates are taken again in between because the first turn
    // changed them. With axes along the world's and v = (0, 3, 4), the first angle is 0, the
    // second runs from (1, 0) to (4, 3), about 36.9 degrees, and Z ends with length 5.
    frame.RotateInOwnAxes(0, Angle2D({1.0, 0.0}, {l.c, -l.a}), 0);
    l = frame.WorldToLocal(target);
    frame.RotateInOwnAxes(Angle2D({1.0, 0.0}, {l.c, l.b}), 0, 0);
    frame.Z.Normalize();
    frame.Z *= length;
}

TLichtquelle::TLichtquelle() {
    SetPosition(DefaultPosition.a, DefaultPosition.b, DefaultPosition.c);
    SetAimVector(DefaultAim.a, DefaultAim.b, DefaultAim.c);
}

TLichtquelle::TLichtquelle(const TVektor& position, const TVektor& color) {
    SetPosition(position.a, position.b, position.c);
    SetAimVector(DefaultAim.a, DefaultAim.b, DefaultAim.c);
    Color = color;
}

TLichtquelle::TLichtquelle(TBinaryReader& in) : TKoerper(in) {
    if (!in) return;
    StoredKind = kind::Plain;
    TLinksKoordSystem frame;
    frame.Read(in);
    Flag16 spot, rangeLimit, active;
    double beam = 0, range = 0;
    TVektor color;
    in >> spot >> beam >> rangeLimit >> range >> color.a >> color.b >> color.c >> active;
    if (!in) return;
    if (!frame.IsFinite() || !std::isfinite(beam) || !std::isfinite(range) || !color.IsFinite()) {
        in.Fail();
        return;
    }
    LightFrame = frame;
    Spot = spot.Value;
    BeamAngle = beam;
    RangeLimit = rangeLimit.Value;
    Range = range;
    Color = color;
    Active = active.Value;
}

bool TLichtquelle::Read(TBinaryReader& in) {
    if (!TKoerper::Read(in)) return false;
    StoredKind = kind::Plain;
    TVektor position, color;
    Flag16 active;
    in >> position.a >> position.b >> position.c >> color.a >> color.b >> color.c >> active;
    if (in && (!position.IsFinite() || !color.IsFinite())) in.Fail();
    if (!in) return false;
    // Copied, not moved: the body frame keeps its own origin.
    LightFrame.Origin = position;
    Color = color;
    Active = active.Value;
    return true;
}

// The fields go out in the order in which the reading constructor takes them; the two must change
// together.
void TLichtquelle::Write(TBinaryWriter& out) const {
    TKoerper::Write(out);
    LightFrame.Write(out);
    out << Flag16{Spot} << BeamAngle << Flag16{RangeLimit} << Range << Color.a << Color.b << Color.c
        << Flag16{Active};
}

void TLichtquelle::TranslateSelf(double dx, double dy, double dz) {
    TKoerper::TranslateSelf(dx, dy, dz);
    LightFrame.Translate({dx, dy, dz});
}

void TLichtquelle::RotateSelfAbout(double ax, double ay, double az, const TVektor& pivot) {
    const TVektor centre = pivot; // the pivot may be this light's own frame origin
    TKoerper::RotateSelfAbout(ax, ay, az, centre);
    LightFrame.RotateAbout({ax, ay, az}, centre);
}

void TLichtquelle::RotateSelfInPlace(double ax, double ay, double az) {
    TKoerper::RotateSelfInPlace(ax, ay, az);
    // The position swings around the body origin when the two differ, as they may after Read has
    // set LightFrame.Origin alone.
    LightFrame.RotateAbout({ax, ay, az}, Frame.Origin);
}

void TLichtquelle::VisitGeometry(const std::function<void(TVektor&)>& visit) {
    TKoerper::VisitGeometry(visit);
    for (TVektor* v : {&LightFrame.Origin, &LightFrame.X, &LightFrame.Y, &LightFrame.Z}) visit(*v);
}

void TLichtquelle::SetPosition(double x, double y, double z) {
    TVektor d = TVektor(x, y, z) - LightFrame.Origin;
    Translate(d.a, d.b, d.c, PositionMovesChildren());
}

void TLichtquelle::SetAimVector(double dx, double dy, double dz) { AimFrame(LightFrame, {dx, dy, dz}); }

} // namespace ot
