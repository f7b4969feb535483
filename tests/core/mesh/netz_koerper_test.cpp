/*
 * Checks a body made of triangle nets: cached bounding boxes, transforms, drawing, surface data at
 * a ray hit, and copying. The tests build small nets by hand, append them to a body and compare
 * its answers with exact or nearly exact numbers. Drawing needs no screen, because a recording
 * canvas and a top-down projection turn it into a list of strings. Call order matters in places:
 * asking for the plain box clears the changed flag, and face normals are computed before a hit is
 * queried.
 */
#include "core/mesh/netz_koerper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ot {
namespace {

// The result of AddTriangle is dropped, so refused corners yield an empty net; a test with risky
// corners has to check the triangle count itself. New vertices go to the head of the list, so the
// first vertex is c, not a.
std::unique_ptr<TNetz> Triangle(const TVektor& a, const TVektor& b, const TVektor& c) {
    auto net = std::make_unique<TNetz>();
    net->AddTriangle(a, b, c, true);
    return net;
}

// Records the drawing as text: "M x,y" and "L x,y" for lines, "P" for a filled triangle.
struct TRecordingCanvas : TCanvas {
    std::vector<std::string> Ops;
    void MoveTo(TPoint32 p) override { Ops.push_back("M" + std::to_string(p.x) + "," + std::to_string(p.y)); }
    void LineTo(TPoint32 p) override { Ops.push_back("L" + std::to_string(p.x) + "," + std::to_string(p.y)); }
    // The corner count and a "w" for pure white go into the text, so a wrong fill shows up as "?"
    // in the comparison.
    void Polygon(std::span<const TPoint32> points, TRgb fill) override {
        Ops.push_back("P" + std::to_string(points.size()) + (fill == TRgb{255, 255, 255} ? "w" : "?"));
    }
    // The calls below are recorded too, so that an unexpected one breaks the comparison instead of
    // passing unnoticed.
    void FillPolygon(std::span<const TPoint32>, TRgb) override { Ops.push_back("F"); }
    void Rectangle(TPoint32, TPoint32, std::optional<TRgb>) override { Ops.push_back("R"); }
    void SetClipRect(const TRect32&) override { Ops.push_back("C"); }
};

// Projects onto the xy plane, one unit per pixel.
struct TTopView : TViewProjection {
    // Drops z and truncates towards zero; the tests use whole coordinates, so nothing is lost.
    TPoint32 ProjectPoint(double x, double y, double) const override {
        return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
    }
};

TEST(NetzKoerper, BoundingBoxesAndTheirCache) {
    TNetzKoerper body;
    // Starts away from zero, so the check proves that an empty body writes the zero box rather
    // than leaving the arguments alone.
    TVektor min{1, 1, 1}, max{1, 1, 1};
    body.GetBoundingBox(min, max);
    EXPECT_EQ(min, TVektor());
    EXPECT_EQ(max, TVektor());

    // The net without triangles must not add the origin to the box, or the minimum below would be
    // (0, 0, 0).
    body.AppendNets(std::make_unique<TNetz>());
    body.AppendNets(Triangle({1, 2, 3}, {4, 2, 3}, {1, 6, 5}));
    body.Nets.First()->EditVertices().EmplaceBack(TVektor(-9, -9, -9)); // no triangle: not counted
    body.GetBoundingBox(min, max);
    EXPECT_EQ(min, TVektor(1, 2, 3));
    EXPECT_EQ(max, TVektor(4, 6, 5));
    // Computing the plain box has cleared the flag; the next query may then use the stored box.
    EXPECT_FALSE(body.IsChanged());
    EXPECT_EQ(body.GetCenter(), TVektor(2.5, 4, 4));

    TRechtsKoordSystem frame;
    frame.Origin = {1, 2, 3};
    // The box is measured in the frame's coordinates: the corner (1, 2, 3) minus the origin (1, 2,
    // 3) gives (0, 0, 0). The body counts as changed afterwards, so this box is not mistaken for
    // the plain one.
    body.GetTransformedBoundingBox(min, max, frame);
    EXPECT_EQ(min, TVektor(0, 0, 0));
    EXPECT_TRUE(body.IsChanged());
    body.GetBoundingBox(min, max); // the plain box again
    EXPECT_EQ(min, TVektor(1, 2, 3));

    double x, y, z, dx, dy, dz;
    body.GetExtent(x, y, z, dx, dy, dz);
    EXPECT_EQ(TVektor(x, y, z), TVektor(1, 2, 3));
    // The last three values are sizes, not the upper corner: 4 - 1, 6 - 2 and 5 - 3.
    EXPECT_EQ(TVektor(dx, dy, dz), TVektor(3, 4, 2));
}

TEST(NetzKoerper, Transforms) {
    TNetzKoerper body;
    body.AppendNets(Triangle({0, 0, 0}, {2, 0, 0}, {0, 4, 2}));
    TVektor min, max;
    // Clears the changed flag first, so that IsChanged below reports on the two tiny rotations
    // alone.
    body.GetBoundingBox(min, max);

    // Angles of at most 1e-5 move nothing and leave the flags alone.
    body.RotateSelfAbout(1e-5, -1e-5, 0, {5, 5, 5});
    body.RotateSelfInPlace(1e-5, 0, 1e-5);
    EXPECT_FALSE(body.IsChanged());
    EXPECT_EQ(body.Nets.First()->Vertices().First()->Position, TVektor(0, 4, 2));

    // Scaling keeps the box centre fixed: the box from (0, 0, 0) to (2, 4, 2) keeps its centre (1,
    // 2, 1) and doubles its size, so its minimum becomes (-1, -2, -1).
    body.ScaleSelf(2, 2, 2);
    body.GetBoundingBox(min, max);
    EXPECT_EQ((min + max) / 2.0, TVektor(1, 2, 1));
    EXPECT_EQ(max - min, TVektor(4, 8, 4));

    // Moves the frame along with the vertices; the later turn in place relies on that origin as
    // its pivot.
    body.TranslateSelf(1, 0, 0);
    EXPECT_EQ(body.Frame.Origin, TVektor(1, 0, 0));
    EXPECT_EQ(body.GetMinimum(), TVektor(0, -2, -1));

    // A quarter turn about z through the frame origin (1, 0, 0).
    body.RotateSelfInPlace(0, 0, geom::Pi / 2);
    // Relative to the pivot the corner is (3, -2); a quarter turn makes that (2, 3), and adding
    // the origin gives (3, 3).
    const TVektor p = body.Nets.First()->Triangles().First()->Position(1); // was (4, -2, -1)
    EXPECT_NEAR(p.a, 3, 1e-12);
    EXPECT_NEAR(p.b, 3, 1e-12);
    // The frame turns with the body, so its x axis now points along y.
    EXPECT_NEAR(body.Frame.X.b, 1, 1e-12);
}

TEST(NetzKoerper, DrawingModes) {
    TNetzKoerper body;
    auto net = std::make_unique<TNetz>();
    // Added in reverse, so that the list holds the triangles with first corners x = 10, 20, 30, 40.
    for (int x : {40, 30, 20, 10}) net->AddTriangle({x + 0.0, 0, 0}, {x + 1.0, 1, 0}, {x + 2.0, 0, 0}, false);
    body.AppendNets(std::move(net));
    TTopView view;
    // EveryThirdLine draws one edge per triangle and moves on by one edge each time: corners 1-2,
    // 2-3, 3-1, then 1-2 again. The box is a closed outline from x = 10 to 42, the last corner
    // being 40 + 2.
    struct TCase {
        TDisplayMode mode;
        std::vector<std::string> ops;
    } cases[] = {
        {TDisplayMode::EveryThirdLine,
         {"M10,0", "L11,1", "M21,1", "L22,0", "M32,0", "L30,0", "M40,0", "L41,1"}},
        {TDisplayMode::BoundingBoxes, {"M10,0", "L10,1", "L42,1", "L42,0", "L10,0"}},
        {TDisplayMode::PainterWhite, {"P3w", "P3w", "P3w", "P3w"}},
        {TDisplayMode::PainterShaded, {}},
    };
    for (const auto& c : cases) {
        TRecordingCanvas canvas;
        body.Draw(canvas, view, c.mode);
        EXPECT_EQ(canvas.Ops, c.ops) << static_cast<int>(c.mode);
    }
    TRecordingCanvas full;
    body.Draw(full, view, TDisplayMode::FullWireFrame);
    // One move and three lines for each of the four triangles; stopping here on a mismatch keeps
    // begin() + 4 within the list.
    ASSERT_EQ(full.Ops.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(full.Ops.begin(), full.Ops.begin() + 4),
              (std::vector<std::string>{"M10,0", "L11,1", "L12,0", "L10,0"}));
}

TEST(NetzKoerper, NormalAtAHit) {
    TNetzKoerper body;
    TNetz* net = body.AppendNets(Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    body.ComputeFaceNormals();
    const TDreieck* t = net->Triangles().First();
    EXPECT_EQ(t->FaceNormal, TVektor(0, 0, 1));
    THitInfo hit;
    hit.Net = net;
    hit.Triangle = t;
    hit.Point = {0.25, 0.25, 0};
    TRay ray;
    ray.Direction = {0, 0, 3}; // along the face normal: turned towards the ray's origin
    body.GetNormalAt(ray, hit);
    EXPECT_TRUE(hit.NormalReady);
    EXPECT_EQ(hit.Normal, TVektor(0, 0, -1));

    // From here on the normal is interpolated from the corner normals instead of taken from the
    // face.
    net->Material.Shading = TShading::Phong;
    // Lengths differ on purpose of the check: halfway between corners 1 and 3 the raw mean is (0,
    // 0.5, 1.5), whereas normals brought to length 1 beforehand would give another direction.
    const TVektor normals[3] = {{0, 0, 2}, {1, 0, 1}, {0, 1, 1}};
    for (int i = 0; i < 3; ++i) net->EditTriangles().First()->Corner(i)->Normal = normals[i];
    hit.Point = {1, 0, 0}; // at corner 2
    body.GetNormalAt(ray, hit);
    EXPECT_NEAR(hit.Normal.a, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(hit.Normal.c, std::sqrt(0.5), 1e-12); // not turned towards the ray
    hit.Point = {0, 0.5, 0};                          // halfway between corners 1 and 3
    body.GetNormalAt(ray, hit);
    EXPECT_EQ(hit.Normal, (TVektor(0, 0.5, 1.5)).Normalized());

    // Collinear in the chosen plane (its slope test does not apply): no interpolation, the face
    // normal stands in instead of a division by zero.
    const double step = std::ldexp(1.0, -18);
    TNetzKoerper thin;
    // Without z the corners are (0, 0), (2^-18, 1) and (1, 2^18), whose cross product 2^-18 * 2^18
    // - 1 is exactly 0. The third corner's z still makes it a real triangle in space, so
    // AddTriangle accepts it.
    TNetz* n2 = thin.AppendNets(Triangle({0, 0, 0}, {step, 1, 0}, {1, 262144, 262144}));
    ASSERT_EQ(n2->Triangles().Size(), 1u);
    n2->Material.Shading = TShading::Phong;
    thin.ComputeFaceNormals();
    thin.ComputeVertexNormals();
    hit.Net = n2;
    hit.Triangle = n2->Triangles().First();
    hit.Point = {0.5, 131072, 131072};
    thin.GetNormalAt(ray, hit);
    EXPECT_TRUE(hit.Normal.IsFinite());
    EXPECT_EQ(hit.Normal, hit.Triangle->FaceNormal);
}

TEST(NetzKoerper, SurfaceQueriesAnswerFromTheHitNet) {
    TNetzKoerper body;
    TNetz* first = body.AppendNets(Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    TNetz* second = body.AppendNets(Triangle({0, 0, 1}, {1, 0, 1}, {0, 1, 1}));
    first->Material.Component(TMaterial::BaseColor).Color = {1, 0, 0};
    second->Material.Component(TMaterial::BaseColor).Color = {0, 1, 0};
    second->Material.Component(TMaterial::Mirror) = {true, {0.1, 0.2, 0.3}};
    second->Material.RefractionIndex = 1.5;
    THitInfo hit;
    // Only the net is filled in; these queries need neither a triangle nor a hit point.
    hit.Net = second;
    TRay ray;
    EXPECT_EQ(body.GetColorAt(ray, hit), TVektor(0, 1, 0));
    EXPECT_TRUE(body.IsMirrorAt(ray, hit));
    EXPECT_EQ(body.GetMirrorColorAt(ray, hit), TVektor(0.1, 0.2, 0.3));
    EXPECT_EQ(body.GetRefractionIndexAt(ray, hit), 1.5);
    // A refraction index of 1.5 alone does not make the net transparent, and its mirror part does
    // not stop it being diffuse.
    EXPECT_FALSE(body.IsTransparentAt(ray, hit));
    EXPECT_TRUE(body.IsDiffuseAt(ray, hit));
    body.SetKind(kind::Plain); // the old kinds answer with the first net's colour
    EXPECT_EQ(body.GetColorAt(ray, hit), TVektor(1, 0, 0));
}

TEST(NetzKoerper, CopyIsCompleteAndIndependent) {
    auto source = std::make_unique<TNetzKoerper>();
    source->Name = "Quelle";
    source->Edited = true;
    TNetz* a = source->AppendNets(std::make_unique<TNetz>());
    a->AddBox({0, 0, 0}, {1, 1, 1}, true);
    a->Material.Texture.BitmapName = "holz.bmp";
    source->AppendNets(Triangle({5, 0, 0}, {6, 0, 0}, {5, 1, 0}));
    source->Frame.Origin = {1, 2, 3};

    TNetzKoerper copy;
    ASSERT_TRUE(source->CopyTo(copy));
    TKoerper plain;
    // A target that is not a net body is refused.
    EXPECT_FALSE(source->CopyTo(plain));
    // Read before the source goes away, since a points into it and dangles after the reset.
    const std::size_t vertices = a->Vertices().Size();
    // Destroying the source shows that the copy owns its nets: the checks below would otherwise
    // read freed memory.
    source.reset();

    EXPECT_EQ(copy.Name, "Quelle");
    EXPECT_TRUE(copy.Edited);
    EXPECT_EQ(copy.Frame.Origin, TVektor(1, 2, 3));
    ASSERT_EQ(copy.Nets.Size(), 2u);
    EXPECT_EQ(copy.Nets.First()->Vertices().Size(), vertices);
    EXPECT_EQ(copy.Nets.First()->Triangles().Size(), 12u);
    EXPECT_EQ(copy.Nets.First()->Material.Texture.BitmapName, "holz.bmp");
    EXPECT_EQ(copy.Nets.Last()->Triangles().First()->Position(0), TVektor(5, 0, 0));
    // The copy starts as changed, so its box is computed from its own triangles: x = 6 comes from
    // the second net, y = z = 1 from the cube.
    EXPECT_TRUE(copy.IsChanged());
    TVektor min, max;
    copy.GetBoundingBox(min, max);
    EXPECT_EQ(max, TVektor(6, 1, 1));
}

} // namespace
} // namespace ot
