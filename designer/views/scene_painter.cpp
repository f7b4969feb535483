/*
 * Turns the triangles of mesh bodies into screen corners, fill colours and lines and hands them to
 * a raster or a canvas. The nets are lined up as runs in one range of slots, and keys, corners and
 * colours are stored by slot, so parallel workers write to separate places. For the painter's
 * display Order has to come first, as it fills the runs and slots that the later steps read. The
 * wire frames refill the same lists without sorting, so entries from an earlier Order must not be
 * used after them.
 */
#include "designer/views/scene_painter.h"

#include "core/base/chain.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "render/parallel.h"
#include "render/shade_triangle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numeric>
#include <vector>

namespace ot {
namespace {

constexpr double ColorScale = 255.0;

// A channel of 0.5 gives 127.5 and so 127. One of 1.2 would give 306 and is clamped to 255 first,
// because casting a value outside the byte's range is undefined.
std::uint8_t ColorByte(double c) {
    // Truncated toward zero, as the shading's channels lie in 0..1.
    return static_cast<std::uint8_t>(std::clamp(ColorScale * c, 0.0, ColorScale));
}

using TCorners = std::array<TPoint32, TDreieck::CornerCount>;

TCorners Project(const TViewMapping& mapping, const TDreieck& t) {
    TCorners c;
    for (int i = 0; i < TDreieck::CornerCount; ++i) {
        const TPoint p = mapping.ProjectPoint(t.Position(i));
        c[static_cast<std::size_t>(i)] = {p.X, p.Y};
    }
    return c;
}

// The projected triangle touches the rectangle (bounds inclusive, as a pen's outline may).
bool Touches(const TCorners& p, const TRect& r) {
    const auto [x0, x1] = std::minmax({p[0].x, p[1].x, p[2].x});
    const auto [y0, y1] = std::minmax({p[0].y, p[1].y, p[2].y});
    return x1 >= r.Left - 1 && x0 <= r.Right && y1 >= r.Top - 1 && y0 <= r.Bottom;
}

// The flat shaded colour as 0xRRGGBB, of the live triangle's corners with a normal of its own.
std::uint32_t Shade(const TPainterShader& shader, const TPainterShader::TSurface& surface,
                    const TDreieck& t) {
    const TVektor c = shader.Shade(surface, t, t.NewellNormal());
    // Channel a lands in bits 16 to 23, b in 8 to 15 and c in 0 to 7: the bytes 18, 52 and 86
    // become 0x123456, which ToRgb takes apart again.
    return std::uint32_t{ColorByte(c.a)} << 16 | std::uint32_t{ColorByte(c.b)} << 8 | ColorByte(c.c);
}

TRgb ToRgb(std::uint32_t c) {
    return {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
            static_cast<std::uint8_t>(c)};
}

} // namespace

TTriangleSortMode PainterSortMode(TView view) {
    switch (view) {
    case TView::YZ:
        return TTriangleSortMode::ByX;
    case TView::XZ:
        return TTriangleSortMode::ByY;
    case TView::XY:
        break;
    }
    return TTriangleSortMode::ByZ;
}

// Lines up the nets of the mesh bodies in scene order; other bodies get no slots. AppendNetRuns
// takes the next free slot and returns the one after its last, so nets of 5 and 3 triangles start
// at slots 0 and 5 and Shapes gets 8 elements. Nets stays empty until Order fills it from the
// runs.
void TScenePainter::GatherNets(const TSzene& scene) {
    Nets.clear();
    Runs.clear();
    std::uint32_t slots = 0;
    for (const TKoerper& body : scene.Bodies)
        if (const auto* mesh = dynamic_cast<const TNetzKoerper*>(&body))
            slots = AppendNetRuns(Runs, *mesh, slots);
    Shapes.resize(slots);
}

const std::vector<TScenePainter::TEntry>& TScenePainter::Order(const TViewMapping& mapping,
                                                               const TSzene& scene) {
    // The far end of the depth axis is its smallest coordinate in the front and top views, where
    // the depth axis points at the viewer, and its largest in the left view, where it points away.
    // So the front and top views draw by the smallest corner coordinate ascending, the left view
    // by the largest descending.
    const bool awayFromViewer = mapping.View == TView::YZ;
    const TTriangleSortParameters parameters{PainterSortMode(mapping.View), {}, {}};
    const TSortDirection direction = awayFromViewer ? TSortDirection::Descending : TSortDirection::Ascending;

    GatherNets(scene);
    std::vector<TEntry>& entries = Sorter.Prepare(Shapes.size());
    // Each net's triangles with their keys, in list order, the degenerate ones left out.
    ParallelFor(0, Runs.size(), [&](std::size_t r) {
        // A worker writes to its own run and that run's slots alone, so no locking is needed.
        TNetRun& run = Runs[r];
        std::uint32_t slot = run.First;
        for (const TDreieck& t : run.Net->Triangles()) {
            if (t.IsDegenerate(TNetz::Epsilon)) continue;
            Shapes[slot] = &t;
            entries[slot] = {TriangleSortKey(t, direction, parameters), static_cast<std::uint32_t>(r), slot};
            ++slot;
        }
        // Count may be smaller than Size. With First 5, Size 3 and one degenerate triangle, slots
        // 5 and 6 are used, Count is 2 and slot 7 is set to null, which clears a pointer that may
        // remain from an earlier picture.
        run.Count = slot - run.First;
        std::fill(Shapes.begin() + slot, Shapes.begin() + run.First + run.Size, nullptr);
    });
    Nets.resize(Runs.size());
    OrderRuns.resize(Runs.size());
    // Nets is indexed by run because the entries carry the run's number. OrderRuns passes Count
    // and not Size, which keeps the slots without a fresh key out of the sorting.
    for (std::size_t r = 0; r < Runs.size(); ++r) {
        Nets[r] = Runs[r].Net;
        OrderRuns[r] = {Runs[r].First, Runs[r].Count};
    }
    return Sorter.Order(OrderRuns, awayFromViewer);
}

void TScenePainter::PaintPainter(const TPixelBuffer& picture, const TRect& clip, const TViewMapping& mapping,
                                 const TSzene& scene, TDisplayMode mode, std::uint32_t pen) {
    const bool shaded = mode == TDisplayMode::PainterShaded;
    if (!shaded && mode != TDisplayMode::PainterWhite) return;
    // Order also fills Runs and Shapes, which the rest of the method reads, so it has to run
    // before the buffers are sized.
    const std::vector<TEntry>& order = Order(mapping, scene);
    // Corners and colours in the nets' own order, which keeps to their memory, then the
    // triangles in drawing order over them.
    constexpr std::uint32_t Corners = TDreieck::CornerCount;
    Raster.Clear();
    Projected.resize(Shapes.size() * Corners);
    Fills.resize(Shapes.size());
    constexpr std::uint32_t White = 0xFFFFFF;
    const TPainterShader shader(scene);
    if (shaded) {
        Surfaces.resize(Runs.size());
        for (std::size_t r = 0; r < Runs.size(); ++r) Surfaces[r] = shader.Surface(Runs[r].Net->Material);
    }
    ParallelForRanges(0, Runs.size(), 1, [&](std::size_t from, std::size_t to) {
        // The inner range ends at Count, not at Size: the slots after it hold null and must not be
        // dereferenced.
        for (std::size_t r = from; r < to; ++r)
            ParallelForRanges(Runs[r].First, Runs[r].First + Runs[r].Count, 1024,
                              [&](std::size_t a, std::size_t b) {
                                  for (std::size_t s = a; s < b; ++s) {
                                      const TDreieck& t = *Shapes[s];
                                      const TCorners c = Project(mapping, t);
                                      std::copy(c.begin(), c.end(),
                                                Projected.begin() + static_cast<std::ptrdiff_t>(s * Corners));
                                      Fills[s] = shaded ? Shade(shader, Surfaces[r], t) : White;
                                  }
                              });
    });
    Raster.SetTriangles(order, Projected, Fills, true);
    Raster.Draw(picture, {clip.Left, clip.Top, clip.Right, clip.Bottom}, pen);
}

// Unlike in Order, degenerate triangles keep their slots here, so the slots are filled without
// gaps and can be projected without a test for null.
void TScenePainter::PaintWireFrames(const TPixelBuffer& picture, const TRect& clip,
                                    const TViewMapping& mapping,
                                    const std::vector<const TNetzKoerper*>& bodies, TDisplayMode mode,
                                    std::uint32_t pen) {
    const bool full = mode == TDisplayMode::FullWireFrame;
    if (!full && mode != TDisplayMode::EveryThirdLine) return;
    Runs.clear();
    std::uint32_t slots = 0;
    for (const TNetzKoerper* mesh : bodies) slots = AppendNetRuns(Runs, *mesh, slots);
    Shapes.resize(slots);
    Positions.resize(slots);
    ParallelFor(0, Runs.size(), [&](std::size_t r) {
        // The position starts at 0 in each net while the slot runs on through all of them, so a
        // net's pattern of edges does not depend on the nets before it.
        std::uint32_t slot = Runs[r].First, position = 0;
        for (const TDreieck& t : Runs[r].Net->Triangles()) {
            Shapes[slot] = &t;
            Positions[slot++] = position++;
        }
    });
    constexpr std::uint32_t Corners = TDreieck::CornerCount;
    Raster.Clear();
    Raster.Points.resize(std::size_t{slots} * Corners);
    Raster.Lines.resize(full ? std::size_t{slots} * Corners : slots);
    ParallelForRanges(0, slots, 1024, [&](std::size_t from, std::size_t to) {
        for (std::size_t s = from; s < to; ++s) {
            const TCorners c = Project(mapping, *Shapes[s]);
            const auto p = static_cast<std::uint32_t>(s * Corners);
            std::copy(c.begin(), c.end(), Raster.Points.begin() + p);
            if (full) {
                for (std::uint32_t i = 0; i < Corners; ++i)
                    Raster.Lines[p + i] = {p + i, p + (i + 1) % Corners};
            } else {
                // One edge per triangle, in turn 1-2, 2-3, 3-1 along each net.
                const std::uint32_t edge = Positions[s] % Corners;
                Raster.Lines[s] = {p + edge, p + (edge + 1) % Corners};
            }
        }
    });
    Raster.Draw(picture, {clip.Left, clip.Top, clip.Right, clip.Bottom}, pen);
}

void PaintPainter(TCanvas& canvas, const TViewMapping& mapping, const TSzene& scene, TDisplayMode mode,
                  const TRect& clip) {
    const bool shaded = mode == TDisplayMode::PainterShaded;
    if (!shaded && mode != TDisplayMode::PainterWhite) return;
    TScenePainter painter;
    const TPainterShader shader(scene);
    constexpr TRgb White{255, 255, 255};
    // The entries name triangles and nets by their places in the painter's lists, so the painter
    // has to live as long as this loop.
    for (const TScenePainter::TEntry& e : painter.Order(mapping, scene)) {
        const TDreieck& t = painter.Triangle(e);
        const TCorners c = Project(mapping, t);
        if (!Touches(c, clip)) continue;
        canvas.Polygon(c, shaded ? ToRgb(Shade(shader, shader.Surface(painter.Net(e).Material), t)) : White);
    }
}

} // namespace ot
