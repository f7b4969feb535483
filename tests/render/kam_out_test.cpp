#include "ffmpeg_decode.h"
#include "render/avi_recorder.h"
#include "render/kam_out.h"
#include "render/raster_canvas.h"
#include "test_files.h"

#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace ot {
namespace {

// Records what is drawn, in order.
struct TRecordingCanvas : TCanvas {
    struct TCall {
        std::string Kind; // "line", "polygon", "fill", "rect", "clip"
        std::vector<TPoint32> Points;
        std::optional<TRgb> Fill;
        bool operator==(const TCall&) const = default;
    };
    std::vector<TCall> Calls;
    TPoint32 Pos;

    void MoveTo(TPoint32 p) override { Pos = p; }
    void LineTo(TPoint32 p) override {
        Calls.push_back({"line", {Pos, p}, std::nullopt});
        Pos = p;
    }
    void Polygon(std::span<const TPoint32> p, TRgb fill) override {
        Calls.push_back({"polygon", {p.begin(), p.end()}, fill});
    }
    void FillPolygon(std::span<const TPoint32> p, TRgb fill) override {
        Calls.push_back({"fill", {p.begin(), p.end()}, fill});
    }
    void Rectangle(TPoint32 a, TPoint32 b, std::optional<TRgb> fill) override {
        Calls.push_back({"rect", {a, b}, fill});
    }
    void SetClipRect(const TRect32& r) override {
        Calls.push_back({"clip", {{r.Left, r.Top}, {r.Right, r.Bottom}}, std::nullopt});
    }
    std::vector<TCall> Of(const std::string& kind) const {
        std::vector<TCall> out;
        for (const TCall& c : Calls)
            if (c.Kind == kind) out.push_back(c);
        return out;
    }
};

// A scene whose camera at (0, 0, 10) looks at the origin through a 160 x 120 image.
struct TViewFixture {
    TSzene Scene;
    TKamOut View{&Scene, &Scene.Camera};

