// The bulk drawing of the views against the window layer's painter: the same segments, outlined
// and filled triangles drawn both ways into pictures of the same size, compared pixel for pixel.

#include "core/dialogs/surface_canvas.h"
#include "core/scene/kugel.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "designer/generators/primitives/torus.h"
#include "designer/views/scene_painter.h"
#include "platform/gui/surface.h"
#include "render/kam_out.h"
#include "render/tile_raster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ot {
namespace {

constexpr int Width = 320, Height = 240;
constexpr std::uint32_t Pen = 0x000000;

TPixelBuffer BufferOf(TImage& image) {
    return {image.Row(0), image.Width(), image.Height(), image.Row(1) - image.Row(0)};
}

// The pixels in which two pictures differ, with the first few of them named.
struct TDifference {
    int Count = 0;
    std::string First;
};

// The pixels that are not white.
int Drawn(const TImage& image) {
    int n = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) n += image.Pixel(x, y) != 0xFFFFFF;
    return n;
}

TDifference Compare(const TImage& a, const TImage& b) {
    TDifference d;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) {
                if (++d.Count <= 5) d.First += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
            }
    return d;
}

// What a set of primitives looks like drawn one at a time through the painter and in bulk.
struct TBoth {
    TImage Painted{Width, Height}, Bulk{Width, Height};
    TTileRaster Raster;

    std::uint32_t Point(TPoint32 p) {
        Raster.Points.push_back(p);
        return static_cast<std::uint32_t>(Raster.Points.size() - 1);
    }
    void Line(TSurfaceCanvas& canvas, TPoint32 a, TPoint32 b) {
        canvas.MoveTo(a);
        canvas.LineTo(b);
        Raster.Lines.push_back({Point(a), Point(b)});
    }
    void Triangle(TSurfaceCanvas& canvas, const std::array<TPoint32, 3>& p, TRgb fill, bool outline) {
        if (outline)
            canvas.Polygon(p, fill);
        else
            canvas.FillPolygon(p, fill);
        const std::uint32_t first = Point(p[0]);
        Point(p[1]);
        Point(p[2]);
        const std::uint32_t rgb = std::uint32_t{fill.r} << 16 | std::uint32_t{fill.g} << 8 | fill.b;
        Raster.Triangles.push_back({{first, first + 1, first + 2}, rgb, outline});
    }
    TDifference Draw(const TRect32& clip = {0, 0, Width, Height}) {
        TPixelBuffer buffer = BufferOf(Bulk);
        Raster.Draw(buffer, clip, Pen);
        return Compare(Painted, Bulk);
    }
};

// Draws through a painter on the first picture of both, clipped as the bulk drawing will be.
template <class F>
TDifference Drawn(TBoth& both, F draw, const TRect32& clip = {0, 0, Width, Height}) {
    {
        TImagePainter painter(both.Painted);
        TSurface& s = painter.Surface();
        s.SetClip({clip.Left, clip.Top, clip.Right, clip.Bottom});
        s.SetPen(Colors::Black);
        TSurfaceCanvas canvas(s);
        draw(canvas);
    }
    return both.Draw(clip);
}

TPoint32 RandomPoint(std::mt19937& random, int spread) {
    std::uniform_int_distribution<int> x(-spread, Width + spread), y(-spread, Height + spread);
    return {x(random), y(random)};
}

