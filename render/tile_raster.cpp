#include "render/tile_raster.h"

#include "render/parallel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace ot {
namespace {

// Rows per band: small enough that the bands outnumber the cores several times over.
constexpr std::int32_t BandRows = 8;
constexpr std::size_t MaxChunks = 256;
constexpr std::size_t ChunkSize = 4096;
// A band that holds more than its share of the bins (a flat scene seen edge on lies in a few
// rows) is drawn in up to this many pieces of columns side by side, each taking from the band's
// list what touches its columns.
constexpr std::size_t MaxPieces = 16;
constexpr std::size_t PieceBins = 2048;
// A band's share of the bins beyond which it is cut: one in this many of all.
constexpr std::size_t PieceShare = 32;

// Fixed point: 26.6 for positions, 16.16 for steps and crossings.
constexpr std::int64_t Sub = 64, HalfSub = 32;
constexpr int StepShift = 16;
constexpr std::int64_t StepOne = std::int64_t{1} << StepShift;

// The pen takes a position's 26.6 by truncation, the fill by rounding.
std::int64_t ToSub(double v) { return static_cast<std::int64_t>(v * static_cast<double>(Sub)); }
std::int64_t ToSubRounded(double v) {
    const double x = v * static_cast<double>(Sub);
    return static_cast<std::int64_t>(x < 0 ? x - 0.5 : x + 0.5); // half away from zero
}

// Left uninitialised where it is made by the thousand: every one is written before it is read.
struct TPointD {
    double x, y;
};

// The rectangle that drawing is first clipped to: the picture widened by the margin.
struct TBox {
    double X0, Y0, X1, Y1;
    bool Contains(const TPointD& p) const { return p.x >= X0 && p.x <= X1 && p.y >= Y0 && p.y <= Y1; }
};

// Cohen-Sutherland, as the window layer clips a segment: false when nothing of it is inside.
bool ClipSegment(const TBox& b, TPointD& p, TPointD& q) {
    auto code = [&b](const TPointD& r) {
        int c = 0;
        if (r.x < b.X0) c |= 1;
        if (r.x > b.X1) c |= 2;
        if (r.y < b.Y0) c |= 4;
        if (r.y > b.Y1) c |= 8;
        return c;
    };
    int c0 = code(p), c1 = code(q);
    while (true) {
        if (!(c0 | c1)) return true;
        if (c0 & c1) return false;
        const int c = c0 ? c0 : c1;
        TPointD r;
        if (c & 8)
            r = {p.x + (q.x - p.x) * (b.Y1 - p.y) / (q.y - p.y), b.Y1};
        else if (c & 4)
            r = {p.x + (q.x - p.x) * (b.Y0 - p.y) / (q.y - p.y), b.Y0};
        else if (c & 2)
            r = {b.X1, p.y + (q.y - p.y) * (b.X1 - p.x) / (q.x - p.x)};
        else
            r = {b.X0, p.y + (q.y - p.y) * (b.X0 - p.x) / (q.x - p.x)};
        if (c == c0) {
            p = r;
            c0 = code(p);
        } else {
            q = r;
            c1 = code(q);
        }
    }
}

// A polygon of a triangle clipped to the box: at most three corners more.
struct TPolygon {
    std::array<TPointD, 10> P;
    int N = 0;
};

// Sutherland-Hodgman against the box's four edges, as the window layer clips a polygon.
TPolygon ClipPolygon(const TBox& b, const TPolygon& in) {
    auto clipEdge = [](const TPolygon& from, auto inside, auto cut) {
        TPolygon out;
        for (int i = 0; i < from.N; ++i) {
            const TPointD cur = from.P[static_cast<std::size_t>(i)];
            const TPointD prev = from.P[static_cast<std::size_t>((i + from.N - 1) % from.N)];
            const bool ci = inside(cur), pi = inside(prev);
            if (ci) {
                if (!pi) out.P[static_cast<std::size_t>(out.N++)] = cut(prev, cur);
                out.P[static_cast<std::size_t>(out.N++)] = cur;
            } else if (pi) {
                out.P[static_cast<std::size_t>(out.N++)] = cut(prev, cur);
            }
        }
        return out;
    };
    auto atX = [](double x) {
        return [x](TPointD a, TPointD c) {
            const double t = (x - a.x) / (c.x - a.x);
            return TPointD{x, a.y + t * (c.y - a.y)};
        };
    };
    auto atY = [](double y) {
        return [y](TPointD a, TPointD c) {
            const double t = (y - a.y) / (c.y - a.y);
            return TPointD{a.x + t * (c.x - a.x), y};
        };
    };
    TPolygon p = clipEdge(
        in, [&b](TPointD q) { return q.x >= b.X0; }, atX(b.X0));
    if (p.N == 0) return p;
    p = clipEdge(
        p, [&b](TPointD q) { return q.x <= b.X1; }, atX(b.X1));
    if (p.N == 0) return p;
    p = clipEdge(
        p, [&b](TPointD q) { return q.y >= b.Y0; }, atY(b.Y0));
    if (p.N == 0) return p;
    return clipEdge(
        p, [&b](TPointD q) { return q.y <= b.Y1; }, atY(b.Y1));
}

// Where the pixels go: a rectangle of the picture (a band within the clip rectangle).
struct TTarget {
    const TPixelBuffer* Picture;
    std::int32_t Left, Top, Right, Bottom; // right and bottom exclusive
    void Plot(std::int64_t x, std::int64_t y, std::uint32_t colour) const {
        if (x < Left || x >= Right || y < Top || y >= Bottom) return;
        Picture->Pixels[y * Picture->Stride + x] = colour;
    }
    void Span(std::int64_t y, std::int64_t x0, std::int64_t x1, std::uint32_t colour) const {
        x0 = std::max<std::int64_t>(x0, Left);
        x1 = std::min<std::int64_t>(x1, Right);
        if (x0 >= x1) return;
        std::uint32_t* row = Picture->Pixels + y * Picture->Stride;
        std::fill(row + x0, row + x1, colour);
    }
};

// The pen's stepper: one pixel per step along the major axis, the minor coordinate carried in
// 16.16 from the 26.6 end points, square caps half a pixel beyond each end of a lone line. The
// segments of a closed outline share their joints: a pixel the previous segment ended on is
// not stepped twice, and a gap at a turn is closed. Segments are first clipped to the picture
// widened by a pixel, in floating point.
class TStepper {
public:
    TStepper(const TTarget& target, std::int32_t width, std::int32_t height, std::uint32_t colour)
        : Target(target), XMin(-1), XMax(width + 1.0), YMin(-1), YMax(height + 1.0), Colour(colour) {}

