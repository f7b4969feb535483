#include "platform/gui/glyph_outline.h"

#include "platform/gui/gui_internal.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ot {
namespace {

// A cubic piece is a raised quadratic one when both its control points give the same
// quadratic control point within this many pixels.
constexpr double RaisedQuadraticTolerance = 1e-3;

// One piece of a contour: a line or a quadratic curve (with its control point) to End.
struct TPiece {
    std::optional<TFontPoint> Control;
    TFontPoint End;
};

TFontPoint Mid(TFontPoint a, TFontPoint b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }

// The quadratic pieces that stand for the cubic one: itself when it was raised from a quadratic
// piece (as TrueType outlines are), else its two halves, each by the quadratic piece that meets
// the half's ends and the middle of its tangents.
void AddCubic(std::vector<TPiece>& pieces, TFontPoint p0, TFontPoint c1, TFontPoint c2, TFontPoint p3) {
    const TFontPoint q1{(3 * c1.X - p0.X) / 2, (3 * c1.Y - p0.Y) / 2};
    const TFontPoint q2{(3 * c2.X - p3.X) / 2, (3 * c2.Y - p3.Y) / 2};
    if (std::fabs(q1.X - q2.X) <= RaisedQuadraticTolerance &&
        std::fabs(q1.Y - q2.Y) <= RaisedQuadraticTolerance) {
        pieces.push_back({Mid(q1, q2), p3});
        return;
    }
    // De Casteljau at t = 1/2.
    const TFontPoint a = Mid(p0, c1), b = Mid(c1, c2), c = Mid(c2, p3);
    const TFontPoint ab = Mid(a, b), bc = Mid(b, c), m = Mid(ab, bc);
    auto quadratic = [](TFontPoint s, TFontPoint d1, TFontPoint d2, TFontPoint e) {
        return TFontPoint{(3 * (d1.X + d2.X) - s.X - e.X) / 4, (3 * (d1.Y + d2.Y) - s.Y - e.Y) / 4};
    };
    pieces.push_back({quadratic(p0, a, ab, m), m});
    pieces.push_back({quadratic(m, bc, c, p3), p3});
}

struct TContourPieces {
    TFontPoint Start;
    std::vector<TPiece> Pieces;
};

// Twice the signed area of the contour's control polygon, positive when it runs counter-clockwise.
double SignedArea(const TContourPieces& c) {
    double sum = 0;
    TFontPoint p = c.Start;
    auto edge = [&](TFontPoint q) {
        sum += p.X * q.Y - q.X * p.Y;
        p = q;
    };
    for (const TPiece& piece : c.Pieces) {
        if (piece.Control) edge(*piece.Control);
        edge(piece.End);
    }
    edge(c.Start);
    return sum;
}

TContourPieces Reversed(const TContourPieces& c) {
    TContourPieces r;
    r.Start = c.Pieces.empty() ? c.Start : c.Pieces.back().End;
    for (std::size_t i = c.Pieces.size(); i-- > 0;)
        r.Pieces.push_back({c.Pieces[i].Control, i > 0 ? c.Pieces[i - 1].End : c.Start});
    return r;
}

TGlyphContour ToContour(const TContourPieces& c) {
    TGlyphContour out{c.Start, {}};
    for (const TPiece& piece : c.Pieces) {
        if (piece.Control) {
            out.Curves.push_back({TGlyphCurveType::QuadraticSpline, {*piece.Control, piece.End}});
        } else {
            if (out.Curves.empty() || out.Curves.back().Type != TGlyphCurveType::Line)
                out.Curves.push_back({TGlyphCurveType::Line, {}});
            out.Curves.back().Points.push_back(piece.End);
        }
    }
    return out;
}

// The path's contours with y turned upwards.
std::vector<TContourPieces> ContoursOf(const QPainterPath& path) {
    std::vector<TContourPieces> contours;
    TFontPoint current;
    auto at = [&path](int i) {
        const QPainterPath::Element e = path.elementAt(i);
        return TFontPoint{e.x, -e.y};
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            contours.push_back({at(i), {}});
            current = at(i);
        } else if (contours.empty()) {
            continue;
        } else if (e.isLineTo()) {
            current = at(i);
            contours.back().Pieces.push_back({std::nullopt, current});
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const TFontPoint end = at(i + 2);
            AddCubic(contours.back().Pieces, current, at(i), at(i + 1), end);
            current = end;
            i += 2;
        }
    }
    return contours;
}

