#pragma once
// TKoordSystem: an origin and three axes in world coordinates, with the conversions between
// world and local coordinates and the rigid moves that bodies, lights and the camera delegate
// to it. Copying copies the twelve doubles; an object keeps its own handedness class.

#include "core/geometry/vektor.h"
#include "platform/system/binary_io.h"

namespace ot {

class TKoordSystem {
public:
    // Stored size of a frame block: a kind word and twelve doubles.
    static constexpr std::size_t BlockSize = 98;
    static constexpr std::uint16_t RightKindWord = 0x2CDE;
    static constexpr std::uint16_t LeftKindWord = 0x38DE;
    static constexpr double AxisTolerance = 1e-5;
    // The single-precision floor of determinants, widened to double.
    static constexpr double DetFloor = static_cast<double>(8.43e-37f);

    // The class's default frame; the derived classes reset themselves after this.
    TKoordSystem() { TKoordSystem::Reset(); }
    TKoordSystem(const TVektor& origin, const TVektor& x, const TVektor& y, const TVektor& z);
    TKoordSystem(const TKoordSystem&) = default;
    TKoordSystem& operator=(const TKoordSystem&) = default;
    virtual ~TKoordSystem() = default;

    virtual void Reset();

    bool IsEqual(const TKoordSystem& other) const;
    void SetOrigin(const TVektor& o) { Origin = o; }
    void Translate(const TVektor& d) { Origin += d; }
    void RotateAbout(const TVektor& angles, const TVektor& centre);
    void RotateAxes(const TVektor& angles);
    void Scale(const TVektor&) {} // a frame is not scaled
    void RotateInOwnAxes(double ax, double ay, double az);
    TVektor WorldToLocal(double x, double y, double z) const;
    TVektor WorldToLocal(const TVektor& p) const { return WorldToLocal(p.a, p.b, p.c); }
    TVektor LocalToWorld(double a, double b, double c) const;
    TVektor LocalToWorld(const TVektor& p) const { return LocalToWorld(p.a, p.b, p.c); }
    TVektor RotatePointInFrame(const TVektor& p, const TVektor& angles) const;
    // X·(Y×Z) of the stored axes.
    double Handedness() const { return Dot(X, CrossProduct(Y, Z)); }
    bool IsFinite() const { return Origin.IsFinite() && X.IsFinite() && Y.IsFinite() && Z.IsFinite(); }

    // The 98-byte block; the kind word is written as given and ignored when read.
    void Write(TBinaryWriter& out, std::uint16_t kindWord) const;
    void Read(TBinaryReader& in);

    TVektor Origin, X, Y, Z;
};

class TRechtsKoordSystem : public TKoordSystem {
public:
    TRechtsKoordSystem() { TRechtsKoordSystem::Reset(); }
    using TKoordSystem::TKoordSystem;
    TRechtsKoordSystem(const TKoordSystem& other) : TKoordSystem(other) {}
    TRechtsKoordSystem& operator=(const TKoordSystem& other) {
        TKoordSystem::operator=(other);
        return *this;
    }
    void Reset() override;
    void Write(TBinaryWriter& out) const { TKoordSystem::Write(out, RightKindWord); }
};

class TLinksKoordSystem : public TKoordSystem {
public:
    TLinksKoordSystem() { TLinksKoordSystem::Reset(); }
    using TKoordSystem::TKoordSystem;
    TLinksKoordSystem(const TKoordSystem& other) : TKoordSystem(other) {}
    TLinksKoordSystem& operator=(const TKoordSystem& other) {
        TKoordSystem::operator=(other);
        return *this;
    }
    void Reset() override;
    void Write(TBinaryWriter& out) const { TKoordSystem::Write(out, LeftKindWord); }
};

} // namespace ot
