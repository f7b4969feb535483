#pragma once
// TMappingPlacement: where and how the projection of an image mapping lies on a net (its frame,
// the plane of a plane projection, the cylinder's size and the handles of the placement tool).

#include "core/geometry/koord_system.h"
#include "core/geometry/vektor.h"
#include "platform/system/binary_io.h"

#include <cstddef>
#include <cstdint>

namespace ot {

// The orientation of a plane projection.
enum class TMappingPlane : std::int16_t { XY = 1, YZ = 2, XZ = 3 };

struct TMappingPlacement {
    // Stored size: frame block (98), plane (2), three vectors (72), radius and height (16).
    static constexpr std::size_t RecordSize = 188;

    // Origin and axes of the projection; the sphere projection measures directions from the
    // origin against X and Y, the plane and cylinder projections work in local coordinates.
    TRechtsKoordSystem Frame;
    TMappingPlane Plane = TMappingPlane::XY;
    // Offset of the mapping's centre from the centre of the net's bounding box.
    TVektor Offset{0, 0, 0};
    // Handle directions kept by the placement tool of the views.
    TVektor Up{0, 1, 0};
    TVektor Side{1, 0, 0};
    // Size of the cylinder projection, in world units.
    double Radius = 0;
    double Height = 0;

    // Exact comparison of every stored field.
    bool operator==(const TMappingPlacement& o) const;

    // False (the reader failed) on a short read or a non-finite value; the fields read in full
    // before that keep their new values, the others stay.
    bool Read(TBinaryReader& in);
    void Write(TBinaryWriter& out) const;
};

} // namespace ot