// The font that a font record names and its raw outlines, the em scaled so that a positive height is the
// height of the cell.
struct TScaledFont {
    QFont Font;
    QRawFont Raw;
};

TScaledFont ScaledFont(const TFontRequest& wanted) {
    TScaledFont f;
    f.Font = QFont(ToQt(wanted.Face));
    f.Font.setHintingPreference(QFont::PreferNoHinting);
    f.Font.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::PreferQuality));
    f.Font.setWeight(static_cast<QFont::Weight>(std::clamp(wanted.Weight, 100, 900)));
    f.Font.setItalic(wanted.Italic);
    const int height = wanted.Height == 0 ? TFontRequest{}.Height : wanted.Height;
    f.Font.setPixelSize(std::abs(height));
    f.Raw = QRawFont::fromFont(f.Font);
    if (!f.Raw.isValid()) f.Raw = QRawFont::fromFont(QFont());
    if (height > 0 && f.Raw.isValid()) {
        const double cell = f.Raw.ascent() + f.Raw.descent();
        if (cell > 0) {
            f.Raw.setPixelSize(f.Raw.pixelSize() * height / cell);
            f.Font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.Raw.pixelSize()))));
        }
    }
    return f;
}

} // namespace

struct TGlyphFont::Impl {
    QRawFont Raw;
};

TGlyphFont::TGlyphFont(const TFontRequest& wanted) : P(std::make_unique<Impl>()) {
    P->Raw = ScaledFont(wanted).Raw;
}

TGlyphFont::~TGlyphFont() = default;

std::string TGlyphFont::FaceName() const { return FromQt(P->Raw.familyName()); }

TGlyphShape TGlyphFont::Glyph(char32_t character) const {
    TGlyphShape shape;
    if (!P->Raw.isValid()) return shape;
    const QString text = QString::fromUcs4(&character, 1);
    const QList<quint32> glyphs = P->Raw.glyphIndexesForString(text);
    if (glyphs.size() != 1) return shape;
    const QList<QPointF> advances = P->Raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    const double advance = advances.isEmpty() ? 0.0 : advances.front().x();
    const QPainterPath path = P->Raw.pathForGlyph(glyphs.front());
    std::vector<TContourPieces> contours = ContoursOf(path);
    // One winding for every face: filled areas clockwise. The filled areas outweigh the holes,
    // so the sign of the whole glyph's area tells how this face winds them.
    double area = 0;
    for (const TContourPieces& c : contours) area += SignedArea(c);
    for (TContourPieces& c : contours) {
        if (area > 0) c = Reversed(c);
        shape.Contours.push_back(ToContour(c));
    }
    if (!path.isEmpty()) {
        const QRectF box = path.boundingRect();
        shape.A = box.left();
        shape.B = box.width();
    }
    shape.C = advance - shape.A - shape.B;
    return shape;
}

TPoint FontTextExtent(const TFontRequest& wanted, std::string_view utf8) {
    const QFontMetrics metrics(ScaledFont(wanted).Font);
    return {metrics.horizontalAdvance(ToQt(utf8)), metrics.height()};
}

void DrawFontText(TSurface& surface, TPoint p, const TFontRequest& wanted, std::string_view utf8,
                  TColor color) {
    QPainter* painter = surface.Internal().Painter;
    if (!painter) return;
    const QFont font = ScaledFont(wanted).Font;
    painter->save();
    painter->setFont(font);
    painter->setPen(QColor(color.R, color.G, color.B));
    painter->drawText(QPointF(p.X, p.Y + QFontMetricsF(font).ascent()), ToQt(utf8));
    painter->restore();
}

} // namespace ot
