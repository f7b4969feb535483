#pragma once
// TSplineCurve: the curve code that the planar and the space spline share: a chain of nodes
// through which piecewise cubic Bezier segments run, evaluated by normalised arc length from
// tables that RebuildTables computes.

#include "core/base/chain.h"

#include <cstddef>
#include <memory>

namespace ot {

template <class Node>
class TSplineCurve {
public:
    using V = typename Node::Vector;

    TSplineCurve() = default;
    TSplineCurve(const TSplineCurve&) = delete;
    TSplineCurve& operator=(const TSplineCurve&) = delete;

    // The curve returns to its first node; set by the owner, takes effect at the next rebuild.
    bool Closed = false;

    Node* FirstNode() const { return Nodes.First(); }
    Node* LastNode() const { return Nodes.Last(); }
    std::size_t NodeCount() const { return Nodes.Size(); }
    auto begin() { return Nodes.begin(); }
    auto end() { return Nodes.end(); }
    auto begin() const { return Nodes.begin(); }
    auto end() const { return Nodes.end(); }

    // Changing the chain goes through these, which drop the cached segment; the tables are stale
    // until the next RebuildTables. An owner that changes a closed spline removes the closing
    // node first.
    Node* AppendNode(const V& point) { return InsertAfter(Nodes.Last(), std::make_unique<Node>(point)); }
    // Links the node after pos (at the front when pos is null).
    Node* InsertAfter(Node* pos, std::unique_ptr<Node> node);
    // Links the node before pos (at the end when pos is null).
    Node* InsertBefore(Node* pos, std::unique_ptr<Node> node);
    // Deletes the node and returns the one that followed it.
    Node* EraseNode(Node* node);
    void ClearNodes();

    // Appends the closing node when the spline is closed, then computes every segment's table and
    // every node's cumulative length. Runs after any change of nodes, points or handles and before
    // the next evaluation. Segments of no length stay finite: their parameter follows arc length
    // linearly, and a spline of no length spreads its nodes evenly over 0..1.
    void RebuildTables();

    // The curve point at normalised arc length s (clamped to 0..1): the origin without nodes,
    // the node's point with a single node.
    V PointAt(double s);
    // The point at normalised arc length u inside the segment of the current node.
    V PointInSegment(double u) const;
    // The node that ends the segment of the last evaluation, or null.
    Node* CurrentNode() const { return Current; }

    // The point of a built-in curve of the kind at t in 0..1 (see the planar and space spline).
    static V EvaluateCurve(double t, int kind);
    // Replaces all nodes by count samples of a built-in curve at t = 0, 1/count, ..., 1 - 1/count
    // with default handles; Closed stays as it was. A count below 1 leaves the spline empty.
    void SampleCurve(int count, int kind);

    // A copy of the first node appended after the last, once; it closes the curve.
    void AppendClosingNode();
    void RemoveClosingNode();
    bool HasClosingNode() const { return ClosingNode != nullptr; }

protected:
    // The Bezier segment of P0, H0, H1, P3 as the cubic ((A t + B) t + C) t + P0.
    struct TCubic {
        V A, B, C, P0;
        V At(double t) const { return ((A * t + B) * t + C) * t + P0; }
        V Slope(double t) const { return (A * 3.0 * t + B * 2.0) * t + C; }
        V Bend(double t) const { return A * 6.0 * t + B * 2.0; }
    };

    // The segment that ends at the node; a node without predecessor gives the constant cubic of
    // its point.
    static TCubic SegmentOf(const Node& end);
    // Makes the node that ends s's segment current and returns s's share u of that segment.
    // The spline must have nodes.
    double LocateSegment(double s);
    // The curve parameter at which the current segment has covered the share u of its length.
    double ParameterOf(double u) const;

    TChain<Node> Nodes;
    // A cache only: the result never depends on it.
    Node* Current = nullptr;
    Node* ClosingNode = nullptr;
};

} // namespace ot
