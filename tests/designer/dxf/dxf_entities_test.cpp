// The entities that become triangles, read one by one in the drawing's own axes.

#include "designer/dxf/dxf_entity_reader.h"
#include "dxf_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>

namespace ot {
namespace {

using namespace dxf_test;

struct TTestTarget : TDxfEntityTarget {
    std::map<std::string, TDxfMesh, std::less<>> Meshes;
    std::vector<TDxfInsert> Inserts;
    TDxfMesh& MeshOf(std::string_view layer) override { return Meshes[std::string(layer)]; }
    bool Insert(TDxfInsert& insert, std::string_view) override {
        Inserts.push_back(insert);
        return true;
    }
    std::vector<std::array<TVektor, 3>> Triangles(std::string_view layer = "L") const {
        std::vector<std::array<TVektor, 3>> out;
        auto it = Meshes.find(layer);
        if (it == Meshes.end()) return out;
        const TDxfMesh& mesh = it->second;
        for (const auto& t : mesh.Triangles())
            out.push_back({mesh.Points()[t[0]], mesh.Points()[t[1]], mesh.Points()[t[2]]});
        return out;
    }
};

// Reads the entities of the text as the ENTITIES section would.
TTestTarget Read(const std::string& entities) {
    const std::string text = entities + Pairs({{0, "ENDSEC"}});
    TDxfPairReader in({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, nullptr);
    TTestTarget target;
    EXPECT_TRUE(in.Next());
    while (in.Ok() && !in.Is("ENDSEC")) EXPECT_TRUE(TDxfEntityReader::Read(in, target));
    EXPECT_TRUE(in.Ok());
    return target;
}

std::string Entity(std::string_view kind, std::initializer_list<std::pair<int, std::string_view>> values) {
    return Pairs({{0, kind}, {8, "L"}}) + Pairs(values);
}

bool Near(const TVektor& p, const TVektor& q, double tolerance = 1e-9) {
    return (p - q).Length() <= tolerance;
}

bool HasCorner(const std::vector<std::array<TVektor, 3>>& triangles, const TVektor& p) {
    for (const auto& t : triangles)
        for (const TVektor& c : t)
            if (Near(c, p, 1e-6)) return true;
    return false;
}

TEST(DxfEntities, LinesArcsAndCirclesNeedAThickness) {
    struct TCase {
        const char* Name;
        std::string Text;
        std::size_t Triangles;
    };
    const TCase cases[] = {
        {"line without thickness",
         Entity("LINE", {{10, "0"}, {20, "0"}, {30, "0"}, {11, "1"}, {21, "0"}, {31, "0"}}), 0},
        {"line",
         Entity("LINE", {{10, "0"}, {20, "0"}, {30, "0"}, {11, "1"}, {21, "0"}, {31, "0"}, {39, "2"}}), 2},
        {"arc without thickness",
         Entity("ARC", {{10, "0"}, {20, "0"}, {30, "0"}, {40, "1"}, {50, "0"}, {51, "90"}}), 0},
        {"arc", Entity("ARC", {{10, "0"}, {20, "0"}, {30, "0"}, {40, "1"}, {50, "0"}, {51, "90"}, {39, "2"}}),
         32},
        {"circle without thickness", Entity("CIRCLE", {{10, "0"}, {20, "0"}, {30, "0"}, {40, "1"}}), 0},
        {"circle", Entity("CIRCLE", {{10, "0"}, {20, "0"}, {30, "0"}, {40, "1"}, {39, "2"}}), 32},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Read(c.Text).Triangles().size(), c.Triangles);
    }
}

TEST(DxfEntities, ArcsSweepCounterClockwiseFromStartToEnd) {
    auto quarter =
        Read(Entity("ARC", {{10, "0"}, {20, "0"}, {30, "0"}, {40, "1"}, {50, "0"}, {51, "90"}, {39, "2"}}))
            .Triangles();
    EXPECT_TRUE(HasCorner(quarter, {1, 0, 0}));
    EXPECT_TRUE(HasCorner(quarter, {0, 1, 2})); // the last segment ends at the end angle
    for (const auto& t : quarter)
        for (const TVektor& p : t) EXPECT_TRUE(p.a > -1e-9 && p.b > -1e-9);

    // From 350 to 10 degrees the arc passes through 0 degrees.
    auto across =
        Read(Entity("ARC", {{10, "0"}, {20, "0"}, {30, "0"}, {40, "1"}, {50, "350"}, {51, "10"}, {39, "1"}}))
            .Triangles();
    EXPECT_EQ(across.size(), 32u);
    EXPECT_TRUE(HasCorner(across, {1, 0, 0}));
    for (const auto& t : across)
        for (const TVektor& p : t) EXPECT_GT(p.a, 0.98);
}

TEST(DxfEntities, FacesOfThreeCornersAndTheirWinding) {
    const std::vector<TVektor> triangle = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The fourth corner repeats the third, or is not given at all.
    for (const std::string& text :
         {Face("L", {triangle[0], triangle[1], triangle[2], triangle[2]}), Face("L", triangle)}) {
        auto t = Read(text).Triangles();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_TRUE(Near(t[0][0], triangle[0]) && Near(t[0][1], triangle[1]) && Near(t[0][2], triangle[2]));
    }
    // A solid and a trace give their corners crossed; the quad turns as the triangle of the
    // same first three corners does.
    for (const char* kind : {"SOLID", "TRACE"}) {
        SCOPED_TRACE(kind);
        auto solid = [&](std::vector<TVektor> c) {
            std::string s = Pairs({{0, kind}, {8, "L"}});
            for (int i = 0; i < 4; ++i) {
                const TVektor& p = c[static_cast<std::size_t>(i)];
                s += Pairs({{10 + i, Number(p.a)}, {20 + i, Number(p.b)}, {30 + i, Number(p.c)}});
            }
            return Read(s).Triangles();
        };
        auto square = solid({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
        EXPECT_EQ(square.size(), 2u);
        EXPECT_NEAR(TwiceSignedAreaZ(square), 2.0, 1e-9);
        EXPECT_NEAR(TwiceSignedAreaZ(solid({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}})), 1.0, 1e-9);
    }
}

TEST(DxfEntities, QuadsAreSplitAlongTheDiagonalThatCoversThem) {
    struct TCase {
        const char* Name;
        std::vector<TVektor> Corners;
        double TwiceArea;
    };
    const TCase cases[] = {
        {"convex", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}, 4.0},
        // The third corner points inwards: the diagonal from the second to the fourth runs outside.
        {"concave", {{0, 0, 0}, {2, 0, 0}, {1, 0.5, 0}, {1, 2, 0}}, 2.5},
        {"concave at the first corner", {{1, 0.5, 0}, {1, 2, 0}, {0, 0, 0}, {2, 0, 0}}, 2.5},
        // The first corner lies on the line from the fourth to the second.
        {"three corners in line", {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 0, 0}}, 2.0},
        {"middle corner in line", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}}, 2.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto triangles = Read(Face("L", c.Corners)).Triangles();
        // A split outside the face adds a triangle that turns the other way, with the same sum.
        for (const auto& t : triangles) EXPECT_GT(TwiceSignedAreaZ({t}), 0);
        EXPECT_NEAR(TwiceSignedAreaZ(triangles), c.TwiceArea, 1e-9);
    }
}

