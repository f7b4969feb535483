#pragma once
// TBoxTree: a bounding-volume tree over axis-parallel boxes, so that the searches of the
// triangle cutting and of the boolean operations (which triangles can touch this one, which
// triangles a ray can meet) visit a few boxes instead of every triangle of a body.

#include "core/geometry/vektor.h"

#include <cstdint>
#include <vector>

namespace ot {

struct TAxisBox {
    TVektor Min, Max;
};

class TBoxTree {
public:
    // Boxes are answered by their index in this vector.
    explicit TBoxTree(std::vector<TAxisBox> boxes);

    std::size_t Size() const { return Boxes.size(); }
    const TAxisBox& Box(std::size_t i) const { return Boxes[i]; }

    // Every box that is nowhere farther than the tolerance from the given one, in no particular
    // order: f(index).
    template <class F>
    void ForOverlapping(const TAxisBox& box, double tolerance, F&& f) const;
    // Every box that the ray from the origin (parameters >= 0) may pass, in no particular
    // order: f(index). Boxes are widened by a margin, so a ray that grazes a box is not missed.
    template <class F>
    void ForRay(const TVektor& origin, const TVektor& direction, F&& f) const;

private:
    static constexpr std::uint32_t LeafSize = 4;
    // A leaf holds Order[First .. First + Count); an inner node (Count 0) has its children at
    // First and First + 1.
    struct TNode {
        TAxisBox Box;
        std::uint32_t First = 0, Count = 0;
    };

    void Build(std::uint32_t node, std::uint32_t begin, std::uint32_t end);
    static bool Overlap(const TAxisBox& a, const TAxisBox& b, double tolerance);
    static bool RayMeets(const TAxisBox& box, const TVektor& origin, const TVektor& inverse);

    std::vector<TAxisBox> Boxes;
    std::vector<std::uint32_t> Order;
    std::vector<TNode> Nodes;
};

template <class F>
void TBoxTree::ForOverlapping(const TAxisBox& box, double tolerance, F&& f) const {
    if (Nodes.empty()) return;
    std::uint32_t stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const TNode& n = Nodes[stack[--top]];
        if (!Overlap(n.Box, box, tolerance)) continue;
        if (n.Count > 0) {
            for (std::uint32_t i = n.First; i < n.First + n.Count; ++i)
                if (Overlap(Boxes[Order[i]], box, tolerance)) f(static_cast<std::size_t>(Order[i]));
        } else {
            stack[top++] = n.First;
            stack[top++] = n.First + 1;
        }
    }
}

template <class F>
void TBoxTree::ForRay(const TVektor& origin, const TVektor& direction, F&& f) const {
    if (Nodes.empty()) return;
    // An axis the ray does not move along gets an infinite inverse; the slab test then asks
    // whether the origin lies inside that slab.
    const TVektor inverse(1.0 / direction.a, 1.0 / direction.b, 1.0 / direction.c);
    std::uint32_t stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const TNode& n = Nodes[stack[--top]];
        if (!RayMeets(n.Box, origin, inverse)) continue;
        if (n.Count > 0) {
            for (std::uint32_t i = n.First; i < n.First + n.Count; ++i)
                if (RayMeets(Boxes[Order[i]], origin, inverse)) f(static_cast<std::size_t>(Order[i]));
        } else {
            stack[top++] = n.First;
            stack[top++] = n.First + 1;
        }
    }
}

} // namespace ot
