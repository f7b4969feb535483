/*
 * Draws shapes, text and pictures through a QPainter and keeps pictures in memory as 32-bit
 * images. A surface either borrows the painter of a widget's paint event or, through
 * TImagePainter, owns one opened on an image. Lines, polygons and rectangles are cut to a box
 * somewhat larger than the surface before Qt receives them. Pen, invert mode and current point
 * live in Impl beside the painter's own state, so a method that changes the painter for one call
 * puts it back before returning.
 */
#include "platform/gui/gui_internal.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace ot {
namespace {

// Drawing is clipped to the surface widened by this margin, far enough for any pen, so Qt's
// fixed-point rasteriser never sees a coordinate it cannot hold.
constexpr double ClipMargin = 64.0;

// Inclusive limits in surface coordinates; a double holds any 32-bit coordinate exactly.
struct TBox {
    double X0, Y0, X1, Y1;
};

TBox BoxOf(const TSurface::Impl& s) { return {-ClipMargin, -ClipMargin, s.W + ClipMargin, s.H + ClipMargin}; }

// Cohen-Sutherland: false when nothing of the segment lies inside the box.
bool ClipSegment(const TBox& b, double& x0, double& y0, double& x1, double& y1) {
    // One bit for each side the point lies beyond, 0 when inside. A point exactly on an edge
    // counts as inside, so an end moved onto an edge loses that bit.
    auto code = [&](double x, double y) {
        int c = 0;
        if (x < b.X0) c |= 1;
        if (x > b.X1) c |= 2;
        if (y < b.Y0) c |= 4;
        if (y > b.Y1) c |= 8;
        return c;
    };
    int c0 = code(x0, y0), c1 = code(x1, y1);
    while (true) {
        if (!(c0 | c1)) return true;
        if (c0 & c1) return false;
        // Moves one outside end at a time onto an edge. On a 200 by 200 surface the box runs from
        // -64 to 264: the segment (0,0)-(1000,500) is cut at y = 264 to end at (528,264), then at
        // x = 264 to end at (264,132). The divisor is not zero, because the other end lacks the
        // tested bit.
        int c = c0 ? c0 : c1;
        double x = 0, y = 0;
        if (c & 8) {
            x = x0 + (x1 - x0) * (b.Y1 - y0) / (y1 - y0);
            y = b.Y1;
        } else if (c & 4) {
            x = x0 + (x1 - x0) * (b.Y0 - y0) / (y1 - y0);
            y = b.Y0;
        } else if (c & 2) {
            y = y0 + (y1 - y0) * (b.X1 - x0) / (x1 - x0);
            x = b.X1;
        } else {
            y = y0 + (y1 - y0) * (b.X0 - x0) / (x1 - x0);
            x = b.X0;
        }
        if (c == c0) {
            x0 = x, y0 = y, c0 = code(x0, y0);
        } else {
            x1 = x, y1 = y, c1 = code(x1, y1);
        }
    }
}

// Sutherland-Hodgman against the four edges of the box.
std::vector<QPointF> ClipPolygon(const TBox& b, std::vector<QPointF> pts) {
    // Walks the closed outline; the modulo makes the last point the predecessor of the first. The
    // cut runs only between an inside and an outside point, so atX and atY do not divide by zero.
    auto clipEdge = [](const std::vector<QPointF>& in, auto inside, auto cut) {
        std::vector<QPointF> out;
        for (std::size_t i = 0; i < in.size(); ++i) {
            QPointF cur = in[i], prev = in[(i + in.size() - 1) % in.size()];
            bool ci = inside(cur), pi = inside(prev);
            if (ci) {
                if (!pi) out.push_back(cut(prev, cur));
                out.push_back(cur);
            } else if (pi) {
                out.push_back(cut(prev, cur));
            }
        }
        return out;
    };
    auto atX = [](double x) {
        return [x](QPointF a, QPointF c) {
            double t = (x - a.x()) / (c.x() - a.x());
            return QPointF(x, a.y() + t * (c.y() - a.y()));
        };
    };
    auto atY = [](double y) {
        return [y](QPointF a, QPointF c) {
            double t = (y - a.y()) / (c.y() - a.y());
            return QPointF(a.x() + t * (c.x() - a.x()), y);
        };
    };
    pts = clipEdge(
        pts, [&](QPointF p) { return p.x() >= b.X0; }, atX(b.X0));
    if (pts.empty()) return pts;
    pts = clipEdge(
        pts, [&](QPointF p) { return p.x() <= b.X1; }, atX(b.X1));
    if (pts.empty()) return pts;
    pts = clipEdge(
        pts, [&](QPointF p) { return p.y() >= b.Y0; }, atY(b.Y0));
    if (pts.empty()) return pts;
    return clipEdge(
        pts, [&](QPointF p) { return p.y() <= b.Y1; }, atY(b.Y1));
}

QColor ToQColor(TColor c) { return QColor(c.R, c.G, c.B); }

// Passes width and height because QRect's own right and bottom are inclusive, unlike TRect's.
QRect ToQRect(TRect r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// Clamps a rectangle to the clip box, so a huge one still fills what is visible.
QRectF ClampRect(const TBox& b, TRect r) {
    // On a surface 100 wide the limits are -64 and 164, so a rectangle from -1000 to 50 becomes
    // -64 to 50. One wholly beyond a side collapses to zero width there.
    double l = std::clamp<double>(r.Left, b.X0, b.X1), t = std::clamp<double>(r.Top, b.Y0, b.Y1);
    double rr = std::clamp<double>(r.Right, b.X0, b.X1), bb = std::clamp<double>(r.Bottom, b.Y0, b.Y1);
    return QRectF(l, t, rr - l, bb - t);
}

void ApplyMode(TSurface::Impl& s) {
    s.Painter->setCompositionMode(s.Invert ? QPainter::RasterOp_NotDestination
                                           : QPainter::CompositionMode_SourceOver);
}

} // namespace

// ---- TImage

TImage::TImage() : P(std::make_unique<Impl>()) {}
TImage::TImage(int width, int height, TColor fill) : P(std::make_unique<Impl>()) {
    // Negative sizes count as 0, which gives a null image.
    P->Img = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    P->Img.fill(ToQColor(fill));
}
TImage::TImage(const TImage& o) : P(std::make_unique<Impl>(*o.P)) {}
TImage& TImage::operator=(const TImage& o) {
    *P = *o.P;
    return *this;
}
// The source receives the fresh empty Impl, not a null pointer, so its methods still work after
// the move.
TImage::TImage(TImage&& o) noexcept : P(std::make_unique<Impl>()) { std::swap(P, o.P); }
TImage& TImage::operator=(TImage&& o) noexcept {
    std::swap(P, o.P);
    return *this;
}
TImage::~TImage() = default;

int TImage::Width() const { return P->Img.width(); }
int TImage::Height() const { return P->Img.height(); }

std::uint32_t TImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    // Drops the top byte. A black pixel also reads as 0, the same as a point outside.
    return P->Img.pixel(x, y) & 0xFFFFFFu;
}

