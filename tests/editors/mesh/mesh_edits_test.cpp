// The mesh editor's model apart from its window: the marked-point list, the edits of marked
// vertices and triangles, the pick test of edges, the ".krp" file and the orientation correction.

#include "core/mesh/netz_koerper.h"
#include "designer/editors/mesh/krp_file.h"
#include "designer/editors/mesh/marked_point_list.h"
#include "designer/editors/mesh/mesh_edits.h"
#include "designer/editors/mesh/orientation_correction.h"
#include "designer/generators/primitives/quader.h"
#include "platform/system/file_io.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>

namespace ot {
namespace {

namespace fs = std::filesystem;

TPunkt& AddVertex(TNetz& net, const TVektor& p) { return *net.EditVertices().EmplaceBack(p); }

// A body of one net with the triangles given by corner positions, sharing vertices.
std::unique_ptr<TNetzKoerper> BodyOf(const std::vector<std::array<TVektor, 3>>& triangles) {
    auto body = std::make_unique<TNetzKoerper>();
    TNetz& net = *body->AppendNets(std::make_unique<TNetz>());
    for (const auto& t : triangles) EXPECT_TRUE(net.AddTriangle(t[0], t[1], t[2], true));
    return body;
}

TPunkt* VertexAt(TNetz& net, const TVektor& p) {
    for (TPunkt& v : net.EditVertices())
        if (TVertexIndex::Coincide(v.Position, p)) return &v;
    return nullptr;
}

std::size_t TriangleCount(const TNetzKoerper& body) {
    std::size_t n = 0;
    for (const TNetz& net : body.Nets) n += net.Triangles().Size();
    return n;
}

// Every edge of the closed mesh is run once in each direction: the windings agree.
bool ConsistentlyWound(const TNetzKoerper& body) {
    std::map<std::pair<const TPunkt*, const TPunkt*>, int> directed;
    for (const TNetz& net : body.Nets)
        for (const TDreieck& t : net.Triangles())
            for (int i = 0; i < 3; ++i) ++directed[{t.Corner(i), t.Corner((i + 1) % 3)}];
    for (const auto& [edge, n] : directed)
        if (n != 1 || !directed.count({edge.second, edge.first})) return false;
    return true;
}

// The sum over the triangles of their Newell normal dotted with the way out from the centre:
// positive when the faces point outwards.
double Outwardness(const TNetzKoerper& body, const TVektor& centre) {
    double sum = 0;
    for (const TNetz& net : body.Nets)
        for (const TDreieck& t : net.Triangles()) {
            const TVektor c = (t.Position(0) + t.Position(1) + t.Position(2)) / 3.0;
            sum += Dot(t.NewellNormal(), c - centre);
        }
    return sum;
}

// ---- marks

TEST(MarkedPointList, RepeatsGoButTheMarkingOrderStays) {
    TNetz net;
    TPunkt& a = AddVertex(net, {0, 0, 0});
    TPunkt& b = AddVertex(net, {1, 0, 0});
    TPunkt& c = AddVertex(net, {2, 0, 0});
    TMarkedPointList marks;
    // Marked in an order that no sort by address or position would give.
    for (TPunkt* p : {&c, &a, &c, &b, &a}) marks.Add(net, *p);
    EXPECT_EQ(marks.Size(), 5u);
    marks.RemoveRepeats();
    ASSERT_EQ(marks.Size(), 3u);
    EXPECT_EQ(marks.ItemAt(1)->Vertex, &c);
    EXPECT_EQ(marks.ItemAt(2)->Vertex, &a);
    EXPECT_EQ(marks.ItemAt(3)->Vertex, &b);
    EXPECT_EQ(marks.ItemAt(0), nullptr);
    EXPECT_EQ(marks.ItemAt(4), nullptr);
}

TEST(MarkedPointList, CountsEachTrianglesMarkedCornersOnce) {
    auto body = BodyOf({{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, {{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}});
    TNetz& net = *body->Nets.First();
    TMarkedPointList marks;
    for (const TVektor& p : {TVektor{0, 0, 0}, TVektor{1, 0, 0}, TVektor{0, 1, 0}, TVektor{0, 0, 0}})
        marks.Add(net, *VertexAt(net, p));
    marks.RemoveRepeats();
    marks.CountMarkedCorners(*body);
    std::vector<int> counts;
    for (const TDreieck& t : net.Triangles()) counts.push_back(t.MarkedCorners);
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<int>{2, 3}));
    marks.Clear();
    marks.CountMarkedCorners(*body);
    for (const TDreieck& t : net.Triangles()) EXPECT_EQ(t.MarkedCorners, 0);
}

// ---- edits

TEST(MeshEdits, DeletingPointsTakesTheirTrianglesFromEveryNet) {
    TQuader cube(1, 1, 1, 2, 2, 2);
    TNetz& net = *cube.Nets.First();
    TMarkedPointList marks;
    marks.Add(net, *VertexAt(net, {0, 0, 0}));
    DeleteMarkedPoints(cube, marks);
    // A cube corner is a corner of three faces, which are six triangles at most.
    EXPECT_EQ(net.Vertices().Size(), 7u);
    for (const TDreieck& t : net.Triangles())
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(TVertexIndex::Coincide(t.Position(i), {0, 0, 0}));
    EXPECT_LT(net.Triangles().Size(), 12u);
    EXPECT_GE(net.Triangles().Size(), 6u);
    EXPECT_TRUE(cube.Edited);
}

TEST(MeshEdits, SevenMarksMakeTwoTrianglesAndTheSeventhIsIgnored) {
    TNetzKoerper body;
    TNetz& net = EnsureNet(body);
    TMarkedPointList marks;
    const TVektor points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}, {9, 9, 9}};
    for (const TVektor& p : points) marks.Add(net, AddVertex(net, p));
    EXPECT_EQ(MakeTrianglesFromMarks(net, marks), 2);
    EXPECT_EQ(net.Triangles().Size(), 2u);
    // The marks' own vertices became the corners.
    EXPECT_EQ(net.Vertices().Size(), 7u);
}

