#pragma once
// TMarkedPointList: the vertices the user has marked in a mesh editor, in the order they were
// marked, each with the net that holds it. The order matters: it is the outline of a polygon or
// a prism and the profile of a rotation net.

#include <cstddef>
#include <vector>

namespace ot {

class TNetz;
class TNetzKoerper;
class TPunkt;
struct TVektor;

struct TMarkedPoint {
    TPunkt* Vertex = nullptr;
    TNetz* Net = nullptr;
    bool operator==(const TMarkedPoint&) const = default;
};

class TMarkedPointList {
public:
    // Appends the vertex; a vertex marked twice is listed twice until RemoveRepeats.
    void Add(TNetz& net, TPunkt& vertex) { Points.push_back({&vertex, &net}); }
    void Clear() { Points.clear(); }
    bool Empty() const { return Points.empty(); }
    std::size_t Size() const { return Points.size(); }
    // The mark at the 1-based position; null for 0 or a position past the end.
    const TMarkedPoint* ItemAt(std::size_t position) const {
        return position >= 1 && position <= Points.size() ? &Points[position - 1] : nullptr;
    }
    const std::vector<TMarkedPoint>& Items() const { return Points; }
    auto begin() const { return Points.begin(); }
    auto end() const { return Points.end(); }

    // Drops every repeated mark of a vertex, keeping the first in marking order.
    void RemoveRepeats();
    // The positions in marking order.
    std::vector<TVektor> Positions() const;
    // Sets every triangle's marked-corner count (0..3) in every net of the body.
    void CountMarkedCorners(TNetzKoerper& body) const;
    // Whether any mark lies in the net or on a vertex that is not in its net any more.
    bool RefersTo(const TNetz& net) const;

private:
    std::vector<TMarkedPoint> Points;
};

} // namespace ot
