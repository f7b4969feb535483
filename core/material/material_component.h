#pragma once
// TMaterialComponent: one surface component of a material (an on/off flag and a colour), the
// unit from which materials and the background's bitmap switch are built.

#include "core/geometry/vektor.h"
#include "platform/system/binary_io.h"

#include <cstddef>

namespace ot {

struct TMaterialComponent {
    // Stored size: the flag (2) and the colour (24).
    static constexpr std::size_t RecordSize = 26;
    static constexpr TVektor DefaultColor{0.5, 0.5, 0.5};

    bool Active = false;
    // Red, green, blue, each nominally 0..1.
    TVektor Color = DefaultColor;

    TMaterialComponent() = default;
    TMaterialComponent(bool active, const TVektor& color) : Active(active), Color(color) {}

    bool operator==(const TMaterialComponent&) const = default;

    // False (the reader failed) on a short read or a non-finite colour; a field is only taken
    // when it was read in full.
    bool Read(TBinaryReader& in);
    void Write(TBinaryWriter& out) const;
};

} // namespace ot