TEST(DxfEntities, TwistedFacesAreSplitAlongADiagonal) {
    // However twisted, a face in order is its two triangles on one diagonal; given crossed, it
    // is put in order first.
    for (double h : {0.5, 1.0, 1.5}) {
        SCOPED_TRACE(h);
        const std::vector<TVektor> outline = {{0, 0, 0}, {1, 0, 0}, {1, 1, h}, {0, 1, -h}};
        for (const auto& corners :
             {outline, std::vector<TVektor>{outline[0], outline[1], outline[3], outline[2]}}) {
            auto triangles = Read(Face("L", corners)).Triangles();
            ASSERT_EQ(triangles.size(), 2u);
            // The numbers of each triangle's corners in the outline.
            std::array<std::set<std::size_t>, 2> numbers;
            for (std::size_t t = 0; t < 2; ++t)
                for (const TVektor& c : triangles[t])
                    for (std::size_t k = 0; k < 4; ++k)
                        if (Near(c, outline[k])) numbers[t].insert(k);
            std::set<std::size_t> shared;
            std::ranges::set_intersection(numbers[0], numbers[1], std::inserter(shared, shared.end()));
            ASSERT_EQ(numbers[0].size(), 3u);
            ASSERT_EQ(numbers[1].size(), 3u);
            EXPECT_TRUE(shared == std::set<std::size_t>({0, 2}) || shared == std::set<std::size_t>({1, 3}));
        }
    }
}

