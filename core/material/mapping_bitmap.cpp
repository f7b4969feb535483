// The bitmap of a mapping: finding and opening its file, and reading its texels.

#include "core/material/mapping.h"

#include <array>
#include <cmath>

namespace ot {

// Cuts after the last separator of either kind or a drive colon, so "C:\maps\wood.bmp" and
// "C:wood.bmp" both give "wood.bmp"; a name ending in a separator gives an empty string.
std::string TMapping::BareBitmapName() const {
    auto cut = BitmapName.find_last_of("\\/:");
    return cut == std::string::npos ? BitmapName : BitmapName.substr(cut + 1);
}

bool TMapping::OpenBitmap(const std::filesystem::path& mappingDirectory, TBitmapSearch order) {
    // An open bitmap is kept whatever the arguments say, so a changed BitmapName takes effect only
    // after CloseBitmap.
    if (Bitmap()) return true;
    const std::filesystem::path bare = BareBitmapName();
    const std::filesystem::path asStored = BitmapName;
    const std::filesystem::path inDirectory = mappingDirectory.empty() ? bare : mappingDirectory / bare;
    const auto tries = order == TBitmapSearch::DirectoryFirst ? std::array{inDirectory, asStored, bare}
                                                              : std::array{asStored, inDirectory, bare};
    for (const auto& path : tries) {
        if (path.empty()) continue;
        // Each attempt replaces the slot, so after a failed last one it holds null and Bitmap()
        // reports none.
        if ((OpenImage.File = TBmpFile::Open(path))) return true;
    }
    return false;
}

TVektor TMapping::TexelAt(double u, double v) const {
    const TBmpFile* image = Bitmap();
    if (!image) return {};
    auto wrap = [](double t) {
        t = std::fmod(t, 1.0);
        // The remainder has the sign of t, so -0.25 becomes 0.75. A tiny negative remainder plus
        // 1.0 can round to exactly 1.0.
        return t < 0 ? t + 1.0 : t;
    };
    u = wrap(u * TilingX);
    v = wrap(v * TilingY);
    // Must come before the conversions to int, which are undefined for a value that is not finite.
    if (!std::isfinite(u) || !std::isfinite(v)) return {};
    // Truncation keeps the last column and row for a position of exactly 1.
    const int column = static_cast<int>((image->GetWidth() - 1) * u);
    const int row = static_cast<int>((image->GetHeight() - 1) * v);
    std::optional<TRgb> colour;
    if (image->GetBitsPerPixel() == 24) {
        colour = image->GetPixel24(column, row);
    } else if (auto index = image->GetPixel8(column, row)) {
        // An index beyond the colours the file stores gives no entry, and the texel is then black.
        colour = image->GetPaletteEntry(*index);
    }
    if (!colour) return {};
    constexpr double ChannelMax = 255.0;
    return TVektor(colour->r, colour->g, colour->b) / ChannelMax;
}

TVektor TMapping::TextureColorAt(const TVektor& point, const TVektor& normal) const {
    if (!Bitmap()) return {};
    auto uv = TextureCoordinates(point, normal);
    return uv ? TexelAt(uv->a, uv->b) : TVektor();
}

} // namespace ot
