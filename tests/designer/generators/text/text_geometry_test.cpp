// The text body's geometry without its dialog: flattening of the raw outline, hole bridging,
// the extruded body (closed and wound outward for either depth), and the outlines the system's
// fonts deliver (one winding, y up, pen positions that never wrap).

#include "designer/generators/text/glyph_flattening.h"
#include "designer/generators/text/hole_bridge.h"
#include "designer/generators/text/raw_text.h"
#include "designer/generators/text/text_koerper.h"
#include "tests/designer/generators/primitives/mesh_shape.h"

#include "platform/gui/string_table.h"
#include "resources/scenova/text_body_resources.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cmath>
#include <vector>

namespace ot {
namespace {

using TPts = std::vector<TVektor2D>;

TFontPoint P(double x, double y) { return {x, y}; }
TGlyphCurve Line(std::vector<TFontPoint> p) { return {TGlyphCurveType::Line, std::move(p)}; }
TGlyphCurve Spline(std::vector<TFontPoint> p) { return {TGlyphCurveType::QuadraticSpline, std::move(p)}; }

TRawText OneContour(TGlyphContour c) { return {"x", {{U'x', 0.0, {std::move(c)}}}}; }

void ExpectPolygon(const TOutlineContour& got, const TPts& want) {
    ASSERT_EQ(got.Points.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got.Points[i].a, want[i].a, 1e-12) << i;
        EXPECT_NEAR(got.Points[i].b, want[i].b, 1e-12) << i;
    }
}

TEST(GlyphFlattening, SplitsSplinesAtTheMidpointsAndDropsRepeatedAndClosingPoints) {
    auto text = FlattenTextOutline(
        OneContour({P(0, 0),
                    {Line({P(10, 0)}), Spline({P(20, 0), P(20, 10), P(10, 10)}), Line({P(0, 10), P(0, 0)})}}),
        2);
    ExpectPolygon(
        text.Glyphs[0].Contours[0],
        {{0.0, 0.0}, {10.0, 0.0}, {17.5, 1.25}, {20.0, 5.0}, {17.5, 8.75}, {10.0, 10.0}, {0.0, 10.0}});

    // Precision 1: a piece gives its end point only; a two-point spline is a single piece.
    text = FlattenTextOutline(OneContour({P(0, 0), {Spline({P(10, 10), P(20, 0)}), Line({P(10, -5)})}}), 1);
    ExpectPolygon(text.Glyphs[0].Contours[0], {{0.0, 0.0}, {20.0, 0.0}, {10.0, -5.0}});
    text = FlattenTextOutline(OneContour({P(0, 0), {Spline({P(10, 10), P(20, 0)}), Line({P(10, -5)})}}), 4);
    EXPECT_EQ(text.Glyphs[0].Contours[0].Points.size(), 6u);
    EXPECT_NEAR(text.Glyphs[0].Contours[0].Points[2].b, 5.0, 1e-12) << "t = 1/2 of the piece";

    // Repeated points of a line give one polygon point; a lone spline point adds nothing.
    text =
        FlattenTextOutline(OneContour({P(0, 0), {Line({P(5, 0), P(5, 0), P(5, 5)}), Spline({P(9, 9)})}}), 3);
    ExpectPolygon(text.Glyphs[0].Contours[0], {{0.0, 0.0}, {5.0, 0.0}, {5.0, 5.0}});

    // The glyph's pen position moves its points along x.
    TRawText moved = OneContour({P(0, 0), {Line({P(1, 1)})}});
    moved.Glyphs[0].Offset = 40000.5;
    EXPECT_DOUBLE_EQ(FlattenTextOutline(moved, 2).Glyphs[0].Contours[0].Points[1].a, 40001.5);
}

// A square with corners (x0, y0) and (x1, y1), clockwise (y up) when filled, else counter-clockwise.
TOutlineContour Square(double x0, double y0, double x1, double y1, bool filled) {
    TOutlineContour c{{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}};
    if (!filled) std::reverse(c.Points.begin(), c.Points.end());
    return c;
}

double FrontArea(const TNetzKoerper& body) {
    double area = 0;
    for (const TDreieck& t : body.Nets.First()->Triangles()) {
        const TVektor u = t.Position(1) - t.Position(0), v = t.Position(2) - t.Position(0);
        area += (u.a * v.b - u.b * v.a) / 2;
    }
    return area;
}

std::vector<const TNetz*> Nets(const TNetzKoerper& body) {
    std::vector<const TNetz*> nets;
    for (const TNetz& n : body.Nets) nets.push_back(&n);
    return nets;
}

TEST(TextKoerper, LettersWithHolesAreBridgedClosedAndWoundOutwardForEitherDepth) {
    // "O": a frame; "B": two holes in one outline; "i": two separate filled parts.
    const TOutlineText o{"O", {{U'O', {Square(0, 0, 30, 40, true), Square(10, 10, 20, 30, false)}}}};
    const TOutlineText b{
        "B",
        {{U'B', {Square(0, 0, 30, 50, true), Square(10, 5, 20, 20, false), Square(10, 30, 20, 45, false)}}}};
    const TOutlineText i{"i", {{U'i', {Square(0, 0, 5, 20, true), Square(0, 25, 5, 30, true)}}}};
    // "®": a ring around a filled part with a hole of its own; each hole joins its own outline.
    const TOutlineText r{"®",
                         {{U'®',
                           {Square(0, 0, 100, 100, true), Square(10, 10, 90, 90, false),
                            Square(20, 20, 80, 80, true), Square(30, 30, 70, 70, false)}}}};
    struct TCase {
        const TOutlineText* Text;
        double Area;
        std::size_t Edges;
    };
    for (const TCase& c : {TCase{&o, 1200 - 200, 8}, TCase{&b, 1500 - 150 - 150, 12}, TCase{&i, 125, 8},
                           TCase{&r, 10000 - 6400 + 3600 - 1600, 16}}) {
        for (double depth : {10.0, -10.0}) {
            TTextKoerper body(*c.Text, {0, 0, -depth});
            auto nets = Nets(body);
            ASSERT_EQ(nets.size(), 3u);
            EXPECT_NEAR(std::fabs(FrontArea(body)), c.Area, 1e-9) << c.Text->Text << " " << depth;
            EXPECT_EQ(nets[1]->Triangles().Size(), 2 * c.Edges) << "two side triangles per outline edge";
            EXPECT_EQ(nets[2]->Triangles().Size(), nets[0]->Triangles().Size());
            EXPECT_TRUE(test::IsClosed(body)) << c.Text->Text << " " << depth;
            EXPECT_NEAR(test::SignedVolume(body), c.Area * 10, 1e-6)
                << c.Text->Text << " at depth " << depth << " is not inside out";
        }
    }
    // The front looks towards +z, the back lies at -depth and looks towards -z.
    TTextKoerper body(o, {0, 0, -10});
    body.ComputeFaceNormals();
    auto nets = Nets(body);
    for (const TDreieck& t : nets[0]->Triangles()) ASSERT_NEAR(t.FaceNormal.c, 1.0, 1e-12);
    for (const TDreieck& t : nets[2]->Triangles()) {
        ASSERT_NEAR(t.FaceNormal.c, -1.0, 1e-12);
        ASSERT_NEAR(t.Position(0).c, -10.0, 1e-12);
    }
}

TEST(TextKoerper, HoleOutsideEveryOutlineStaysUnbridgedAndNothingBreaks) {
    // A hole that lies in no filled contour is not joined to one; its sides are still built.
    const TOutlineText t{"?", {{U'?', {Square(0, 0, 10, 10, true), Square(20, 0, 30, 10, false)}}}};
    TTextKoerper body(t, {0, 0, -5});
    auto nets = Nets(body);
    EXPECT_NEAR(FrontArea(body), 100, 1e-9);
    EXPECT_EQ(nets[1]->Triangles().Size(), 16u);
    // Degenerate contours: fewer than three points get no faces; zero depth gives no sides.
    const TOutlineText thin{"-", {{U'-', {TOutlineContour{{{0.0, 0.0}, {5.0, 0.0}}}, TOutlineContour{}}}}};
    TTextKoerper flat(thin, {0, 0, 0});
    for (const TNetz& n : flat.Nets) EXPECT_EQ(n.Triangles().Size(), 0u);
}

TEST(HoleBridge, SplicesTheHoleAfterTheNearestOuterVertexAndReturnsTheQuadrilateral) {
    const TOutlineContour outer = Square(0, 0, 30, 40, true), hole = Square(10, 10, 20, 30, false);
    std::vector<TVektor> p3;
    for (const auto* c : {&outer, &hole})
        for (const TVektor2D& p : c->Points) p3.push_back({p.a, p.b, 0});
    std::vector<TPolygonPoint> po, ph;
    for (std::size_t k = 0; k < 4; ++k) po.push_back({&p3[k], outer.Points[k]});
    for (std::size_t k = 0; k < 4; ++k) ph.push_back({&p3[4 + k], hole.Points[k]});
    TPolygonRefs o = MakePolygonRefs(po);
    std::vector<TPolygonRefs> holes{MakePolygonRefs(ph)};
    auto quad = BridgeHole(o, holes[0], holes);
    ASSERT_TRUE(quad);
    ASSERT_EQ(o.size(), 8u);
    ASSERT_EQ(quad->size(), 4u);
    // The quadrilateral (succ(o), pred(h), h, o): its first and last corners are outer vertices
    // that follow each other, its middle ones hole vertices that precede each other.
    auto isOuter = [&](const TPolygonRef& r) { return r.Point >= po.data() && r.Point < po.data() + 4; };
    EXPECT_TRUE(isOuter((*quad)[0]) && isOuter((*quad)[3]));
    EXPECT_FALSE(isOuter((*quad)[1]) || isOuter((*quad)[2]));
    const std::size_t oi = static_cast<std::size_t>((*quad)[3].Point - po.data());
    EXPECT_EQ((*quad)[0].Point, &po[(oi + 1) % 4]);
    // In the spliced polygon o is followed by h, and pred(h) by succ(o).
    for (std::size_t k = 0; k < o.size(); ++k) {
        if (o[k].Point != (*quad)[3].Point) continue;
        EXPECT_EQ(o[(k + 1) % 8].Point, (*quad)[2].Point);
        EXPECT_EQ(o[(k + 4) % 8].Point, (*quad)[1].Point);
        EXPECT_EQ(o[(k + 5) % 8].Point, (*quad)[0].Point);
    }
}

// The exact area of a raw glyph contour (its quadratic pieces as curves), positive clockwise.
double ExactClockwiseArea(const TGlyphContour& c) {
    double twice = 0;
    TFontPoint cur = c.Start;
    auto cross = [](TFontPoint a, TFontPoint b) { return a.X * b.Y - b.X * a.Y; };
    for (const TGlyphCurve& curve : c.Curves) {
        if (curve.Type == TGlyphCurveType::Line) {
            for (const TFontPoint& p : curve.Points) twice += cross(cur, p), cur = p;
            continue;
        }
        const auto& q = curve.Points;
        for (std::size_t i = 0; i + 1 < q.size(); ++i) {
            const TFontPoint end = i + 2 == q.size()
                                       ? q[i + 1]
                                       : TFontPoint{(q[i].X + q[i + 1].X) / 2, (q[i].Y + q[i + 1].Y) / 2};
            // A quadratic piece adds its chord and two thirds of its control triangle.
            twice += cross(cur, end) + 2.0 / 3.0 * (cross(cur, q[i]) + cross(q[i], end) + cross(end, cur));
            cur = end;
        }
    }
    twice += cross(cur, c.Start);
    return -twice / 2;
}

class FontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QGuiApplication::instance()) {
            static int argc = 1;
            static char name[] = "test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
        SetProgramStrings(scenova::TextBodyStrings());
    }
};

