#include "setup/program_check.h"

#include <array>

namespace ot::setup {
namespace {

constexpr std::uint32_t Polynomial = 0xEDB88320u;

const std::array<std::uint32_t, 256>& Table() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? Polynomial ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

} // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    crc = ~crc;
    for (std::uint8_t b : bytes) crc = Table()[(crc ^ b) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

TProgramCheck CheckOf(std::span<const std::uint8_t> program) { return {program.size(), Crc32(program)}; }

std::vector<std::uint8_t> TProgramCheck::Record() const {
    std::vector<std::uint8_t> r;
    for (int i = 0; i < 8; ++i) r.push_back(std::uint8_t(Size >> (8 * i)));
    for (int i = 0; i < 4; ++i) r.push_back(std::uint8_t(Crc >> (8 * i)));
    return r;
}

std::optional<TProgramCheck> TProgramCheck::FromRecord(std::span<const std::uint8_t> record) {
    if (record.size() != RecordSize) return std::nullopt;
    TProgramCheck c;
    for (int i = 0; i < 8; ++i) c.Size |= std::uint64_t(record[std::size_t(i)]) << (8 * i);
    for (int i = 0; i < 4; ++i) c.Crc |= std::uint32_t(record[std::size_t(8 + i)]) << (8 * i);
    return c;
}

} // namespace ot::setup