TEST(MeshEdits, OnlyTrianglesWithThreeMarkedCornersAreDeletedOrReassigned) {
    auto body = BodyOf({{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, {{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}});
    TNetz& first = *body->Nets.First();
    TNetz& second = *body->AppendNets(std::make_unique<TNetz>());
    TMarkedPointList marks;
    for (const TVektor& p : {TVektor{0, 0, 0}, TVektor{1, 0, 0}, TVektor{0, 1, 0}})
        marks.Add(first, *VertexAt(first, p));
    marks.CountMarkedCorners(*body);
    AssignMarkedTriangles(*body, second);
    // The fully marked triangle moved; its corner (0, 0, 0), which nothing else used, went with it.
    EXPECT_EQ(first.Triangles().Size(), 1u);
    EXPECT_EQ(first.Vertices().Size(), 3u);
    EXPECT_EQ(second.Triangles().Size(), 1u);
    EXPECT_EQ(second.Vertices().Size(), 3u);

    // The triangle left in the first net has two marked corners: it survives the delete.
    TMarkedPointList two;
    two.Add(first, *VertexAt(first, {1, 0, 0}));
    two.Add(first, *VertexAt(first, {0, 1, 0}));
    two.CountMarkedCorners(*body);
    EXPECT_EQ(DeleteMarkedTriangles(*body), 0u);
    EXPECT_EQ(first.Triangles().Size(), 1u);
}

TEST(MeshEdits, DeletingTheOnlyNetLeavesOneEmptyNet) {
    TQuader cube(0.5, 0.5, 0.5, 1, 1, 1);
    DeleteNet(cube, *cube.Nets.First());
    ASSERT_EQ(cube.Nets.Size(), 1u);
    EXPECT_TRUE(cube.Nets.First()->Triangles().Empty());
    EXPECT_TRUE(cube.Nets.First()->Vertices().Empty());
}

TEST(MeshEdits, ResetPivotPutsTheIdentityFrameAtTheBoxCentre) {
    TQuader cube(5, 0, 0, 2, 2, 2);
    cube.Frame.Origin = {1, 2, 3};
    cube.Frame.X = {0, 1, 0};
    ResetPivotFrame(cube);
    EXPECT_NEAR(cube.Frame.Origin.a, 5, 1e-12);
    EXPECT_NEAR(cube.Frame.Origin.b, 0, 1e-12);
    EXPECT_EQ(cube.Frame.X.a, 1);
    EXPECT_EQ(cube.Frame.Y.b, 1);
    EXPECT_EQ(cube.Frame.Z.c, 1);
}

TEST(MeshEdits, MarksTurnInTheViewPlaneTheWayTheScreenShows) {
    const double a = 30.0 * std::numbers::pi / 180.0;
    struct TCase {
        TView View;
        double Angle;  // the angle the frame hands over
        double Turned; // how (x, y) / (z, y) / (x, z) turn, counter-clockwise
    } cases[] = {{TView::XY, a, a}, {TView::YZ, a, a}, {TView::XZ, a, -a}};
    for (const TCase& c : cases) {
        TNetz net;
        TMarkedPointList marks;
        marks.Add(net, AddVertex(net, {1, 1, 1}));
        marks.Add(net, *net.EditVertices().First()); // a repeated mark turns once
        RotateMarks(marks, c.View, c.Angle, {0, 0, 0});
        const TVektor p = net.Vertices().First()->Position;
        const TVektor2D q = c.View == TView::XY   ? TVektor2D{p.a, p.b}
                            : c.View == TView::YZ ? TVektor2D{p.c, p.b}
                                                  : TVektor2D{p.a, p.c};
        EXPECT_NEAR(q.a, std::cos(c.Turned) - std::sin(c.Turned), 1e-12) << int(c.View);
        EXPECT_NEAR(q.b, std::sin(c.Turned) + std::cos(c.Turned), 1e-12) << int(c.View);
        EXPECT_TRUE(net.IsChanged());
    }
}

TEST(MeshEdits, ScalingAndMovingTouchEachMarkedVertexOnce) {
    TNetz net;
    TMarkedPointList marks;
    TPunkt& a = AddVertex(net, {0, 0, 0});
    TPunkt& b = AddVertex(net, {2, 4, 6});
    for (TPunkt* p : {&a, &b, &b}) marks.Add(net, *p);
    ScaleMarks(marks, {2, 1, 0.5});
    EXPECT_NEAR(a.Position.a, -1, 1e-12);
    EXPECT_NEAR(b.Position.a, 3, 1e-12);
    EXPECT_NEAR(b.Position.b, 4, 1e-12);
    EXPECT_NEAR(b.Position.c, 4.5, 1e-12);
    TranslateMarks(marks, {1, 0, 0});
    EXPECT_NEAR(b.Position.a, 4, 1e-12);
}

TEST(MeshEdits, AnEdgeIsPickedNearItsLineButNotBeyondItsEnds) {
    TViewMapping map;
    map.Zoom = 1.0;
    const TVektor a{0, 0, 0}, b{20, 0, 0};
    struct TCase {
        double U, V;
        bool Picked;
    } cases[] = {
        {10, 2, true},  // 2 pixels off the middle
        {10, 4, false}, // 4 pixels off
        {0, 2, true},   // beside the start
        {-2, 0, false}, // on the line, 2 pixels before the start
        {30, 0, false}, // on the line, 10 pixels beyond the end
        {20, -2, true}, // beside the end
    };
    for (const TCase& c : cases) EXPECT_EQ(IsNearEdge(map, {c.U, c.V}, a, b), c.Picked) << c.U << "," << c.V;
    // An edge of no length on screen is no edge; a steep one is measured across.
    EXPECT_FALSE(IsNearEdge(map, TVektor2D(0.0, 0.0), a, a));
    EXPECT_TRUE(IsNearEdge(map, TVektor2D(1.0, 10.0), {0, 0, 0}, {0, 20, 0}));
    map.Zoom = 4.0;
    EXPECT_FALSE(IsNearEdge(map, TVektor2D(10.0, 2.0), a, b));
}

TEST(MeshEdits, TheRubberBandQuadLiesInTheViewPlane) {
    const TVektor a{1, 2, 3}, b{4, 5, 6};
    EXPECT_EQ(BandQuad(TView::XY, a, b)[1].a, 4);
    EXPECT_EQ(BandQuad(TView::XY, a, b)[3].b, 5);
    EXPECT_EQ(BandQuad(TView::YZ, a, b)[1].c, 6);
    EXPECT_EQ(BandQuad(TView::XZ, a, b)[3].c, 6);
    TNetz net;
    const auto flat = BandQuad(TView::XY, a, {1, 5, 3}); // no width
    EXPECT_FALSE(net.AddQuad(flat[0], flat[1], flat[2], flat[3], true));
    EXPECT_TRUE(net.Triangles().Empty());
}

// ---- the body file

class KrpFileTest : public ::testing::Test {
protected:
    fs::path Dir =
        fs::temp_directory_path() / ("krp-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(Dir); }
    void TearDown() override { fs::remove_all(Dir); }
};

TEST_F(KrpFileTest, ASavedBodyLoadsBackAndTheOldFileBecomesTheBackup) {
    TQuader cube(0.5, 1, 1.5, 1, 2, 3);
    cube.Name = "Würfel";
    cube.Frame.Origin = {7, 8, 9};
    cube.SetKind(10);
    const fs::path path = WithKrpExtension(Dir / "wuerfel");
    EXPECT_EQ(path.filename(), "wuerfel.krp");
    EXPECT_EQ(WithKrpExtension(Dir / "x.dat").extension(), ".dat");
    { std::ofstream(path) << "old"; }
    { std::ofstream(Dir / "wuerfel.bak") << "older"; }
    ASSERT_TRUE(SaveKrpFile(cube, path));
    EXPECT_EQ(ReadFileBytes(Dir / "wuerfel.bak")->size(), 3u);
    const auto bytes = *ReadFileBytes(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "KRP 2.00");
    EXPECT_EQ(bytes[8], 10); // the stored kind

    // Into a plain body with three nets: one net, the file's name and frame, the kind kept.
    TNetzKoerper target;
    for (int i = 0; i < 3; ++i) target.AppendNets(std::make_unique<TNetz>());
    ASSERT_TRUE(LoadKrpFile(target, path));
    EXPECT_EQ(target.Name, "Würfel");
    EXPECT_EQ(target.Frame.Origin.c, 9);
    EXPECT_EQ(target.Kind(), kind::Mesh);
    ASSERT_EQ(target.Nets.Size(), 1u);
    EXPECT_EQ(target.Nets.First()->Triangles().Size(), 12u);
}

TEST_F(KrpFileTest, ABrokenFileLeavesTheBodyAsItWas) {
    TQuader cube(0.5, 0.5, 0.5, 1, 1, 1);
    cube.Name = "Quader 1";
    const fs::path path = Dir / "q.krp";
    ASSERT_TRUE(SaveKrpFile(cube, path));
    const auto bytes = *ReadFileBytes(path);

    TQuader target(5.5, 6, 6.5, 1, 2, 3);
    target.Name = "Ziel";
    const TNetz* net = target.Nets.First();
    auto unchanged = [&] {
        return target.Name == "Ziel" && target.Nets.Size() == 1 && target.Nets.First() == net &&
               net->Triangles().Size() == 12;
    };
    // Every truncation, and a magic that differs in its last character.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        SaveFile(Dir / "cut.krp", std::span(bytes).first(n));
        EXPECT_FALSE(LoadKrpFile(target, Dir / "cut.krp")) << n;
        ASSERT_TRUE(unchanged()) << n;
    }
    auto wrong = bytes;
    wrong[7] = '1';
    SaveFile(Dir / "wrong.krp", wrong);
    EXPECT_FALSE(LoadKrpFile(target, Dir / "wrong.krp"));
    EXPECT_FALSE(LoadKrpFile(target, Dir / "missing.krp"));
    EXPECT_TRUE(unchanged());
    // Changed bytes load or fail, but never crash.
    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i) {
        auto changed = bytes;
        changed[random() % changed.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
        SaveFile(Dir / "changed.krp", changed);
        TNetzKoerper body;
        if (LoadKrpFile(body, Dir / "changed.krp")) {
            EXPECT_FALSE(body.Nets.Empty());
        }
    }
}

TEST_F(KrpFileTest, ASaveThatCannotBeWrittenKeepsTheOldFile) {
    TQuader cube(0.5, 0.5, 0.5, 1, 1, 1);
    EXPECT_FALSE(SaveKrpFile(cube, Dir / "no-such-folder" / "q.krp"));
    cube.Name = std::string(300, 'x'); // longer than the record holds
    { std::ofstream(Dir / "q.krp") << "old"; }
    EXPECT_FALSE(SaveKrpFile(cube, Dir / "q.krp"));
    EXPECT_EQ(ReadFileBytes(Dir / "q.krp")->size(), 3u);
    EXPECT_FALSE(fs::exists(Dir / "q.bak"));
}

// ---- orientation

// A closed tetrahedron wound outwards.
std::unique_ptr<TNetzKoerper> Tetrahedron() {
    const TVektor a{0, 0, 0}, b{4, 0, 0}, c{0, 4, 0}, d{0, 0, 4};
    return BodyOf({{{a, c, b}}, {{a, b, d}}, {{a, d, c}}, {{b, c, d}}});
}

// Turns the one triangle that does not have the corner.
void FlipTheOneWithout(TNetzKoerper& body, const TVektor& corner) {
    for (TDreieck& t : body.Nets.First()->EditTriangles())
        if (!TVertexIndex::Coincide(t.Position(0), corner) &&
            !TVertexIndex::Coincide(t.Position(1), corner) &&
            !TVertexIndex::Coincide(t.Position(2), corner)) {
            TPunkt* p = t.Corner(0);
            t.SetCorner(0, t.Corner(1));
            t.SetCorner(1, p);
            return;
        }
}

TEST(OrientationCorrection, OneQuestionAboutTheLargestTriangleMakesATetrahedronConsistent) {
    for (bool answer : {true, false}) {
        auto body = Tetrahedron();
        FlipTheOneWithout(*body, {4, 0, 0});
        ASSERT_FALSE(ConsistentlyWound(*body));
        std::vector<double> asked;
        CorrectOrientation(*body, [&](TDreieck& t) {
            asked.push_back(
                CrossProduct(t.Position(2) - t.Position(0), t.Position(2) - t.Position(1)).Length());
            // The largest face is the slanted one, b c d; the answer decides its winding.
            return answer;
        });
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_NEAR(asked[0], std::sqrt(3.0) * 16, 1e-9);
        EXPECT_EQ(TriangleCount(*body), 4u);
        EXPECT_TRUE(ConsistentlyWound(*body));
        // b c d was wound outwards: OK keeps it so, Cancel turns the whole body inside out.
        EXPECT_EQ(Outwardness(*body, {1, 1, 1}) > 0, answer);
    }
}

TEST(OrientationCorrection, AConsistentBodyStaysAsItIsWhenTheAnswerIsOk) {
    TQuader cube(0.5, 0.5, 0.5, 1, 1, 1);
    const double before = Outwardness(cube, {0.5, 0.5, 0.5});
    int questions = 0;
    for (int run = 0; run < 2; ++run) CorrectOrientation(cube, [&](TDreieck&) { return ++questions, true; });
    EXPECT_EQ(questions, 2);
    EXPECT_TRUE(ConsistentlyWound(cube));
    EXPECT_NEAR(Outwardness(cube, {0.5, 0.5, 0.5}), before, 1e-9);
}

TEST(OrientationCorrection, EverySeparatePieceIsAskedAbout) {
    TQuader cube(0.5, 0.5, 0.5, 1, 1, 1);
    TQuader other(5.5, 0.5, 0.5, 1, 1, 1);
    cube.AppendNets(std::move(other.Nets.Unlink(other.Nets.First())));
    int questions = 0;
    CorrectOrientation(cube, [&](TDreieck&) { return ++questions, true; });
    EXPECT_EQ(questions, 2);
}

TEST(OrientationCorrection, NeighboursShareAWholeOrPartialEdgeNotACorner) {
    const TVektor a{0, 0, 0}, b{4, 0, 0}, c{0, 4, 0};
    TDreieck base;
    TPunkt pa(a), pb(b), pc(c);
    base = TDreieck(&pa, &pb, &pc);
    struct TCase {
        const char* Name;
        TVektor P, Q, R;
        std::optional<TOrientState> Relation;
    } cases[] = {
        // b-a run the other way along the shared edge: consistent, the same state.
        {"shared edge, opposite", b, a, {2, -4, 0}, TOrientState::LikeSeed},
        {"shared edge, same way", a, b, {2, -4, 0}, TOrientState::AgainstSeed},
        // A T-junction: the neighbour's edge is half of a-b.
        {"partial edge", {2, 0, 0}, a, {1, -3, 0}, TOrientState::LikeSeed},
        {"corner only", b, {8, 0, 1}, {8, 1, 0}, std::nullopt},
        {"apart", {9, 9, 9}, {10, 9, 9}, {9, 10, 9}, std::nullopt},
    };
    for (const TCase& k : cases) {
        TPunkt p(k.P), q(k.Q), r(k.R);
        const TDreieck other(&p, &q, &r);
        EXPECT_EQ(FindEdgeRelation(base, TOrientState::LikeSeed, other), k.Relation) << k.Name;
    }
}

} // namespace
} // namespace ot
