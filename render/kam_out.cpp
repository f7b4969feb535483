/*
 * Draws a preview of the scene's meshes as seen by the camera: wire frames, bounding boxes or
 * triangles painted from far to near. World points are projected onto the camera's image plane, in
 * pixel steps from its centre, and DevicePoint then scales them into the target rectangle.
 * SetupFromCamera has to run before painting, as it copies the picture size and the plane's
 * centre; PaintScene stores the target that DevicePoint reads. Without a pixel buffer each line or
 * polygon goes to the canvas by itself. With one, PaintBulk fills member arrays on several cores
 * and rasterises them in one go.
 */
#include "render/kam_out.h"

#include "core/base/chain.h"
#include "core/mesh/mesh_sort.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "render/parallel.h"
#include "render/shade_triangle.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <vector>

namespace ot {

namespace {

// A ray meets the image plane when the cosine between the ray and the plane's normal exceeds
// this; the steps span a plane when the sine between them does. Both are tested on unit
// vectors, so that neither the pixel size nor the distance of the point matters.
constexpr double ParallelCosine = 1e-5;
constexpr double DegenerateSine = 1e-5;
// Points up to this fraction of the ray behind the eye still count as in front of it.
constexpr double BehindEye = 1e-5;
constexpr double ColorScale = 255.0;

// Clamped before the cast, so that bright colours stop at 255 instead of wrapping; the fraction is
// cut off, so 0.5 becomes 127.
std::uint8_t ColorByte(double c) {
    return static_cast<std::uint8_t>(std::clamp(ColorScale * c, 0.0, ColorScale));
}

TRgb ToRgb(const TVektor& c) { return {ColorByte(c.a), ColorByte(c.b), ColorByte(c.c)}; }

// The body's box as minimum corner and edge lengths. A mesh's box is taken from its triangle
// corners without touching its caches, so that drawing changes nothing.
struct TBox {
    TVektor Min, Size;
};

TBox MeshBox(const TNetzKoerper& mesh) {
    bool any = false;
    TVektor lo, hi;
    for (const TNetz& net : mesh.Nets)
        for (const TDreieck& t : net.Triangles())
            for (int i = 0; i < TDreieck::CornerCount; ++i) {
                const TVektor& p = t.Position(i);
                // The first corner starts both bounds. Otherwise the initial values of lo and hi
                // would count as a corner and stretch the box.
                if (!any) {
                    lo = hi = p;
                    any = true;
                }
                lo = {std::min(lo.a, p.a), std::min(lo.b, p.b), std::min(lo.c, p.c)};
                hi = {std::max(hi.a, p.a), std::max(hi.b, p.b), std::max(hi.c, p.c)};
            }
    return {lo, hi - lo};
}

TBox BodyBox(TKoerper& body) {
    if (const auto* mesh = dynamic_cast<const TNetzKoerper*>(&body)) return MeshBox(*mesh);
    TBox box;
    body.GetExtent(box.Min.a, box.Min.b, box.Min.c, box.Size.a, box.Size.b, box.Size.c);
    return box;
}

// The twelve edges of a box: corner indices with bit 0 for x, bit 1 for y, bit 2 for z.
constexpr std::array<std::array<int, 2>, 12> BoxEdges{
    {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};

// Corner 5 has bits 0 and 2 set: largest x, smallest y, largest z. Corner 7 - i lies diagonally
// opposite corner i.
TVektor BoxCorner(const TVektor& min, const TVektor& size, int i) {
    return {min.a + ((i & 1) ? size.a : 0), min.b + ((i & 2) ? size.b : 0), min.c + ((i & 4) ? size.c : 0)};
}

} // namespace

TKamOut::TKamOut(TSzene* scene, TKamera* camera) : Scene(scene), Camera(camera) {}

// Replaces a camera given to the constructor by the scene's own. The copied picture size and plane
// centre stay as they are until SetupFromCamera.
void TKamOut::SetScene(TSzene* scene) {
    Scene = scene;
    Camera = scene ? &scene->Camera : nullptr;
}

// Has to be repeated after the camera moves: the eye and the steps are read from the camera at
// each projection, but PlaneCentre is a copy made here. A 640 x 480 picture gets the clip window
// -320 to 320.5 by -240 to 240.5. Without a camera the old values stay.
void TKamOut::SetupFromCamera() {
    if (!Camera) return;
    Width = Camera->GetResolution().Width;
    Height = Camera->GetResolution().Height;
    PlaneCentre = Camera->GetPosition() + Camera->ViewPlaneCentre;
    ClipXMin = -Width / 2.0;
    ClipXMax = Width / 2.0 + 0.5;
    ClipYMax = Height / 2.0 + 0.5;
    ClipYMin = -Height / 2.0;
}

TKamOut::TPlane TKamOut::Plane() const {
    TPlane plane;
    if (!Camera) return plane;
    plane.H = Camera->StepX;
    plane.V = Camera->StepY;
    plane.N = CrossProduct(plane.H, plane.V);
    plane.NN = plane.N.SquaredLength();
    const double hLength = std::sqrt(plane.H.SquaredLength()), vLength = std::sqrt(plane.V.SquaredLength());
    // Written as a negation so that a NaN also ends here, before Spans is set.
    if (!(plane.NN > 0)) return plane;
    plane.NLength = std::sqrt(plane.NN);
    // The length of N is |H| |V| times the sine of the angle between the steps, so the step
    // lengths cancel out and only the angle decides.
    plane.Spans = plane.NLength > DegenerateSine * hLength * vLength;
    return plane;
}

std::optional<TImagePoint> TKamOut::PlanePoint(const TPlane& plane, const TVektor& origin,
                                               const TVektor& direction) const {
    const double dLength = std::sqrt(direction.SquaredLength());
    if (!plane.Spans || !(dLength > 0)) return std::nullopt;
    const TVektor& n = plane.N;
    const double den = Dot(direction, n);
    // The denominator is |direction| |N| times the cosine, so this compares the cosine alone and
    // keeps the division below from blowing up.
    if (std::fabs(den) <= ParallelCosine * dLength * plane.NLength) return std::nullopt;
    // At t = 0 the ray is at its origin, at t = 1 at origin + direction. For a corner seen from
    // the eye, t lies between 0 and 1 when the corner is beyond the plane and above 1 when it is
    // in front of it. A corner behind the eye gives a negative t.
    const double t = Dot(PlaneCentre - origin, n) / den;
    if (t < -BehindEye) return std::nullopt;
    // R = u H + v V lies in the plane; crossing with V or H and dotting with N isolates u or v.
    const TVektor r = origin + direction * t - PlaneCentre;
    // As H and V are the camera's steps, u = 3 means three steps along StepX from the plane's
    // centre.
    return TImagePoint{Dot(CrossProduct(r, plane.V), n) / plane.NN,
                       Dot(CrossProduct(plane.H, r), n) / plane.NN};
}

std::optional<TImagePoint> TKamOut::ImagePlanePoint(const TVektor& origin, const TVektor& direction) const {
    if (!Camera) return std::nullopt;
    return PlanePoint(Plane(), origin, direction);
}

// Goes through ToDeviceCoordinate twice, once on the plane and once in DevicePoint, just as
// ProjectSegment followed by DevicePoint does. Dropping one step would let the bulk drawing differ
// from the canvas drawing. The plane is passed in so that it need not be worked out for each
// corner.
std::optional<TPoint32> TKamOut::ProjectCorner(const TPlane& plane, const TVektor& eye,
                                               const TVektor& p) const {
    const auto q = PlanePoint(plane, eye, p - eye);
    if (!q) return std::nullopt;
    return DevicePoint(static_cast<double>(ToDeviceCoordinate(q->u)),
                       static_cast<double>(ToDeviceCoordinate(q->v)));
}

std::optional<std::array<TImagePoint, 2>> TKamOut::ProjectSegment(const TVektor& a, const TVektor& b) const {
    if (!Camera) return std::nullopt;
    const TVektor eye = Camera->GetPosition();
    std::array<TImagePoint, 2> out;
    const TVektor* ends[2] = {&a, &b};
    // Both ends must be projectable. A segment with one end behind the eye is given up whole, not
    // cut at the eye.
    for (int i = 0; i < 2; ++i) {
        auto p = ImagePlanePoint(eye, *ends[i] - eye);
        if (!p) return std::nullopt;
        out[i] = {static_cast<double>(ToDeviceCoordinate(p->u)),
                  static_cast<double>(ToDeviceCoordinate(p->v))};
    }
    return out;
}

// Needs a positive Width and Height, which PaintScene checks. A 640 x 480 picture in a 320 x 320
// target has the factors 0.5 and 0.67; the smaller one wins, so the picture fills the width and is
// centred between strips of 40 rows. The sign of v is turned because v grows upwards and device
// rows grow downwards. Only the target's size enters, not its position.
TPoint32 TKamOut::DevicePoint(double u, double v) const {
    const double w = std::abs(static_cast<double>(Target.Right) - Target.Left);
    const double h = std::abs(static_cast<double>(Target.Bottom) - Target.Top);
    const double sx = w / Width, sy = h / Height;
    const double s = sy < sx ? sy : sx; // the image keeps its aspect ratio
    return {ToDeviceCoordinate(s * u + w / 2.0 + 0.5), ToDeviceCoordinate(-s * v + h / 2.0 + 0.5)};
}

// A line with an end beyond the limit is dropped whole instead of being clipped.
void TKamOut::DrawLine(TCanvas& canvas, const TImagePoint& a, const TImagePoint& b) const {
    const TPoint32 p = DevicePoint(a.u, a.v), q = DevicePoint(b.u, b.v);
    auto inside = [](std::int32_t c) { return c >= -LineLimit && c <= LineLimit; };
    if (!inside(p.x) || !inside(p.y) || !inside(q.x) || !inside(q.y)) return;
    canvas.MoveTo(p);
    canvas.LineTo(q);
}

void TKamOut::DrawWorldSegment(TCanvas& canvas, const TVektor& a, const TVektor& b) const {
    if (auto s = ProjectSegment(a, b)) DrawLine(canvas, (*s)[0], (*s)[1]);
}

// Each edge is projected on its own, so a box partly behind the eye still shows the edges that can
// be projected.
void TKamOut::DrawBox(TCanvas& canvas, const TVektor& min, const TVektor& size) const {
    for (const auto& [i, j] : BoxEdges)
        DrawWorldSegment(canvas, BoxCorner(min, size, i), BoxCorner(min, size, j));
}

void TKamOut::DrawBody(TCanvas& canvas, const TKoerper& body) const {
    const auto* mesh = dynamic_cast<const TNetzKoerper*>(&body);
    if (!mesh) return;
    switch (DisplayMode) {
    case TDisplayMode::FullWireFrame:
    case TDisplayMode::EveryThirdLine: {
        // The reduced mode draws just the edge from corner 0 to corner 1 of each triangle.
        const int edges = DisplayMode == TDisplayMode::FullWireFrame ? TDreieck::CornerCount : 1;
        for (const TNetz& net : mesh->Nets)
            for (const TDreieck& t : net.Triangles())
                for (int i = 0; i < edges; ++i)
                    DrawWorldSegment(canvas, t.Position(i), t.Position((i + 1) % TDreieck::CornerCount));
        break;
    }
    case TDisplayMode::BoundingBoxes:
        // Without a net there would be no corner to start the box from.
        if (!mesh->Nets.Empty()) {
            const TBox box = MeshBox(*mesh);
            DrawBox(canvas, box.Min, box.Size);
        }
        break;
    default:
        break;
    }
}

void TKamOut::PaintPainter(TCanvas& canvas) {
    if (!Scene || !Camera) return;
    const bool shaded = DisplayMode == TDisplayMode::PainterShaded;
    TTriangleSortParameters depth{TTriangleSortMode::ByDepth, Camera->GetPosition(), Camera->GetAimVector()};

    // One painting list per net with triangles, sorted farthest first like the mesh's own
    // painter sort, but over copies: the live triangle chains may be in use by a render.
    struct TEntry {
        double Depth;
        TDreieck Shape; // the triangle with a fresh face normal, over the live vertices
        const TNetz* Net;
    };
    std::vector<std::vector<TEntry>> lists;
    for (TKoerper& body : Scene->Bodies) {
        const auto* mesh = dynamic_cast<const TNetzKoerper*>(&body);
        if (!mesh) continue;
        for (const TNetz& net : mesh->Nets) {
            std::vector<TEntry> entries;
            for (const TDreieck& t : net.Triangles()) {
                // A triangle without usable area has no dependable normal to shade with, so it
                // does not enter the list.
                if (t.IsDegenerate(TNetz::Epsilon)) continue;
                TEntry& e = entries.emplace_back(
                    TEntry{TriangleSortKey(t, TSortDirection::Ascending, depth), t, &net});
                e.Shape.FaceNormal = t.NewellNormal();
            }
            if (entries.empty()) continue;
            // Indices are sorted instead of the entries, which hold whole triangles; each entry is
            // then copied once into its final place.
            std::vector<std::uint32_t> order(entries.size()), scratch(entries.size());
            for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
            auto farther = [&entries](std::uint32_t a, std::uint32_t b) {
                return entries[a].Depth > entries[b].Depth;
            };
            DealMergeSort(order.data(), scratch.data(), order.size(), farther);
            std::vector<TEntry> sorted;
            sorted.reserve(entries.size());
            for (std::uint32_t i : order) sorted.push_back(entries[i]);
            lists.push_back(std::move(sorted));
        }
    }

    // Merge farthest first over all nets. Of equal depths, the net met last goes first, as its
    // cursor lies at the front of the cursor list.
    struct TCursor {
        std::size_t List, Pos;
    };
    // The queue hands out its greatest element, so this order calls the nearer triangle the
    // smaller one. Lists with the depths 9, 4 and 7 come out as 9, 7, 4.
    auto later = [&lists](const TCursor& a, const TCursor& b) {
        const double da = lists[a.List][a.Pos].Depth, db = lists[b.List][b.Pos].Depth;
        if (da != db) return da < db;
        return a.List < b.List;
    };
    std::priority_queue<TCursor, std::vector<TCursor>, decltype(later)> cursors(later);
    const TPainterShader shader(*Scene);
    for (std::size_t i = 0; i < lists.size(); ++i) cursors.push({i, 0});
    while (!cursors.empty()) {
        TCursor c = cursors.top();
        cursors.pop();
        const TEntry& e = lists[c.List][c.Pos];
        // The cursor returns with its list's next triangle. Each list is sorted already, so one
        // cursor per net is enough to find the farthest triangle left.
        if (++c.Pos < lists[c.List].size()) cursors.push(c);

        std::array<TPoint32, TDreieck::CornerCount> polygon;
        bool projected = true;
        for (int i = 0; i < TDreieck::CornerCount && projected; ++i) {
            // Edge i supplies corner i as its first end. Going round all edges tests each corner,
            // and a single one that cannot be projected drops the triangle.
            auto s = ProjectSegment(e.Shape.Position(i), e.Shape.Position((i + 1) % TDreieck::CornerCount));
            if (s) polygon[static_cast<std::size_t>(i)] = DevicePoint((*s)[0].u, (*s)[0].v);
            projected = s.has_value();
        }
        if (!projected) continue;
        if (shaded)
            canvas.FillPolygon(
                polygon, ToRgb(shader.Shade(shader.Surface(e.Net->Material), e.Shape, e.Shape.FaceNormal)));
        else
            canvas.Polygon(polygon, TRgb{255, 255, 255});
    }
}

void TKamOut::Paint(TCanvas& canvas, const TRect32& target) { PaintScene(canvas, target, nullptr); }

// The frame is still drawn through the canvas while the triangles go straight into the picture, so
// both have to stand for the same pixels.
void TKamOut::Paint(TCanvas& canvas, const TRect32& target, const TPixelBuffer& picture) {
    PaintScene(canvas, target, &picture);
}

void TKamOut::PaintScene(TCanvas& canvas, const TRect32& target, const TPixelBuffer* picture) {
    // Has to come before the DevicePoint calls below, which scale to this rectangle.
    Target = target;
    // DevicePoint divides by both values.
    if (Width <= 0 || Height <= 0) return;
    const bool shaded = DisplayMode == TDisplayMode::PainterShaded;
    std::optional<TRgb> frameFill;
    if (shaded && Scene) frameFill = ToRgb(Scene->World.GetColor());
    const TPoint32 p1 = DevicePoint(-Width / 2.0, -Height / 2.0);
    const TPoint32 p2 = DevicePoint(Width / 2.0, Height / 2.0);
    canvas.Rectangle(p1, p2, frameFill);
    // The lower left picture corner has the larger device row, so the two points are put in order
    // before they serve as a rectangle.
    Clip = {std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::max(p1.x, p2.x), std::max(p1.y, p2.y)};
    canvas.SetClipRect(Clip);
    if (!Scene || !Camera) return;
    if (shaded) {
        // Besides drawing, the shaded mode stores the eye and the depth sort in the scene.
        Scene->CameraPosition = Camera->GetPosition();
        Scene->SetPainterSort(static_cast<std::int16_t>(TTriangleSortMode::ByDepth), nullptr, nullptr);
    }
    // Bounding boxes take the canvas path even with a picture, as PaintBulk has no case for them.
    if (picture && DisplayMode != TDisplayMode::BoundingBoxes) {
        PaintBulk(*picture, Clip);
        return;
    }
    if (DisplayMode == TDisplayMode::PainterWhite || shaded) {
        PaintPainter(canvas);
        return;
    }
    for (const TKoerper& body : Scene->Bodies) DrawBody(canvas, body);
}

// AppendNetRuns gives each net its own range of slots and returns the next free one, so the final
// value is the size of the shared arrays. False means that there is nothing to draw.
bool TKamOut::GatherNets() {
    Runs.clear();
    std::uint32_t slots = 0;
    for (const TKoerper& body : Scene->Bodies)
        if (const auto* mesh = dynamic_cast<const TNetzKoerper*>(&body))
            slots = AppendNetRuns(Runs, *mesh, slots);
    Shapes.resize(slots);
    return slots > 0;
}

void TKamOut::PaintBulk(const TPixelBuffer& picture, const TRect32& clip) {
    const bool painter =
        DisplayMode == TDisplayMode::PainterWhite || DisplayMode == TDisplayMode::PainterShaded;
    const bool shaded = DisplayMode == TDisplayMode::PainterShaded;
    const bool full = DisplayMode == TDisplayMode::FullWireFrame;
    if (!painter && !full && DisplayMode != TDisplayMode::EveryThirdLine) return;
    if (!GatherNets()) return;
    constexpr std::uint32_t Corners = TDreieck::CornerCount;
    // The camera stands still during the drawing, so one plane serves all corners.
    const TPlane plane = Plane();
    const TVektor eye = Camera->GetPosition();
    const TTriangleSortParameters depth{TTriangleSortMode::ByDepth, eye, Camera->GetAimVector()};
    std::vector<TPainterEntry>& entries = Sorter.Prepare(painter ? Shapes.size() : 0);
    // A point that cannot be projected, or a line beyond the limit, is moved far outside the
    // picture, where it draws nothing: the last point of the drawing.
    const auto nowhere = static_cast<std::uint32_t>(Shapes.size() * Corners);
    constexpr TPoint32 Nowhere{-DeviceLimit, -DeviceLimit};
    Raster.Clear();
    // Slot s owns the points 3s to 3s + 2, so slot 5 has 15, 16 and 17. The one extra point at the
    // end is the shared one far outside.
    Raster.Points.resize(Shapes.size() * Corners + 1);
    Raster.Points[nowhere] = Nowhere;
    if (painter) Fills.resize(Shapes.size());
    if (!painter) Raster.Lines.resize(full ? Shapes.size() * Corners : Shapes.size());
    auto inside = [](const TPoint32& p) {
        return p.x >= -LineLimit && p.x <= LineLimit && p.y >= -LineLimit && p.y <= LineLimit;
    };
    // Each net's triangles in list order, on all cores: the painter's keys and colours (the
    // degenerate triangles left out), the corners and the lines of the wire frames.
    ParallelFor(0, Runs.size(), [&](std::size_t r) {
        TNetRun& run = Runs[r];
        std::uint32_t slot = run.First;
        for (const TDreieck& t : run.Net->Triangles()) {
            // Leaving triangles out here closes the gap at once: the filled slots of a net stay
            // together at the front of its range. The wire frames keep these triangles, as the
            // canvas path does.
            if (painter && t.IsDegenerate(TNetz::Epsilon)) continue;
            Shapes[slot] = &t;
            if (painter)
                entries[slot] = {TriangleSortKey(t, TSortDirection::Ascending, depth),
                                 static_cast<std::uint32_t>(r), slot};
            ++slot;
        }
        // May be smaller than the range reserved for the net. Shading, projection and sorting go
        // by this count, because the slots behind it hold no triangle of this drawing.
        run.Count = slot - run.First;
    });
    const TPainterShader shader(*Scene);
    if (shaded) {
        Surfaces.resize(Runs.size());
        // Worked out once per net before the threads start, which then only read the surfaces.
        for (std::size_t r = 0; r < Runs.size(); ++r) Surfaces[r] = shader.Surface(Runs[r].Net->Material);
    }
    ParallelFor(0, Runs.size(), [&](std::size_t r) {
        const TNetRun& run = Runs[r];
        // Splitting each net again lets several cores share the work when one net holds most of
        // the triangles.
        ParallelForRanges(run.First, run.First + run.Count, 1024, [&](std::size_t from, std::size_t to) {
            for (std::size_t s = from; s < to; ++s) {
                const TDreieck& t = *Shapes[s];
                const auto p = static_cast<std::uint32_t>(s * Corners);
                std::array<bool, Corners> ok{};
                for (std::uint32_t i = 0; i < Corners; ++i) {
                    const auto q = ProjectCorner(plane, eye, t.Position(static_cast<int>(i)));
                    ok[i] = q.has_value();
                    // A corner that failed still gets a value, as the array may hold anything
                    // before this.
                    Raster.Points[p + i] = q.value_or(Nowhere);
                }
                if (painter) {
                    // A triangle with a corner that cannot be projected is left out whole.
                    if (!ok[0] || !ok[1] || !ok[2])
                        Raster.Points[p] = Raster.Points[p + 1] = Raster.Points[p + 2] = Nowhere;
                    if (shaded) {
                        // The live triangle's corners with a normal of its own.
                        const TRgb c = ToRgb(shader.Shade(Surfaces[r], t, t.NewellNormal()));
                        // Packed with red on top: (255, 128, 0) becomes 0xFF8000.
                        Fills[s] = std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
                    } else {
                        Fills[s] = 0xFFFFFF;
                    }
                    continue;
                }
                const std::uint32_t edges = full ? Corners : 1;
                for (std::uint32_t i = 0; i < edges; ++i) {
                    const std::uint32_t a = p + i, b = p + (i + 1) % Corners;
                    // The same limit as in DrawLine, so that both paths drop the same lines.
                    const bool drawn = ok[i] && ok[(i + 1) % Corners] && inside(Raster.Points[a]) &&
                                       inside(Raster.Points[b]);
                    Raster.Lines[full ? a : s] = drawn ? std::array<std::uint32_t, 2>{a, b}
                                                       : std::array<std::uint32_t, 2>{nowhere, nowhere};
                }
            }
        });
    });
    if (painter) {
        OrderRuns.resize(Runs.size());
        for (std::size_t r = 0; r < Runs.size(); ++r) OrderRuns[r] = {Runs[r].First, Runs[r].Count};
        // Farthest first.
        const std::vector<TPainterEntry>& order = Sorter.Order(OrderRuns, true);
        // Leaves out the extra last point, so that exactly three points per slot remain. The copy
        // keeps the input apart from the points Raster holds itself.
        Projected.assign(Raster.Points.begin(), Raster.Points.end() - 1);
        Raster.SetTriangles(order, Projected, Fills, !shaded);
    } else {
        // The slots a net left free hold no lines.
        for (const TNetRun& run : Runs)
            for (std::uint32_t s = run.First + run.Count; s < run.First + run.Size; ++s) {
                // The projection stopped at Count, so these entries have not been written yet, but
                // Draw goes through the whole array.
                const std::uint32_t edges = full ? Corners : 1;
                for (std::uint32_t i = 0; i < edges; ++i)
                    Raster.Lines[full ? s * Corners + i : s] = {nowhere, nowhere};
            }
    }
    constexpr std::uint32_t Pen = 0x000000;
    Raster.Draw(picture, clip, Pen);
}

// Measured in camera pixels from the picture's top left corner, independent of the target of the
// last Paint. None as soon as one corner cannot be projected, since the rectangle would then be
// too small.
std::optional<TRect32> TKamOut::GetBodyScreenRect(TKoerper& body) const {
    const TBox box = BodyBox(body);
    // The four space diagonals reach all eight corners.
    std::int32_t left = 0, right = 0, top = 0, bottom = 0;
    bool first = true;
    for (int i = 0; i < 4; ++i) {
        // The pairs are 0-7, 1-6, 2-5 and 3-4.
        auto s = ProjectSegment(BoxCorner(box.Min, box.Size, i), BoxCorner(box.Min, box.Size, 7 - i));
        if (!s) return std::nullopt;
        for (const TImagePoint& p : *s) {
            const std::int32_t x = ToDeviceCoordinate(p.u + static_cast<double>(Width / 2));
            const std::int32_t y = ToDeviceCoordinate(static_cast<double>(Height / 2) - p.v);
            if (first) {
                left = right = x;
                top = bottom = y;
                first = false;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Right and bottom lie one past the last pixel, so a body that shrinks to one point still has
    // a 1 x 1 rectangle.
    return TRect32{left, top, right + 1, bottom + 1};
}

// At most one horizontal and one vertical side is set; 0 means inside, and the border itself
// counts as inside.
int TKamOut::OutCode(const TImagePoint& p) const {
    int code = 0;
    if (p.u < ClipXMin)
        code |= OutLeft;
    else if (p.u > ClipXMax)
        code |= OutRight;
    if (p.v < ClipYMin)
        code |= OutBottom;
    else if (p.v > ClipYMax)
        code |= OutTop;
    return code;
}

// Moves the outer ends onto the window's border, one side per pass. When it returns false, an end
// may already have been moved.
bool TKamOut::ClipSegment(TImagePoint& a, TImagePoint& b) const {
    int codeA = OutCode(a), codeB = OutCode(b);
    while (codeA != 0 || codeB != 0) {
        // Both ends lie beyond the same side, so no part can be inside. This test also protects
        // the divisions below: the ends differ in the coordinate being cut, so the divisor is not
        // 0.
        if ((codeA & codeB) != 0) return false;
        const int code = codeA != 0 ? codeA : codeB;
        TImagePoint p;
        // With the left border at -320, the segment from (-420, 0) to (-220, 100) is cut at v = 0
        // + 100 x 100 / 200 = 50.
        if (code & OutLeft)
            p = {ClipXMin, a.v + (b.v - a.v) * (ClipXMin - a.u) / (b.u - a.u)};
        else if (code & OutRight)
            p = {ClipXMax, a.v + (b.v - a.v) * (ClipXMax - a.u) / (b.u - a.u)};
        else if (code & OutBottom)
            p = {a.u + (b.u - a.u) * (ClipYMin - a.v) / (b.v - a.v), ClipYMin};
        else
            p = {a.u + (b.u - a.u) * (ClipYMax - a.v) / (b.v - a.v), ClipYMax};
        // Equal codes would have ended the loop above, so a match means that a is the end that was
        // cut.
        if (code == codeA) {
            a = p;
            codeA = OutCode(a);
        } else {
            b = p;
            codeB = OutCode(b);
        }
    }
    return true;
}

} // namespace ot
