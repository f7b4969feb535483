#pragma once
// Little-endian record reading and writing with a sticky error: once a field fails, every
// later read yields zeros and the stream stays failed, so a record reads like its layout and
// is checked once at the end.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ot {

// A 16-bit boolean field as the files store it (0 or 1).
struct Flag16 {
    bool Value = false;
};

class TBinaryReader {
public:
    explicit TBinaryReader(std::span<const std::uint8_t> bytes) : Bytes(bytes) {}

    bool Ok() const { return !Failed; }
    explicit operator bool() const { return Ok(); }
    void Fail() { Failed = true; }
    std::size_t Position() const { return Pos; }
    std::size_t Remaining() const { return Failed ? 0 : Bytes.size() - Pos; }
    bool AtEnd() const { return Pos >= Bytes.size(); }
    void Seek(std::size_t position);

    template <class T>
    requires std::is_arithmetic_v<T> T Read() {
        T value{};
        *this >> value;
        return value;
    }

    TBinaryReader& operator>>(std::uint8_t& v);
    TBinaryReader& operator>>(std::int8_t& v);
    TBinaryReader& operator>>(std::uint16_t& v);
    TBinaryReader& operator>>(std::int16_t& v);
    TBinaryReader& operator>>(std::uint32_t& v);
    TBinaryReader& operator>>(std::int32_t& v);
    TBinaryReader& operator>>(float& v);
    TBinaryReader& operator>>(double& v);
    TBinaryReader& operator>>(Flag16& v);

    // n raw bytes; an empty span (and failure) when fewer remain.
    std::span<const std::uint8_t> ReadBytes(std::size_t n);
    // n bytes of Windows-1252 text, returned as UTF-8.
    std::string ReadText(std::size_t n);
    void Skip(std::size_t n) { ReadBytes(n); }

private:
    bool Take(void* out, std::size_t n);

    std::span<const std::uint8_t> Bytes;
    std::size_t Pos = 0;
    bool Failed = false;
};

class TBinaryWriter {
public:
    bool Ok() const { return !Failed; }
    explicit operator bool() const { return Ok(); }
    // Marks the record as not writable (a count out of range, a text the file cannot hold).
    void Fail() { Failed = true; }

    const std::vector<std::uint8_t>& Bytes() const { return Buffer; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(Buffer); }
    std::size_t Size() const { return Buffer.size(); }
    void Reserve(std::size_t n) { Buffer.reserve(n); }
    // Overwrites a 16-bit value at an earlier position (counts known only afterwards).
    void Patch16(std::size_t position, std::uint16_t value);

    TBinaryWriter& operator<<(std::uint8_t v);
    TBinaryWriter& operator<<(std::int8_t v);
    TBinaryWriter& operator<<(std::uint16_t v);
    TBinaryWriter& operator<<(std::int16_t v);
    TBinaryWriter& operator<<(std::uint32_t v);
    TBinaryWriter& operator<<(std::int32_t v);
    TBinaryWriter& operator<<(float v);
    TBinaryWriter& operator<<(double v);
    TBinaryWriter& operator<<(Flag16 v);

    void WriteBytes(std::span<const std::uint8_t> bytes);
    void WriteBytes(std::string_view bytes);
    // Writes UTF-8 text as Windows-1252; fails when a character has no Windows-1252 form.
    void WriteText(std::string_view utf8);

private:
    void Put(const void* data, std::size_t n);

    std::vector<std::uint8_t> Buffer;
    bool Failed = false;
};

} // namespace ot
