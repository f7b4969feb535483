/*
 * Moves the bitmap header to and from a byte stream one field at a time, so Read and Write must
 * keep the same field order, and builds the AVI format block.
 */
#include "render/packed_dib.h"

namespace ot {

void TBitmapInfoHeader::Read(TBinaryReader& in) {
    in >> Size >> Width >> Height >> Planes >> BitCount >> Compression >> SizeImage >> XPelsPerMeter >>
        YPelsPerMeter >> ClrUsed >> ClrImportant;
}

void TBitmapInfoHeader::Write(TBinaryWriter& out) const {
    out << Size << Width << Height << Planes << BitCount << Compression << SizeImage << XPelsPerMeter
        << YPelsPerMeter << ClrUsed << ClrImportant;
}

std::vector<std::uint8_t> TPackedDib::FormatBytes() const {
    TBinaryWriter out;
    Header.Write(out);
    // Writes every entry of Colors without consulting Header.ClrUsed, so the caller keeps the two
    // equal.
    for (const TRgbQuad& c : Colors) out << c.Blue << c.Green << c.Red << c.Reserved;
    return out.TakeBytes();
}

} // namespace ot
