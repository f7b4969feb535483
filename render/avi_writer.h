#pragma once
// Writes an AVI file of uncompressed device-independent bitmaps chunk by chunk: the data chunks
// from a fixed data start on, the headers and a filler chunk in the room before it at the close.

#include "platform/system/riff_writer.h"
#include "render/packed_dib.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ot {

enum class TAviResult : int {
    Ok = 0,
    NoDib = -1,       // no usable bitmap (colour table or rows missing)
    OutOfMemory = -3, // the index could not grow
    BadStream = -6,   // stream number out of range, or no room for another stream
    FileError = -10,  // a seek, chunk, write, ascend, flush or close failed, or the headers do not fit
    OpenFailed = -11, // the file could not be created
};

// Flags of the main header.
inline constexpr std::uint32_t AviHasIndex = 0x10;
inline constexpr std::uint32_t AviMustUseIndex = 0x20;
inline constexpr std::uint32_t AviIsInterleaved = 0x100;
inline constexpr std::uint32_t AviWasCaptureFile = 0x10000;

// Flags of an index entry.
inline constexpr std::uint32_t AviIndexKeyFrame = 0x10;
inline constexpr std::uint32_t AviIndexNoTime = 0x100; // a palette change takes no time

// Frame duration when none is given: 15 frames per second.
inline constexpr std::uint32_t AviDefaultMicroSecPerFrame = 66666;

// The "avih" body, 56 bytes.
struct TAviMainHeader {
    std::uint32_t MicroSecPerFrame = 0;
    std::uint32_t MaxBytesPerSec = 0;
    std::uint32_t PaddingGranularity = 0;
    std::uint32_t Flags = 0;
    std::uint32_t TotalFrames = 0;
    std::uint32_t InitialFrames = 0;
    std::uint32_t Streams = 0;
    std::uint32_t SuggestedBufferSize = 0;
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::uint32_t Reserved[4] = {};

    void Write(TBinaryWriter& out) const;
};

// The "strh" body, 48 bytes.
struct TAviStreamHeader {
    TFourCC Type;
    TFourCC Handler{std::array<char, 4>{}};
    std::uint32_t Flags = 0;
    std::uint32_t Reserved = 0;
    std::uint32_t InitialFrames = 0;
    std::uint32_t Scale = 0;
    std::uint32_t Rate = 0;
    std::uint32_t Start = 0;
    std::uint32_t Length = 0;
    std::uint32_t SuggestedBufferSize = 0;
    std::uint32_t Quality = 0;
    std::uint32_t SampleSize = 0;

    void Write(TBinaryWriter& out) const;
};

class TAviWriter {
public:
    static constexpr std::size_t MaxStreams = 16;

    struct TOpened {
        std::unique_ptr<TAviWriter> Writer; // none unless Result is Ok
        TAviResult Result = TAviResult::Ok;
    };

    // A file with one video stream whose format is that of the first frame (which is not
    // written). A frame duration of 0 means the default.
    static TOpened CreateVideo(const std::filesystem::path& path, const TPackedDib& firstFrame,
                               std::uint32_t microSecPerFrame = 0);
    // A file without streams; its stream count starts at 0 whatever the header says.
    static TOpened Open(const std::filesystem::path& path, const TAviMainHeader& header);

    // Abandons an unclosed file: the target stays as it was.
    ~TAviWriter();
    TAviWriter(const TAviWriter&) = delete;
    TAviWriter& operator=(const TAviWriter&) = delete;

    // The new stream's number; none when the writer holds MaxStreams already or data chunks
    // were written (their start was fixed from the formats known then).
    std::optional<std::uint16_t> AddStream(const TAviStreamHeader& header,
                                           std::span<const std::uint8_t> format);

    // One chunk of SizeImage bytes to stream 0, "db" for uncompressed rows, else "dc".
    TAviResult WriteFrame(const TPackedDib& dib, std::uint32_t indexFlags);
    // An "00pc" chunk with the DIB's colour table; nothing when it has none.
    TAviResult WritePaletteChange(const TPackedDib& dib, std::uint32_t indexFlags);
    // A chunk "<stream><stream><code>"; a code that is no two printable characters becomes "xx".
    TAviResult WriteChunk(std::uint16_t stream, std::span<const std::uint8_t> data, std::string_view code,
                          std::uint32_t indexFlags);

    // Writes the headers and the index and moves the file into place. The writer is finished
    // afterwards, whatever the result.
    TAviResult Close();

    const TAviMainHeader& MainHeader() const { return Main; }
    const TAviStreamHeader& StreamHeader(std::uint16_t stream) const { return Streams[stream].Header; }

private:
    struct TStream {
        TAviStreamHeader Header;
        std::vector<std::uint8_t> Format;
    };
    struct TIndexEntry {
        TFourCC Id;
        std::uint32_t Flags = 0;
        std::uint32_t Offset = 0; // of the chunk's header, from the start of the file
        std::uint32_t Size = 0;
    };

    explicit TAviWriter(std::unique_ptr<TRiffWriter> file) : File(std::move(file)) {}
    bool ReserveDataStart();
    TAviResult WriteIndexedChunk(TFourCC id, std::span<const std::uint8_t> data, std::uint32_t indexFlags);
    bool WriteHeaders();

    std::unique_ptr<TRiffWriter> File;
    std::uint32_t DataStart = 0; // 0 until the first chunk
    std::vector<TStream> Streams;
    std::vector<TIndexEntry> Index;
    TAviMainHeader Main;
};

} // namespace ot
