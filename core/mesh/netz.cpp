/*
 * Builds, copies, sorts and measures a net whose triangles point at vertices in its own list. Most
 * building goes through AddTriangle, which refuses degenerate corners, asks FindSharedCorners for
 * vertices to reuse and puts what is new at the head of both lists. The building operations add
 * vertices through NewVertexAtHead, so that the sharing index follows the list. Changed and
 * BoxState together decide whether the one cached box still serves.
 */
#include "core/mesh/netz.h"

#include "core/mesh/vertex_numbering.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace ot {

namespace {

// Closeness does not carry over: of x = 0, 0.8e-5 and 1.6e-5 each neighbouring pair coincides but
// the outer two do not.
bool Coincide(const TVektor& p, const TVektor& q) { return TVertexIndex::Coincide(p, q, TNetz::Epsilon); }

// The sweep's last angle may overshoot a full turn by rounding of the accumulated step.
constexpr double SweepEndSlack = 1e-5;

} // namespace

std::unique_ptr<TNetz> TNetz::Clone() const {
    auto copy = std::make_unique<TNetz>();
    copy->Material = Material;
    copy->BoxState = BoxState;
    copy->Frame = Frame;
    copy->BoxMin = BoxMin;
    copy->BoxMax = BoxMax;
    copy->Changed = Changed;
    std::vector<TPunkt*> copies;
    copies.reserve(VertexList.Size());
    copy->VertexList.Reserve(VertexList.Size());
    copy->TriangleList.Reserve(TriangleList.Size());
    for (const TPunkt& v : VertexList) {
        TPunkt* c = copy->VertexList.EmplaceBack(v.Position);
        c->Normal = v.Normal;
        copies.push_back(c);
    }
    // Each corner is the copy's vertex at the place of the source corner's vertex in the list.
    const TVertexNumbering numbers(VertexList);
    // The number is the vertex's place in the source list and so its index in copies; a corner
    // whose vertex is not in that list becomes null.
    auto copyOf = [&](const TPunkt* p) -> TPunkt* {
        std::uint32_t n = numbers.Find(p);
        return n == TVertexNumbering::None ? nullptr : copies[n];
    };
    for (const TDreieck& t : TriangleList)
        copy->TriangleList.EmplaceBack(copyOf(t.Corner(0)), copyOf(t.Corner(1)), copyOf(t.Corner(2)));
    return copy;
}

TPunkt* TNetz::NewVertexAtHead(const TVektor& position) {
    TPunkt* v = VertexList.EmplaceFront(position);
    Sharing.AddAtHead(v);
    return v;
}

void TNetz::FindSharedCorners(const TVektor* const corners[3], TPunkt* found[3]) {
    // Editing access drops the index, so the first shared triangle after it pays for a full
    // rebuild.
    if (!Sharing.Valid()) Sharing.Build(VertexList);
    thread_local std::vector<TVertexIndex::TMatch> matches[3];
    // The walk from the head ends at the first place where every corner has met a vertex; up
    // to there, each corner keeps the last vertex it met.
    std::int64_t walkEnd = std::numeric_limits<std::int64_t>::min();
    bool everyCornerMet = true;
    for (int i = 0; i < 3; ++i) {
        Sharing.FindCoinciding(*corners[i], matches[i]);
        if (matches[i].empty()) {
            everyCornerMet = false;
            continue;
        }
        std::int64_t first = std::numeric_limits<std::int64_t>::max();
        for (const auto& m : matches[i]) first = std::min(first, m.Rank);
        walkEnd = std::max(walkEnd, first);
    }
    // With matches at ranks 2 and 7 for the first corner, 5 for the second and 3 for the third,
    // the walk ends at 5 and the first corner keeps 2. Had the third no match, the walk would go
    // through the whole list and the first corner would take 7.
    if (!everyCornerMet) walkEnd = std::numeric_limits<std::int64_t>::max();
    for (int i = 0; i < 3; ++i) {
        found[i] = nullptr;
        std::int64_t best = std::numeric_limits<std::int64_t>::min();
        for (const auto& m : matches[i])
            if (m.Rank <= walkEnd && m.Rank >= best) {
                best = m.Rank;
                found[i] = m.Vertex;
            }
    }
}