TEST_F(FontTest, EveryFaceWindsFilledAreasClockwiseWithYUp) {
    // A TrueType face and one of PostScript flavour wind their files' contours oppositely.
    for (const char* face : {"Liberation Sans", "Nimbus Sans"}) {
        TGlyphFont font({.Height = -100, .Weight = 400, .Face = face});
        const TGlyphShape o = font.Glyph(U'O');
        ASSERT_EQ(o.Contours.size(), 2u) << face;
        const double a0 = ExactClockwiseArea(o.Contours[0]), a1 = ExactClockwiseArea(o.Contours[1]);
        EXPECT_GT(std::max(a0, a1), 0) << face << ": the outer ring is clockwise";
        EXPECT_LT(std::min(a0, a1), 0) << face << ": the hole is counter-clockwise";
        double top = -1e9, bottom = 1e9;
        for (const TGlyphContour& c : font.Glyph(U'H').Contours)
            for (const TGlyphCurve& k : c.Curves)
                for (const TFontPoint& p : k.Points) top = std::max(top, p.Y), bottom = std::min(bottom, p.Y);
        EXPECT_GT(top, 60) << face << ": y up, the cap height above the base line";
        EXPECT_NEAR(bottom, 0, 1) << face;
    }
    // A face the system lacks: the nearest one it has.
    TGlyphFont missing({.Face = "No Such Face At All"});
    EXPECT_FALSE(missing.FaceName().empty());
    EXPECT_FALSE(missing.Glyph(U'A').Contours.empty());
}

