/*
 * Moves fixed-width fields between a byte buffer and typed variables. Reads go through Take or
 * ReadBytes, which check the remaining length before they advance Pos; writes go through Put,
 * which appends to Buffer. Reader and writer each carry a Failed flag that nothing here clears, so
 * callers can chain fields and test Ok once at the end.
 */
#include "platform/system/binary_io.h"

#include "platform/system/numbers.h"
#include "platform/system/text_codec.h"

#include <bit>
#include <cstring>

// Fields are copied with memcpy and no byte swap, so the host's order becomes the file's order.
static_assert(std::endian::native == std::endian::little, "the record code assumes a little-endian host");

namespace ot {

void TBinaryReader::Seek(std::size_t position) {
    // The end itself is a valid position. Pos thus stays at most Bytes.size(), which keeps the
    // subtractions in Take and ReadBytes from wrapping around.
    if (position > Bytes.size()) {
        Failed = true;
        return;
    }
    Pos = position;
}

bool TBinaryReader::Take(void* out, std::size_t n) {
    if (Failed || Bytes.size() - Pos < n) {
        Failed = true;
        // Zeroing the output gives a caller that reads on after a failure zeros instead of
        // leftover values.
        std::memset(out, 0, n);
        return false;
    }
    std::memcpy(out, Bytes.data() + Pos, n);
    Pos += n;
    return true;
}

TBinaryReader& TBinaryReader::operator>>(std::uint8_t& v) { return Take(&v, 1), *this; }
TBinaryReader& TBinaryReader::operator>>(std::int8_t& v) { return Take(&v, 1), *this; }
TBinaryReader& TBinaryReader::operator>>(std::uint16_t& v) { return Take(&v, 2), *this; }
TBinaryReader& TBinaryReader::operator>>(std::int16_t& v) { return Take(&v, 2), *this; }
TBinaryReader& TBinaryReader::operator>>(std::uint32_t& v) { return Take(&v, 4), *this; }
TBinaryReader& TBinaryReader::operator>>(std::int32_t& v) { return Take(&v, 4), *this; }
// A number no scene may hold fails the record, as a short one does.
TBinaryReader& TBinaryReader::operator>>(float& v) {
    if (Take(&v, 4) && !IsRepresentable(v)) Fail(), v = 0;
    return *this;
}
TBinaryReader& TBinaryReader::operator>>(double& v) {
    if (Take(&v, 8) && !IsRepresentable(v)) Fail(), v = 0;
    return *this;
}

TBinaryReader& TBinaryReader::operator>>(Flag16& v) {
    std::int16_t raw = 0;
    *this >> raw;
    // Any nonzero value counts as true: a stored -1 reads as true and is written back as 1.
    v.Value = raw != 0;
    return *this;
}

std::span<const std::uint8_t> TBinaryReader::ReadBytes(std::size_t n) {
    if (Failed || Bytes.size() - Pos < n) {
        Failed = true;
        return {};
    }
    // The span points into the reader's input without a copy, so it is valid only as long as those
    // bytes are.
    auto part = Bytes.subspan(Pos, n);
    Pos += n;
    return part;
}

std::string TBinaryReader::ReadText(std::size_t n) {
    auto raw = ReadBytes(n);
    return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size()));
}

void TBinaryWriter::Put(const void* data, std::size_t n) {
    auto p = static_cast<const std::uint8_t*>(data);
    Buffer.insert(Buffer.end(), p, p + n);
}

void TBinaryWriter::Patch16(std::size_t position, std::uint16_t value) {
    // With 6 bytes written, position 4 is the last that fits; 5 would need a seventh byte.
    if (position + 2 > Buffer.size()) {
        Failed = true;
        return;
    }
    std::memcpy(Buffer.data() + position, &value, 2);
}

TBinaryWriter& TBinaryWriter::operator<<(std::uint8_t v) { return Put(&v, 1), *this; }
TBinaryWriter& TBinaryWriter::operator<<(std::int8_t v) { return Put(&v, 1), *this; }
TBinaryWriter& TBinaryWriter::operator<<(std::uint16_t v) { return Put(&v, 2), *this; }
TBinaryWriter& TBinaryWriter::operator<<(std::int16_t v) { return Put(&v, 2), *this; }
TBinaryWriter& TBinaryWriter::operator<<(std::uint32_t v) { return Put(&v, 4), *this; }
TBinaryWriter& TBinaryWriter::operator<<(std::int32_t v) { return Put(&v, 4), *this; }
// A number that no reader would take back makes the record unwritable, so that no save
// leaves a file that cannot be opened again.
TBinaryWriter& TBinaryWriter::operator<<(float v) {
    if (!IsRepresentable(v)) Fail();
    // The bytes are appended even after Fail, so later positions still match the layout.
    return Put(&v, 4), *this;
}
TBinaryWriter& TBinaryWriter::operator<<(double v) {
    if (!IsRepresentable(v)) Fail();
    return Put(&v, 8), *this;
}
TBinaryWriter& TBinaryWriter::operator<<(Flag16 v) {
    return *this << static_cast<std::int16_t>(v.Value ? 1 : 0);
}

void TBinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) { Put(bytes.data(), bytes.size()); }
void TBinaryWriter::WriteBytes(std::string_view bytes) { Put(bytes.data(), bytes.size()); }

void TBinaryWriter::WriteText(std::string_view utf8) {
    auto encoded = Utf8ToCp1252(utf8);
    if (!encoded) {
        // Unencodable text appends nothing, so what follows would sit at shifted positions.
        Failed = true;
        return;
    }
    WriteBytes(*encoded);
}

} // namespace ot