bool TNetz::AddTriangle(const TVektor& p1, const TVektor& p2, const TVektor& p3, bool share) {
    // Tested before the angle, which needs edges of some length.
    if (Coincide(p1, p2) || Coincide(p1, p3) || Coincide(p2, p3)) return false;
    double c = CosAngle(p2 - p1, p3 - p1);
    // The absolute value catches both 0 and 180 degrees; the limit lies about 0.26 degrees from
    // either.
    if (1 - std::fabs(c) <= Epsilon) return false;

    const TVektor* corners[3] = {&p1, &p2, &p3};
    TPunkt* vertices[3] = {nullptr, nullptr, nullptr};
    if (share) FindSharedCorners(corners, vertices);
    TDreieck* t = TriangleList.EmplaceFront();
    for (int i = 0; i < 3; ++i) {
        // When no corner finds a match, the vertex list afterwards starts p3, p2, p1, since each
        // new vertex goes in front.
        if (!vertices[i]) vertices[i] = NewVertexAtHead(*corners[i]);
        t->SetCorner(i, vertices[i]);
    }
    Changed = true;
    return true;
}

// The quad is split along p2-p4. When the second triangle is refused, the first stays in the net.
bool TNetz::AddQuad(const TVektor& p1, const TVektor& p2, const TVektor& p3, const TVektor& p4, bool share) {
    return AddTriangle(p1, p2, p4, share) && AddTriangle(p2, p3, p4, share);
}

bool TNetz::AddPentagonFan(const TVektor& c, const TVektor& q1, const TVektor& q2, const TVektor& q3,
                           const TVektor& q4, const TVektor& q5, bool share) {
    return AddTriangle(c, q1, q2, share) && AddTriangle(c, q2, q3, share) && AddTriangle(c, q3, q4, share) &&
           AddTriangle(c, q4, q5, share) && AddTriangle(c, q5, q1, share);
}

bool TNetz::AddPentagon(const TVektor& q1, const TVektor& q2, const TVektor& q3, const TVektor& q4,
                        const TVektor& q5, bool share) {
    return AddPentagonFan((q1 + q2 + q3 + q4 + q5) / 5.0, q1, q2, q3, q4, q5, share);
}

bool TNetz::AddBox(const TVektor& a, const TVektor& b, bool tests) {
    const double x0 = std::min(a.a, b.a), x1 = std::max(a.a, b.a);
    const double y0 = std::min(a.b, b.b), y1 = std::max(a.b, b.b);
    const double z0 = std::min(a.c, b.c), z1 = std::max(a.c, b.c);
    // Corners 0 to 3 lie on the z1 face, and corner i + 4 is corner i moved to z0.
    const TVektor c[8] = {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1},
                          {x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}};
    if (tests) {
        return AddQuad(c[0], c[1], c[2], c[3], true) && AddQuad(c[1], c[5], c[6], c[2], true) &&
               AddQuad(c[5], c[4], c[7], c[6], true) && AddQuad(c[4], c[0], c[3], c[7], true) &&
               AddQuad(c[2], c[6], c[7], c[3], true) && AddQuad(c[0], c[4], c[5], c[1], true);
    }
    // V0 .. V7 in this order in front of the list: put them at the head from the last.
    TPunkt* v[8];
    for (int i = 7; i >= 0; --i) v[i] = NewVertexAtHead(c[i]);
    static constexpr int faces[12][3] = {{0, 1, 2}, {2, 3, 0}, {3, 2, 6}, {6, 7, 3}, {1, 5, 6}, {6, 2, 1},
                                         {5, 4, 7}, {7, 6, 5}, {4, 0, 3}, {3, 7, 4}, {4, 5, 1}, {1, 0, 4}};
    // Backwards again, so that faces[0] ends at the head. Changed stays as it was, so a box cached
    // earlier is recomputed only after SetChanged.
    for (int i = 11; i >= 0; --i) TriangleList.EmplaceFront(v[faces[i][0]], v[faces[i][1]], v[faces[i][2]]);
    return true;
}

