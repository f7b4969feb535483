#pragma once
// TLichtquelle: a light source of a scene, with its position and aim, colour, switch, and the
// optional spot cone and range limit that the shading asks for.

#include "core/mesh/koerper.h"

namespace ot {

class TLichtquelle : public TKoerper {
public:
    static constexpr TVektor DefaultPosition{90, 90, 90};
    static constexpr TVektor DefaultAim{-40, -40, -40};
    static constexpr double DefaultBeamAngle = geom::Pi / 2;
    static constexpr double DefaultRange = 30.0;
    // Aim vectors no longer than this leave the light's direction as it is.
    static constexpr double AimFloor = 1e-5;
    // Size of the light record after its body record.
    static constexpr std::size_t RecordSizeAfterBody = TKoordSystem::BlockSize + 2 + 8 + 2 + 8 + 24 + 2;

    TLichtquelle();
    TLichtquelle(const TVektor& position, const TVektor& color);
    // Reads a light record; on failure the reader is failed and the light is to be discarded.
    explicit TLichtquelle(TBinaryReader& in);

    // The light of the oldest scene layout: header, position, colour and switch.
    bool Read(TBinaryReader& in) override;
    void Write(TBinaryWriter& out) const override;
    std::int16_t GetKind() const override { return kind::Light; }

    void TranslateSelf(double dx, double dy, double dz) override;
    void RotateSelfAbout(double ax, double ay, double az, const TVektor& pivot) override;
    // Turns the light about its body frame's origin, which need not be its position.
    void RotateSelfInPlace(double ax, double ay, double az) override;
    void VisitGeometry(const std::function<void(TVektor&)>& visit) override;

    TVektor GetColorAt(const TRay&, const THitInfo&) const override { return Color; }
    TVektor GetLightPosition() const override { return LightFrame.Origin; }
    TVektor GetLightColor() const override { return Color; }
    bool IsLightOn() const override { return Active; }

    virtual bool GetRangeLimit() const { return RangeLimit; }
    virtual double GetRange() const { return Range; }
    virtual bool IsSpot() const { return Spot; }
    virtual double GetBeamAngle() const { return BeamAngle; }
    // The unit vector of the light's direction.
    virtual TVektor GetDirection() const { return LightFrame.Z.Normalized(); }

    TVektor GetPosition() const { return LightFrame.Origin; }
    // Moves the light there; in the Pivot marking mode its descendants move along.
    void SetPosition(double x, double y, double z);
    TVektor GetAimVector() const { return LightFrame.Z; }
    // Turns the light to aim along the vector, whose length becomes the distance to the point aimed at.
    void SetAimVector(double dx, double dy, double dz);
    void SetColor(double r, double g, double b) { Color = {r, g, b}; }

    // Origin: the position; Z: the vector to the point aimed at (its length the distance).
    TLinksKoordSystem LightFrame;
    TVektor Color{1, 1, 1};
    bool Spot = false;
    double BeamAngle = DefaultBeamAngle; // half the opening of the cone, radians
    bool RangeLimit = false;
    double Range = DefaultRange;
    bool Active = false;
};

// Turns a left-handed frame about its own axes until its Z axis points along v, and gives Z
// the length of v; nothing for a vector no longer than 1e-5. Lights aim this way.
void AimFrame(TKoordSystem& frame, const TVektor& v);

} // namespace ot
