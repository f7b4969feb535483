#pragma once
// TSplineNodeOf: what the nodes of the planar and the space spline share: a point, the two handles
// that shape the curve on either side of it, and the arc-length tables of the segment ending there.

#include "core/base/chain.h"
#include "core/geometry/vektor.h"

#include <array>
#include <cmath>
#include <type_traits>

namespace ot {

namespace spline {
// Handle 1 shapes the segment that ends at a node, handle 2 the one that starts there.
inline constexpr int HandleIn = 1;
inline constexpr int HandleOut = 2;
// A handle tip this close to its point gives a zero handle; also the tolerance of a unit length.
inline constexpr double HandleTolerance = 1e-5;
// The arc-length table of a segment holds its curve parameters 0, 0.05, ..., 1.
inline constexpr int TableEntries = 21;
inline constexpr double TableStep = 0.05;
} // namespace spline

// Node is the derived node class (so that the links lead to it), V its vector type.
template <class Node, class V>
class TSplineNodeOf : public TListNode {
public:
    using Vector = V;

    TSplineNodeOf() = default;
    explicit TSplineNodeOf(const V& point) : Point(point) {}

    Node* NextNode() const { return static_cast<Node*>(Next); }
    Node* PrevNode() const { return static_cast<Node*>(Prev); }

    // The handles are kept relative to the point and move with it.
    void SetPoint(const V& point) { Point = point; }
    const V& GetPoint() const { return Point; }

    // Direction = tip - point with factor 1; a tip on the point only zeroes the factor and keeps
    // the direction. Another side than 1 or 2 does nothing.
    void SetHandleTip(int side, const V& tip) {
        THandle* h = HandleOf(side);
        if (!h) return;
        V d = tip - Point;
        if (d.Length() > spline::HandleTolerance) {
            h->Direction = d;
            h->Factor = 1.0;
        } else {
            h->Factor = 0.0;
        }
    }
    // Point + direction x factor; every side other than 1 counts as side 2.
    V GetHandleTip(int side) const {
        const THandle& h = side == spline::HandleIn ? In : Out;
        return Point + h.Direction * h.Factor;
    }
    // The handle's direction as stored, also for a handle of length 0; side 2 for any but 1.
    const V& GetHandleDirection(int side) const {
        return side == spline::HandleIn ? In.Direction : Out.Direction;
    }
    // Makes the direction a unit one and the factor the length (0 for a negative length);
    // nothing for a handle without direction or another side than 1 or 2.
    void SetHandleLength(int side, double length) {
        THandle* h = HandleOf(side);
        if (!h) return;
        double current = h->Direction.Length();
        if (current <= spline::HandleTolerance) return;
        if (std::fabs(current - 1.0) > spline::HandleTolerance) h->Direction.Normalize();
        h->Factor = length < 0.0 ? 0.0 : length;
    }
    // 0 for another side than 1 or 2.
    double GetHandleLength(int side) const {
        if (side != spline::HandleIn && side != spline::HandleOut) return 0.0;
        const THandle& h = side == spline::HandleIn ? In : Out;
        return (h.Direction * h.Factor).Length();
    }

    // Point, both handles and the handle angle of the other node: the closing node is such a copy.
    void CopyShape(const TSplineNodeOf& other) {
        Point = other.Point;
        In = other.In;
        Out = other.Out;
        HandleAngle = other.HandleAngle;
    }

    // Angle between the two handles in radians, kept for the editors; the curve never reads it.
    double HandleAngle = geom::Pi;
    // Normalised arc length from the first node to this one, set when the tables are rebuilt.
    double CumulativeLength = 0.0;
    // Normalised arc length inside the segment ending here at the curve parameters 0, 0.05, ..., 1.
    std::array<double, spline::TableEntries> ArcTable{};

private:
    struct THandle {
        V Direction;
        double Factor = 0.0;
    };

    static constexpr V UnitX() {
        if constexpr (std::is_same_v<V, TVektor2D>)
            return V(1.0, 0.0);
        else
            return V(1.0, 0.0, 0.0);
    }

    THandle* HandleOf(int side) {
        return side == spline::HandleIn ? &In : side == spline::HandleOut ? &Out : nullptr;
    }

    V Point;
    // With the factors 0 both tips lie on the point, so a segment between default nodes is straight.
    THandle In{UnitX() * -1.0, 0.0};
    THandle Out{UnitX(), 0.0};
};

} // namespace ot