bool TNetz::AddRotationSweep(std::span<const TVektor> line, const TVektor& reference, int steps,
                             double centre, TSweepAxis axis) {
    // A sweep of no step would divide by zero.
    if (line.size() < 2 || steps < 1) return false;
    const bool flipped = Dot(reference, OutlineNormal(line)) > 0;
    TVektor r = line[0];
    // A running average, not the mean: of four points the first two weigh a quarter each, the
    // third a half, and the last is left out.
    for (std::size_t i = 1; i + 1 < line.size(); ++i) r = (line[i] + r) / 2.0;

    const int selector = static_cast<int>(axis);
    auto rot = [&](const TVektor& p, double w) { return RotateAboutAxis(p, w, selector, centre, r); };
    const double step = geom::TwoPi / steps;
    // Four steps reach 90, 180, 270 and 360 degrees. The slack admits the last one, which closes
    // the surface, when the sum lands just above a full turn.
    for (double angle = step; angle <= geom::TwoPi + SweepEndSlack; angle += step) {
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            TVektor a = rot(line[i], angle - step), b = rot(line[i + 1], angle - step);
            TVektor c = rot(line[i], angle), d = rot(line[i + 1], angle);
            if (flipped) {
                AddTriangle(b, a, d, true);
                AddTriangle(c, d, a, true);
            } else {
                // Refusals are ignored: where line[i] lies on the axis, a and c coincide, so the
                // second triangle drops out and the first alone fills the tip.
                AddTriangle(a, b, d, true);
                AddTriangle(d, c, a, true);
            }
        }
    }
    Changed = true;
    return true;
}

void TNetz::PutMinXCornerFirst() {
    for (TDreieck& t : TriangleList) {
        TPunkt* p1 = t.Corner(0);
        TPunkt* p2 = t.Corner(1);
        TPunkt* p3 = t.Corner(2);
        const double x1 = p1->Position.a, x2 = p2->Position.a, x3 = p3->Position.a;
        if (x1 <= x2 && x1 <= x3) continue;
        // Corners with x = 5, 2, 3 become p2, p3, p1, and 5, 3, 2 become p3, p1, p2. Both are
        // cyclic turns, which keep the winding; on x2 = x3 the third corner leads.
        if (x2 < x3) {
            t.SetCorner(0, p2), t.SetCorner(1, p3), t.SetCorner(2, p1);
        } else {
            t.SetCorner(0, p3), t.SetCorner(1, p1), t.SetCorner(2, p2);
        }
    }
}

void TNetz::SetSortParameters(TTriangleSortMode mode, const TVektor* eye, const TVektor* direction) {
    auto& p = SortParameters();
    p.Mode = mode;
    if (eye) p.EyePoint = *eye;
    if (direction) p.ViewDirection = *direction;
}

void TNetz::SortTriangles(TTriangleSortMode mode, const TVektor* eye, const TVektor* direction) {
    SetSortParameters(mode, eye, direction);
    // By depth, ascending puts the largest mean depth first. Sorting moves no corner, so the
    // cached box stays valid and Changed is left alone.
    SortTriangleChain(TriangleList, {TSortDirection::Ascending, TSortCompare::ByValue});
}

template <class ToBoxSpace>
std::pair<TVektor, TVektor> TNetz::BoxOfCorners(ToBoxSpace toBoxSpace) const {
    // A net without triangles yields (0, 0, 0) for both ends; vertices that no triangle uses do
    // not count.
    TVektor lo, hi;
    bool first = true;
    for (const TDreieck& t : TriangleList)
        for (int i = 0; i < 3; ++i) {
            const TVektor p = toBoxSpace(t.Position(i));
            if (first) {
                lo = hi = p;
                first = false;
                continue;
            }
            for (auto axis : {&TVektor::a, &TVektor::b, &TVektor::c}) {
                if (p.*axis < lo.*axis)
                    lo.*axis = p.*axis;
                else if (p.*axis > hi.*axis)
                    hi.*axis = p.*axis;
            }
        }
    return {lo, hi};
}

std::pair<TVektor, TVektor> TNetz::ComputeBoundingBox() const {
    return BoxOfCorners([](const TVektor& p) { return p; });
}

void TNetz::UpdateBoundingBox() {
    // The transformed box is kept in the same two fields, so even an unchanged net needs a new
    // computation after one of those.
    if (!Changed && BoxState == TBoxState::Plain) return;
    std::tie(BoxMin, BoxMax) = ComputeBoundingBox();
    BoxState = TBoxState::Plain;
    Changed = false;
}

void TNetz::UpdateTransformedBoundingBox(const TKoordSystem& frame) {
    // A transformed box serves again only for an equal frame, which is why the axes and origin are
    // stored below.
    if (!Changed && BoxState == TBoxState::Transformed && Frame.IsEqual(frame)) return;
    std::tie(BoxMin, BoxMax) = BoxOfCorners([&frame](const TVektor& p) { return frame.WorldToLocal(p); });
    BoxState = TBoxState::Transformed;
    Frame.Origin = frame.Origin;
    Frame.X = frame.X;
    Frame.Y = frame.Y;
    Frame.Z = frame.Z;
    Changed = false;
}

} // namespace ot
