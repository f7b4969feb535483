// The bounding-volume tree over boxes: median splits along the longest extent of the centres.

#include "core/mesh/box_tree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ot {

namespace {

// Rays are widened by this much (relative to the box's size) so that rounding in the slab
// test never loses a box that the ray touches.
constexpr double RayMargin = 1e-9;

// Twice the box's centre on the axis; one that is not a number counts as 0, so that the splits
// always compare in a strict order.
double Centre(const TAxisBox& b, int axis) {
    const double c = axis == 0 ? b.Min.a + b.Max.a : axis == 1 ? b.Min.b + b.Max.b : b.Min.c + b.Max.c;
    return std::isnan(c) ? 0.0 : c;
}

void Include(TAxisBox& into, const TAxisBox& b) {
    into.Min = {std::min(into.Min.a, b.Min.a), std::min(into.Min.b, b.Min.b), std::min(into.Min.c, b.Min.c)};
    into.Max = {std::max(into.Max.a, b.Max.a), std::max(into.Max.b, b.Max.b), std::max(into.Max.c, b.Max.c)};
}

} // namespace

TBoxTree::TBoxTree(std::vector<TAxisBox> boxes) : Boxes(std::move(boxes)) {
    if (Boxes.empty()) return;
    Order.resize(Boxes.size());
    for (std::uint32_t i = 0; i < Order.size(); ++i) Order[i] = i;
    Nodes.reserve(2 * Boxes.size() / LeafSize + 2);
    Nodes.emplace_back();
    Build(0, 0, static_cast<std::uint32_t>(Order.size()));
}

void TBoxTree::Build(std::uint32_t node, std::uint32_t begin, std::uint32_t end) {
    TAxisBox box = Boxes[Order[begin]];
    constexpr double inf = std::numeric_limits<double>::infinity();
    TAxisBox centres{{inf, inf, inf}, {-inf, -inf, -inf}};
    for (std::uint32_t i = begin; i < end; ++i) {
        const TAxisBox& b = Boxes[Order[i]];
        Include(box, b);
        const TVektor c(Centre(b, 0), Centre(b, 1), Centre(b, 2));
        Include(centres, {c, c});
    }
    Nodes[node].Box = box;
    // The depth stays below the search stacks' 64 entries: every split halves the range.
    if (end - begin <= LeafSize) {
        Nodes[node].First = begin;
        Nodes[node].Count = end - begin;
        return;
    }
    const TVektor extent = centres.Max - centres.Min;
    int axis = 0;
    if (extent.b > extent.a && extent.b >= extent.c) axis = 1;
    if (extent.c > extent.a && extent.c > extent.b) axis = 2;
    const std::uint32_t mid = begin + (end - begin) / 2;
    std::nth_element(
        Order.begin() + begin, Order.begin() + mid, Order.begin() + end,
        [&](std::uint32_t x, std::uint32_t y) { return Centre(Boxes[x], axis) < Centre(Boxes[y], axis); });
    const auto left = static_cast<std::uint32_t>(Nodes.size());
    Nodes.emplace_back();
    Nodes.emplace_back();
    Nodes[node].First = left;
    Nodes[node].Count = 0;
    Build(left, begin, mid);
    Build(left + 1, mid, end);
}

bool TBoxTree::Overlap(const TAxisBox& a, const TAxisBox& b, double tolerance) {
    return !(a.Min.a - b.Max.a > tolerance || b.Min.a - a.Max.a > tolerance ||
             a.Min.b - b.Max.b > tolerance || b.Min.b - a.Max.b > tolerance ||
             a.Min.c - b.Max.c > tolerance || b.Min.c - a.Max.c > tolerance);
}

bool TBoxTree::RayMeets(const TAxisBox& box, const TVektor& origin, const TVektor& inverse) {
    double enter = 0.0, leave = std::numeric_limits<double>::infinity();
    auto slab = [&](double lo, double hi, double o, double inv) {
        const double margin = RayMargin * (1.0 + std::fabs(hi - lo) + std::fabs(o));
        lo -= margin;
        hi += margin;
        if (std::isinf(inv)) {
            if (o < lo || o > hi) leave = -1.0;
            return;
        }
        double t1 = (lo - o) * inv, t2 = (hi - o) * inv;
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
    };
    slab(box.Min.a, box.Max.a, origin.a, inverse.a);
    slab(box.Min.b, box.Max.b, origin.b, inverse.b);
    slab(box.Min.c, box.Max.c, origin.c, inverse.c);
    return enter <= leave;
}

} // namespace ot