    explicit TViewFixture(TVektor eye = {0, 0, 10}, TVektor aim = {0, 0, -10}, double angle = 46.0,
                          std::int16_t w = 160, std::int16_t h = 120) {
        TKamera& c = Scene.Camera;
        c.SetPosition(eye.a, eye.b, eye.c);
        c.SetAimVector(aim.a, aim.b, aim.c);
        c.SetViewAngle(angle);
        c.ImageWidth = w;
        c.ImageHeight = h;
        c.UpdateViewPlane();
        View.SetupFromCamera();
    }
    // The world point that the camera shows at image point (u, v), at the given distance factor
    // along the ray (1 = on the image plane).
    TVektor At(double u, double v, double along = 1.0) const {
        const TKamera& c = Scene.Camera;
        return c.GetPosition() + (c.ViewPlaneCentre + c.StepX * u + c.StepY * v) * along;
    }
    TNetz& AddNet(TNetzKoerper& body) { return *body.AppendNets(std::make_unique<TNetz>()); }
    TNetzKoerper& AddBody() {
        auto body = std::make_unique<TNetzKoerper>();
        TNetzKoerper* raw = body.get();
        Scene.AddBody(std::move(body));
        return *raw;
    }
    // A triangle facing the camera at image point (u, v), its three corners at the given depth factor.
    void AddFacing(TNetz& net, double u, double v, double along, double size = 10) {
        ASSERT_TRUE(net.AddTriangle(At(u, v, along), At(u + size, v, along), At(u, v + size, along), false));
    }
};

TEST(KamOut, ProjectsThroughTheImagePlaneAtAnyResolutionAndAngle) {
    struct TCase {
        const char* Name;
        TVektor Aim;
        double Angle;
        std::int16_t W, H;
        double Along; // distance of the point as a multiple of the plane distance
    } cases[] = {
        {"ordinary", {0, 0, -10}, 46, 160, 120, 20},
        // Pixel-sized steps of 1e-3 made points nearer than 10 units vanish.
        {"near point at the largest image", {0, 0, -10}, 46, 800, 600, 0.3},
        // Steps below 1e-5 in every component used to stop the program.
        {"narrow angle on a diagonal", {-3, -2, -7}, 0.05, 800, 600, 500},
        {"narrow angle along an axis", {0, -10, 0}, 0.01, 640, 480, 1e4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TViewFixture f({0, 0, 10}, c.Aim, c.Angle, c.W, c.H);
        for (auto [u, v] : {std::pair{0.0, 0.0}, {100.0, -50.0}, {-399.0, 299.0}}) {
            auto p = f.View.ImagePlanePoint(f.Scene.Camera.GetPosition(),
                                            f.At(u, v, c.Along) - f.Scene.Camera.GetPosition());
            ASSERT_TRUE(p);
            EXPECT_NEAR(p->u, u, 1e-6 * (1 + std::fabs(u)));
            EXPECT_NEAR(p->v, v, 1e-6 * (1 + std::fabs(v)));
        }
        // Behind the eye there is nothing to show.
        const TVektor eye = f.Scene.Camera.GetPosition();
        EXPECT_FALSE(f.View.ImagePlanePoint(eye, (f.At(5, 5, c.Along) - eye) * -1.0));
    }
    // A ray along the image plane meets it nowhere; a camera without steps shows nothing.
    TViewFixture f;
    EXPECT_FALSE(f.View.ImagePlanePoint(f.Scene.Camera.GetPosition(), f.Scene.Camera.StepX));
    f.Scene.Camera.StepY = f.Scene.Camera.StepX * 2.0;
    EXPECT_FALSE(f.View.ImagePlanePoint(f.Scene.Camera.GetPosition(), f.Scene.Camera.ViewPlaneCentre));
}

TEST(KamOut, AWideTargetScalesByTheHeightAndCentresTheImage) {
    TViewFixture f;
    for (TRect32 target :
         {TRect32{0, 0, 240, 120}, TRect32{100, 50, 340, 170}}) { // left and top do not move it
        TRecordingCanvas canvas;
        f.View.SetDisplayMode(TDisplayMode::FullWireFrame);
        f.View.Paint(canvas, target);
        ASSERT_GE(canvas.Calls.size(), 2u);
        EXPECT_EQ(canvas.Calls[0], (TRecordingCanvas::TCall{"rect", {{40, 120}, {200, 0}}, std::nullopt}));
        EXPECT_EQ(canvas.Calls[1], (TRecordingCanvas::TCall{"clip", {{40, 0}, {200, 120}}, std::nullopt}));
    }
    EXPECT_EQ(f.View.DevicePoint(0, 0), (TPoint32{120, 60}));
    EXPECT_EQ(f.View.DevicePoint(10, 10), (TPoint32{130, 50}));

    // The same on pixels: bands left and right stay as they were.
    TRasterImage image(240, 120);
    TRasterCanvas raster(image);
    f.View.Paint(raster, {0, 0, 240, 120});
    EXPECT_EQ(image.At(39, 60), TRasterCanvas::Black);
    EXPECT_EQ(image.At(40, 60), TRasterCanvas::Black); // the frame in the black pen
    EXPECT_EQ(image.At(120, 60), TRasterCanvas::White);
    EXPECT_EQ(image.At(200, 60), TRasterCanvas::Black);
}

TEST(KamOut, WireFramesDrawEdgesByModeAndSkipWhatCannotBeProjected) {
    TViewFixture f;
    TNetzKoerper& body = f.AddBody();
    TNetz& net = f.AddNet(body);
    f.AddFacing(net, -39.5, -29.5, 20);
    f.AddFacing(net, 20.5, 10.5, 20);
    // One corner behind the eye: only the edge between the two others remains.
    ASSERT_TRUE(net.AddTriangle(f.At(-59.5, 40.5, 20), f.At(-49.5, 40.5, 20), f.At(0, 0, -5), false));
    f.AddBody(); // without nets

    auto lines = [&](TDisplayMode mode) {
        TRecordingCanvas canvas;
        f.View.SetDisplayMode(mode);
        f.View.Paint(canvas, {0, 0, 160, 120});
        return canvas.Of("line");
    };
    // Triangles enter at the head: the partly hidden one comes first.
    const auto full = lines(TDisplayMode::FullWireFrame);
    ASSERT_EQ(full.size(), 1u + 3 + 3);
    // Image points are whole pixels (truncated toward zero) before they are scaled.
    EXPECT_EQ(full[0].Points, (std::vector<TPoint32>{{21, 20}, {31, 20}})); // (-59, 40) to (-49, 40)
    EXPECT_EQ(full[1].Points, (std::vector<TPoint32>{{100, 50}, {110, 50}}));
    const auto third = lines(TDisplayMode::EveryThirdLine);
    ASSERT_EQ(third.size(), 3u); // only the edge from corner 0 to corner 1 of each
    EXPECT_EQ(third[1], full[1]);
    EXPECT_EQ(third[2], full[4]);
    // Bounding boxes: the box's corner behind the eye takes every edge that touches it.
    EXPECT_LT(lines(TDisplayMode::BoundingBoxes).size(), 12u);
    body.Nets.Clear();
    EXPECT_TRUE(lines(TDisplayMode::BoundingBoxes).empty());
    f.AddFacing(f.AddNet(body), 0, 0, 20);
    EXPECT_EQ(lines(TDisplayMode::BoundingBoxes).size(), 12u);
}

TEST(KamOut, LinesBeyondTheDeviceLimitAreSkipped) {
    TViewFixture f;
    TNetz& net = f.AddNet(f.AddBody());
    ASSERT_TRUE(net.AddTriangle(f.At(0.5, 0.5, 2), f.At(5000, 0.5, 2), f.At(0.5, 10.5, 2), false));
    TRecordingCanvas canvas;
    f.View.Paint(canvas, {0, 0, 160, 120});
    ASSERT_EQ(canvas.Of("line").size(), 1u); // the edge from the last corner back to the first
    EXPECT_EQ(canvas.Of("line")[0].Points, (std::vector<TPoint32>{{80, 50}, {80, 60}}));
}

TEST(KamOut, PainterDrawsFarthestFirstOverAllNetsWithoutChangingTheMeshes) {
    TViewFixture f;
    // Axes without rounding, so that triangles at one distance have exactly equal depths.
    TKamera& camera = f.Scene.Camera;
    camera.ViewFrame.X = {1, 0, 0};
    camera.ViewFrame.Y = {0, 1, 0};
    camera.ViewFrame.Z = {0, 0, -10};
    camera.UpdateViewPlane();
    f.View.SetupFromCamera();
    TNetzKoerper& first = f.AddBody();
    TNetz& a = f.AddNet(first);
    f.AddFacing(a, -49.5, -49.5, 10); // near
    f.AddFacing(a, -29.5, -29.5, 40); // far
    // A collapsed and a collinear triangle, which the mesh repair would remove; painting leaves
    // them in the mesh and does not draw them.
    auto addRaw = [&a](const TVektor& p1, const TVektor& p2, const TVektor& p3) {
        TChain<TPunkt>& v = a.EditVertices();
        a.EditTriangles().EmplaceFront(v.EmplaceFront(p1), v.EmplaceFront(p2), v.EmplaceFront(p3));
    };
    addRaw(f.At(0, 0, 20), f.At(30, 0, 20), f.At(30, 0, 20) + TVektor{0, 0, 1e-6});
    addRaw(f.At(0, 0, 20), f.At(30, 0, 20), f.At(60, 0, 20));
    TNetz& b = f.AddNet(first);
    f.AddFacing(b, 10.5, 10.5, 20); // the same depth as the triangle of the other body
    TNetzKoerper& second = f.AddBody();
    f.AddFacing(f.AddNet(second), 40.5, 40.5, 20);

    auto chainOf = [](const TNetz& net) {
        std::vector<const TDreieck*> out;
        for (const TDreieck& t : net.Triangles()) out.push_back(&t);
        return out;
    };
    const auto before = chainOf(a);
    const std::size_t vertices = a.Vertices().Size();

    for (TDisplayMode mode : {TDisplayMode::PainterWhite, TDisplayMode::PainterShaded}) {
        SCOPED_TRACE(static_cast<int>(mode));
        f.Scene.SortMode = 1;
        f.Scene.CameraPosition = {};
        TRecordingCanvas canvas, again;
        f.View.SetDisplayMode(mode);
        f.View.Paint(canvas, {0, 0, 160, 120});
        f.View.Paint(again, {0, 0, 160, 120});
        EXPECT_EQ(canvas.Calls, again.Calls);

        const bool shaded = mode == TDisplayMode::PainterShaded;
        const auto polygons = canvas.Of(shaded ? "fill" : "polygon");
        ASSERT_EQ(polygons.size(), 4u);
        auto cornerAt = [&](double u, double v) { return f.View.DevicePoint(std::trunc(u), std::trunc(v)); };
        EXPECT_EQ(polygons[0].Points[0], cornerAt(-29.5, -29.5)); // farthest
        // Equal depths: the net met last (of the body added first, which comes last in the
        // list) goes first.
        EXPECT_EQ(polygons[1].Points[0], cornerAt(10.5, 10.5));
        EXPECT_EQ(polygons[2].Points[0], cornerAt(40.5, 40.5));
        EXPECT_EQ(polygons[3].Points[0], cornerAt(-49.5, -49.5)); // nearest
        if (!shaded) {
            EXPECT_EQ(polygons[0].Fill, (TRgb{255, 255, 255}));
        }
        EXPECT_EQ(canvas.Calls[0].Fill.has_value(), shaded); // the frame in the background colour

        EXPECT_EQ(f.Scene.SortMode, shaded ? 4 : 1);
        EXPECT_EQ(f.Scene.CameraPosition, shaded ? f.Scene.Camera.GetPosition() : TVektor{});
        EXPECT_EQ(chainOf(a), before);
        EXPECT_EQ(a.Vertices().Size(), vertices);
    }
}

TEST(KamOut, ShadedPainterLightsEachTriangleByItsOwnNormalAndFillsTheFrame) {
    TViewFixture f;
    TKamera& camera = f.Scene.Camera;
    camera.ViewFrame.X = {1, 0, 0};
    camera.ViewFrame.Y = {0, 1, 0};
    camera.ViewFrame.Z = {0, 0, -10};
    camera.UpdateViewPlane();
    f.View.SetupFromCamera();
    f.Scene.World.Color = {0.2, 0.4, 0.6};
    TNetz& net = f.AddNet(f.AddBody());
    for (TMaterialComponent& c : net.Material.Components) c.Active = false;
    net.Material.Component(TMaterial::Diffuse) = {true, {1, 1, 1}};
    // Counter-clockwise seen from the camera: the normal faces it and the light at (90, 90, 90).
    f.AddFacing(net, -20.5, -20.5, 20, 30);
    ASSERT_EQ(net.Triangles().First()->FaceNormal, TVektor{}); // no normals computed yet

    TRecordingCanvas canvas;
    f.View.SetDisplayMode(TDisplayMode::PainterShaded);
    f.View.Paint(canvas, {0, 0, 160, 120});
    EXPECT_EQ(canvas.Calls[0].Fill, (TRgb{51, 102, 153})); // the frame in the background colour
    const auto fills = canvas.Of("fill");
    ASSERT_EQ(fills.size(), 1u);
    // Ambient light alone would give 0.25 x 255 = 63 in every channel.
    const TRgb c = *fills[0].Fill;
    EXPECT_GT(c.r, 100);
    EXPECT_EQ(c.r, c.g);
    EXPECT_EQ(c.g, c.b);
    EXPECT_TRUE(canvas.Of("polygon").empty());                 // no outlines
    EXPECT_EQ(net.Triangles().First()->FaceNormal, TVektor{}); // and the mesh is as it was
}

TEST(KamOut, BodyScreenRectIsTheTrueRectangle) {
    TViewFixture f;
    TNetzKoerper& body = f.AddBody();
    TNetz& net = f.AddNet(body);
    // Left of and below the centre (u < 0, v < 0), on the image plane's depth.
    ASSERT_TRUE(net.AddTriangle(f.At(-70, -50, 1), f.At(-20, -50, 1), f.At(-20, -10, 1), false));
    auto rect = f.View.GetBodyScreenRect(body);
    ASSERT_TRUE(rect);
    // Image x = u + 80, y = 60 - v; right and bottom exclusive.
    EXPECT_NEAR(rect->Left, 10, 1);
    EXPECT_NEAR(rect->Right, 61, 1);
    EXPECT_NEAR(rect->Top, 70, 1);
    EXPECT_NEAR(rect->Bottom, 111, 1);

    // Beyond the left edge of the image the rectangle goes below 0.
    net.AddTriangle(f.At(-200, 0, 1), f.At(-150, 0, 1), f.At(-150, 10, 1), false);
    rect = f.View.GetBodyScreenRect(body);
    ASSERT_TRUE(rect);
    EXPECT_LT(rect->Left, 0);

    // A body that reaches behind the eye cannot be projected.
    net.AddTriangle(f.At(0, 0, -1), f.At(10, 0, -1), f.At(0, 10, -1), false);
    EXPECT_FALSE(f.View.GetBodyScreenRect(body));
}

TEST(KamOut, ClipSegmentKeepsThePartInsideTheWindow) {
    TViewFixture f; // clip window u -80 .. 80.5, v -60 .. 60.5
    struct TCase {
        TImagePoint A, B;
        bool Inside;
        TImagePoint ClippedA, ClippedB;
    } cases[] = {
        {{-10, 0}, {10, 5}, true, {-10, 0}, {10, 5}},         {{-100, 0}, {0, 0}, true, {-80, 0}, {0, 0}},
        {{0, -100}, {0, 100}, true, {0, -60}, {0, 60.5}},     {{-100, -100}, {-90, 100}, false, {}, {}},
        {{-200, 0}, {200, 100}, true, {-80, 30}, {42, 60.5}},
    };
    for (const TCase& c : cases) {
        TImagePoint a = c.A, b = c.B;
        EXPECT_EQ(f.View.ClipSegment(a, b), c.Inside);
        if (!c.Inside) continue;
        EXPECT_NEAR(a.u, c.ClippedA.u, 1e-9);
        EXPECT_NEAR(a.v, c.ClippedA.v, 1e-9);
        EXPECT_NEAR(b.u, c.ClippedB.u, 1e-9);
        EXPECT_NEAR(b.v, c.ClippedB.v, 1e-9);
    }
    EXPECT_EQ(f.View.OutCode({-81, 61}), TKamOut::OutLeft | TKamOut::OutTop);
    EXPECT_EQ(f.View.OutCode({81, -61}), TKamOut::OutRight | TKamOut::OutBottom);
}

TEST(KamOut, PreviewFramesDrawnIntoTheRecorderDecodeToTheDrawnPictures) {
    test::TTestDir dir;
    TViewFixture f;
    TNetz& net = f.AddNet(f.AddBody());
    f.AddFacing(net, -30.5, -20.5, 5, 40);
    f.AddFacing(net, 0.5, 0.5, 8, 50);
    const auto path = dir.Path / "preview.avi";
    std::vector<std::uint8_t> expected;
    {
        TAviRecorder recorder(path, 160, 120, 24, 1);
        for (int frame = 0; frame < 3; ++frame) {
            f.Scene.Camera.SetPosition(frame * 0.5, 0, 10);
            f.Scene.Camera.UpdateViewPlane();
            f.View.SetupFromCamera();
            f.View.SetDisplayMode(frame == 1 ? TDisplayMode::FullWireFrame : TDisplayMode::PainterWhite);
            f.View.Paint(recorder.BeginFrame(), {0, 0, 160, 120});
            TRasterImage image(160, 120);
            TRasterCanvas canvas(image);
            f.View.Paint(canvas, {0, 0, 160, 120});
            for (const TRgb& c : image.Pixels) expected.insert(expected.end(), {c.r, c.g, c.b});
            ASSERT_TRUE(recorder.EndFrame(frame));
        }
        ASSERT_EQ(recorder.Close(), TAviResult::Ok);
    }
    if (!test::FfmpegAvailable()) GTEST_SKIP() << "ffmpeg is not installed";
    auto decoded = test::DecodeRgb24(path);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, expected);
}

} // namespace
} // namespace ot
