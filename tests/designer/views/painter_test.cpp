// The painter's display: back to front along each view's depth axis, the nets' merge order, the
// shaded colours, the clip rectangle, and a mesh that painting leaves as it was.

#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/views/scene_painter.h"
#include "render/shade_triangle.h"

#include <gtest/gtest.h>

#include <vector>

namespace ot {
namespace {

struct TDrawn {
    std::vector<TPoint32> Points;
    TRgb Fill;
};

// Notes every filled polygon; the painter's display draws nothing else.
class TRecordingCanvas : public TCanvas {
public:
    void MoveTo(TPoint32) override { ++Other; }
    void LineTo(TPoint32) override { ++Other; }
    void Polygon(std::span<const TPoint32> points, TRgb fill) override {
        Drawn.push_back({{points.begin(), points.end()}, fill});
    }
    void FillPolygon(std::span<const TPoint32>, TRgb) override { ++Other; }
    void Rectangle(TPoint32, TPoint32, std::optional<TRgb>) override { ++Other; }
    void SetClipRect(const TRect32&) override { ++Other; }
    std::vector<TDrawn> Drawn;
    int Other = 0;
};

TViewMapping Mapping(TView view) {
    TViewMapping m;
    m.View = view;
    m.HalfWidth = 100;
    m.HalfHeight = 100;
    m.ScrollTo(TViewMapping::CanvasSize / 2, TViewMapping::CanvasSize / 2);
    return m;
}

constexpr TRect Everywhere{-100000, -100000, 100000, 100000};

// A body of one net with one triangle per corner list.
TNetzKoerper& AddBody(TSzene& scene, const std::vector<std::array<TVektor, 3>>& triangles) {
    auto body = std::make_unique<TNetzKoerper>();
    auto net = std::make_unique<TNetz>();
    for (const auto& t : triangles) net->AddTriangle(t[0], t[1], t[2], false);
    body->AppendNets(std::move(net));
    TNetzKoerper& b = *body;
    scene.AddBody(std::move(body));
    return b;
}

std::vector<TPoint32> Projected(const TViewMapping& m, const std::array<TVektor, 3>& t) {
    std::vector<TPoint32> p;
    p.reserve(t.size());
    for (const TVektor& c : t) p.push_back(m.ProjectPoint(c.a, c.b, c.c));
    return p;
}

// A triangle square to the view's depth axis at the given depth, of the given size in the view.
std::array<TVektor, 3> Facing(TView view, double depth, double size) {
    auto at = [&](double u, double v) {
        switch (view) {
        case TView::YZ:
            return TVektor{depth, v, u};
        case TView::XZ:
            return TVektor{u, depth, v};
        case TView::XY:
            break;
        }
        return TVektor{u, v, depth};
    };
    return {at(0, 0), at(size, 0), at(0, size)};
}

TEST(PainterDisplay, DrawsFarBeforeNearInEveryView) {
    // The front and top views look down their depth axis from its positive end, the left view
    // from its negative end: there the larger x lies farther.
    struct TCase {
        TView View;
        TTriangleSortMode Sort;
        double FarDepth, NearDepth;
    };
    const TCase cases[] = {
        {TView::XY, TTriangleSortMode::ByZ, 0, 5},
        {TView::YZ, TTriangleSortMode::ByX, 5, 0},
        {TView::XZ, TTriangleSortMode::ByY, 0, 5},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(PainterSortMode(c.View), c.Sort);
        for (bool nearFirstInList : {false, true}) {
            TSzene scene;
            const auto farT = Facing(c.View, c.FarDepth, 40), nearT = Facing(c.View, c.NearDepth, 20);
            AddBody(scene, {nearFirstInList ? farT : nearT});
            AddBody(scene, {nearFirstInList ? nearT : farT});
            const TViewMapping m = Mapping(c.View);
            TRecordingCanvas canvas;
            PaintPainter(canvas, m, scene, TDisplayMode::PainterWhite, Everywhere);
            ASSERT_EQ(canvas.Drawn.size(), 2u);
            EXPECT_EQ(canvas.Drawn[0].Points, Projected(m, farT)) << int(c.View);
            EXPECT_EQ(canvas.Drawn[1].Points, Projected(m, nearT)) << int(c.View);
            EXPECT_EQ(canvas.Drawn[1].Fill, (TRgb{255, 255, 255}));
        }
    }
}

TEST(PainterDisplay, EqualDepthsDrawTheNetMetLastFirst) {
    TSzene scene;
    auto body = std::make_unique<TNetzKoerper>();
    const auto a = Facing(TView::XY, 1, 10), b = Facing(TView::XY, 1, 30);
    for (const auto& t : {a, b}) {
        auto net = std::make_unique<TNetz>();
        net->AddTriangle(t[0], t[1], t[2], false);
        body->AppendNets(std::move(net));
    }
    scene.AddBody(std::move(body));
    const TViewMapping m = Mapping(TView::XY);
    TRecordingCanvas canvas;
    PaintPainter(canvas, m, scene, TDisplayMode::PainterWhite, Everywhere);
    ASSERT_EQ(canvas.Drawn.size(), 2u);
    EXPECT_EQ(canvas.Drawn[0].Points, Projected(m, b));
    EXPECT_EQ(canvas.Drawn[1].Points, Projected(m, a));
}

TEST(PainterDisplay, LeavesTheMeshAsItWas) {
    // Two coincident vertices, a collinear triangle and stale normals: what a repair would change.
    TSzene scene;
    auto body = std::make_unique<TNetzKoerper>();
    auto net = std::make_unique<TNetz>();
    net->AddTriangle({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, false);
    net->AddTriangle({10, 0, 0}, {10, 10, 0}, {0, 10, 0}, false);
    TNetz& n = *body->AppendNets(std::move(net));
    // Flatten the second triangle onto a line, as an editor may leave it.
    TDreieck& flat = *n.EditTriangles().First();
    flat.Corner(1)->Position = {5, 5, 0};
    const TPunkt* held = &*n.Vertices().begin();
    scene.AddBody(std::move(body));

    for (TDisplayMode mode : {TDisplayMode::PainterWhite, TDisplayMode::PainterShaded}) {
        TRecordingCanvas canvas;
        PaintPainter(canvas, Mapping(TView::XY), scene, mode, Everywhere);
        EXPECT_EQ(canvas.Drawn.size(), 1u) << "the collinear triangle is left out";
        EXPECT_EQ(canvas.Other, 0);
    }
    EXPECT_EQ(n.Triangles().Size(), 2u);
    EXPECT_EQ(n.Vertices().Size(), 6u);
    EXPECT_EQ(&*n.Vertices().begin(), held);
    for (const TDreieck& t : n.Triangles()) EXPECT_EQ(t.FaceNormal, TVektor{});
}

TEST(PainterDisplay, ShadesEachTriangleFlatAndOtherModesDrawNothing) {
    TSzene scene; // one light at (90, 90, 90)
    const auto t = Facing(TView::XY, 0, 40);
    AddBody(scene, {t});
    const TViewMapping m = Mapping(TView::XY);
    TRecordingCanvas canvas;
    PaintPainter(canvas, m, scene, TDisplayMode::PainterShaded, Everywhere);
    ASSERT_EQ(canvas.Drawn.size(), 1u);
    const TNetz& net = *static_cast<TNetzKoerper&>(*scene.Bodies.begin()).Nets.begin();
    TDreieck shape = *net.Triangles().begin();
    shape.FaceNormal = {0, 0, 1};
    const TVektor c = ShadeTriangle(scene, net, shape);
    EXPECT_EQ(canvas.Drawn[0].Fill,
              (TRgb{std::uint8_t(255.0 * c.a), std::uint8_t(255.0 * c.b), std::uint8_t(255.0 * c.c)}));
    EXPECT_NE(canvas.Drawn[0].Fill, (TRgb{255, 255, 255}));

    TRecordingCanvas none;
    PaintPainter(none, m, scene, TDisplayMode::FullWireFrame, Everywhere);
    PaintPainter(none, m, TSzene{}, TDisplayMode::PainterShaded, Everywhere);
    EXPECT_TRUE(none.Drawn.empty());
    EXPECT_EQ(none.Other, 0);
}

TEST(PainterDisplay, APartOfTheViewDrawsAsTheWholeViewDoesThere) {
    // Triangles of equal depth over the whole view; a clip rectangle keeps those that touch it,
    // in the order of the whole view.
    TSzene scene;
    std::vector<std::array<TVektor, 3>> row;
    for (int i = 0; i < 12; ++i) {
        const double u = -90 + 15 * i;
        row.push_back({TVektor{u, 0, 0}, TVektor{u + 14, 0, 0}, TVektor{u, 14, 0}});
    }
    AddBody(scene, row);
    const TViewMapping m = Mapping(TView::XY);
    TRecordingCanvas whole, part;
    PaintPainter(whole, m, scene, TDisplayMode::PainterWhite, Everywhere);
    const TRect clip{100, 0, 140, 200};
    PaintPainter(part, m, scene, TDisplayMode::PainterWhite, clip);
    std::vector<std::vector<TPoint32>> expected;
    for (const TDrawn& d : whole.Drawn) {
        int x0 = d.Points[0].x, x1 = d.Points[0].x;
        for (const TPoint32& p : d.Points) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        if (x1 >= clip.Left - 1 && x0 <= clip.Right) expected.push_back(d.Points);
    }
    ASSERT_EQ(whole.Drawn.size(), 12u);
    ASSERT_FALSE(expected.empty());
    ASSERT_LT(expected.size(), 12u);
    ASSERT_EQ(part.Drawn.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(part.Drawn[i].Points, expected[i]);
}

} // namespace
} // namespace ot
