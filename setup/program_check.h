#pragma once
// The size and CRC-32 of the installation program, which the build records beside its packed
// stream: a damaged stream that still unpacks is found by them.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ot::setup {

struct TProgramCheck {
    std::uint64_t Size = 0;
    std::uint32_t Crc = 0;
    bool operator==(const TProgramCheck&) const = default;

    // Eight bytes of size and four of CRC, little-endian.
    static constexpr std::size_t RecordSize = 12;
    std::vector<std::uint8_t> Record() const;
    static std::optional<TProgramCheck> FromRecord(std::span<const std::uint8_t> record);
};

// The CRC-32 (polynomial 0xEDB88320) of the bytes, continued from an earlier value.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

// The check of a whole program, and one kept up block by block.
TProgramCheck CheckOf(std::span<const std::uint8_t> program);
class TCheckSum {
public:
    void Add(std::span<const std::uint8_t> block) {
        Value.Crc = Crc32(block, Value.Crc);
        Value.Size += block.size();
    }
    const TProgramCheck& Result() const { return Value; }

private:
    TProgramCheck Value;
};

} // namespace ot::setup