    void Line(TPointD a, TPointD b) {
        LastX = LastY = INT64_MIN;
        LastDir = NoDirection;
        if (a.x == b.x && a.y == b.y) {
            Target.Plot(static_cast<std::int64_t>(std::floor(a.x)),
                        static_cast<std::int64_t>(std::floor(a.y)), Colour);
            return;
        }
        Stroke(a, b, CapBegin | CapEnd);
    }

    void Closed(const TPointD* p, int n) {
        LastX = LastY = INT64_MIN;
        LastDir = NoDirection;
        const int before = (p[0].x == p[n - 1].x && p[0].y == p[n - 1].y) ? n - 2 : n - 1;
        if (before >= 0) LastPoint(p[before], p[0]);
        TPointD from = p[0];
        for (int i = 1; i < n; ++i) {
            const bool moved = Stroke(from, p[i], 0);
            if (moved || Outside(p[i])) from = p[i];
        }
        Stroke(from, p[0], 0);
    }

private:
    enum : int {
        NoDirection = 0,
        TopToBottom = 1,
        BottomToTop = 2,
        LeftToRight = 4,
        RightToLeft = 8,
        VerticalMask = 3,
        HorizontalMask = 12
    };
    enum : int { CapBegin = 1, CapEnd = 2 };

    static std::int64_t Div(std::int64_t a, std::int64_t b) { return a * StepOne / b; }
    static int SwapCaps(int caps) { return ((caps & CapBegin) << 1) | ((caps & CapEnd) >> 1); }