void TImage::SetPixel(int x, int y, std::uint32_t rgb) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    // Format_RGB32 expects the top byte to be 0xFF.
    Row(y)[x] = 0xFF000000u | rgb;
}

// The caller keeps y within 0 to Height() - 1. scanLine first detaches pixels shared with a copied
// QImage, so writing here leaves the copy alone.
std::uint32_t* TImage::Row(int y) { return reinterpret_cast<std::uint32_t*>(P->Img.scanLine(y)); }

TImagePainter::TImagePainter(TImage& image) {
    auto impl = std::make_unique<TSurface::Impl>();
    // The painter writes straight into the image's pixels, so the image must outlive this object
    // and not be reassigned meanwhile.
    impl->Owned = std::make_unique<QPainter>(&image.Internal().Img);
    impl->Painter = impl->Owned.get();
    impl->W = image.Width();
    impl->H = image.Height();
    S = std::make_unique<TSurface>(std::move(impl));
}
TImagePainter::~TImagePainter() = default;

// ---- TSurface

TSurface::TSurface(std::unique_ptr<Impl> impl) : P(std::move(impl)) {
    // Without antialiasing a pixel is either touched or not, which lets a shape drawn twice in
    // invert mode restore the picture.
    P->Painter->setRenderHint(QPainter::Antialiasing, false);
    P->Painter->setPen(P->Pen);
}
TSurface::~TSurface() = default;

