#pragma once
// TKamera: the scene's one camera, with its position and aim, horizontal view angle, image
// resolution, the image-plane steps the renderer walks and the depth-of-field setting.

#include "core/mesh/koerper.h"

namespace ot {

class TUserPrompt;

class TKamera : public TKoerper {
public:
    static constexpr TVektor DefaultPosition{100, 100, 100};
    static constexpr TVektor DefaultAim{-100, -100, -100};
    static constexpr double DefaultViewAngle = 46.0;
    static constexpr std::int16_t DefaultWidth = 160, DefaultHeight = 120;
    static constexpr std::int16_t MinSize = 2, MaxWidth = 800, MaxHeight = 600;
    static constexpr double DefaultDepthNear = 25.0, DefaultDepthFar = 50.0;
    // Focal length = FocalConstant / angle^FocalExponent (angle in degrees).
    static constexpr double FocalConstant = 3051.24624232;
    static constexpr double FocalExponent = 1.1113367389724689;
    static constexpr double FocalInverseExponent = 0.899817278536648;
    static constexpr double FocalFloor = 1e-5;
    static constexpr double AimFloor = 1e-5;
    // Size of the camera record after its body record, and of the old camera record.
    static constexpr std::size_t RecordSizeAfterBody = TKoordSystem::BlockSize + 8 + 16 + 8 + 4 + 18;
    static constexpr std::size_t OldRecordSize = 156;

    TKamera();
    // Reads a camera record; on failure the reader is failed and the camera is to be discarded.
    explicit TKamera(TBinaryReader& in);

    // The camera of the oldest scene layout, which has no body record.
    bool Read(TBinaryReader& in) override;
    void Write(TBinaryWriter& out) const override;

    void TranslateSelf(double dx, double dy, double dz) override;
    void RotateSelfAbout(double ax, double ay, double az, const TVektor& pivot) override;
    void RotateSelfInPlace(double ax, double ay, double az) override;
    // Turns the view about the camera's own axes (radians); the position stays.
    virtual void TurnView(double ax, double ay, double az);
    void VisitGeometry(const std::function<void(TVektor&)>& visit) override;

    // Copies the whole state of another camera (name, kinds, both frames and the settings).
    void Assign(const TKamera& other);

    TVektor GetPosition() const { return ViewFrame.Origin; }
    // Moves the camera there; in the Pivot marking mode its descendants move along.
    void SetPosition(double x, double y, double z);
    TVektor GetAimVector() const { return ViewFrame.Z; }
    // Aims along the vector without rolling: the world's up direction keeps its angle to the
    // camera's Y axis.
    void SetAimVector(double dx, double dy, double dz);
    // Turns the image about the viewing direction by the negative angle (radians).
    void Roll(double angle) { ViewFrame.RotateInOwnAxes(0, 0, -angle); }
    TLinksKoordSystem GetKoordSystem() const { return ViewFrame; }

    double GetViewAngle() const { return ViewAngle; }
    void SetViewAngle(double degrees) { ViewAngle = degrees; }
    double GetFocalLength() const;
    void SetFocalLength(double f);

    // The image size in pixels.
    struct TResolution {
        std::int16_t Width, Height;
    };
    TResolution GetResolution() const { return {ImageWidth, ImageHeight}; }
    // False, and nothing changes, outside 2x2 .. 800x600.
    bool SetResolution(std::int16_t width, std::int16_t height);
    // The same, telling the user when the resolution is refused.
    bool SetResolutionChecked(TUserPrompt* prompt, std::int16_t width, std::int16_t height);

    // Recomputes the image-plane centre and the pixel steps from aim, angle and resolution.
    void UpdateViewPlane();

    double ViewAngle = DefaultViewAngle; // horizontal, degrees
    // Origin: the position; Z: the vector to the point looked at; X, Y: the image's axes.
    TLinksKoordSystem ViewFrame;
    TVektor ViewPlaneCentre;
    double PlaneDistance = 1.0;
    TVektor StepX, StepY;
    std::int16_t ImageWidth = DefaultWidth;
    std::int16_t ImageHeight = DefaultHeight;
    double PixelScaleX = 1.0, PixelScaleY = 1.0;
    bool DepthOfField = true;
    double DepthNear = DefaultDepthNear, DepthFar = DefaultDepthFar;
};

} // namespace ot