    bool Outside(const TPointD& p) const { return p.x < XMin || p.x > XMax || p.y < YMin || p.y > YMax; }

    // False when nothing of the segment lies inside the stepper's rectangle.
    bool Clip(TPointD& a, TPointD& b) {
        if (a.x < XMin) {
            if (b.x <= XMin) return Clipped();
            a.y += (b.y - a.y) / (b.x - a.x) * (XMin - a.x);
            a.x = XMin;
        } else if (a.x > XMax) {
            if (b.x >= XMax) return Clipped();
            a.y += (b.y - a.y) / (b.x - a.x) * (XMax - a.x);
            a.x = XMax;
        }
        if (b.x < XMin) {
            LastX = INT64_MIN;
            b.y += (b.y - a.y) / (b.x - a.x) * (XMin - b.x);
            b.x = XMin;
        } else if (b.x > XMax) {
            LastX = INT64_MIN;
            b.y += (b.y - a.y) / (b.x - a.x) * (XMax - b.x);
            b.x = XMax;
        }
        if (a.y < YMin) {
            if (b.y <= YMin) return Clipped();
            a.x += (b.x - a.x) / (b.y - a.y) * (YMin - a.y);
            a.y = YMin;
        } else if (a.y > YMax) {
            if (b.y >= YMax) return Clipped();
            a.x += (b.x - a.x) / (b.y - a.y) * (YMax - a.y);
            a.y = YMax;
        }
        if (b.y < YMin) {
            LastX = INT64_MIN;
            b.x += (b.x - a.x) / (b.y - a.y) * (YMin - b.y);
            b.y = YMin;
        } else if (b.y > YMax) {
            LastX = INT64_MIN;
            b.x += (b.x - a.x) / (b.y - a.y) * (YMax - b.y);
            b.y = YMax;
        }
        return true;
    }
    bool Clipped() {
        LastX = INT64_MIN;
        return false;
    }

    // The last pixel of the segment from a to b, as if it had been stepped: an outline's first
    // segment joins it.
    void LastPoint(TPointD a, TPointD b) {
        LastDir = NoDirection;
        if (!Clip(a, b)) return;
        std::int64_t x1 = ToSub(a.x), y1 = ToSub(a.y), x2 = ToSub(b.x), y2 = ToSub(b.y);
        const bool vertical = std::llabs(x2 - x1) < std::llabs(y2 - y1);
        if (!vertical) {
            std::swap(x1, y1);
            std::swap(x2, y2);
            if (x1 == x2 && y1 == y2) return;
            if (y2 == y1) return;
        }
        bool swapped = false;
        if (y1 > y2) {
            swapped = true;
            std::swap(y1, y2);
            std::swap(x1, x2);
        }
        const std::int64_t inc = Div(x2 - x1, y2 - y1);
        std::int64_t x = x1 * (StepOne / Sub);
        const std::int64_t y = (y1 + HalfSub) >> 6, ys = (y2 + HalfSub) >> 6;
        if (y == ys) return;
        x += ((y * Sub) + (inc > 0 ? HalfSub : 0) - y1) * inc >> 6;
        std::int64_t minor = 0, major = 0;
        if (swapped) {
            minor = x >> StepShift;
            major = y;
        } else {
            minor = (x + (ys - y - 1) * inc) >> StepShift;
            major = ys - 1;
        }
        if (vertical) {
            LastX = minor;
            LastY = major;
            LastDir = swapped ? BottomToTop : TopToBottom;
        } else {
            LastX = major;
            LastY = minor;
            LastDir = swapped ? RightToLeft : LeftToRight;
        }
        LastAxisAligned = std::llabs(inc) < (StepOne >> 2);
    }