TEST_F(FontTest, BlanksAdvanceByTheirWidthsAndLongLinesDoNotWrap) {
    TGlyphFont font({.Height = 60, .Face = "Liberation Sans"});
    const TGlyphShape a = font.Glyph(U'A'), blank = font.Glyph(U' '), b = font.Glyph(U'B');
    EXPECT_TRUE(blank.Contours.empty());
    const TRawText raw = ReadRawText(font, "A B");
    ASSERT_EQ(raw.Glyphs.size(), 3u);
    EXPECT_TRUE(raw.Glyphs[1].Contours.empty());
    EXPECT_NEAR(raw.Glyphs[0].Offset, a.A, 1e-9);
    EXPECT_NEAR(raw.Glyphs[2].Offset, a.A + a.B + a.C + blank.A + blank.B + blank.C + b.A, 1e-9);
    EXPECT_GT(blank.A + blank.B + blank.C, 5);

    TGlyphFont big({.Height = 400, .Face = "Liberation Sans"});
    const TRawText line = ReadRawText(big, std::string(200, 'W'));
    for (std::size_t k = 1; k < line.Glyphs.size(); ++k)
        ASSERT_GT(line.Glyphs[k].Offset, line.Glyphs[k - 1].Offset);
    EXPECT_GT(line.Glyphs.back().Offset, 65536.0);
    // Umlauts and the sharp s from UTF-8, and the same bytes as Windows-1252.
    EXPECT_EQ(CodePoints("Größe"), U"Größe");
    EXPECT_EQ(CodePoints("Gr\xF6\xDF"
                         "e"),
              U"Größe");
}