TEST(BulkRaster, SegmentsStepThePixelsOfThePen) {
    // Short, long, steep, flat, diagonal and far outside the picture, in every direction.
    struct TCase {
        const char* Name;
        int Spread, Length;
    };
    const TCase cases[] = {{"short", 0, 6}, {"long", 40, 400}, {"far", 2000, 100000}};
    for (const TCase& c : cases)
        for (unsigned seed : {7u, 8u, 9u}) {
            std::mt19937 random(seed);
            TBoth both;
            const TDifference d = Drawn(both, [&](TSurfaceCanvas& canvas) {
                std::uniform_int_distribution<int> step(-c.Length, c.Length);
                for (int i = 0; i < 400; ++i) {
                    const TPoint32 a = RandomPoint(random, c.Spread);
                    both.Line(canvas, a, {a.x + step(random), a.y + step(random)});
                }
            });
            EXPECT_EQ(d.Count, 0) << c.Name << " seed " << seed << d.First;
        }
    // Axis-parallel segments, single pixels and the diagonals of the octants' borders.
    TBoth both;
    const TDifference d = Drawn(both, [&](TSurfaceCanvas& canvas) {
        for (int k = 0; k < 12; ++k) {
            const TPoint32 a{20 + 25 * k, 30};
            both.Line(canvas, a, a);
            both.Line(canvas, {a.x, 40}, {a.x + k, 40 + 2 * k});
            both.Line(canvas, {a.x, 100}, {a.x - k, 100 - k});
            both.Line(canvas, {a.x, 150}, {a.x + 2 * k, 150});
            both.Line(canvas, {a.x, 200}, {a.x, 200 - 2 * k});
        }
    });
    EXPECT_EQ(d.Count, 0) << d.First;
}

TEST(BulkRaster, LinesAtTheDeviceLimitAreClippedAsThePainterClipsThem) {
    TBoth both;
    const TDifference d = Drawn(both, [&](TSurfaceCanvas& canvas) {
        both.Line(canvas, {-DeviceLimit, -DeviceLimit}, {DeviceLimit, DeviceLimit});
        both.Line(canvas, {-DeviceLimit, 50}, {DeviceLimit, 60});
        both.Line(canvas, {10, -DeviceLimit}, {300, DeviceLimit});
        both.Line(canvas, {DeviceLimit, DeviceLimit}, {DeviceLimit, -DeviceLimit}); // wholly outside
    });
    EXPECT_EQ(d.Count, 0) << d.First;
}

TEST(BulkRaster, TrianglesCoverAndOutlineInTheirOrder) {
    struct TCase {
        const char* Name;
        bool Outline;
        int Spread, Size;
    };
    const TCase cases[] = {{"outlined small", true, 0, 12},    {"outlined large", true, 30, 200},
                           {"filled small", false, 0, 12},     {"filled large", false, 30, 200},
                           {"outlined far", true, 3000, 9000}, {"filled far", false, 3000, 9000}};
    for (const TCase& c : cases)
        for (unsigned seed : {11u, 12u, 13u}) {
            std::mt19937 random(seed);
            TBoth both;
            const TDifference d = Drawn(both, [&](TSurfaceCanvas& canvas) {
                std::uniform_int_distribution<int> step(-c.Size, c.Size), channel(0, 255);
                for (int i = 0; i < 300; ++i) {
                    const TPoint32 a = RandomPoint(random, c.Spread);
                    const std::array<TPoint32, 3> p{a, TPoint32{a.x + step(random), a.y + step(random)},
                                                    TPoint32{a.x + step(random), a.y + step(random)}};
                    const TRgb fill{static_cast<std::uint8_t>(channel(random)),
                                    static_cast<std::uint8_t>(channel(random)),
                                    static_cast<std::uint8_t>(channel(random))};
                    both.Triangle(canvas, p, fill, c.Outline);
                }
            });
            // Fills cover exactly the painter's pixels. An outline may, rarely, differ in a pixel
            // where two of its edges meet at a sharp corner of a tiny triangle, or along an edge cut
            // at the border of the drawing: a few pixels in hundreds of triangles.
            if (c.Outline)
                EXPECT_LE(d.Count, 40) << c.Name << " seed " << seed << d.First;
            else
                EXPECT_EQ(d.Count, 0) << c.Name << " seed " << seed << d.First;
        }
}