    // Steps one segment; true when it drew a pixel or lies outside.
    bool Stroke(TPointD a, TPointD b, int caps) {
        if (!Clip(a, b)) return true;
        std::int64_t x1 = ToSub(a.x), y1 = ToSub(a.y), x2 = ToSub(b.x), y2 = ToSub(b.y);
        const bool vertical = std::llabs(x2 - x1) < std::llabs(y2 - y1);
        // Along the major axis "y", across it "x"; a horizontal segment swaps the two.
        if (!vertical) {
            if (x1 == x2) return true;
            std::swap(x1, y1);
            std::swap(x2, y2);
        }
        const int mask = vertical ? VerticalMask : HorizontalMask;
        int dir = vertical ? TopToBottom : LeftToRight;
        bool swapped = false;
        if (y1 > y2) {
            swapped = true;
            std::swap(y1, y2);
            std::swap(x1, x2);
            caps = SwapCaps(caps);
            dir = vertical ? BottomToTop : RightToLeft;
        }
        const std::int64_t inc = Div(x2 - x1, y2 - y1);
        std::int64_t x = x1 * (StepOne / Sub);
        if ((LastDir ^ mask) == dir) caps |= swapped ? CapEnd : CapBegin;
        if (caps & CapBegin) {
            y1 -= HalfSub;
            x -= inc >> 1;
        }
        if (caps & CapEnd) y2 += HalfSub;
        std::int64_t y = (y1 + HalfSub) >> 6, ys = (y2 + HalfSub) >> 6;
        const std::int64_t lastMajor = vertical ? LastY : LastX, lastMinor = vertical ? LastX : LastY;
        if ((caps & CapBegin) && lastMajor == y + 1) y++;
        if (y == ys) return false;
        x += ((y * Sub) + (inc > 0 ? HalfSub : 0) - y1) * inc >> 6;
        std::int64_t firstMinor = x >> StepShift, firstMajor = y;
        std::int64_t endMinor = (x + (ys - y - 1) * inc) >> StepShift, endMajor = ys - 1;
        if (swapped) {
            std::swap(firstMinor, endMinor);
            std::swap(firstMajor, endMajor);
        }
        const bool axisAligned = std::llabs(inc) < (StepOne >> 2);
        if (LastX > INT64_MIN) {
            const std::int64_t dMinor = std::llabs(lastMinor - firstMinor),
                               dMajor = std::llabs(lastMajor - firstMajor);
            if (firstMinor == lastMinor && firstMajor == lastMajor) {
                // The joint was stepped by the previous segment.
                if (swapped) {
                    --ys;
                } else {
                    ++y;
                    x += inc;
                }
            } else if (LastDir != dir && (((axisAligned && LastAxisAligned) && dMinor != 0 && dMajor != 0) ||
                                          dMinor > 1 || dMajor > 1)) {
                // A gap at the turn: one pixel more.
                if (swapped) {
                    ++ys;
                } else {
                    --y;
                    x -= inc;
                }
            } else if (LastDir == dir && dMinor <= 1 && dMajor > 1) {
                x += inc >> 1;
                endMinor = swapped ? x >> StepShift : (x + (ys - y - 1) * inc) >> StepShift;
            }
        }
        LastDir = dir;
        LastAxisAligned = axisAligned;
        if (vertical) {
            LastX = endMinor;
            LastY = endMajor;
        } else {
            LastX = endMajor;
            LastY = endMinor;
        }
        // Only the steps inside the target's rows (or columns) are visited.
        const std::int64_t lo = vertical ? Target.Top : Target.Left,
                           hi = vertical ? Target.Bottom : Target.Right;
        if (y < lo) {
            x += (lo - y) * inc;
            y = lo;
        }
        ys = std::min(ys, hi);
        for (; y < ys; ++y, x += inc) {
            if (vertical)
                Target.Plot(x >> StepShift, y, Colour);
            else
                Target.Plot(y, x >> StepShift, Colour);
        }
        return true;
    }

