/*
 * Keeps a camera as two frames, the body's Frame and a separate ViewFrame whose Z axis is the aim
 * vector, and moves and turns both together. UpdateViewPlane derives the plane centre and the
 * pixel steps from ViewFrame, the angle, the distance and the image width. The setters here do not
 * call it, so it has to run after them before those derived values are used.
 */
#include "core/scene/kamera.h"

#include "core/scene/lichtquelle.h"
#include "core/scene/marking_mode.h"
#include "core/scene/user_prompt.h"

#include <cmath>

namespace ot {

TKamera::TKamera() {
    SetPosition(DefaultPosition.a, DefaultPosition.b, DefaultPosition.c);
    SetAimVector(DefaultAim.a, DefaultAim.b, DefaultAim.c);
}

// Reads the layout that Write produces, in the same order. Everything after the body part goes
// into locals first, so a short or non-finite record leaves the camera's own members at their
// initial values. The plane centre and pixel steps are not in this record and need
// UpdateViewPlane.
TKamera::TKamera(TBinaryReader& in) : TKoerper(in) {
    if (!in) return;
    TLinksKoordSystem frame;
    frame.Read(in);
    double distance = 0, scaleX = 0, scaleY = 0, angle = 0, nearLimit = 0, farLimit = 0;
    std::int16_t width = 0, height = 0;
    Flag16 depth;
    in >> distance >> scaleX >> scaleY >> angle >> width >> height >> depth >> nearLimit >> farLimit;
    if (!in) return;
    for (double v : {distance, scaleX, scaleY, angle, nearLimit, farLimit})
        if (!std::isfinite(v)) in.Fail();
    if (!frame.IsFinite()) in.Fail();
    if (!in) return;
    ViewFrame = frame;
    PlaneDistance = distance;
    PixelScaleX = scaleX;
    PixelScaleY = scaleY;
    ViewAngle = angle;
    ImageWidth = width;
    ImageHeight = height;
    DepthOfField = depth.Value;
    DepthNear = nearLimit;
    DepthFar = farLimit;
}

// Reads a different layout from the constructor's: it stores the plane centre and pixel steps
// directly and has no view frame, which is rebuilt from the position and aim at the end. Nothing
// is changed unless the whole record was read and is finite.
bool TKamera::Read(TBinaryReader& in) {
    TVektor position, centre, aim, stepX, stepY;
    double distance = 0, angle = 0, scaleX = 0, scaleY = 0;
    std::int16_t width = 0, height = 0;
    in >> position.a >> position.b >> position.c >> centre.a >> centre.b >> centre.c >> aim.a >> aim.b >>
        aim.c;
    in >> distance >> angle >> stepX.a >> stepX.b >> stepX.c >> stepY.a >> stepY.b >> stepY.c;
    in >> width >> height >> scaleX >> scaleY;
    if (!in) return false;
    bool finite = position.IsFinite() && centre.IsFinite() && aim.IsFinite() && stepX.IsFinite() &&
                  stepY.IsFinite() && std::isfinite(distance) && std::isfinite(angle) &&
                  std::isfinite(scaleX) && std::isfinite(scaleY);
    if (!finite) {
        in.Fail();
        return false;
    }
    ViewPlaneCentre = centre;
    PlaneDistance = distance;
    ViewAngle = angle;
    StepX = stepX;
    StepY = stepY;
    ImageWidth = width;
    ImageHeight = height;
    PixelScaleX = scaleX;
    PixelScaleY = scaleY;
    SetPosition(position.a, position.b, position.c);
    SetAimVector(aim.a, aim.b, aim.c);
    return true;
}

void TKamera::Write(TBinaryWriter& out) const {
    TKoerper::Write(out);
    ViewFrame.Write(out);
    out << PlaneDistance << PixelScaleX << PixelScaleY << ViewAngle << ImageWidth << ImageHeight
        << Flag16{DepthOfField} << DepthNear << DepthFar;
}

// Copies member by member; what TKoerper holds beyond the members named here stays as it was in
// the target.
void TKamera::Assign(const TKamera& other) {
    Name = other.Name;
    StoredKind = other.StoredKind;
    Edited = other.Edited;
    static_cast<TKoordSystem&>(Frame) = other.Frame;
    ViewFrame = static_cast<const TKoordSystem&>(other.ViewFrame);
    ViewAngle = other.ViewAngle;
    ViewPlaneCentre = other.ViewPlaneCentre;
    PlaneDistance = other.PlaneDistance;
    StepX = other.StepX;
    StepY = other.StepY;
    ImageWidth = other.ImageWidth;
    ImageHeight = other.ImageHeight;
    PixelScaleX = other.PixelScaleX;
    PixelScaleY = other.PixelScaleY;
    DepthOfField = other.DepthOfField;
    DepthNear = other.DepthNear;
    DepthFar = other.DepthFar;
}

void TKamera::TranslateSelf(double dx, double dy, double dz) {
    TKoerper::TranslateSelf(dx, dy, dz);
    ViewFrame.Translate({dx, dy, dz});
}

void TKamera::RotateSelfAbout(double ax, double ay, double az, const TVektor& pivot) {
    // The caller's reference may point into this camera, for example at Frame.Origin. The copy
    // makes both frames turn about the same point even if the first rotation changes it.
    const TVektor centre = pivot;
    TKoerper::RotateSelfAbout(ax, ay, az, centre);
    ViewFrame.RotateAbout({ax, ay, az}, centre);
}

void TKamera::RotateSelfInPlace(double ax, double ay, double az) {
    TKoerper::RotateSelfInPlace(ax, ay, az);
    ViewFrame.RotateAbout({ax, ay, az}, Frame.Origin);
}

void TKamera::VisitGeometry(const std::function<void(TVektor&)>& visit) {
    TKoerper::VisitGeometry(visit);
    for (TVektor* v : {&ViewFrame.Origin, &ViewFrame.X, &ViewFrame.Y, &ViewFrame.Z}) visit(*v);
}

// Turns the view about its own axes and carries the body frame along rigidly. Each axis is turned
// as the difference of two turned points, which removes the part due to position. ViewFrame has to
// rotate last, because the points are turned relative to its old axes.
void TKamera::TurnView(double ax, double ay, double az) {
    const TVektor angles(ax, ay, az);
    const TVektor o = Frame.Origin;
    const TVektor turned = ViewFrame.RotatePointInFrame(o, angles);
    Frame.X = ViewFrame.RotatePointInFrame(o + Frame.X, angles) - turned;
    Frame.Y = ViewFrame.RotatePointInFrame(o + Frame.Y, angles) - turned;
    Frame.Z = ViewFrame.RotatePointInFrame(o + Frame.Z, angles) - turned;
    Frame.Origin = turned;
    ViewFrame.RotateInOwnAxes(ax, ay, az);
}

// Places the view frame's origin, not the body's, at the point: from (1, 0, 0) to (4, 0, 0) the
// shift is (3, 0, 0).
void TKamera::SetPosition(double x, double y, double z) {
    TVektor d = TVektor(x, y, z) - ViewFrame.Origin;
    Translate(d.a, d.b, d.c, PositionMovesChildren());
}

// Points the view along the vector without changing its roll. The world's up direction is measured
// in the frame's X-Y plane before and after aiming, and the difference is turned back about Z: 30
// before and 10 after give a roll of 20. A vector no longer than AimFloor has no usable direction
// and is ignored.
void TKamera::SetAimVector(double dx, double dy, double dz) {
    TVektor v(dx, dy, dz);
    if (v.Length() <= AimFloor) return;
    const TVektor up = ViewFrame.Origin + TVektor(0, 1, 0);
    TVektor u0 = ViewFrame.WorldToLocal(up);
    double before = Angle2D({u0.a, u0.b}, {0.0, 1.0});
    AimFrame(ViewFrame, v);
    TVektor u1 = ViewFrame.WorldToLocal(up);
    double after = Angle2D({u1.a, u1.b}, {0.0, 1.0});
    ViewFrame.RotateInOwnAxes(0, 0, before - after);
    ViewFrame.Z.Normalize();
    // Z keeps the length of the given vector; UpdateViewPlane normalizes it, so this length does
    // not affect the view plane.
    ViewFrame.Z *= v.Length();
}

double TKamera::GetFocalLength() const { return FocalConstant / std::pow(ViewAngle, FocalExponent); }

// Inverts GetFocalLength, which holds only while FocalInverseExponent is 1 / FocalExponent. A
// value not above FocalFloor leaves the angle unchanged.
void TKamera::SetFocalLength(double f) {
    if (f > FocalFloor) ViewAngle = std::pow(FocalConstant / f, FocalInverseExponent);
}

// The limits themselves are allowed. If either size is out of range, neither is changed.
bool TKamera::SetResolution(std::int16_t width, std::int16_t height) {
    if (width < MinSize || width > MaxWidth || height < MinSize || height > MaxHeight) return false;
    ImageWidth = width;
    ImageHeight = height;
    return true;
}

bool TKamera::SetResolutionChecked(TUserPrompt* prompt, std::int16_t width, std::int16_t height) {
    if (SetResolution(width, height)) return true;
    if (prompt)
        prompt->ShowMessage(scene_text::ErrorCaption, scene_text::ResolutionRange, TMessageIcon::Exclamation);
    return false;
}

void TKamera::UpdateViewPlane() {
    double a = ViewAngle / 180.0 * geom::Pi;
    // An offset from the camera's position, not a point in the world, as the origin is not added.
    ViewPlaneCentre = ViewFrame.Z.Normalized() * PlaneDistance;
    // ViewAngle is in degrees and spans the image's width: 90 degrees, 800 pixels and scale 1 give
    // 2 * tan(45) / 800 = 0.0025. The width and scale must not be 0.
    double s = 2.0 * std::tan(a / 2.0) / (ImageWidth * PixelScaleX);
    StepX = ViewFrame.X.Normalized() * s;
    StepY = ViewFrame.Y.Normalized() * s;
}

} // namespace ot
