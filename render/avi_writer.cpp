/*
 * Appends data chunks behind a gap left at the start of the file and fills that gap with the
 * headers once the totals are known. Streams have to be added first: the first chunk fixes
 * DataStart from their formats, and AddStream refuses from then on. Frames, palette changes and
 * other chunks meet in WriteIndexedChunk, which also notes each one in the Index held in memory.
 * Close seeks back to the beginning, writes the headers, closes the data list around the chunks,
 * appends the index and commits the file.
 */
#include "render/avi_writer.h"

#include <algorithm>
#include <new>

namespace ot {

namespace {

// Room reserved before the data for the headers: at least this much, and per stream its
// format plus this much.
constexpr std::uint32_t MinDataStart = 4096;
constexpr std::uint32_t HeaderRoomPerStream = 512;
// The "LIST" "movi" header that ends right at the data start.
constexpr std::uint32_t MoviListHeaderSize = 12;
constexpr std::uint32_t MicroSecPerSecond = 1000000;
// A stream without a usable rate gets this one.
constexpr std::uint32_t FallbackRate = 15;
// A two-character code below this (little-endian) holds no printable second character.
constexpr std::uint16_t LowestChunkCode = 0x2000;
constexpr std::uint8_t PaletteEntryFlags = 1;
constexpr std::size_t MaxPaletteEntries = 256;

// The colour table must have exactly the announced number of entries, while the rows may be longer
// than SizeImage, as WriteFrame cuts them to that size.
bool UsableDib(const TPackedDib& dib) {
    return dib.Colors.size() == dib.Header.ClrUsed && dib.Bits.size() >= dib.Header.SizeImage;
}

TFourCC StreamChunkId(std::uint16_t stream, char c0, char c1) {
    return TFourCC(std::array<char, 4>{static_cast<char>('0' + stream), '0', c0, c1});
}

} // namespace

// The order of the values is the layout on disk: ten fields and four reserved words of 4 bytes
// make the 56 bytes.
void TAviMainHeader::Write(TBinaryWriter& out) const {
    out << MicroSecPerFrame << MaxBytesPerSec << PaddingGranularity << Flags << TotalFrames << InitialFrames
        << Streams << SuggestedBufferSize << Width << Height;
    for (std::uint32_t r : Reserved) out << r;
}

// Two four-character codes and ten 4-byte fields make the 48 bytes, again in disk order.
void TAviStreamHeader::Write(TBinaryWriter& out) const {
    out.WriteBytes(std::string_view(Type.Chars.data(), 4));
    out.WriteBytes(std::string_view(Handler.Chars.data(), 4));
    out << Flags << Reserved << InitialFrames << Scale << Rate << Start << Length << SuggestedBufferSize
        << Quality << SampleSize;
}

TAviWriter::TOpened TAviWriter::Open(const std::filesystem::path& path, const TAviMainHeader& header) {
    auto file = TRiffWriter::Create(path);
    if (!file) return {nullptr, TAviResult::OpenFailed};
    // The constructor is private and so out of reach of make_unique.
    std::unique_ptr<TAviWriter> writer(new TAviWriter(std::move(file)));
    writer->Main = header;
    writer->Main.Streams = 0;
    return {std::move(writer), TAviResult::Ok};
}

TAviWriter::TOpened TAviWriter::CreateVideo(const std::filesystem::path& path, const TPackedDib& firstFrame,
                                            std::uint32_t microSecPerFrame) {
    // Tested before Open, so that an unusable first frame creates no file.
    if (!UsableDib(firstFrame)) return {nullptr, TAviResult::NoDib};
    const std::uint32_t usPerFrame = microSecPerFrame != 0 ? microSecPerFrame : AviDefaultMicroSecPerFrame;
    const TBitmapInfoHeader& d = firstFrame.Header;

    TAviMainHeader main;
    main.MicroSecPerFrame = usPerFrame;
    main.Flags = AviHasIndex;
    main.Width = static_cast<std::uint32_t>(d.Width);
    main.Height = static_cast<std::uint32_t>(d.Height);
    TOpened opened = Open(path, main);
    if (!opened.Writer) return opened;

    TAviStreamHeader stream;
    stream.Type = "vids";
    // Rate / Scale is the number of frames per second: by default 1000000 / 66666, about 15.
    stream.Scale = usPerFrame;
    stream.Rate = MicroSecPerSecond;
    stream.SuggestedBufferSize = d.SizeImage;
    // Cannot be refused: the new writer has an open file, no stream and no data start yet.
    opened.Writer->AddStream(stream, firstFrame.FormatBytes());
    return opened;
}

TAviWriter::~TAviWriter() = default;

std::optional<std::uint16_t> TAviWriter::AddStream(const TAviStreamHeader& header,
                                                   std::span<const std::uint8_t> format) {
    if (!File || Streams.size() >= MaxStreams || DataStart != 0) return std::nullopt;
    auto n = static_cast<std::uint16_t>(Streams.size());
    TStream& s = Streams.emplace_back(TStream{header, {format.begin(), format.end()}});
    Main.Streams = static_cast<std::uint32_t>(Streams.size());
    // WriteChunk counts the length up from 0, whatever the caller passed. With a SampleSize of 0
    // each timed chunk counts as one.
    s.Header.Length = 0;
    s.Header.SampleSize = 0;
    // Close divides by Rate to work out a missing frame duration, so a zero must not get through.
    if (s.Header.Scale == 0 || s.Header.Rate == 0) {
        s.Header.Scale = 1;
        s.Header.Rate = FallbackRate;
    }
    // The main header takes the largest width and height of the video streams. A format too short
    // for a bitmap header is stored all the same but does not affect the size.
    if (s.Header.Type == TFourCC("vids") && format.size() >= TBitmapInfoHeader::ByteSize) {
        TBinaryReader in(format);
        TBitmapInfoHeader bih;
        bih.Read(in);
        Main.Width = std::max(Main.Width, static_cast<std::uint32_t>(bih.Width));
        Main.Height = std::max(Main.Height, static_cast<std::uint32_t>(bih.Height));
    }
    return n;
}

bool TAviWriter::ReserveDataStart() {
    if (DataStart != 0) return true;
    // Summed in 64 bits, so that the limit is tested before anything can wrap.
    std::uint64_t room = 0;
    for (const TStream& s : Streams) room += s.Format.size() + HeaderRoomPerStream;
    if (room > UINT32_MAX) return false;
    // One stream with a 40-byte format needs 552 bytes and gets 4096; three with 1064-byte formats
    // need 3 x 1576 = 4728 and get that.
    DataStart = std::max(MinDataStart, static_cast<std::uint32_t>(room));
    return File->Seek(DataStart);
}

TAviResult TAviWriter::WriteIndexedChunk(TFourCC id, std::span<const std::uint8_t> data,
                                         std::uint32_t indexFlags) {
    // Taken before the chunk is created, because the index points at the chunk's header and not at
    // its data.
    const std::uint32_t headerPos = File->Position();
    auto chunk = File->CreateChunk(id, static_cast<std::uint32_t>(data.size()));
    if (!chunk || !File->Write(data) || !File->Ascend(*chunk)) return TAviResult::FileError;
    // Only a completely written chunk enters the index. When the index cannot grow, the chunk
    // stays in the file unlisted, and WriteChunk does not count it.
    try {
        Index.push_back({id, indexFlags, headerPos, static_cast<std::uint32_t>(data.size())});
    } catch (const std::bad_alloc&) {
        return TAviResult::OutOfMemory;
    }
    return TAviResult::Ok;
}

TAviResult TAviWriter::WriteChunk(std::uint16_t stream, std::span<const std::uint8_t> data,
                                  std::string_view code, std::uint32_t indexFlags) {
    if (!File) return TAviResult::FileError;
    if (stream >= Streams.size()) return TAviResult::BadStream;
    char c0 = 'x', c1 = 'x';
    if (code.size() == 2) {
        // The second character is the high byte: "db" gives 0x6264 and is kept, while a second
        // character of 1 gives 0x01xx and leaves "xx".
        auto value = static_cast<std::uint16_t>(static_cast<std::uint8_t>(code[0]) |
                                                static_cast<std::uint8_t>(code[1]) << 8);
        if (value >= LowestChunkCode) c0 = code[0], c1 = code[1];
    }
    // Comes after the stream check, so that a bad stream number does not fix the data start and
    // shut out AddStream.
    if (!ReserveDataStart()) return TAviResult::FileError;
    if (data.size() > UINT32_MAX) return TAviResult::FileError;

    TAviResult result = WriteIndexedChunk(StreamChunkId(stream, c0, c1), data, indexFlags);
    TAviStreamHeader& h = Streams[stream].Header;
    // The length is the playing time, so chunks flagged as taking no time and failed ones are left
    // out.
    if (result == TAviResult::Ok && (indexFlags & AviIndexNoTime) == 0)
        h.Length += h.SampleSize != 0 ? static_cast<std::uint32_t>(data.size()) / h.SampleSize : 1;
    return result;
}

TAviResult TAviWriter::WriteFrame(const TPackedDib& dib, std::uint32_t indexFlags) {
    if (!UsableDib(dib)) return TAviResult::NoDib;
    std::span<const std::uint8_t> bits(dib.Bits.data(), dib.Header.SizeImage);
    return WriteChunk(0, bits, dib.Header.Compression != 0 ? "dc" : "db", indexFlags);
}

// Goes to WriteIndexedChunk directly, past the counting in WriteChunk: a palette change does not
// lengthen the stream, whatever its flags.
TAviResult TAviWriter::WritePaletteChange(const TPackedDib& dib, std::uint32_t indexFlags) {
    if (!File) return TAviResult::FileError;
    if (dib.Header.ClrUsed == 0) return TAviResult::Ok;
    if (dib.Colors.size() != dib.Header.ClrUsed || dib.Colors.size() > MaxPaletteEntries)
        return TAviResult::NoDib;
    if (Streams.empty()) return TAviResult::BadStream;
    if (!ReserveDataStart()) return TAviResult::FileError;

    // First entry, entry count (256 is stored as 0), flags, then red, green, blue, flags.
    TBinaryWriter out;
    out << std::uint8_t{0} << static_cast<std::uint8_t>(dib.Colors.size()) << std::uint16_t{0};
    for (const TRgbQuad& c : dib.Colors) out << c.Red << c.Green << c.Blue << PaletteEntryFlags;
    return WriteIndexedChunk(StreamChunkId(0, 'p', 'c'), out.Bytes(), indexFlags);
}

bool TAviWriter::WriteHeaders() {
    TRiffWriter& f = *File;
    auto bytesOf = [](const auto& record) {
        TBinaryWriter out;
        record.Write(out);
        return out.TakeBytes();
    };
    auto hdrl = f.CreateList("hdrl");
    if (!hdrl) return false;
    auto avih = f.CreateChunk("avih");
    if (!avih || !f.Write(bytesOf(Main)) || !f.Ascend(*avih)) return false;
    for (const TStream& s : Streams) {
        auto strl = f.CreateList("strl");
        if (!strl) return false;
        auto strh = f.CreateChunk("strh");
        if (!strh || !f.Write(bytesOf(s.Header)) || !f.Ascend(*strh)) return false;
        auto strf = f.CreateChunk("strf");
        if (!strf || !f.Write(s.Format) || !f.Ascend(*strf)) return false;
        if (!f.Ascend(*strl)) return false;
    }
    if (!f.Ascend(*hdrl)) return false;

    // The filler covers everything between the headers and the "movi" list; the headers must
    // end before that list begins.
    auto junk = f.CreateChunk("JUNK");
    // DataStart is tested for 0 first, as the unsigned subtraction would wrap to a huge limit. It
    // is still 0 when no chunk was written, so closing such a file fails. The position already
    // includes the filler's own header.
    if (!junk || DataStart == 0 || f.Position() > DataStart - MoviListHeaderSize) return false;
    // With a data start of 4096 the filler ends at 4084, and the 12-byte list header that Close
    // writes next ends at 4096.
    return f.Seek(DataStart - MoviListHeaderSize) && f.Ascend(*junk);
}

TAviResult TAviWriter::Close() {
    if (!File) return TAviResult::FileError;
    // Reached with 0 only for a file made by Open. A stream with the fallback rate gives 1 x
    // 1000000 / 15 = 66666.
    if (Main.MicroSecPerFrame == 0 && !Streams.empty())
        Main.MicroSecPerFrame = Streams[0].Header.Scale * MicroSecPerSecond / Streams[0].Header.Rate;
    Main.Flags |= AviHasIndex;
    Main.Flags &= ~(AviMustUseIndex | AviIsInterleaved | AviWasCaptureFile);
    Main.TotalFrames = Streams.empty() ? 0 : Streams[0].Header.Length;
    Main.InitialFrames = 0;

    TRiffWriter& f = *File;
    // The end of the data is known only from the current position, so it is kept before seeking
    // back.
    const std::uint32_t end = f.Position();
    bool ok = f.Seek(0);
    auto riff = f.CreateRiff("AVI ");
    ok = ok && riff && WriteHeaders();
    if (ok) {
        auto movi = f.CreateList("movi");
        // The list is opened in front of the first chunk and has to be closed behind the last one,
        // hence the seek between the two calls.
        ok = movi && f.Seek(end) && f.Ascend(*movi);
    }
    if (ok) {
        TBinaryWriter idx;
        for (const TIndexEntry& e : Index) {
            idx.WriteBytes(std::string_view(e.Id.Chars.data(), 4));
            idx << e.Flags << e.Offset << e.Size;
        }
        auto idx1 = f.CreateChunk("idx1");
        ok = idx1 && f.Write(idx.Bytes()) && f.Ascend(*idx1);
    }
    // Ascend stands first so that it also runs after a failure.
    if (riff) ok = f.Ascend(*riff) && ok;
    // An incomplete file is dropped (the writer's destructor removes it); the target stays as it was.
    if (ok) ok = f.Commit();
    // From here on the writer refuses every chunk, stream and second Close.
    File.reset();
    return ok ? TAviResult::Ok : TAviResult::FileError;
}

} // namespace ot