    const TTarget& Target;
    const double XMin, XMax, YMin, YMax;
    const std::uint32_t Colour;
    std::int64_t LastX = INT64_MIN, LastY = INT64_MIN;
    int LastDir = NoDirection;
    bool LastAxisAligned = false;
};

// The winding fill of a polygon: a pixel is inside when its centre is, the crossings of the
// edges with the row's centre line carried in 16.16 from the 26.6 corners.
void FillPolygon(const TTarget& target, const TPointD* p, int n, std::uint32_t colour) {
    struct TEdge {
        std::int64_t X, Step, Top, Bottom;
        int Winding;
    };
    std::array<TEdge, 10> edges;
    int count = 0;
    std::int64_t top = INT64_MAX, bottom = INT64_MIN;
    for (int i = 0; i < n; ++i) {
        const TPointD& pa = p[i];
        const TPointD& pb = p[(i + 1) % n];
        std::int64_t ax = ToSubRounded(pa.x), ay = ToSubRounded(pa.y), bx = ToSubRounded(pb.x),
                     by = ToSubRounded(pb.y);
        int winding = 1;
        if (ay > by) {
            std::swap(ax, bx);
            std::swap(ay, by);
            winding = -1;
        }
        const std::int64_t iTop = std::max<std::int64_t>(target.Top, (ay + HalfSub) >> 6);
        const std::int64_t iBottom = std::min<std::int64_t>(target.Bottom - 1, (by - HalfSub) >> 6);
        if (iTop > iBottom) continue;
        const std::int64_t aFP = StepOne / 2 + ax * (StepOne / Sub);
        TEdge e{aFP, 0, iTop, iBottom, winding};
        if (bx != ax) {
            const double slope = static_cast<double>(bx - ax) / static_cast<double>(by - ay);
            e.Step = static_cast<std::int64_t>(slope * static_cast<double>(StepOne));
            e.X = aFP + ((e.Step * (iTop * StepOne + StepOne / 2 - ay * (StepOne / Sub))) >> StepShift);
        }
        edges[static_cast<std::size_t>(count++)] = e;
        top = std::min(top, iTop);
        bottom = std::max(bottom, iBottom);
    }
    struct TCrossing {
        std::int64_t X;
        int Winding;
    };
    std::array<TCrossing, 10> active;
    for (std::int64_t y = top; y <= bottom; ++y) {
        int m = 0;
        for (int i = 0; i < count; ++i) {
            const TEdge& e = edges[static_cast<std::size_t>(i)];
            if (y < e.Top || y > e.Bottom) continue;
            // Insertion by x keeps the few crossings of a row in order.
            const TCrossing c{e.X + (y - e.Top) * e.Step, e.Winding};
            int j = m++;
            while (j > 0 && active[static_cast<std::size_t>(j - 1)].X > c.X) {
                active[static_cast<std::size_t>(j)] = active[static_cast<std::size_t>(j - 1)];
                --j;
            }
            active[static_cast<std::size_t>(j)] = c;
        }
        int winding = 0;
        std::int64_t x = 0;
        for (int i = 0; i < m; ++i) {
            const std::int64_t current = active[static_cast<std::size_t>(i)].X >> StepShift;
            if (winding != 0) target.Span(y, x, current, colour);
            x = current;
            winding += active[static_cast<std::size_t>(i)].Winding;
        }
    }
}

TPointD ToD(const TPoint32& p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

} // namespace

void TTileRaster::Clear() {
    Points.clear();
    Lines.clear();
    Triangles.clear();
}

void TTileRaster::SetTriangles(const std::vector<TPainterEntry>& order, const std::vector<TPoint32>& corners,
                               const std::vector<std::uint32_t>& fills, bool outline) {
    constexpr std::size_t Corners = 3;
    Triangles.resize(order.size());
    Points.resize(order.size() * Corners);
    ParallelForRanges(0, order.size(), 4096, [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            const std::size_t s = order[k].Slot;
            const auto p = static_cast<std::uint32_t>(k * Corners);
            std::copy_n(corners.begin() + static_cast<std::ptrdiff_t>(s * Corners), Corners,
                        Points.begin() + p);
            Triangles[k] = {{p, p + 1, p + 2}, fills[s], outline};
        }
    });
}

