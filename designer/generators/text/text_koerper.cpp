#include "designer/generators/text/text_koerper.h"

#include "designer/generators/text/hole_bridge.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/text_body_resources.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace ot {
namespace {

namespace Text = scenova::TextBodyText;

// S = sum of (y_i - y_i+1)(x_i + x_i+1): twice the area, positive when the polygon runs clockwise
// with y pointing up.
double ClockwiseArea2(const std::vector<TVektor2D>& p) {
    double s = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const TVektor2D& a = p[i];
        const TVektor2D& b = p[(i + 1) % p.size()];
        s += (a.b - b.b) * (a.a + b.a);
    }
    return s;
}

// Even-odd test of a point against a closed polygon.
bool Contains(const std::vector<TVektor2D>& polygon, const TVektor2D& q) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const TVektor2D &a = polygon[i], &b = polygon[j];
        if ((a.b > q.b) != (b.b > q.b) && q.a < (b.a - a.a) * (q.b - a.b) / (b.b - a.b) + a.a)
            inside = !inside;
    }
    return inside;
}

// The status text followed by the character, in UTF-8.
std::string WithCharacter(int textId, char32_t c) {
    std::string text = LoadString(textId);
    auto put = [&text](std::uint32_t bits) { text += static_cast<char>(bits); };
    const auto v = static_cast<std::uint32_t>(c);
    if (v < 0x80) {
        put(v);
    } else if (v < 0x800) {
        put(0xC0 | (v >> 6)), put(0x80 | (v & 0x3F));
    } else if (v < 0x10000) {
        put(0xE0 | (v >> 12)), put(0x80 | ((v >> 6) & 0x3F)), put(0x80 | (v & 0x3F));
    } else {
        put(0xF0 | (v >> 18)), put(0x80 | ((v >> 12) & 0x3F)), put(0x80 | ((v >> 6) & 0x3F)),
            put(0x80 | (v & 0x3F));
    }
    return text;
}

// One contour of a glyph: its points in space (z = 0), their projections and its kind.
struct TContourPolygon {
    std::vector<TVektor> Points;
    std::vector<TPolygonPoint> Planar;
    bool Outer = true;
    double Area2 = 0; // |S|
};

void BuildFront(const TGlyphOutline& glyph, std::vector<TContourPolygon>& contours, TNetz& front) {
    contours.resize(glyph.Contours.size());
    for (std::size_t k = 0; k < glyph.Contours.size(); ++k) {
        const auto& points = glyph.Contours[k].Points;
        TContourPolygon& c = contours[k];
        c.Points.reserve(points.size());
        for (const TVektor2D& p : points) c.Points.push_back({p.a, p.b, 0});
        c.Planar.reserve(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) c.Planar.push_back({&c.Points[i], points[i]});
        const double s = ClockwiseArea2(points);
        c.Outer = s >= 0;
        c.Area2 = std::fabs(s);
    }
    // Each hole belongs to the smallest filled contour around it, so that a hole is bridged once,
    // and never into a filled part that lies beside it or inside it.
    std::vector<std::optional<std::size_t>> ownerOf(contours.size());
    for (std::size_t k = 0; k < contours.size(); ++k) {
        if (contours[k].Outer || glyph.Contours[k].Points.empty()) continue;
        double smallest = std::numeric_limits<double>::max();
        for (std::size_t o = 0; o < contours.size(); ++o) {
            if (!contours[o].Outer || glyph.Contours[o].Points.size() < 3) continue;
            if (contours[o].Area2 < smallest &&
                Contains(glyph.Contours[o].Points, glyph.Contours[k].Points.front())) {
                smallest = contours[o].Area2;
                ownerOf[k] = o;
            }
        }
    }
    constexpr auto clockwise = TPolygonOrientation::Clockwise;
    for (std::size_t o = 0; o < contours.size(); ++o) {
        if (!contours[o].Outer) continue;
        std::vector<TPolygonRefs> holes;
        for (std::size_t k = 0; k < contours.size(); ++k)
            if (ownerOf[k] == o) holes.push_back(MakePolygonRefs(contours[k].Planar));
        TPolygonRefs outer = MakePolygonRefs(contours[o].Planar);
        for (TPolygonRefs& hole : holes) {
            if (hole.empty()) continue;
            if (auto quad = BridgeHole(outer, hole, holes)) {
                hole.clear();
                TriangulatePolygonRefs(*quad, front, {}, true, clockwise);
            }
        }
        TriangulatePolygonRefs(outer, front, {}, true, clockwise);
    }
}

void Reverse(TNetz& net) {
    for (TDreieck& t : net.EditTriangles()) {
        TPunkt* first = t.Corner(0);
        t.SetCorner(0, t.Corner(2));
        t.SetCorner(2, first);
    }
}

} // namespace

bool IsOuterContour(const TOutlineContour& contour) { return ClockwiseArea2(contour.Points) >= 0; }

TTextKoerper::TTextKoerper(const TOutlineText& outline, const TVektor& e, TTextProgress* progress) {
    TNetz& front = *AppendNets(std::make_unique<TNetz>());
    TNetz& side = *AppendNets(std::make_unique<TNetz>());
    TNetz& back = *AppendNets(std::make_unique<TNetz>());
    auto show = [progress](const std::string& text) {
        if (progress) progress->Show(text);
    };

    for (const TGlyphOutline& glyph : outline.Glyphs) {
        show(WithCharacter(Text::MakingBase, glyph.Code));
        std::vector<TContourPolygon> contours;
        BuildFront(glyph, contours, front);
    }

    show(LoadString(Text::MakingCovers));
    for (const TDreieck& t : front.Triangles())
        back.AddTriangle(t.Position(2) + e, t.Position(1) + e, t.Position(0) + e, true);

    for (const TGlyphOutline& glyph : outline.Glyphs) {
        show(WithCharacter(Text::MakingSides, glyph.Code));
        for (const TOutlineContour& contour : glyph.Contours) {
            const auto& p = contour.Points;
            for (std::size_t i = 0; i < p.size(); ++i) {
                const TVektor a{p[i].a, p[i].b, 0};
                const TVektor b{p[(i + 1) % p.size()].a, p[(i + 1) % p.size()].b, 0};
                side.AddTriangle(a, b, a + e, true);
                side.AddTriangle(b + e, a + e, b, true);
            }
        }
    }

    // The windings above face outward when the body extends behind the front (towards -z); an
    // extrusion towards +z puts the front behind, so every face turns round.
    if (e.c > 0)
        for (TNetz& net : Nets) Reverse(net);
    for (TNetz& net : Nets) net.ReleaseSharingIndex();
    SetAllChanged();
}

} // namespace ot
