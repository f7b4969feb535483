// Blocks and their inserts, expanded into the layers of the drawing.

#include "dxf_test_support.h"

#include <gtest/gtest.h>

namespace ot {
namespace {

using namespace dxf_test;

std::string Block(std::string_view name, std::string_view content, std::string_view header = {}) {
    return Pairs({{0, "BLOCK"}, {2, name}}) + std::string(header) + std::string(content) +
           Pairs({{0, "ENDBLK"}});
}

std::string Insert(std::string_view layer, std::string_view block,
                   std::initializer_list<std::pair<int, std::string_view>> values = {}) {
    return Pairs({{0, "INSERT"}, {8, layer}, {2, block}}) + Pairs(values);
}

// Imports the drawing with the anchor that keeps it in place.
std::unique_ptr<TSzene> Import(std::string_view entities, std::string_view blocks,
                               TRecordingReporter& reporter) {
    std::unique_ptr<TSzene> scene;
    EXPECT_TRUE(ImportString(scene, Drawing(Anchor() + std::string(entities), blocks), reporter));
    return scene;
}

bool HasCorner(const TSzene& scene, std::string_view body, const TVektor& p) {
    const TKoerper* b = BodyNamed(scene, body);
    if (!b) return false;
    for (const auto& t : DrawingTriangles(*b))
        for (const TVektor& c : t)
            if ((c - p).Length() < 1e-9) return true;
    return false;
}

const std::string UnitTriangle = Face("0", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});

TEST(DxfBlocks, LayerZeroTakesTheLayerOfTheInsert) {
    const std::string blocks = Block("TUER", UnitTriangle + Face("01", {{0, 0, 2}, {1, 0, 2}, {0, 1, 2}}));
    TRecordingReporter reporter;
    auto scene = Import(Insert("WAND", "TUER") + Insert("DACH", "tuer", {{10, "5"}}), blocks, reporter);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(reporter.Messages.empty());
    EXPECT_EQ(TriangleCount(*BodyNamed(*scene, "WAND 1")), 1u);
    EXPECT_EQ(TriangleCount(*BodyNamed(*scene, "DACH 1")), 1u);
    EXPECT_TRUE(HasCorner(*scene, "DACH 1", {5, 0, 0}));
    // Layer 01 is a layer of its own.
    EXPECT_EQ(TriangleCount(*BodyNamed(*scene, "01 1")), 2u);
}

TEST(DxfBlocks, AnArrayOfInsertsIsReadAsOneInsert) {
    // Three columns and two rows, 10 apart: only the insert at the point itself is read.
    TRecordingReporter reporter;
    auto scene = Import(Insert("WAND", "TUER", {{70, "3"}, {71, "2"}, {44, "10"}, {45, "10"}}),
                        Block("TUER", UnitTriangle), reporter);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(reporter.Messages.empty());
    EXPECT_EQ(TriangleCount(*BodyNamed(*scene, "WAND 1")), 1u);
    EXPECT_TRUE(HasCorner(*scene, "WAND 1", {1, 0, 0}));
}

TEST(DxfBlocks, BlocksAreFoundByTheirWholeName) {
    const std::string blocks = Block("DOOR2", UnitTriangle) +
                               Block("DOOR", UnitTriangle, Pairs({{10, "-1"}})) +
                               Block("DOOR", Face("0", {{0, 0, 9}, {1, 0, 9}, {0, 1, 9}}));
    TRecordingReporter reporter;
    auto scene = Import(Insert("A", "DOOR") + Insert("B", "DOO"), blocks, reporter);
    ASSERT_TRUE(scene);
    // The first DOOR in the file, with its base point; DOO names no block.
    EXPECT_TRUE(HasCorner(*scene, "A 1", {1, 0, 0}));
    EXPECT_EQ(TriangleCount(*BodyNamed(*scene, "A 1")), 1u);
    EXPECT_EQ(BodyNamed(*scene, "B 1"), nullptr);
    EXPECT_EQ(reporter.TextIds(), std::vector<int>{1404});
    EXPECT_EQ(reporter.Messages[0].Caption, 1400);
    EXPECT_EQ(reporter.Messages[0].Icon, TMessageIcon::Exclamation);
}

TEST(DxfBlocks, ExternalBlocksArePassedOverUpToTheirEnd) {
    // Values beginning with "0" inside the external block do not end it.
    const std::string external = Block(
        "PLAN",
        Pairs({{0, "LINE"}, {8, "0"}, {10, "0.0"}, {0, "3DFACE"}, {8, "0"}, {10, "0"}, {11, "1"}, {22, "1"}}),
        Pairs({{70, "4"}, {1, "plan.dwg"}}));
    TRecordingReporter reporter;
    auto scene =
        Import(Insert("A", "PLAN") + Insert("B", "TUER"), external + Block("TUER", UnitTriangle), reporter);
    ASSERT_TRUE(scene);
    EXPECT_EQ(BodyNamed(*scene, "A 1"), nullptr);
    EXPECT_EQ(TriangleCount(*BodyNamed(*scene, "B 1")), 1u);
    EXPECT_EQ(reporter.TextIds(), std::vector<int>{1405});
}

TEST(DxfBlocks, AnInsertScalesTurnsAndMovesAboutTheBasePoint) {
    const std::string blocks = Block("B", Face("0", {{2, 0, 0}, {3, 0, 0}, {2, 1, 0}}), Pairs({{10, "1"}}));
    TRecordingReporter reporter;
    auto scene =
        Import(Insert("R", "B", {{10, "10"}, {20, "20"}, {30, "30"}, {50, "90"}}) +
                   Insert("S", "B", {{41, "2"}, {42, "3"}, {43, "4"}}) + Insert("M", "B", {{41, "-1"}}) +
                   Insert("E", "B", {{210, "0"}, {220, "0"}, {230, "-1"}, {38, "5"}}),
               blocks, reporter);
    ASSERT_TRUE(scene);
    // The block's (2, 0, 0) is its base point plus (1, 0, 0), which turns to (0, 1, 0).
    EXPECT_TRUE(HasCorner(*scene, "R 1", {10, 21, 30}));
    EXPECT_TRUE(HasCorner(*scene, "R 1", {10, 22, 30}));
    EXPECT_TRUE(HasCorner(*scene, "R 1", {9, 21, 30}));
    EXPECT_TRUE(HasCorner(*scene, "S 1", {2, 0, 0}));
    EXPECT_TRUE(HasCorner(*scene, "S 1", {2, 3, 0}));
    EXPECT_TRUE(HasCorner(*scene, "E 1", {-1, 0, 5}));
    // A mirrored copy turns as the block's face does, seen from the same side.
    const TKoerper& mirrored = *BodyNamed(*scene, "M 1");
    EXPECT_TRUE(HasCorner(*scene, "M 1", {-2, 0, 0}));
    EXPECT_GT(TwiceSignedAreaZ(DrawingTriangles(mirrored)), 0);
}

TEST(DxfBlocks, AnInsertThatCarriesAFaceBeyondTheRangeLeavesItOut) {
    // Each scale is a number a scene may hold; the corners they give together are not.
    const std::string blocks = Block("KLEIN", Face("0", {{2, 0, 0}, {3, 0, 0}, {2, 1, 0}})) +
                               Block("GROSS", Insert("0", "KLEIN", {{41, "1e6"}}));
    TRecordingReporter reporter;
    auto scene = Import(Insert("A", "GROSS", {{41, "1e6"}}) + Insert("B", "GROSS") +
                            Insert("C", "KLEIN", {{10, "-1e7"}, {41, "4e6"}, {42, "4e6"}}),
                        blocks, reporter);
    ASSERT_TRUE(scene);
    // A's only face is left out, and a layer left without triangles adds no body.
    EXPECT_EQ(BodyNamed(*scene, "A 1"), nullptr);
    EXPECT_EQ(TriangleCount(*BodyNamed(*scene, "B 1")), 1u);
    EXPECT_EQ(TriangleCount(*BodyNamed(*scene, "C 1")), 1u);
    for (const TKoerper& body : scene->Bodies)
        EXPECT_TRUE(const_cast<TKoerper&>(body).HoldsRepresentableGeometry()) << body.Name;
}

TEST(DxfBlocks, NestedInsertsComposeTheirPlacements) {
    // INNEN holds the point (1, 0, 0); MITTE turns it by 90 degrees; AUSSEN scales MITTE unevenly
    // and moves it. Scaling after turning stretches y: (1, 0, 0) -> (0, 1, 0) -> (0, 3, 0).
    const std::string blocks = Block("INNEN", Face("0", {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}})) +
                               Block("MITTE", Insert("0", "INNEN", {{50, "90"}})) +
                               Block("AUSSEN", Insert("0", "MITTE", {{10, "1"}})) +
                               Block("SPIEGEL", Insert("0", "INNEN", {{50, "90"}, {41, "2"}}));
    TRecordingReporter reporter;
    auto scene = Import(Insert("S", "AUSSEN", {{10, "10"}, {41, "2"}, {42, "3"}}) +
                            Insert("M", "SPIEGEL", {{42, "-1"}, {10, "20"}}),
                        blocks, reporter);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(reporter.Messages.empty());
    EXPECT_TRUE(HasCorner(*scene, "S 1", {12, 3, 0})); // (1, 0) -> (0, 1) -> +(1, 0) -> scaled -> +10
    EXPECT_TRUE(HasCorner(*scene, "S 1", {12, 6, 0})); // (2, 0) -> (0, 2) -> (1, 2) -> (2, 6)
    EXPECT_TRUE(HasCorner(*scene, "S 1", {10, 3, 0})); // (1, 1) -> (-1, 1) -> (0, 1) -> (0, 3)
    // Mirrored in y outside, stretched in x inside: (1, 0) -> (2, 0) -> (0, 2) -> (0, -2).
    EXPECT_TRUE(HasCorner(*scene, "M 1", {20, -2, 0}));
    EXPECT_TRUE(HasCorner(*scene, "M 1", {19, -2, 0})); // (1, 1) -> (2, 1) -> (-1, 2) -> (-1, -2)
    EXPECT_GT(TwiceSignedAreaZ(DrawingTriangles(*BodyNamed(*scene, "M 1"))), 0);
}

