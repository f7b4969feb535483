#pragma once
// TBoolSolid: whether a point lies inside a mesh body, for the classes of the pieces of a
// boolean operation: behind the body's surface as its face normals see it, or in front.

#include "core/mesh/box_tree.h"
#include "core/mesh/triangle_cutting.h"

#include <vector>

namespace ot {

class TNetzKoerper;

class TBoolSolid {
public:
    // The body's face normals must be current; the solid copies what it needs.
    explicit TBoolSolid(const TNetzKoerper& body);

    // Inside when a ray from the point leaves the surface through more triangles that face along
    // it than against it. A ray that grazes an edge or runs in a triangle's plane is not trusted:
    // the next direction is tried.
    TBoolClass Classify(const TVektor& point) const;

private:
    // The signed count of crossings along the ray, or none when the ray is not trusted.
    std::optional<int> Crossings(const TVektor& origin, const TVektor& direction) const;

    std::vector<TCutTriangle> Triangles;
    TBoxTree Tree;
};

} // namespace ot