int TSurface::Width() const { return P->W; }
int TSurface::Height() const { return P->H; }

void TSurface::SetPen(TColor color, int width) {
    P->NullPen = false;
    P->Pen = QPen(ToQColor(color), std::max(width, 1));
    P->Painter->setPen(P->Pen);
}

void TSurface::SetNullPen() {
    // P->Pen keeps the last real pen. Line and FrameRect test the flag; Polygon and Ellipse rely
    // on the painter's own NoPen.
    P->NullPen = true;
    P->Painter->setPen(Qt::NoPen);
}

void TSurface::SetInvert(bool on) {
    P->Invert = on;
    ApplyMode(*P);
}

void TSurface::SetClip(TRect r) { P->Painter->setClipRect(ToQRect(r)); }

void TSurface::Clear(TColor color) {
    // Source mode makes the fill replace the pixels even while inverting is on; a clip set earlier
    // still limits it.
    P->Painter->setCompositionMode(QPainter::CompositionMode_Source);
    P->Painter->fillRect(0, 0, P->W, P->H, ToQColor(color));
    ApplyMode(*P);
}

void TSurface::MoveTo(TPoint p) { P->Current = QPoint(p.X, p.Y); }

void TSurface::LineTo(TPoint p) {
    Line({P->Current.x(), P->Current.y()}, p);
    // Stored unclipped, and under a null pen too, so the next segment starts from the true point.
    P->Current = QPoint(p.X, p.Y);
}

void TSurface::Line(TPoint a, TPoint b) {
    if (P->NullPen) return;
    double x0 = a.X, y0 = a.Y, x1 = b.X, y1 = b.Y;
    if (!ClipSegment(BoxOf(*P), x0, y0, x1, y1)) return;
    auto& painter = *P->Painter;
    QPoint from(static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)));
    QPoint to(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)));
    // Qt paints the end pixel as well. With a thin inverting pen the extra point below flips it
    // back, but only if clipping left the end where it was; a line of length zero keeps its one
    // pixel.
    painter.drawLine(from, to);
    // A line ends before its last pixel, so inverted polylines do not invert their corners twice.
    if (P->Invert && P->Pen.width() <= 1 && a != b && to == QPoint(b.X, b.Y)) painter.drawPoint(to);
}

void TSurface::Pixel(TPoint p, TColor color) {
    if (p.X < 0 || p.Y < 0 || p.X >= P->W || p.Y >= P->H) return;
    // Saves the painter's pen rather than P->Pen, since a null pen may be in force.
    QPen old = P->Painter->pen();
    P->Painter->setPen(ToQColor(color));
    P->Painter->drawPoint(p.X, p.Y);
    P->Painter->setPen(old);
}

void TSurface::FrameRect(TRect r) {
    if (P->NullPen || r.Empty()) return;
    // The outline of a Qt rectangle reaches one pixel past its width: for 0 to 10 the width passed
    // is 9, and pixels 0 to 9 are drawn.
    QRectF q = ClampRect(BoxOf(*P), {r.Left, r.Top, r.Right - 1, r.Bottom - 1});
    P->Painter->setBrush(Qt::NoBrush);
    P->Painter->drawRect(q);
}