TEST(DxfEntities, ThickFacesGetALidAndWalls) {
    auto quad =
        Read(Face("L", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}) + Pairs({{39, "1"}})).Triangles();
    EXPECT_EQ(quad.size(), 12u); // the face, its lid and four walls
    EXPECT_TRUE(HasCorner(quad, {1, 1, 1}));
    auto triangle = Read(Face("L", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}) + Pairs({{39, "1"}})).Triangles();
    EXPECT_EQ(triangle.size(), 8u);
}

TEST(DxfEntities, OwnCoordinateSystemsOfTheExtrusionDirection) {
    const std::string solid = Pairs({{0, "SOLID"},
                                     {8, "L"},
                                     {10, "1"},
                                     {20, "0"},
                                     {30, "0"},
                                     {11, "2"},
                                     {21, "0"},
                                     {31, "0"},
                                     {12, "1"},
                                     {22, "1"},
                                     {32, "0"}});
    // (0, 0, -1): x is mirrored, z turned over.
    auto down = Read(solid + Pairs({{210, "0"}, {220, "0"}, {230, "-1"}})).Triangles();
    ASSERT_EQ(down.size(), 1u);
    EXPECT_TRUE(HasCorner(down, {-2, 0, 0}) && HasCorner(down, {-1, 1, 0}));
    // A 3D face is in world coordinates whatever its direction.
    auto face =
        Read(Face("L", {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}}) + Pairs({{210, "0"}, {220, "0"}, {230, "-1"}}));
    EXPECT_TRUE(HasCorner(face.Triangles(), {2, 0, 0}));
    // Along x the system's x axis comes from the world z axis: (x, y, z) -> (z, x, y).
    auto side =
        Read(Entity(
                 "CIRCLE",
                 {{10, "0"}, {20, "0"}, {30, "5"}, {40, "1"}, {39, "1"}, {210, "1"}, {220, "0"}, {230, "0"}}))
            .Triangles();
    EXPECT_TRUE(HasCorner(side, {5, 1, 0}) && HasCorner(side, {6, 1, 0}));
    // The elevation raises along the world z axis after the transform.
    auto raised = Read(solid + Pairs({{38, "3"}})).Triangles();
    EXPECT_TRUE(HasCorner(raised, {2, 0, 3}));
}

std::string Vertex(const TVektor& p, int flags) {
    return Pairs({{0, "VERTEX"},
                  {8, "L"},
                  {10, Number(p.a)},
                  {20, Number(p.b)},
                  {30, Number(p.c)},
                  {70, std::to_string(flags)}});
}

std::string FaceRecord(std::initializer_list<int> corners) {
    std::string s = Pairs({{0, "VERTEX"}, {8, "L"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "128"}});
    int code = 71;
    for (int c : corners) s += Pairs({{code++, std::to_string(c)}});
    return s;
}

