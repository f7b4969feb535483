#pragma once
// TTileRaster: one repaint's bulk of lines and filled triangles drawn into a picture in memory on
// all cores. The picture is cut into bands of rows; each band draws the primitives that touch it
// in their order, so the result is that of one pass in order. Lines and outlines step the same
// pixels as the window layer's pen, fills cover the same pixels as its winding fill, so a view
// drawn in bulk looks as one drawn a primitive at a time. The buffers are kept between repaints.

#include "core/geometry/canvas.h"
#include "render/painter_order.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ot {

// Rows of 32-bit pixels 0xAARRGGBB, Stride pixels apart.
struct TPixelBuffer {
    std::uint32_t* Pixels = nullptr;
    std::int32_t Width = 0, Height = 0;
    std::ptrdiff_t Stride = 0;
};

// A triangle of three points of the drawing, filled with its colour (0xRRGGBB) and outlined with
// the pen when Outline is set.
struct TRasterTriangle {
    std::array<std::uint32_t, 3> Corners{};
    std::uint32_t Fill = 0;
    bool Outline = false;
};

class TTileRaster {
public:
    // Drawing outside the picture is clipped to the picture widened by this margin first, as
    // the window layer clips, so that far points step and fill as they do there.
    static constexpr std::int32_t ClipMargin = 64;

    // Device points, made with ToDeviceCoordinate.
    std::vector<TPoint32> Points;
    // Segments between two points, drawn with the pen after every triangle.
    std::vector<std::array<std::uint32_t, 2>> Lines;
    // Drawn in this order, each filled and then outlined.
    std::vector<TRasterTriangle> Triangles;

    // Empties the drawing and keeps its room.
    void Clear();
    // Lays the painter's triangles out in drawing order: the entry of slot s has its corners at
    // corners[3 s], [3 s + 1], [3 s + 2] and its colour at fills[s]. The points follow the same
    // order, so that the bands read them one after another.
    void SetTriangles(const std::vector<TPainterEntry>& order, const std::vector<TPoint32>& corners,
                      const std::vector<std::uint32_t>& fills, bool outline);
    // Draws the triangles, then the lines, into the picture inside the clip rectangle.
    void Draw(const TPixelBuffer& picture, const TRect32& clip, std::uint32_t pen);

private:
    struct TBandRange {
        std::uint16_t First, Last; // bands, inclusive; First > Last when none
    };
    struct TColumnRange {
        std::int32_t First, Last; // columns, inclusive
    };
    // A band, or the columns of one that holds more than its share.
    struct TPiece {
        std::uint32_t Band;
        std::int32_t Left, Right; // right exclusive
    };
    std::vector<TBandRange> Ranges;
    std::vector<TColumnRange> Columns;
    std::vector<TPiece> Pieces;
    std::vector<std::uint32_t> Counts; // chunk-major: Counts[chunk * bands + band]
    std::vector<std::uint32_t> BandStart;
    std::vector<std::uint32_t> Bins;
};

} // namespace ot
