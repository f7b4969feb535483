#include "core/material/mapping.h"

#include "core/base/counted_string.h"
#include "core/material/record_fields.h"

#include <cmath>

namespace ot {

using material_record::ReadField;
using material_record::WriteField;

bool TMapping::operator==(const TMapping& o) const {
    return Projection == o.Projection && BitmapName == o.BitmapName && TilingX == o.TilingX &&
           TilingY == o.TilingY && KeepAspect == o.KeepAspect && Placement == o.Placement &&
           Reference == o.Reference && ImageSize == o.ImageSize;
}

std::int16_t TMapping::TilingField(double tiling) {
    if (!std::isfinite(tiling)) return 0;
    // The remainder of a whole number by 2^16 is exact, so this is the low 16 bits of the
    // truncated value for every magnitude, negative values in two's complement.
    constexpr double Modulus = 65536.0;
    double low = std::fmod(std::trunc(tiling), Modulus);
    if (low < 0) low += Modulus;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low));
}

bool TMapping::Read(TBinaryReader& in) {
    Placement.Read(in);
    ReadField(in, Projection);
    if (auto name = ReadCountedString(in)) {
        BitmapName = std::move(*name);
        CloseBitmap();
    }
    std::int16_t tiling = 0;
    in >> tiling;
    if (in) TilingX = tiling;
    in >> tiling;
    if (in) TilingY = tiling;
    ReadField(in, KeepAspect);
    ReadField(in, Reference);
    ReadField(in, ImageSize);
    return in.Ok();
}

void TMapping::Write(TBinaryWriter& out) const {
    // A tiling that is no number has no whole-number form.
    if (!std::isfinite(TilingX) || !std::isfinite(TilingY)) out.Fail();
    Placement.Write(out);
    material_record::WriteCode(out, Projection);
    WriteCountedString(out, BitmapName);
    out << TilingField(TilingX) << TilingField(TilingY) << Flag16{KeepAspect};
    WriteField(out, Reference);
    WriteField(out, ImageSize);
}

} // namespace ot