TEST_F(FontTest, GroesseMakesABodyWhoseFrontAreaIsTheOutlines) {
    TGlyphFont font({.Height = 60, .Weight = 900, .Face = "Liberation Sans"});
    const TRawText raw = ReadRawText(font, "Größe 8B");
    double exact = 0;
    for (const TRawGlyph& g : raw.Glyphs)
        for (const TGlyphContour& c : g.Contours) exact += ExactClockwiseArea(c);
    ASSERT_GT(exact, 1000);
    struct TStep : TTextProgress {
        void Show(std::string_view text) override { Texts.emplace_back(text); }
        std::vector<std::string> Texts;
    } steps;
    auto body = MakeTextBody(FlattenTextOutline(raw, 5), 20.0, &steps);
    EXPECT_NEAR(FrontArea(*body) / exact, 1.0, 0.01);
    // Wound outward and closed but for the slivers the mesh refuses (corners all but in a line):
    // the enclosed volume is the front's area times the depth.
    EXPECT_NEAR(test::SignedVolume(*body) / (FrontArea(*body) * 20.0), 1.0, 1e-4);
    // Its origin on the centre of its box; the progress letter by letter.
    EXPECT_NEAR((body->Frame.Origin - body->GetCenter()).Length(), 0, 1e-9);
    ASSERT_EQ(steps.Texts.size(), 8u + 1u + 8u);
    EXPECT_EQ(steps.Texts[2], "Erzeuge Grundfläche von ö");
    EXPECT_EQ(steps.Texts[8], "Erzeuge Deckflächen");
    EXPECT_EQ(steps.Texts[16], "Erzeuge Seitenfläche von B");
}

} // namespace
} // namespace ot
