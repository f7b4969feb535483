#pragma once
// Collects the frames of an animation into one AVI file: frames drawn in memory, or BMP files.
// The first frame fixes the video format.

#include "render/avi_writer.h"
#include "render/packed_dib.h"
#include "render/raster_canvas.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>

namespace ot {

// A BMP file (with or without its file header, with an information or a core header) as a
// packed bitmap; none when the file is unreadable, short, or its sizes do not fit the file.
std::optional<TPackedDib> ReadDibFile(const std::filesystem::path& path);

class TAviRecorder {
public:
    // Frames get planes x bitsPerPixel bits per pixel (1, 4, 8, 16, 24 or 32): the depth of the
    // display the animation is shown on. No file is created before the first frame.
    TAviRecorder(std::filesystem::path file, int frameWidth, int frameHeight, int bitsPerPixel, int planes);
    // Finishes the file when Close was not called; its result is then lost.
    ~TAviRecorder();
    TAviRecorder(const TAviRecorder&) = delete;
    TAviRecorder& operator=(const TAviRecorder&) = delete;

    // A black frame of the frame size to draw on, valid until EndFrame.
    TCanvas& BeginFrame();
    // Adds the frame drawn since BeginFrame; false when none was begun or it was not written
    // completely. The frame number is only for the caller's bookkeeping.
    bool EndFrame(int frame);
    // Adds a picture drawn elsewhere; false when it is not of the frame size or could not be written.
    bool AddFrame(const TRasterImage& picture);
    // Adds the picture of a BMP file; false when it could not be read or written.
    bool AddFrameFromFile(const std::filesystem::path& bmp);

    // Writes the headers and the index and moves the file into place; Ok without a file when no
    // frame was added. Frames added afterwards start a new file.
    TAviResult Close();

    // A picture as a bitmap of the recorder's depth; palette depths use a fixed palette and
    // the nearest colour of it. None for an unsupported depth.
    std::optional<TPackedDib> BitmapToDib(const TRasterImage& image);

    bool HasFile() const { return Writer != nullptr; }

private:
    bool AddDib(const TPackedDib& dib);
    std::uint8_t NearestIndex(TRgb colour, const std::vector<TRgbQuad>& palette);

    std::filesystem::path FileName;
    std::int32_t FrameWidth, FrameHeight;
    int BitsPerPixel, Planes;
    std::unique_ptr<TAviWriter> Writer;
    std::unique_ptr<TRasterImage> Frame; // between BeginFrame and EndFrame
    std::unique_ptr<TRasterCanvas> FrameCanvas;
    std::unordered_map<std::uint32_t, std::uint8_t> NearestCache;
};

} // namespace ot