void TTileRaster::Draw(const TPixelBuffer& picture, const TRect32& clipRect, std::uint32_t pen) {
    const TRect32 clip{std::max(clipRect.Left, 0), std::max(clipRect.Top, 0),
                       std::min(clipRect.Right, picture.Width), std::min(clipRect.Bottom, picture.Height)};
    if (clip.Left >= clip.Right || clip.Top >= clip.Bottom || !picture.Pixels) return;
    const std::size_t triangles = Triangles.size(), total = triangles + Lines.size();
    if (total == 0) return;
    const std::uint32_t opaque = 0xFF000000u;
    pen |= opaque;
    const std::int32_t bands = (clip.Bottom - clip.Top + BandRows - 1) / BandRows;
    const TBox box{-static_cast<double>(ClipMargin), -static_cast<double>(ClipMargin),
                   static_cast<double>(picture.Width) + ClipMargin,
                   static_cast<double>(picture.Height) + ClipMargin};

    // The bands each primitive touches: its rows, a pixel more for the pen's caps.
    Ranges.resize(total);
    Columns.resize(total);
    const std::size_t chunks = std::min(MaxChunks, (total + ChunkSize - 1) / ChunkSize);
    const std::size_t perChunk = (total + chunks - 1) / chunks;
    Counts.assign(chunks * static_cast<std::size_t>(bands), 0);
    auto rowRange = [&](std::size_t i) {
        std::int32_t y0 = 0, y1 = 0, x0 = 0, x1 = 0;
        if (i < triangles) {
            const auto& c = Triangles[i].Corners;
            const TPoint32 &a = Points[c[0]], &b = Points[c[1]], &d = Points[c[2]];
            y0 = std::min({a.y, b.y, d.y});
            y1 = std::max({a.y, b.y, d.y});
            x0 = std::min({a.x, b.x, d.x});
            x1 = std::max({a.x, b.x, d.x});
        } else {
            const auto& l = Lines[i - triangles];
            y0 = std::min(Points[l[0]].y, Points[l[1]].y);
            y1 = std::max(Points[l[0]].y, Points[l[1]].y);
            x0 = std::min(Points[l[0]].x, Points[l[1]].x);
            x1 = std::max(Points[l[0]].x, Points[l[1]].x);
        }
        // The columns, two pixels wider than the rows, clamped to the clip rectangle (an
        // empty range where the primitive lies beside it).
        Columns[i] = {std::clamp(x0, clip.Left + 1, clip.Right + 2) - 2,
                      std::clamp(x1, clip.Left - 3, clip.Right - 2) + 2};
        y0 = std::max(y0 - 1, clip.Top);
        y1 = std::min(y1 + 1, clip.Bottom - 1);
        if (y0 > y1) return TBandRange{1, 0};
        return TBandRange{static_cast<std::uint16_t>((y0 - clip.Top) / BandRows),
                          static_cast<std::uint16_t>((y1 - clip.Top) / BandRows)};
    };
    ParallelFor(0, chunks, [&](std::size_t chunk) {
        std::uint32_t* count = Counts.data() + chunk * static_cast<std::size_t>(bands);
        for (std::size_t i = chunk * perChunk, end = std::min(total, (chunk + 1) * perChunk); i < end; ++i) {
            const TBandRange r = rowRange(i);
            Ranges[i] = r;
            for (int b = r.First; b <= r.Last; ++b) ++count[b];
        }
    });
    // Each band's list holds its chunks one after another, so it keeps the drawing order.
    BandStart.assign(static_cast<std::size_t>(bands) + 1, 0);
    std::uint32_t at = 0;
    for (std::int32_t b = 0; b < bands; ++b) {
        BandStart[static_cast<std::size_t>(b)] = at;
        for (std::size_t c = 0; c < chunks; ++c) {
            std::uint32_t& n = Counts[c * static_cast<std::size_t>(bands) + static_cast<std::size_t>(b)];
            const std::uint32_t here = n;
            n = at;
            at += here;
        }
    }
    BandStart[static_cast<std::size_t>(bands)] = at;
    Bins.resize(at);
    ParallelFor(0, chunks, [&](std::size_t chunk) {
        std::uint32_t* next = Counts.data() + chunk * static_cast<std::size_t>(bands);
        for (std::size_t i = chunk * perChunk, end = std::min(total, (chunk + 1) * perChunk); i < end; ++i) {
            const TBandRange r = Ranges[i];
            for (int b = r.First; b <= r.Last; ++b) Bins[next[b]++] = static_cast<std::uint32_t>(i);
        }
    });

    // A band gets a piece for every share of all the bins in its list, so that a few full bands
    // keep all cores busy too.
    Pieces.clear();
    const std::int32_t width = clip.Right - clip.Left;
    const std::size_t share = std::max<std::size_t>(PieceBins, at / PieceShare);
    for (std::int32_t b = 0; b < bands; ++b) {
        const std::size_t n =
            BandStart[static_cast<std::size_t>(b) + 1] - BandStart[static_cast<std::size_t>(b)];
        if (n == 0) continue;
        const auto pieces = static_cast<std::int32_t>(
            std::min({MaxPieces, (n + share - 1) / share, static_cast<std::size_t>(width)}));
        for (std::int32_t p = 0; p < pieces; ++p)
            Pieces.push_back({static_cast<std::uint32_t>(b), clip.Left + width * p / pieces,
                              clip.Left + width * (p + 1) / pieces});
    }

    ParallelFor(0, Pieces.size(), [&](std::size_t piece) {
        const TPiece& part = Pieces[piece];
        const std::size_t band = part.Band;
        const bool whole = part.Left == clip.Left && part.Right == clip.Right;
        const std::int32_t top = clip.Top + static_cast<std::int32_t>(band) * BandRows;
        const TTarget target{&picture, part.Left, top, part.Right, std::min(top + BandRows, clip.Bottom)};
        TStepper stepper(target, picture.Width, picture.Height, pen);
        for (std::uint32_t k = BandStart[band]; k < BandStart[band + 1]; ++k) {
            const std::size_t i = Bins[k];
            if (!whole && (Columns[i].Last < part.Left || Columns[i].First >= part.Right)) continue;
            if (i >= triangles) {
                const auto& l = Lines[i - triangles];
                TPointD a = ToD(Points[l[0]]), b = ToD(Points[l[1]]);
                if (!box.Contains(a) || !box.Contains(b)) {
                    if (!ClipSegment(box, a, b)) continue;
                    a = {std::round(a.x), std::round(a.y)};
                    b = {std::round(b.x), std::round(b.y)};
                }
                stepper.Line(a, b);
                continue;
            }
            const TRasterTriangle& t = Triangles[i];
            TPolygon polygon;
            polygon.N = 3;
            for (std::size_t c = 0; c < 3; ++c) polygon.P[c] = ToD(Points[t.Corners[c]]);
            if (!box.Contains(polygon.P[0]) || !box.Contains(polygon.P[1]) || !box.Contains(polygon.P[2])) {
                polygon = ClipPolygon(box, polygon);
                if (polygon.N < 2) continue;
            }
            FillPolygon(target, polygon.P.data(), polygon.N, t.Fill | opaque);
            if (t.Outline) stepper.Closed(polygon.P.data(), polygon.N);
        }
    });
}

} // namespace ot
