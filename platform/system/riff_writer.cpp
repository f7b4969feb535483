/*
 * Builds a RIFF file in a temporary file and renames it over the target in Commit. A chunk is
 * opened with a provisional size, its data advances Pos, and Ascend goes back to fill in the size.
 * The first failed write sets Failed, after which writes and seeks are refused and Commit discards
 * the file.
 */
#include "platform/system/riff_writer.h"

#include "platform/system/file_io.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <string>
#include <system_error>
#include <unistd.h>

namespace ot {

namespace {

constexpr std::uint32_t ChunkHeaderSize = 8; // id and size
// Chunk sizes and positions are 32-bit, so no write may reach past this.
constexpr std::uint64_t MaxRiffSize = std::numeric_limits<std::uint32_t>::max();

// Least significant byte first on every host: 0x12345678 becomes 78 56 34 12.
std::array<std::uint8_t, 4> Le32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

std::span<const std::uint8_t> Bytes(const TFourCC& code) {
    return {reinterpret_cast<const std::uint8_t*>(code.Chars.data()), code.Chars.size()};
}

} // namespace

std::unique_ptr<TRiffWriter> TRiffWriter::Create(const std::filesystem::path& target) {
    // Through a symbolic link the file it names is written, as every save does.
    const std::filesystem::path file = SaveTarget(target);
    std::string pattern = TemporaryPattern(file);
    // mkostemp fills the real name into pattern, which is then kept as the path to rename or
    // remove. The flag keeps the descriptor out of programs started meanwhile.
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return nullptr;
    return std::unique_ptr<TRiffWriter>(new TRiffWriter(fd, pattern, file));
}

TRiffWriter::TRiffWriter(int fd, std::filesystem::path temp, std::filesystem::path target)
    : Fd(fd), Temp(std::move(temp)), Target(std::move(target)) {}

TRiffWriter::~TRiffWriter() { Abandon(); }

// Does nothing once Commit has reset Fd, so the destructor cannot remove a file that was moved
// into place.
void TRiffWriter::Abandon() {
    if (Fd < 0) return;
    ::close(Fd);
    Fd = -1;
    std::error_code ec;
    std::filesystem::remove(Temp, ec);
}

// Writes at an absolute offset without moving Pos, which lets Ascend patch a header while the
// position stays at the end of the data.
bool TRiffWriter::WriteAt(std::uint32_t position, std::span<const std::uint8_t> bytes) {
    if (Failed || Fd < 0) return false;
    // The sum is taken in 64 bits, as a 32-bit one could wrap and pass the test.
    if (position + static_cast<std::uint64_t>(bytes.size()) > MaxRiffSize) {
        Failed = true;
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n =
            ::pwrite(Fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(position + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Failed = true;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool TRiffWriter::Seek(std::uint32_t position) {
    if (Failed || Fd < 0) return false;
    Pos = position;
    return true;
}

bool TRiffWriter::Write(std::span<const std::uint8_t> bytes) {
    if (!WriteAt(Pos, bytes)) return false;
    Pos += static_cast<std::uint32_t>(bytes.size());
    return true;
}

std::optional<TRiffWriter::TChunk> TRiffWriter::CreateChunk(TFourCC id, std::uint32_t size) {
    TChunk chunk{Pos, Pos + ChunkHeaderSize};
    if (!Write(Bytes(id)) || !Write(Le32(size))) return std::nullopt;
    return chunk;
}

// The type is written after DataPos, so it counts in the size: a list type and 6 bytes of data
// give 10.
std::optional<TRiffWriter::TChunk> TRiffWriter::CreateGroup(TFourCC id, TFourCC type) {
    auto chunk = CreateChunk(id);
    if (!chunk || !Write(Bytes(type))) return std::nullopt;
    return chunk;
}

std::optional<TRiffWriter::TChunk> TRiffWriter::CreateRiff(TFourCC form) { return CreateGroup("RIFF", form); }

std::optional<TRiffWriter::TChunk> TRiffWriter::CreateList(TFourCC type) { return CreateGroup("LIST", type); }

// Inner chunks have to be ascended before the outer one, so that their pad bytes count in its
// size. With the header at 100 and 5 data bytes, DataPos is 108 and Pos 113: 5 is written at 104,
// a pad byte at 113, and Pos ends at 114.
bool TRiffWriter::Ascend(const TChunk& chunk) {
    if (Failed || Pos < chunk.DataPos) {
        Failed = true;
        return false;
    }
    std::uint32_t size = Pos - chunk.DataPos;
    if (!WriteAt(chunk.HeaderPos + 4, Le32(size))) return false;
    if (size % 2 != 0) {
        const std::uint8_t pad = 0;
        return Write(std::span(&pad, 1));
    }
    return true;
}

bool TRiffWriter::Commit() {
    if (Fd < 0) return false;
    bool ok = !Failed && ::fsync(Fd) == 0;
    // The close comes first in the expression so that it runs even after a failed flush.
    ok = (::close(Fd) == 0) && ok;
    Fd = -1;
    std::error_code ec;
    if (ok) {
        // The new file gets the permissions of the one it replaces, else the usual ones.
        auto status = std::filesystem::status(Target, ec);
        if (!ec && std::filesystem::exists(status))
            std::filesystem::permissions(Temp, status.permissions(), ec);
        else
            std::filesystem::permissions(
                Temp,
                std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                    std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                ec);
        // Renaming comes after flush and permissions, so the target's name never leads to a
        // half-written file.
        ok = ::rename(Temp.c_str(), Target.c_str()) == 0;
    }
    if (!ok) std::filesystem::remove(Temp, ec);
    Failed = Failed || !ok;
    return ok;
}

} // namespace ot
