#pragma once
// TMaterial: the surface of one net of a mesh body: the shading model, the seven colour
// components the shading asks for at a hit, the refraction index, and the texture and bump
// mappings with the components that switch them on.

#include "core/material/mapping.h"
#include "core/material/material_component.h"
#include "platform/system/binary_io.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace ot {

enum class TShading : std::int16_t { Gouraud = 1, Phong = 2 };

class TMaterial {
public:
    // The seven components, always addressed by these indices; the editor and the library show
    // them as "Eigenfarbe", "Diffus", "Specular", "Fokus", "Verspiegelung" and "Transparenz"
    // (the base colour has no label).
    enum TComponentIndex : std::size_t {
        BaseColor = 0,
        OwnColor = 1,
        Diffuse = 2,
        Specular = 3,
        Focus = 4,
        Mirror = 5,
        Transparency = 6,
        ComponentCount = 7
    };

    // Stored size with both bitmap file names empty.
    static constexpr std::size_t RecordSizeWithoutNames =
        2 + ComponentCount * TMaterialComponent::RecordSize + 8 + 2 * TMaterialComponent::RecordSize +
        2 * TMapping::RecordSizeWithoutName;
    // Size of the old material record (read only).
    static constexpr std::size_t OldRecordSize = 158;
    // The old record keeps the focus ten times larger.
    static constexpr double OldFocusScale = 10.0;

    TShading Shading = TShading::Gouraud;
    std::array<TMaterialComponent, ComponentCount> Components = DefaultComponents();
    double RefractionIndex = 1.0;
    // Its flag switches the texture mapping on; its colour weights the texel.
    TMaterialComponent TextureSwitch;
    TMapping Texture;
    // Its flag switches the bump mapping on.
    TMaterialComponent BumpSwitch;
    TMapping Bump;

    TMaterialComponent& Component(TComponentIndex i) { return Components[i]; }
    const TMaterialComponent& Component(TComponentIndex i) const { return Components[i]; }

    // Compares every stored field.
    bool operator==(const TMaterial& o) const = default;

    // The material record of the current layout. False (the reader failed) on a short read, a
    // non-finite value or an overlong file name; the fields read before keep their new values,
    // the others stay as they were.
    bool Read(TBinaryReader& in);
    // Fails the writer when a file name cannot be stored or a value is not finite.
    void Write(TBinaryWriter& out) const;
    // The 158-byte record of the oldest scene layout. Base colour, own colour, texture and bump
    // keep the values they had; with a short read the fields read before keep their effect.
    bool ReadOldFormat(TBinaryReader& in);

    static std::array<TMaterialComponent, ComponentCount> DefaultComponents();
};

} // namespace ot