TEST(BulkRaster, DrawsOnlyInsideTheClipRectangle) {
    std::mt19937 random(3);
    TBoth both;
    const TRect32 clip{37, 21, 201, 170};
    const TDifference d = Drawn(
        both,
        [&](TSurfaceCanvas& canvas) {
            std::uniform_int_distribution<int> step(-60, 60);
            // The bulk drawing puts its lines over all of its triangles, so the painter does too.
            std::vector<std::array<TPoint32, 2>> lines;
            for (int i = 0; i < 200; ++i) {
                const TPoint32 a = RandomPoint(random, 20);
                both.Triangle(canvas,
                              {a, TPoint32{a.x + step(random), a.y}, TPoint32{a.x, a.y + step(random)}},
                              {255, 255, 255}, true);
                lines.push_back({a, TPoint32{a.x + step(random), a.y + step(random)}});
            }
            for (const auto& [a, b] : lines) both.Line(canvas, a, b);
        },
        clip);
    EXPECT_EQ(d.Count, 0) << d.First;
}

TEST(BulkRaster, ABandCrowdedWithPrimitivesIsDrawnInPiecesOfColumnsAsInOnePass) {
    // A flat scene seen edge on: thousands of primitives in the rows of a band or two, enough for
    // the band to be cut into pieces of columns. Many cross the pieces' borders, some reach out
    // of the picture on either side; the lines go over all the triangles in both drawings.
    struct TCase {
        const char* Name;
        bool Outline;
    };
    for (const TCase c : {TCase{"filled", false}, TCase{"outlined", true}}) {
        std::mt19937 random(21);
        TBoth both;
        const TDifference d = Drawn(both, [&](TSurfaceCanvas& canvas) {
            std::uniform_int_distribution<int> x(-80, Width + 80), y(100, 111), step(-40, 40), rise(-4, 4),
                channel(0, 255);
            for (int i = 0; i < 6000; ++i) {
                const TPoint32 a{x(random), y(random)};
                const std::array<TPoint32, 3> p{a, TPoint32{a.x + step(random), a.y + rise(random)},
                                                TPoint32{a.x + step(random), a.y + rise(random)}};
                const TRgb fill{static_cast<std::uint8_t>(channel(random)),
                                static_cast<std::uint8_t>(channel(random)),
                                static_cast<std::uint8_t>(channel(random))};
                both.Triangle(canvas, p, fill, c.Outline);
            }
            for (int i = 0; i < 3000; ++i) {
                const TPoint32 a{x(random), y(random)};
                both.Line(canvas, a, {a.x + 3 * step(random), a.y + rise(random)});
            }
        });
        EXPECT_EQ(d.Count, 0) << c.Name << d.First;
    }
}

// A few overlapping bodies in front of a light, some of them reaching out of the picture.
void FillScene(TSzene& scene) {
    auto add = [&scene](std::unique_ptr<TNetzKoerper> body, double x, double y, double z) {
        body->TranslateSelf(x, y, z);
        scene.AddBody(std::move(body));
    };
    add(std::make_unique<TKugel>(60, 12), 0, 0, 0);
    add(std::make_unique<TKugel>(45, 9), 50, 30, 40);
    add(std::make_unique<TTorus>(90, 25, 16, 8), -40, -20, 10);
    add(std::make_unique<TKugel>(150, 10), 180, -90, -60);
    scene.Lights.PushBack(std::make_unique<TLichtquelle>(TVektor{200, 300, 400}, TVektor{1, 1, 1}));
}

TViewMapping MappingOf(TView view, bool threeD) {
    TViewMapping m;
    m.View = view;
    m.HalfWidth = Width / 2;
    m.HalfHeight = Height / 2;
    m.DepthFactor = threeD ? TViewMapping::ObliqueFactor : 0.0;
    m.DepthReference = {20, 10, 5};
    m.ScrollTo(TViewMapping::CanvasSize / 2, TViewMapping::CanvasSize / 2);
    return m;
}