TEST(DxfEntities, PolyfaceFacesNameTheirCorners) {
    std::string text = Pairs({{0, "POLYLINE"}, {8, "L"}, {66, "1"}, {70, "64"}, {71, "5"}, {72, "5"}});
    for (const TVektor& p : {TVektor(0, 0, 0), TVektor(1, 0, 0), TVektor(1, 1, 0), TVektor(0, 1, 0)})
        text += Vertex(p, 192);
    text += FaceRecord({1, 2, 3, 0}); // 0 names no corner: a triangle
    text += FaceRecord({1, 2, 3});    // no fourth number at all
    text += FaceRecord({-1, 3, -4});  // negative numbers hide an edge
    text += FaceRecord({1, 2, 3, 4}); // a quad
    text += FaceRecord({1, 2, 9});    // no vertex 9: nothing
    text += FaceRecord({2, 3, 3, 4}); // a repeated corner: the triangle of the others
    text += Pairs({{0, "SEQEND"}, {8, "L"}});
    auto t = Read(text).Triangles();
    ASSERT_EQ(t.size(), 6u);
    EXPECT_TRUE(Near(t[0][0], {0, 0, 0}) && Near(t[0][1], {1, 0, 0}) && Near(t[0][2], {1, 1, 0}));
    EXPECT_NEAR(TwiceSignedAreaZ(t), 6.0, 1e-9);
}

// An M x N polygon mesh over a torus, rows of N vertices.
std::string TorusMesh(int m, int n, int flags, int given) {
    std::string s = Pairs({{0, "POLYLINE"},
                           {8, "L"},
                           {66, "1"},
                           {70, std::to_string(16 | flags)},
                           {71, std::to_string(m)},
                           {72, std::to_string(n)}});
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n && i * n + j < given; ++j) {
            const double u = geom::TwoPi * i / m, w = geom::TwoPi * j / n;
            s += Vertex({(3 + std::cos(w)) * std::cos(u), (3 + std::cos(w)) * std::sin(u), std::sin(w)}, 64);
        }
    return s + Pairs({{0, "SEQEND"}});
}

TEST(DxfEntities, PolygonMeshesAndTheirClosures) {
    struct TCase {
        const char* Name;
        int Flags;
        int Given;
        std::size_t Triangles;
    };
    const TCase cases[] = {
        {"open", 0, 16, 18},
        {"closed in N", 32, 16, 24},
        {"closed in M", 1, 16, 24},
        {"closed both ways, with the corner quad", 33, 16, 32},
        {"too few vertices", 33, 15, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Read(TorusMesh(4, 4, c.Flags, c.Given)).Triangles().size(), c.Triangles);
    }
    // A row of vertices is no mesh; counts that name more vertices than there are add nothing.
    EXPECT_TRUE(Read(TorusMesh(1, 4, 33, 4)).Triangles().empty());
    std::string huge =
        Pairs({{0, "POLYLINE"}, {8, "L"}, {70, "16"}, {71, "2147483647"}, {72, "2147483647"}}) +
        Vertex({0, 0, 0}, 64) + Pairs({{0, "SEQEND"}});
    EXPECT_TRUE(Read(huge).Triangles().empty());
}

TEST(DxfEntities, OutlinesWithAThicknessBecomeWalls) {
    auto outline = [](std::string_view flags, std::string_view thickness) {
        std::string s = Pairs({{0, "POLYLINE"}, {8, "L"}, {66, "1"}});
        if (!flags.empty()) s += Pairs({{70, flags}});
        if (!thickness.empty()) s += Pairs({{39, thickness}});
        for (const TVektor& p : {TVektor(0, 0, 0), TVektor(1, 0, 0), TVektor(1, 1, 0), TVektor(0, 1, 0)})
            s += Vertex(p, 0);
        return Read(s + Pairs({{0, "SEQEND"}})).Triangles().size();
    };
    EXPECT_EQ(outline("1", "2"), 8u); // closed: four walls
    EXPECT_EQ(outline("0", "2"), 6u); // open: three, whether the flags are written or not
    EXPECT_EQ(outline("", "2"), 6u);
    EXPECT_EQ(outline("1", ""), 0u);
    // A bulge makes no arc: the segment after it is straight, one wall of two triangles.
    auto bulged = Read(Pairs({{0, "POLYLINE"}, {8, "L"}, {66, "1"}, {39, "2"}}) + Vertex({0, 0, 0}, 0) +
                       Pairs({{42, "1"}}) + Vertex({1, 0, 0}, 0) + Pairs({{0, "SEQEND"}}))
                      .Triangles();
    ASSERT_EQ(bulged.size(), 2u);
    for (const auto& t : bulged)
        for (const TVektor& c : t) EXPECT_DOUBLE_EQ(c.b, 0) << "the wall stands on the straight segment";
    // Mesh vertices in a polyline that is no mesh are passed over.
    EXPECT_TRUE(Read(Pairs({{0, "POLYLINE"}, {8, "L"}, {70, "0"}}) + Vertex({0, 0, 0}, 64) +
                     Vertex({1, 0, 0}, 64) + Vertex({1, 1, 0}, 64) + Pairs({{0, "SEQEND"}}))
                    .Triangles()
                    .empty());
}

