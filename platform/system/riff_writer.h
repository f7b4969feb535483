#pragma once
// Writes a RIFF file chunk by chunk with seeks, into a temporary file beside the target that is
// moved into place only when every write and the final flush succeeded.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace ot {

// A four-character code as RIFF stores it: four bytes in file order.
struct TFourCC {
    std::array<char, 4> Chars{};

    constexpr TFourCC() = default;
    constexpr TFourCC(const char (&text)[5]) : Chars{text[0], text[1], text[2], text[3]} {}
    constexpr explicit TFourCC(std::array<char, 4> chars) : Chars(chars) {}
    bool operator==(const TFourCC&) const = default;
};

class TRiffWriter {
public:
    // A chunk that has been created and not yet ascended. Positions are absolute file offsets.
    struct TChunk {
        std::uint32_t HeaderPos = 0; // where its id lies
        std::uint32_t DataPos = 0;   // first byte after the size field; a form or list type is data
    };

    // Creates the temporary file beside the target; none when that fails.
    static std::unique_ptr<TRiffWriter> Create(const std::filesystem::path& target);
    // Removes the temporary file unless Commit succeeded; the target stays as it was.
    ~TRiffWriter();
    TRiffWriter(const TRiffWriter&) = delete;
    TRiffWriter& operator=(const TRiffWriter&) = delete;

    // False from the first failed operation on: the file can then no longer be committed.
    bool Ok() const { return !Failed; }
    std::uint32_t Position() const { return Pos; }

    bool Seek(std::uint32_t position);
    bool Write(std::span<const std::uint8_t> bytes);

    // Writes the chunk's id and the given size at the current position. Ascend corrects the size.
    std::optional<TChunk> CreateChunk(TFourCC id, std::uint32_t size = 0);
    // "RIFF" or "LIST" with its form or list type.
    std::optional<TChunk> CreateRiff(TFourCC form);
    std::optional<TChunk> CreateList(TFourCC type);
    // Ends a chunk at the current position: its size field becomes the bytes written since its
    // data began, and a pad byte follows when that count is odd.
    bool Ascend(const TChunk& chunk);

    // Flushes to disk, closes, and moves the file into place. The writer is finished afterwards,
    // whatever the result; on failure the temporary file is gone and the target is unchanged.
    bool Commit();

private:
    TRiffWriter(int fd, std::filesystem::path temp, std::filesystem::path target);
    bool WriteAt(std::uint32_t position, std::span<const std::uint8_t> bytes);
    std::optional<TChunk> CreateGroup(TFourCC id, TFourCC type);
    void Abandon();

    int Fd = -1;
    std::filesystem::path Temp;
    std::filesystem::path Target;
    std::uint32_t Pos = 0;
    bool Failed = false;
};

} // namespace ot