TEST(BulkRaster, SceneDisplaysLookAsTheyDidDrawnOneAtATime) {
    TSzene scene;
    FillScene(scene);
    std::vector<const TNetzKoerper*> bodies;
    for (const TKoerper& b : scene.Bodies) bodies.push_back(dynamic_cast<const TNetzKoerper*>(&b));
    TScenePainter painter; // reused from view to view, as a window keeps it
    for (TView view : {TView::XY, TView::YZ, TView::XZ})
        for (bool threeD : {false, true})
            for (TDisplayMode mode : {TDisplayMode::FullWireFrame, TDisplayMode::EveryThirdLine,
                                      TDisplayMode::PainterWhite, TDisplayMode::PainterShaded}) {
                const TViewMapping m = MappingOf(view, threeD);
                const bool painterMode =
                    mode == TDisplayMode::PainterWhite || mode == TDisplayMode::PainterShaded;
                TImage today(Width, Height), bulk(Width, Height);
                {
                    TImagePainter p(today);
                    p.Surface().SetPen(Colors::Black);
                    TSurfaceCanvas canvas(p.Surface());
                    if (painterMode)
                        PaintPainter(canvas, m, scene, mode, {0, 0, Width, Height});
                    else
                        for (const TNetzKoerper* b : bodies) b->Draw(canvas, m, mode);
                }
                const TPixelBuffer buffer = BufferOf(bulk);
                if (painterMode)
                    painter.PaintPainter(buffer, {0, 0, Width, Height}, m, scene, mode, Pen);
                else
                    painter.PaintWireFrames(buffer, {0, 0, Width, Height}, m, bodies, mode, Pen);
                const TDifference d = Compare(today, bulk);
                EXPECT_GT(Drawn(bulk), 2000);
                const std::string name = std::to_string(static_cast<int>(view)) + (threeD ? " 3D " : " 2D ") +
                                         std::to_string(static_cast<int>(mode));
                // The outlines of mode 199 may differ in a rare corner pixel (see above).
                EXPECT_LE(d.Count, mode == TDisplayMode::PainterWhite ? 10 : 0) << name << d.First;
            }
}

TEST(BulkRaster, CameraViewsLookAsTheyDidDrawnOneAtATime) {
    TSzene scene;
    FillScene(scene);
    // One camera sees the bodies whole, one stands among them, so that corners lie behind it.
    struct TCase {
        const char* Name;
        TVektor Eye, Aim;
    };
    const TCase cases[] = {{"outside", {100, 250, 600}, {-100, -250, -600}},
                           {"inside", {30, 10, 20}, {200, -100, -60}}};
    for (const TCase& c : cases)
        for (TDisplayMode mode :
             {TDisplayMode::FullWireFrame, TDisplayMode::EveryThirdLine, TDisplayMode::BoundingBoxes,
              TDisplayMode::PainterWhite, TDisplayMode::PainterShaded}) {
            TKamera& camera = scene.Camera;
            camera.SetPosition(c.Eye.a, c.Eye.b, c.Eye.c);
            camera.SetAimVector(c.Aim.a, c.Aim.b, c.Aim.c);
            camera.SetViewAngle(50);
            camera.ImageWidth = 280;
            camera.ImageHeight = 200;
            camera.UpdateViewPlane();
            TKamOut view(&scene, &camera);
            view.SetupFromCamera();
            view.SetDisplayMode(mode);
            TImage today(Width, Height), bulk(Width, Height);
            for (TImage* image : {&today, &bulk}) {
                TImagePainter p(*image);
                p.Surface().SetPen(Colors::Black);
                TSurfaceCanvas canvas(p.Surface());
                if (image == &today)
                    view.Paint(canvas, {0, 0, Width, Height});
                else
                    view.Paint(canvas, {0, 0, Width, Height}, BufferOf(*image));
            }
            const TDifference d = Compare(today, bulk);
            EXPECT_LE(d.Count, mode == TDisplayMode::PainterWhite ? 10 : 0)
                << c.Name << " " << static_cast<int>(mode) << d.First;
            EXPECT_GT(Drawn(bulk), 1000) << c.Name << " " << static_cast<int>(mode);
        }
}

} // namespace
} // namespace ot