TEST(DxfEntities, APolylineStandsOnItsElevation) {
    // Newer drawings give it as the z of the header's point, older ones as 38; 38 wins.
    struct TCase {
        const char* Name;
        std::string Header;
        double Bottom;
    };
    const TCase cases[] = {
        {"none", "", 0},
        {"38", Pairs({{38, "3"}}), 3},
        {"the header's z", Pairs({{10, "0"}, {20, "0"}, {30, "5"}}), 5},
        {"both", Pairs({{30, "5"}, {38, "3"}}), 3},
        {"both, 38 first", Pairs({{38, "3"}, {30, "5"}}), 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string text = Pairs({{0, "POLYLINE"}, {8, "L"}, {66, "1"}}) + c.Header +
                                 Pairs({{39, "2"}}) + Vertex({0, 0, 0}, 0) + Vertex({1, 0, 0}, 0) +
                                 Pairs({{0, "SEQEND"}});
        auto walls = Read(text).Triangles();
        ASSERT_EQ(walls.size(), 2u);
        double bottom = 1e9, top = -1e9;
        for (const auto& t : walls)
            for (const TVektor& p : t) bottom = std::min(bottom, p.c), top = std::max(top, p.c);
        EXPECT_DOUBLE_EQ(bottom, c.Bottom);
        EXPECT_DOUBLE_EQ(top, c.Bottom + 2);
    }
}

TEST(DxfEntities, ValuesThatAreNoFiniteNumberSkipTheirEntity) {
    // Finite numbers beyond the range that scenes may hold count as none.
    for (const char* bad : {"nan", "inf", "-inf", "1e999", "abc", "", "1e308", "-2e7"}) {
        SCOPED_TRACE(bad);
        auto t = Read(Face("L", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}) + Pairs({{30, bad}}) +
                      Face("L", {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}}));
        ASSERT_EQ(t.Triangles().size(), 1u);
        EXPECT_EQ(t.Triangles()[0][0].c, 5);
    }
    // Integers out of their range, in a polyline's flags and in a face record's numbers.
    EXPECT_TRUE(Read(Pairs({{0, "POLYLINE"}, {8, "L"}, {70, "99999999999"}, {39, "1"}}) +
                     Vertex({0, 0, 0}, 0) + Vertex({1, 0, 0}, 0) + Pairs({{0, "SEQEND"}}))
                    .Triangles()
                    .empty());
    std::string polyface = Pairs({{0, "POLYLINE"}, {8, "L"}, {70, "64"}}) + Vertex({0, 0, 0}, 192) +
                           Vertex({1, 0, 0}, 192) + Vertex({0, 1, 0}, 192) + FaceRecord({1, 2, 3}) +
                           Pairs({{0, "VERTEX"}, {70, "128"}, {71, "1"}, {72, "-2147483649"}, {73, "3"}}) +
                           Pairs({{0, "SEQEND"}});
    EXPECT_TRUE(Read(polyface).Triangles().empty());
    // A value of a code the entity does not use does not matter.
    EXPECT_EQ(Read(Face("L", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}) + Pairs({{40, "nan"}, {62, "x"}}))
                  .Triangles()
                  .size(),
              1u);
}

