/*
 * Turns a chain of nodes into a curve that can be asked for points by arc length. RebuildTables
 * integrates the speed along each segment and leaves the results in the node that ends it: a table
 * inside the segment and the normalised length up to the node. PointAt then runs through
 * LocateSegment, which picks the segment and the share u of it, and ParameterOf, which inverts the
 * table to a curve parameter for the cubic. Current hands the segment from one step to the next,
 * so changes to the chain reset it. The lengths are valid from a rebuild until the next change.
 */
#include "core/geometry/spline_curve.h"

#include "core/geometry/spline_2d.h"
#include "core/geometry/spline_3d.h"

#include <cmath>

namespace ot {
namespace {

constexpr double HalfStep = spline::TableStep / 2;
constexpr int LastEntry = spline::TableEntries - 1;

// The speed of the curve at t, the integrand of its arc length.
template <class Cubic>
double Speed(const Cubic& cubic, double t) {
    return std::sqrt(cubic.Slope(t).SquaredLength());
}

// The unnamed vector only selects the overload, so that EvaluateCurve can call the same name for
// both vector types.
TVektor2D BuiltInCurve(double t, int kind, TVektor2D) {
    double w = geom::TwoPi * t;
    switch (kind) {
    case 1:
        return {100 * std::sin(w), 100 * std::cos(w)};
    case 2:
        return {100 * std::sin(2 * w), 100 * std::cos(2 * w)};
    // p runs from 0 to 8 pi, four turns, while the radius grows from 10 to about 261.
    case 3: {
        double p = 4 * w;
        return {10 * (p + 1) * std::sin(p), 10 * (p + 1) * std::cos(p)};
    }
    default:
        return {};
    }
}

TVektor BuiltInCurve(double t, int kind, TVektor) {
    double w = geom::TwoPi * t;
    switch (kind) {
    case 1:
        return {100 * std::sin(w), 100 * std::cos(w), 0};
    case 2:
        return {100 * std::sin(2 * w), 100 * std::cos(2 * w), 20 * w};
    case 3: {
        double p = 4 * w;
        return {10 * (p + 1) * std::sin(p), 10 * (p + 1) * std::cos(p), 0};
    }
    case 4:
        return {10 * (10 + std::sin(10 * w)) * std::sin(w), 10 * (10 + std::cos(10 * w)) * std::cos(w),
                10 * std::cos(50 * w)};
    default:
        return {};
    }
}

} // namespace

template <class Node>
Node* TSplineCurve<Node>::InsertAfter(Node* pos, std::unique_ptr<Node> node) {
    Current = nullptr;
    return Nodes.InsertAfter(pos, std::move(node));
}

template <class Node>
Node* TSplineCurve<Node>::InsertBefore(Node* pos, std::unique_ptr<Node> node) {
    Current = nullptr;
    return Nodes.InsertBefore(pos, std::move(node));
}

template <class Node>
Node* TSplineCurve<Node>::EraseNode(Node* node) {
    // Both pointers must let go of the node before it is deleted. With ClosingNode null, the next
    // rebuild of a closed spline appends a fresh copy.
    Current = nullptr;
    if (node == ClosingNode) ClosingNode = nullptr;
    return Nodes.Erase(node);
}

template <class Node>
void TSplineCurve<Node>::ClearNodes() {
    Nodes.Clear();
    Current = nullptr;
    ClosingNode = nullptr;
}

template <class Node>
auto TSplineCurve<Node>::SegmentOf(const Node& end) -> TCubic {
    const Node* start = end.PrevNode();
    if (!start) return {V{}, V{}, V{}, end.GetPoint()};
    V p0 = start->GetPoint();
    V h0 = start->GetHandleTip(spline::HandleOut);
    V h1 = end.GetHandleTip(spline::HandleIn);
    V p3 = end.GetPoint();
    // The coefficients make At(0) = P0 and At(1) = P3. On one axis with P0 = H0 = 0 and H1 = P3 =
    // 3 they are C = 0, B = 9, A = -6: At(0.5) = 1.5, but At(0.25) = 0.47. Even a straight segment
    // is not run at constant speed, hence the tables.
    V c = (h0 - p0) * 3.0;
    V b = (h1 - h0) * 3.0 - c;
    V a = p3 - p0 - c - b;
    return {a, b, c, p0};
}

template <class Node>
void TSplineCurve<Node>::RebuildTables() {
    if (Nodes.Empty()) return;
    // Must come before the loop, so that the segment back to the first point gets its table too.
    if (Closed) AppendClosingNode();
    Current = nullptr;

    // Simpson's rule over 20 steps without its constant factor, which cancels in every use.
    double total = 0.0;
    Nodes.First()->CumulativeLength = 0.0;
    for (Node* node = Nodes.First()->NextNode(); node; node = node->NextNode()) {
        TCubic cubic = SegmentOf(*node);
        auto& table = node->ArcTable;
        table[0] = 0.0;
        double sum = 0.0;
        double e0 = Speed(cubic, 0.0);
        for (int i = 1; i <= LastEntry; ++i) {
            double m = Speed(cubic, (i - 1) * spline::TableStep + HalfStep);
            double e = Speed(cubic, i * spline::TableStep);
            // The end speed of one step is the start speed of the next, so a segment costs 41
            // evaluations instead of 60.
            sum += e0 + 4 * m + e;
            table[static_cast<std::size_t>(i)] = sum;
            e0 = e;
        }
        for (int i = 0; i <= LastEntry; ++i) {
            double& entry = table[static_cast<std::size_t>(i)];
            // Dividing by the sum makes the last entry exactly 1. A segment without length gets 0,
            // 0.05, ..., 1 instead of a division by zero.
            entry = sum > geom::LengthFloor ? entry / sum : i * spline::TableStep;
        }
        total += sum;
        node->CumulativeLength = total;
    }
    // Segment sums of 30 and 90 give the nodes 0, 0.25 and 1.
    if (total > geom::LengthFloor) {
        for (Node& node : Nodes) node.CumulativeLength /= total;
    } else if (Nodes.Size() > 1) {
        // Three coinciding nodes get 0, 0.5 and 1. A single node keeps 0, and the size test spares
        // it the division by zero. The last node is set outright because step * k may miss 1 by
        // rounding.
        double step = 1.0 / static_cast<double>(Nodes.Size() - 1);
        double k = 0.0;
        for (Node& node : Nodes) node.CumulativeLength = step * k++;
        Nodes.Last()->CumulativeLength = 1.0;
    }
}

template <class Node>
double TSplineCurve<Node>::LocateSegment(double s) {
    // NaN counts as 0.
    s = s > 1.0 ? 1.0 : s > 0.0 ? s : 0.0;
    // A segment owns its end but not its start, the same choice as the scan below makes, so cache
    // and scan agree. s = 0 therefore never hits the cache.
    bool cached = Current && Current->PrevNode() && Current->PrevNode()->CumulativeLength < s &&
                  s <= Current->CumulativeLength;
    if (!cached) {
        Current = nullptr;
        for (Node* node = Nodes.First()->NextNode(); node; node = node->NextNode())
            if (node->CumulativeLength >= s) {
                Current = node;
                break;
            }
        // Reached by a single node, which has no segment; the missing predecessor then gives the
        // share 0.
        if (!Current) Current = Nodes.Last();
    }
    const Node* start = Current->PrevNode();
    if (!start) return 0.0;
    double span = Current->CumulativeLength - start->CumulativeLength;
    // With nodes at 0.25 and 1, s = 0.4 gives u = 0.15 / 0.75 = 0.2.
    return span > geom::LengthFloor ? (s - start->CumulativeLength) / span : 0.0;
}

template <class Node>
double TSplineCurve<Node>::ParameterOf(double u) const {
    if (u >= 1.0) return 1.0;
    const auto& table = Current->ArcTable;
    for (int j = 0; j <= LastEntry; ++j) {
        auto at = static_cast<std::size_t>(j);
        // The first entry above u follows one that is not above it, so the divisor is positive.
        // With entries 4 and 5 at 0.10 and 0.14, u = 0.11 gives 0.05 * 4 + 0.01 * 0.05 / 0.04 =
        // 0.2125.
        if (u < table[at]) {
            if (j == 0) return 0.0;
            return spline::TableStep * (j - 1) +
                   (u - table[at - 1]) * spline::TableStep / (table[at] - table[at - 1]);
        }
    }
    return 1.0;
}

template <class Node>
auto TSplineCurve<Node>::PointAt(double s) -> V {
    // LocateSegment dereferences the first node, so the empty chain has to be caught here.
    if (Nodes.Empty()) return {};
    return PointInSegment(LocateSegment(s));
}

template <class Node>
auto TSplineCurve<Node>::PointInSegment(double u) const -> V {
    if (!Current) return {};
    if (!Current->PrevNode()) return Current->GetPoint();
    return SegmentOf(*Current).At(ParameterOf(u));
}

template <class Node>
auto TSplineCurve<Node>::EvaluateCurve(double t, int kind) -> V {
    return BuiltInCurve(t, kind, V{});
}

template <class Node>
void TSplineCurve<Node>::SampleCurve(int count, int kind) {
    ClearNodes();
    if (count < 1) return;
    // By index, not by adding up the step: the sum of 39 steps of 1/40 exceeds 1 - 1/40 in
    // doubles and would lose the last sample.
    double step = 1.0 / count;
    for (int i = 0; i < count; ++i) AppendNode(EvaluateCurve(i * step, kind));
}

template <class Node>
void TSplineCurve<Node>::AppendClosingNode() {
    // The test for an existing closing node lets repeated rebuilds keep a single copy.
    if (ClosingNode || Nodes.Empty()) return;
    Node* node = Nodes.PushBack(std::make_unique<Node>());
    // Only the shape is copied: lengths and table are filled by the rebuild, and pointers attached
    // to the first space node stay null in the copy.
    node->CopyShape(*Nodes.First());
    ClosingNode = node;
    Current = node;
}

template <class Node>
void TSplineCurve<Node>::RemoveClosingNode() {
    if (!ClosingNode) return;
    Nodes.Erase(ClosingNode);
    ClosingNode = nullptr;
    Current = nullptr;
}

// The member definitions are visible only here, so another node type needs its own instantiation,
// and a BuiltInCurve overload if its vector type is new.
template class TSplineCurve<TSplineNode2D>;
template class TSplineCurve<TSplineNode3D>;

} // namespace ot