TEST(DxfBlocks, NestedInsertsOnTheirOwnLayer) {
    // A nested insert on a layer of its own gives that layer to the layer-0 entities it places;
    // one on layer 0 hands on the outer insert's layer. A nested block may come later in the file.
    const std::string blocks =
        Block("HAUS", Insert("FENSTER", "RAHMEN") + Insert("0", "RAHMEN", {{10, "5"}})) +
        Block("RAHMEN", UnitTriangle);
    TRecordingReporter reporter;
    auto scene = Import(Insert("WAND", "HAUS"), blocks, reporter);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(HasCorner(*scene, "FENSTER 1", {1, 0, 0}));
    EXPECT_TRUE(HasCorner(*scene, "WAND 1", {6, 0, 0}));
    EXPECT_EQ(TriangleCount(*scene), 2u + 2u); // and the anchor
}

TEST(DxfBlocks, AttributesOfANestedInsertAreConsumed) {
    const std::string blocks =
        Block("HAUS", Insert("0", "RAHMEN", {{66, "1"}}) +
                          Pairs({{0, "ATTRIB"}, {1, "ENDBLK"}, {0, "ATTRIB"}, {2, "X"}, {0, "SEQEND"}}) +
                          Face("0", {{0, 0, 3}, {1, 0, 3}, {0, 1, 3}})) +
        Block("RAHMEN", UnitTriangle);
    TRecordingReporter reporter;
    auto scene = Import(Insert("WAND", "HAUS"), blocks, reporter);
    ASSERT_TRUE(scene);
    EXPECT_EQ(TriangleCount(*BodyNamed(*scene, "WAND 1")), 2u);
}

} // namespace
} // namespace ot