TEST(DxfEntities, InsertsAreHandedOnWithTheirAttributesConsumed) {
    auto target = Read(Pairs({{0, "INSERT"},
                              {8, "L"},
                              {2, "TUER"},
                              {10, "1"},
                              {20, "2"},
                              {30, "3"},
                              {41, "2"},
                              {50, "90"},
                              {66, "1"},
                              {0, "ATTRIB"},
                              {1, "Text"},
                              {0, "ATTRIB"},
                              {1, "0"},
                              {0, "SEQEND"},
                              {8, "L"}}) +
                       Face("L", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    ASSERT_EQ(target.Inserts.size(), 1u);
    EXPECT_EQ(target.Inserts[0].Block, "TUER");
    EXPECT_EQ(target.Inserts[0].Rotation, 90);
    EXPECT_TRUE(Near(target.Inserts[0].Point, {1, 2, 3}) && Near(target.Inserts[0].Scale, {2, 1, 1}));
    EXPECT_EQ(target.Triangles().size(), 1u);
}

TEST(DxfEntities, EntitiesOnASheetArePassedOver) {
    // Each kind that adds something, with the space code after its layer; the model's space is 0.
    auto kinds = [](std::string_view space) {
        const std::pair<int, std::string_view> layer[] = {{8, "L"}, {67, space}};
        auto start = [&](std::string_view kind) { return Pairs({{0, kind}, layer[0], layer[1]}); };
        const std::string corners =
            Pairs({{10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {12, "0"}, {22, "1"}, {13, "0"}, {23, "1"}});
        return std::vector<std::string>{
            start("3DFACE") + corners,
            start("SOLID") + corners,
            start("LINE") + Pairs({{11, "1"}, {39, "1"}}),
            start("ARC") + Pairs({{40, "1"}, {51, "90"}, {39, "1"}}),
            start("CIRCLE") + Pairs({{40, "1"}, {39, "1"}}),
            start("POLYLINE") + Pairs({{70, "64"}}) + Vertex({0, 0, 0}, 192) + Vertex({1, 0, 0}, 192) +
                Vertex({0, 1, 0}, 192) + FaceRecord({1, 2, 3}) + Pairs({{0, "SEQEND"}}),
            start("INSERT") + Pairs({{2, "TUER"}, {66, "1"}, {0, "ATTRIB"}, {1, "x"}, {0, "SEQEND"}}),
        };
    };
    const auto sheet = kinds("1"), model = kinds("0");
    for (std::size_t k = 0; k < sheet.size(); ++k) {
        SCOPED_TRACE(sheet[k].substr(0, 12));
        auto onSheet = Read(sheet[k] + Face("L", {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}}));
        EXPECT_TRUE(onSheet.Inserts.empty());
        ASSERT_EQ(onSheet.Triangles().size(), 1u);
        EXPECT_EQ(onSheet.Triangles()[0][0].c, 5);
        auto inModel = Read(model[k]);
        EXPECT_FALSE(inModel.Triangles().empty() && inModel.Inserts.empty());
    }
}

TEST(DxfEntities, OtherKindsArePassedOver) {
    const std::string between = Pairs({{0, "LWPOLYLINE"},
                                       {8, "L"},
                                       {90, "2"},
                                       {10, "0"},
                                       {20, "0"},
                                       {10, "0"},
                                       {20, "1"},
                                       {0, "TEXT"},
                                       {1, "3DFACE"},
                                       {0, "ARCALIGNEDTEXT"},
                                       {39, "1"},
                                       {40, "1"},
                                       {0, "POINT"},
                                       {10, "0"}});
    auto t = Read(Face("L", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}) + between +
                  Face("L", {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}));
    EXPECT_EQ(t.Triangles().size(), 2u);
    // An entity without a layer lies on layer 0.
    auto noLayer = Read(Pairs({{0, "3DFACE"},
                               {10, "0"},
                               {20, "0"},
                               {30, "0"},
                               {11, "1"},
                               {21, "0"},
                               {31, "0"},
                               {12, "0"},
                               {22, "1"},
                               {32, "0"}}));
    EXPECT_EQ(noLayer.Triangles("0").size(), 1u);
}

} // namespace
} // namespace ot
