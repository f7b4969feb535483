/*
 * Runs drawing commands on a 6 by 4 image and compares the pixels, turned into text, with a
 * picture typed into the table of cases. Each case gets its own image and canvas, with the pen set
 * to white before its drawing function runs, so no case depends on another.
 */
#include "render/raster_canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ot {
namespace {

// The picture as rows of characters: '.' black, '#' white, 'o' the fill colour used below.
std::string Picture(const TRasterImage& image) {
    std::string out;
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            const TRgb c = image.At(x, y);
            out += c == TRgb{} ? '.' : c == TRasterCanvas::White ? '#' : 'o';
        }
        out += '\n';
    }
    return out;
}

constexpr TRgb Fill{0, 200, 0};

TEST(RasterCanvas, DrawsLinesPolygonsAndRectanglesInsideTheClip) {
    struct TCase {
        const char* Name;
        std::function<void(TRasterCanvas&)> Draw;
        const char* Expected;
    } cases[] = {
        {"line without its end point",
         [](TRasterCanvas& c) {
             c.MoveTo({0, 0});
             c.LineTo({5, 2});
         },
         "##....\n"
         "..##..\n"
         "....#.\n"
         "......\n"},
        {"steep line upwards",
         [](TRasterCanvas& c) {
             c.MoveTo({1, 3});
             c.LineTo({1, -100});
         },
         ".#....\n"
         ".#....\n"
         ".#....\n"
         ".#....\n"},
        {"far-off end points",
         [](TRasterCanvas& c) {
             c.MoveTo({-2000000000, 1});
             // The ends lie 4000000000 apart, more than a signed 32-bit integer holds, yet row 1
             // must be filled from edge to edge.
             c.LineTo({2000000000, 1});
         },
         "......\n"
         "######\n"
         "......\n"
         "......\n"},
        {"triangle by pixel centres",
         [](TRasterCanvas& c) {
             // The slanted edge is at x = 6 - 1.5 * y. At the centre of row 0, y = 0.5 gives 5.25,
             // so the five centres 0.5 to 4.5 are inside; row 3 gives 0.75 and keeps one pixel.
             const TPoint32 p[] = {{0, 0}, {6, 0}, {0, 4}};
             c.FillPolygon(p, Fill);
         },
         "ooooo.\n"
         "oooo..\n"
         "oo....\n"
         "o.....\n"},
        {"rectangle with outline, corners in any order",
         [](TRasterCanvas& c) {
             c.SetPen(TRasterCanvas::White);
             c.Rectangle({5, 4}, {1, 0}, Fill);
         },
         ".####.\n"
         ".#oo#.\n"
         ".#oo#.\n"
         ".####.\n"},
        {"clip rectangle",
         [](TRasterCanvas& c) {
             c.SetClipRect({2, 1, 4, 3});
             c.SetPen(std::nullopt);
             c.Rectangle({-10, -10}, {10, 10}, Fill);
         },
         "......\n"
         "..oo..\n"
         "..oo..\n"
         "......\n"},
        {"self-overlapping polygon fills by winding",
         [](TRasterCanvas& c) {
             // The outline runs twice around columns 2 and 3 of rows 1 and 2. An even-odd rule
             // would leave a hole there.
             const TPoint32 p[] = {{0, 0}, {6, 0}, {6, 4}, {2, 4}, {2, 1}, {4, 1}, {4, 3}, {0, 3}};
             c.FillPolygon(p, Fill);
         },
         "oooooo\n"
         "oooooo\n"
         "oooooo\n"
         "..oooo\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRasterImage image(6, 4);
        TRasterCanvas canvas(image);
        canvas.SetPen(TRasterCanvas::White);
        c.Draw(canvas);
        EXPECT_EQ(Picture(image), c.Expected);
    }
}

} // namespace
} // namespace ot