void TSurface::FillRect(TRect r, TColor color) {
    if (r.Empty()) return;
    P->Painter->fillRect(ClampRect(BoxOf(*P), r), ToQColor(color));
}

void TSurface::InvertRect(TRect r) {
    if (r.Empty()) return;
    auto& painter = *P->Painter;
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    // The mode flips what is already there, so the colour given has no effect.
    painter.fillRect(ClampRect(BoxOf(*P), r), Qt::black);
    ApplyMode(*P);
}

void TSurface::Polygon(std::span<const TPoint> points, const TColor* fill) {
    if (points.size() < 2) return;
    std::vector<QPointF> pts;
    pts.reserve(points.size());
    for (auto p : points) pts.emplace_back(p.X, p.Y);
    // Clipping may add edges along the box; they run 64 pixels outside the surface.
    pts = ClipPolygon(BoxOf(*P), std::move(pts));
    if (pts.size() < 2) return;
    auto& painter = *P->Painter;
    painter.setBrush(fill ? QBrush(ToQColor(*fill)) : QBrush(Qt::NoBrush));
    painter.drawPolygon(pts.data(), static_cast<int>(pts.size()), Qt::WindingFill);
    painter.setBrush(Qt::NoBrush);
}

void TSurface::FillPolygon(std::span<const TPoint> points, TColor fill) {
    // Polygon outlines with whatever pen the painter holds, so that is switched off around the
    // call and then restored to the pen or null pen the caller had set.
    bool wasNull = P->NullPen;
    P->Painter->setPen(Qt::NoPen);
    P->NullPen = true;
    Polygon(points, &fill);
    P->NullPen = wasNull;
    P->Painter->setPen(wasNull ? QPen(Qt::NoPen) : P->Pen);
}

void TSurface::Ellipse(TRect r, const TColor* fill) {
    const TBox b = BoxOf(*P);
    // Clamping the bounds would distort the curve, so an ellipse is only skipped when wholly
    // outside the box.
    if (r.Empty() || r.Right < b.X0 || r.Left > b.X1 || r.Bottom < b.Y0 || r.Top > b.Y1) return;
    auto& painter = *P->Painter;
    painter.setBrush(fill ? QBrush(ToQColor(*fill)) : QBrush(Qt::NoBrush));
    painter.drawEllipse(QRectF(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
    painter.setBrush(Qt::NoBrush);
}

void TSurface::Text(TPoint p, std::string_view utf8, TTextAlign align, TColor color) {
    auto& painter = *P->Painter;
    QString text = ToQt(utf8);
    QFontMetrics fm(painter.font());
    int w = fm.horizontalAdvance(text);
    int x = align == TTextAlign::Left ? p.X : align == TTextAlign::Right ? p.X - w : p.X - w / 2;
    QPen old = painter.pen();
    painter.setPen(ToQColor(color));
    // drawText takes the baseline while p.Y is the top of the line, hence the added ascent.
    painter.drawText(x, p.Y + fm.ascent(), text);
    painter.setPen(old);
}

int TSurface::TextWidth(std::string_view utf8) const {
    return QFontMetrics(P->Painter->font()).horizontalAdvance(ToQt(utf8));
}

int TSurface::LineHeight() const { return QFontMetrics(P->Painter->font()).height(); }

void TSurface::DrawImage(const TImage& image, TRect src, TRect dst) {
    if (image.Null() || src.Empty() || dst.Empty()) return;
    P->Painter->drawImage(ToQRect(dst), image.Internal().Img, ToQRect(src));
}

void TSurface::DrawArtwork(std::string_view name, TRect dst) {
    if (dst.Empty()) return;
    QPixmap pm = RenderArtwork(name, dst.Width(), dst.Height());
    // An unknown name gives a null pixmap and draws nothing.
    if (!pm.isNull()) P->Painter->drawPixmap(dst.Left, dst.Top, pm);
}

} // namespace ot
