/*
 * Records pictures as frames of an AVI file, whether drawn on a canvas, passed as images or read
 * from bitmap files. Every picture becomes a packed DIB and goes through AddDib, which creates the
 * writer from the first one. Images are converted to the recorder's depth by BitmapToDib, while
 * bitmap files keep their own format. Drawing needs BeginFrame and then EndFrame for each frame,
 * and Close reports how finishing the file went.
 */
#include "render/avi_recorder.h"

#include "platform/system/file_io.h"

#include <array>

namespace ot {

namespace {

constexpr std::uint16_t BmpMagic = 0x4D42; // "BM"
constexpr std::uint32_t BmpFileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t MaxColors = 256;
constexpr std::uint32_t Uncompressed = 0;

bool SupportedDepth(std::uint32_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// The standard sixteen colours in their usual order, dark ones first.
constexpr std::array<TRgb, 16> StandardColors{{{0, 0, 0},
                                               {128, 0, 0},
                                               {0, 128, 0},
                                               {128, 128, 0},
                                               {0, 0, 128},
                                               {128, 0, 128},
                                               {0, 128, 128},
                                               {192, 192, 192},
                                               {128, 128, 128},
                                               {255, 0, 0},
                                               {0, 255, 0},
                                               {255, 255, 0},
                                               {0, 0, 255},
                                               {255, 0, 255},
                                               {0, 255, 255},
                                               {255, 255, 255}}};

// The fixed palette of a palette depth: black and white; the sixteen standard colours; for 256
// entries those followed by a 6 x 6 x 6 colour cube and a ramp of 24 greys.
std::vector<TRgbQuad> FramePalette(std::uint32_t bits) {
    std::vector<TRgbQuad> palette;
    auto add = [&](int r, int g, int b) {
        palette.push_back(
            {static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(r), 0});
    };
    if (bits == 1) {
        add(0, 0, 0);
        add(255, 255, 255);
        return palette;
    }
    for (const TRgb& c : StandardColors) add(c.r, c.g, c.b);
    if (bits == 4) return palette;
    // The parts add up to a full table: 16 + 6 * 6 * 6 + 24 = 256.
    constexpr int CubeStep = 51, CubeLevels = 6, Greys = 24;
    for (int r = 0; r < CubeLevels; ++r)
        for (int g = 0; g < CubeLevels; ++g)
            for (int b = 0; b < CubeLevels; ++b) add(r * CubeStep, g * CubeStep, b * CubeStep);
    for (int i = 1; i <= Greys; ++i) {
        // The ramp runs from 1 * 255 / 25 = 10 to 24 * 255 / 25 = 244, leaving out black and
        // white, which the table already has.
        const int v = i * 255 / (Greys + 1);
        add(v, v, v);
    }
    return palette;
}

} // namespace

// Reads a bitmap with or without file header and brings it to one form: a header of the standard
// size, a colour table of four-byte entries and the rows as stored. Null for an unreadable or
// truncated file, an unsupported depth, or a size that cannot be determined.
std::optional<TPackedDib> ReadDibFile(const std::filesystem::path& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    TBinaryReader in(*bytes);

    std::uint16_t type = 0, reserved1 = 0, reserved2 = 0;
    std::uint32_t fileSize = 0, bitsOffset = 0;
    in >> type >> fileSize >> reserved1 >> reserved2 >> bitsOffset;
    if (!in) return std::nullopt;
    // Stays empty for a bare bitmap, whose rows follow the colour table directly.
    std::optional<std::uint32_t> offset;
    if (type == BmpMagic)
        offset = bitsOffset;
    else
        in.Seek(0); // a bare bitmap without file header
    const std::size_t headerPos = in.Position();

    TPackedDib dib;
    TBitmapInfoHeader& h = dib.Header;
    std::uint32_t headerSize = 0;
    in >> headerSize;
    std::uint32_t colors = 0;
    bool core = headerSize == CoreHeaderSize;
    if (core) {
        std::uint16_t width = 0, height = 0, planes = 0, bitCount = 0;
        in >> width >> height >> planes >> bitCount;
        h.Width = width;
        h.Height = height;
        h.Planes = planes;
        h.BitCount = bitCount;
        // The old header has no colour count, so the table is full for its depth: 4 bits give 16
        // entries. Deeper pictures have none.
        colors = bitCount <= 8 ? 1u << bitCount : 0;
        h.ClrUsed = h.ClrImportant = colors;
    } else {
        if (headerSize < TBitmapInfoHeader::ByteSize) return std::nullopt;
        in.Seek(headerPos);
        h.Read(in);
        if (!in) return std::nullopt;
        // A count of zero means a full table up to 8 bits and no table above; the depth test also
        // keeps the shift small.
        colors = h.ClrUsed != 0 || h.BitCount > 8 ? h.ClrUsed : 1u << h.BitCount;
        // Longer headers carry fields this format does not use; the colours follow them.
        in.Seek(headerPos + headerSize);
    }
    // Longer and shorter source headers are both passed on in the standard form, so the size has
    // to match it.
    h.Size = TBitmapInfoHeader::ByteSize;
    // The limit on colours keeps a damaged count from driving the table loop below.
    if (!in || h.Width <= 0 || h.Height == 0 || !SupportedDepth(h.BitCount) || colors > MaxColors)
        return std::nullopt;

    // A negative height marks rows stored top-down, and the header keeps the sign. Widening before
    // the negation avoids overflow for the smallest 32-bit value.
    const std::uint64_t rows = static_cast<std::uint64_t>(h.Height < 0 ? -std::int64_t{h.Height} : h.Height);
    if (h.Compression == Uncompressed) {
        // Rows are padded to four bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8
        // words, so 32 bytes.
        const std::uint64_t size =
            (std::uint64_t{static_cast<std::uint32_t>(h.Width)} * h.BitCount + 31) / 32 * 4 * rows;
        // Refused before anything is allocated, since the file cannot hold more row data than its
        // own length.
        if (size > bytes->size()) return std::nullopt;
        h.SizeImage = static_cast<std::uint32_t>(size);
    } else if (h.SizeImage == 0) {
        return std::nullopt; // the size of compressed rows is not computable
    }
    h.ClrUsed = colors; // a palette depth without a count has a full table

    for (std::uint32_t i = 0; i < colors; ++i) {
        TRgbQuad c;
        in >> c.Blue >> c.Green >> c.Red; // a core table has three bytes per entry
        // Skipping this for a core table keeps the reader in step with its three-byte entries;
        // Reserved then keeps its initial value.
        if (!core) in >> c.Reserved;
        dib.Colors.push_back(c);
    }
    if (!in) return std::nullopt;
    // The file header may place the rows beyond the end of the colour table, so its offset takes
    // precedence.
    if (offset) in.Seek(*offset);
    auto rowBytes = in.ReadBytes(h.SizeImage);
    if (!in) return std::nullopt;
    dib.Bits.assign(rowBytes.begin(), rowBytes.end());
    return dib;
}

TAviRecorder::TAviRecorder(std::filesystem::path file, int frameWidth, int frameHeight, int bitsPerPixel,
                           int planes)
    : FileName(std::move(file)), FrameWidth(frameWidth), FrameHeight(frameHeight), BitsPerPixel(bitsPerPixel),
      Planes(planes) {}

// The result is lost here; a caller that needs to know whether the file was finished calls Close
// itself.
TAviRecorder::~TAviRecorder() { Close(); }

TAviResult TAviRecorder::Close() {
    if (!Writer) return TAviResult::Ok;
    // Taking the writer out first makes a second Close, or the destructor after it, a no-op that
    // returns Ok. The same result comes when no frame was ever added.
    std::unique_ptr<TAviWriter> writer = std::move(Writer);
    return writer->Close();
}

// The canvas draws into Frame, and the returned reference is valid until EndFrame releases both.
TCanvas& TAviRecorder::BeginFrame() {
    Frame = std::make_unique<TRasterImage>(FrameWidth, FrameHeight);
    FrameCanvas = std::make_unique<TRasterCanvas>(*Frame);
    return *FrameCanvas;
}

bool TAviRecorder::EndFrame(int /*frame*/) {
    if (!Frame) return false;
    auto dib = BitmapToDib(*Frame);
    // The canvas goes before the image it was built on. Both are released even when the conversion
    // failed, so the next frame starts afresh.
    FrameCanvas.reset();
    Frame.reset();
    return dib && AddDib(*dib);
}

bool TAviRecorder::AddFrame(const TRasterImage& picture) {
    // Pictures are not scaled; one of another size is refused before the file is touched.
    if (picture.Width != FrameWidth || picture.Height != FrameHeight) return false;
    auto dib = BitmapToDib(picture);
    return dib && AddDib(*dib);
}

bool TAviRecorder::AddFrameFromFile(const std::filesystem::path& bmp) {
    auto dib = ReadDibFile(bmp);
    return dib && AddDib(*dib);
}

// The writer is created late because it needs a first picture for the format. A failed creation
// leaves Writer empty, so the next picture tries again.
bool TAviRecorder::AddDib(const TPackedDib& dib) {
    if (!Writer) {
        auto opened = TAviWriter::CreateVideo(FileName, dib, 0);
        if (opened.Result != TAviResult::Ok) return false;
        Writer = std::move(opened.Writer);
    }
    // A picture with a colour table has it written ahead of its data, as each bitmap file may
    // bring its own palette.
    if (dib.Header.ClrUsed != 0 && Writer->WritePaletteChange(dib, AviIndexNoTime) != TAviResult::Ok)
        return false;
    // Each frame is a complete picture that depends on no earlier one, hence a key frame.
    return Writer->WriteFrame(dib, AviIndexKeyFrame) == TAviResult::Ok;
}

// Finds the entry with the smallest squared distance in red, green and blue and remembers it. The
// key holds the colour alone, so cached answers fit only one palette; they stay valid because
// FramePalette gives the same table for the same depth.
std::uint8_t TAviRecorder::NearestIndex(TRgb colour, const std::vector<TRgbQuad>& palette) {
    const std::uint32_t key = std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b;
    if (auto it = NearestCache.find(key); it != NearestCache.end()) return it->second;
    std::size_t best = 0;
    int bestDistance = INT32_MAX;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = colour.r - palette[i].Red, dg = colour.g - palette[i].Green,
                  db = colour.b - palette[i].Blue;
        const int d = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the first of equal entries: black is both entry 0 and entry
        // 16 of the 256 colours, and 0 is returned.
        if (d < bestDistance) best = i, bestDistance = d;
    }
    return NearestCache[key] = static_cast<std::uint8_t>(best);
}

std::optional<TPackedDib> TAviRecorder::BitmapToDib(const TRasterImage& image) {
    // The depth is the product of both settings: 4 planes of 1 bit give a 4-bit picture.
    const auto bits = static_cast<std::uint32_t>(Planes * BitsPerPixel);
    if (Planes <= 0 || BitsPerPixel <= 0 || !SupportedDepth(bits) || image.Width <= 0 || image.Height <= 0)
        return std::nullopt;
    TPackedDib dib;
    TBitmapInfoHeader& h = dib.Header;
    const std::uint32_t rowBytes = DibRowBytes(static_cast<std::uint32_t>(image.Width), bits);
    h.Width = image.Width;
    h.Height = image.Height;
    h.BitCount = static_cast<std::uint16_t>(bits);
    h.SizeImage = rowBytes * static_cast<std::uint32_t>(image.Height);
    if (bits <= 8) {
        dib.Colors = FramePalette(bits);
        dib.Colors.resize(std::size_t{1} << bits); // 8 bits: the palette fills all 256 entries
        h.ClrUsed = static_cast<std::uint32_t>(dib.Colors.size());
        // Tested once per picture, so the cache can pass this size within one picture but does not
        // grow over a whole recording.
        if (NearestCache.size() > (1u << 16)) NearestCache.clear();
    }
    // The zeros matter: they fill the row padding and the fourth byte of 32-bit pixels, and the
    // palette case ORs its bits into them.
    dib.Bits.assign(h.SizeImage, 0);
    for (std::int32_t y = 0; y < image.Height; ++y) {
        // Rows are stored bottom-up.
        std::uint8_t* row = dib.Bits.data() + static_cast<std::size_t>(image.Height - 1 - y) * rowBytes;
        for (std::int32_t x = 0; x < image.Width; ++x) {
            const TRgb c = image.At(x, y);
            const auto at = static_cast<std::size_t>(x);
            switch (bits) {
            case 32:
                row[4 * at] = c.b, row[4 * at + 1] = c.g, row[4 * at + 2] = c.r;
                break;
            case 24:
                row[3 * at] = c.b, row[3 * at + 1] = c.g, row[3 * at + 2] = c.r;
                break;
            case 16: {
                // Five bits each of red, green and blue.
                const auto v = static_cast<std::uint16_t>((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
                row[2 * at] = static_cast<std::uint8_t>(v),
                        row[2 * at + 1] = static_cast<std::uint8_t>(v >> 8);
                break;
            }
            default: {
                // Palette indices, the leftmost pixel in the highest bits of a byte.
                const std::uint32_t index = NearestIndex(c, dib.Colors);
                const std::uint32_t perByte = 8 / bits, bit = static_cast<std::uint32_t>(x);
                // At 4 bits, pixel 0 is shifted by 8 - 4 * 1 = 4 and pixel 1 by 8 - 4 * 2 = 0, so
                // the two share byte 0.
                const std::uint32_t shift = 8 - bits * (bit % perByte + 1);
                row[bit / perByte] = static_cast<std::uint8_t>(row[bit / perByte] | index << shift);
                break;
            }
            }
        }
    }
    return dib;
}

} // namespace ot
