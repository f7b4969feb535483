#pragma once
// TDxfMesh: the triangles of an entity, of a block's layer or of a drawing's layer while the
// import builds them, as points and triangles over point numbers; a finished layer moves
// into the net of its body.

#include "core/geometry/vektor.h"
#include "designer/dxf/dxf_transform.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ot {

class TNetz;

class TDxfMesh {
public:
    using TTriangle = std::array<std::uint32_t, 3>;

    // Which diagonal a four-corner face is split along when both cover it.
    enum class TDiagonal {
        SecondFourth, // (1, 2, 4) and (2, 3, 4)
        FirstThird,   // (1, 2, 3) and (1, 3, 4)
    };

    // Two points coincide when each coordinate differs by at most the net's tolerance.
    static bool Coincide(const TVektor& p, const TVektor& q);
    // Whether the mesh's building operations refuse a triangle: coincident corners, or corners
    // in line seen from the first (the tests of the net's own building operations).
    static bool IsDegenerate(const TVektor& p1, const TVektor& p2, const TVektor& p3);

    std::uint32_t AddPoint(const TVektor& p);
    // False, and nothing added, for a triangle the building operations refuse.
    bool AddTriangle(std::uint32_t i, std::uint32_t j, std::uint32_t k);
    bool AddTriangle(const TVektor& p1, const TVektor& p2, const TVektor& p3);
    // A face of four corners in outline order. Coincident corners make it the triangle of the
    // other three; otherwise it is split along the preferred diagonal when that gives two
    // proper triangles turning the face's way (not for a concave face, nor for corners in
    // line), else along the other.
    void AddFace(std::uint32_t i, std::uint32_t j, std::uint32_t k, std::uint32_t l,
                 TDiagonal preferred = TDiagonal::SecondFourth);
    void AddFace(const TVektor& p1, const TVektor& p2, const TVektor& p3, const TVektor& p4,
                 TDiagonal preferred = TDiagonal::SecondFourth);

    void Transform(const TDxfTransform& map);
    // Adds the other mesh's triangles as they are.
    void Append(TDxfMesh&& other);
    // Adds the other mesh's triangles carried by the map; a mirroring map keeps their winding
    // seen from outside, and triangles the map collapses are left out. Returns the number added.
    std::size_t AppendMapped(const TDxfMesh& other, const TDxfTransform& map);

    const std::vector<TVektor>& Points() const { return PointList; }
    const std::vector<TTriangle>& Triangles() const { return TriangleList; }
    std::size_t TriangleCount() const { return TriangleList.size(); }
    bool Empty() const { return TriangleList.empty(); }

    // Fills an empty net: the points that triangles use, in order, and the triangles in order.
    // The mesh is empty afterwards.
    void MoveInto(TNetz& net);

private:
    std::vector<TVektor> PointList;
    std::vector<TTriangle> TriangleList;
};

} // namespace ot
