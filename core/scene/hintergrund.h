#pragma once
// THintergrund: the scene's background, the colour a ray takes when it meets no body, with an
// optional bitmap tiled over the image and added to the colour.

#include "core/material/mapping.h"
#include "core/material/material_component.h"
#include "core/mesh/koerper.h"

#include <filesystem>

namespace ot {

class TUserPrompt;

class THintergrund : public TKoerper {
public:
    // The stored kind of a background: the shading gives such an object its colour alone.
    static constexpr std::int16_t StoredKindValue = 1;
    // Size of the background record with an empty bitmap file name.
    static constexpr std::size_t RecordSizeWithoutName =
        24 + TMaterialComponent::RecordSize + TMapping::RecordSizeWithoutName;

    THintergrund();
    THintergrund(double r, double g, double b);

    // The background of the oldest scene layout: its colour alone.
    bool Read(TBinaryReader& in) override;
    // The background record: colour, bitmap switch, bitmap mapping; it has no body record.
    void Write(TBinaryWriter& out) const override;
    bool ReadRecord(TBinaryReader& in);
    std::int16_t GetKind() const override { return kind::Background; }

    void SetColor(double r, double g, double b) { Color = {r, g, b}; }
    TVektor GetColor() const { return Color; }
    void CopyFrom(const THintergrund& other);

    // The colour, plus the bitmap's texel at the hit's pixel when the bitmap is on and open.
    TVektor GetColorAt(const TRay& ray, const THitInfo& hit) const override;

    // Opens the bitmap for a render of the given size, when it is switched on and not open yet:
    // under its own name, then in the mapping directory, then in the current directory. When
    // none opens, the user is told (with a prompt) and the bitmap is switched off.
    virtual void PrepareImage(TUserPrompt* prompt, std::int16_t width, std::int16_t height,
                              const std::filesystem::path& mappingDir);

    TVektor Color{0, 0, 0};
    // Its flag switches the bitmap on; its colour is carried, not used.
    TMaterialComponent BitmapSwitch;
    // The bitmap, its tiling and, once prepared, the image's width and height in ImageSize.
    TMapping Bitmap;
};

} // namespace ot
