/*
 * Supplies the default components of a material and moves its record to and from a binary stream.
 * Read and Write go through the same fields in the same order, each switch directly before its
 * mapping, and must be changed together. ReadOldFormat fills only part of the material from the
 * older record, so the caller's values for the rest remain.
 */
#include "core/material/material.h"

#include "core/material/record_fields.h"

namespace ot {

using material_record::ReadField;

// The entries stand in the order of TComponentIndex, which is how they are addressed.
std::array<TMaterialComponent, TMaterial::ComponentCount> TMaterial::DefaultComponents() {
    const TVektor grey = TMaterialComponent::DefaultColor;
    return {{
        {true, grey},              // base colour
        {false, TVektor(0, 0, 0)}, // own colour
        {true, grey},              // diffuse
        {true, grey},              // specular
        {true, grey},              // focus
        {false, grey},             // mirror
        {false, grey},             // transparency
    }};
}

bool TMaterial::Read(TBinaryReader& in) {
    ReadField(in, Shading);
    for (auto& c : Components) c.Read(in);
    ReadField(in, RefractionIndex);
    TextureSwitch.Read(in);
    Texture.Read(in);
    BumpSwitch.Read(in);
    Bump.Read(in);
    return in.Ok();
}

void TMaterial::Write(TBinaryWriter& out) const {
    material_record::WriteCode(out, Shading);
    for (const auto& c : Components) c.Write(out);
    material_record::WriteField(out, RefractionIndex);
    TextureSwitch.Write(out);
    Texture.Write(out);
    BumpSwitch.Write(out);
    Bump.Write(out);
}

bool TMaterial::ReadOldFormat(TBinaryReader& in) {
    bool phong = false;
    ReadField(in, phong);
    if (in) Shading = phong ? TShading::Phong : TShading::Gouraud;

    // Read only to move past a stored vector that the material does not keep.
    TVektor unused;
    ReadField(in, unused);

    // Each stored colour switches its component on once it was read.
    auto readActiveColor = [&](TComponentIndex i, double scale) {
        TVektor color;
        ReadField(in, color);
        // Leaves both flag and colour untouched after a short read.
        if (!in) return;
        Components[i] = {true, color / scale};
    };
    readActiveColor(Diffuse, 1.0);
    // A stored focus of 5 becomes 0.5. The calls follow the record's order, which differs from the
    // component indices.
    readActiveColor(Focus, OldFocusScale);
    readActiveColor(Specular, 1.0);

    // Unlike the colours above, these two components have stored flags of their own.
    ReadField(in, Components[Transparency].Active);
    ReadField(in, RefractionIndex);
    ReadField(in, Components[Transparency].Color);
    ReadField(in, Components[Mirror].Active);
    ReadField(in, Components[Mirror].Color);
    return in.Ok();
}

} // namespace ot
