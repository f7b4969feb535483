#include "designer/generators/boolean/bool_operation.h"

#include "core/mesh/netz.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/kugel.h"
#include "designer/generators/boolean/bool_solid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ot {
namespace {

using Op = TBoolOperationType;

std::unique_ptr<TNetzKoerper> Box(const TVektor& low, const TVektor& size) {
    auto body = std::make_unique<TNetzKoerper>();
    auto net = std::make_unique<TNetz>();
    net->AddBox(low, low + size, true);
    body->AppendNets(std::move(net));
    return body;
}

std::unique_ptr<TNetzKoerper> Cube(const TVektor& low, double edge) { return Box(low, {edge, edge, edge}); }

// The enclosed volume by the divergence theorem; T-junctions along the cut do not change it.
double Volume(const TNetzKoerper& body) {
    double v = 0;
    for (const TNetz& net : body.Nets)
        for (const TDreieck& t : net.Triangles())
            v += Dot(t.Position(0), CrossProduct(t.Position(1), t.Position(2))) / 6.0;
    return v;
}

std::size_t TriangleCount(const TNetzKoerper& body) {
    std::size_t n = 0;
    for (const TNetz& net : body.Nets) n += net.Triangles().Size();
    return n;
}

std::vector<TVektor> Positions(const TNetzKoerper& body) {
    std::vector<TVektor> out;
    for (const TNetz& net : body.Nets)
        for (const TDreieck& t : net.Triangles())
            for (int i = 0; i < 3; ++i) out.push_back(t.Position(i));
    return out;
}

struct Volumes {
    double Union, Difference, Intersection;
};

void ExpectVolumes(const TNetzKoerper& a, const TNetzKoerper& b, const Volumes& expected, double tolerance,
                   const char* what) {
    EXPECT_NEAR(Volume(*BoolOperation(a, b, Op::Addition, false)), expected.Union, tolerance) << what;
    EXPECT_NEAR(Volume(*BoolOperation(a, b, Op::Subtraktion, false)), expected.Difference, tolerance) << what;
    EXPECT_NEAR(Volume(*BoolOperation(a, b, Op::Schnittmenge, false)), expected.Intersection, tolerance)
        << what;
}

TEST(BoolOperation, OverlappingCubesGiveTheVolumesOfUnionDifferenceAndIntersection) {
    const auto a = Cube({0, 0, 0}, 100), b = Cube({50, 40, 30}, 100);
    const auto before = Positions(*a);
    ExpectVolumes(*a, *b, {1'790'000, 790'000, 210'000}, 0.0001 * 210'000, "corner overlap");
    // A and B are not changed: A's copy moved, not A.
    EXPECT_EQ(Positions(*a), before);
    ExpectVolumes(*b, *a, {1'790'000, 790'000, 210'000}, 0.0001 * 210'000, "the other way round");
}

TEST(BoolOperation, NestedAndSeparateBodies) {
    const auto big = Cube({0, 0, 0}, 100), small = Cube({20, 30, 40}, 10), far = Cube({500, 0, 0}, 10);
    // A body wholly inside the other is inside it: the intersection is that body, the difference a
    // body with a cavity.
    ExpectVolumes(*big, *small, {1'000'000, 999'000, 1'000}, 0.01, "B inside A");
    ExpectVolumes(*small, *big, {1'000'000, 0, 1'000}, 0.01, "A inside B");
    ExpectVolumes(*big, *far, {1'001'000, 1'000'000, 0}, 0.01, "apart");
    EXPECT_TRUE(BoolOperation(*big, *far, Op::Schnittmenge, false)->Nets.Empty());
    EXPECT_TRUE(BoolOperation(*small, *big, Op::Subtraktion, false)->Nets.Empty());
    // The difference keeps B's surface turned inward as the cavity's wall.
    EXPECT_EQ(TriangleCount(*BoolOperation(*big, *small, Op::Subtraktion, false)), 24u);
}

TEST(BoolOperation, CoplanarAndIdenticalBodiesEndWithoutDamage) {
    const auto a = Cube({0, 0, 0}, 100);
    // Touching in a face, sharing a face plane on four sides, identical.
    const auto touching = Cube({100, 0, 0}, 100), flush = Box({50, 0, 0}, {100, 100, 100}),
               same = Cube({0, 0, 0}, 100);
    ExpectVolumes(*a, *touching, {2'000'000, 1'000'000, 0}, 0.001 * 1'000'000, "touching");
    ExpectVolumes(*a, *flush, {1'500'000, 500'000, 500'000}, 0.001 * 1'000'000, "flush");
    ExpectVolumes(*a, *same, {1'000'000, 0, 1'000'000}, 0.001 * 1'000'000, "identical");
}

TEST(BoolOperation, VerticesThatAreNoNumbersDoNoHarm) {
    const auto a = Cube({0, 0, 0}, 100);
    auto b = Cube({50, 40, 30}, 100);
    const double nan = std::nan("");
    b->Nets.First()->EditVertices().First()->Position = TVektor(nan, 50, nan);
    for (Op op : {Op::Addition, Op::Subtraktion, Op::Schnittmenge}) {
        const auto c = BoolOperation(*a, *b, op, false);
        EXPECT_NE(c, nullptr);
    }
}

TEST(BoolOperation, KeptSourcesPutTheResultBesideThem) {
    const auto a = Cube({0, 0, 0}, 10), b = Cube({500, 0, 0}, 10);
    const auto beside = BoolOperation(*a, *b, Op::Addition, true);
    TVektor min, max;
    beside->GetBoundingBox(min, max);
    EXPECT_NEAR(min.a, 200.001, 1e-9);
    EXPECT_NEAR(max.a, 710, 1e-9);
    EXPECT_NEAR(min.b, 0, 1e-9);
}

TEST(BoolOperation, ResultNetsCarryTheSourceMaterialsInTheOrderTheyFirstGiveAPiece) {
    auto a = Cube({0, 0, 0}, 100), b = Cube({50, 40, 30}, 100);
    a->Nets.First()->Material.RefractionIndex = 1.1;
    b->Nets.First()->Material.RefractionIndex = 1.2;
    auto extra = std::make_unique<TNetz>();
    extra->AddBox({300, 0, 0}, {310, 10, 10}, true);
    extra->Material.RefractionIndex = 1.3;
    b->AppendNets(std::move(extra));
    const auto u = BoolOperation(*a, *b, Op::Addition, false);
    std::vector<double> indices;
    for (const TNetz& net : u->Nets) indices.push_back(net.Material.RefractionIndex);
    EXPECT_EQ(indices, (std::vector<double>{1.1, 1.2, 1.3}));
    // The difference takes nothing from the distant net of B.
    EXPECT_EQ(BoolOperation(*a, *b, Op::Subtraktion, false)->Nets.Size(), 2u);
}

TEST(BoolOperation, SpheresCutLikeTheirAnalyticLens) {
    // Two spheres of radius 50 whose centres lie 50 apart: the lens has the volume
    // pi (4r + d)(2r - d)^2 / 12. The tessellation's own error is taken from a lone sphere.
    TKugel a(50, 60), b(50, 60);
    b.TranslateSelf(50, 0, 0);
    const double sphere = Volume(a), r = 50, d = 50;
    const double scale = sphere / (4.0 / 3.0 * geom::Pi * r * r * r);
    const double lens = geom::Pi * (4 * r + d) * (2 * r - d) * (2 * r - d) / 12.0 * scale;
    ExpectVolumes(a, b, {2 * sphere - lens, sphere - lens, lens}, 0.003 * sphere, "spheres");
}

TEST(BoolSolid, InsideOutsideAndOnTheSurface) {
    auto cube = Cube({0, 0, 0}, 10);
    cube->ComputeFaceNormals();
    const TBoolSolid solid(*cube);
    EXPECT_EQ(solid.Classify({5, 5, 5}), TBoolClass::Inside);
    EXPECT_EQ(solid.Classify({0.001, 0.001, 0.001}), TBoolClass::Inside);
    EXPECT_EQ(solid.Classify({-0.001, 5, 5}), TBoolClass::Outside);
    EXPECT_EQ(solid.Classify({15, 5, 5}), TBoolClass::Outside);
    // On a vertex and along an edge the rays graze; the answer is still one of the two.
    const TBoolClass onCorner = solid.Classify({10, 10, 10});
    EXPECT_TRUE(onCorner == TBoolClass::Inside || onCorner == TBoolClass::Outside);
}

} // namespace
} // namespace ot
