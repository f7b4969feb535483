#pragma once
// TDreieck: a triangle of a net over three vertices of the same net, in winding order.

#include "core/base/chain.h"
#include "core/mesh/punkt.h"

#include <array>
#include <cstdint>

namespace ot {

class TDreieck final : public TListNode {
public:
    // A net's lists keep their nodes in blocks (see TChain).
    static constexpr bool PooledNode = true;

    static constexpr int CornerCount = 3;
    static constexpr double CollinearTolerance = 1e-5;

    TDreieck() = default;
    TDreieck(TPunkt* p1, TPunkt* p2, TPunkt* p3) : Corners{p1, p2, p3} {}

    // Corner i, 0-based. Constness is deep: through a const triangle its vertices are const,
    // so that a net's vertex positions change only through the net's editing access.
    const TPunkt* Corner(int i) const { return Corners[static_cast<std::size_t>(i)]; }
    TPunkt* Corner(int i) { return Corners[static_cast<std::size_t>(i)]; }
    const TVektor& Position(int i) const { return Corners[static_cast<std::size_t>(i)]->Position; }
    void SetCorner(int i, TPunkt* p) { Corners[static_cast<std::size_t>(i)] = p; }
    bool Uses(const TPunkt* p) const { return Corners[0] == p || Corners[1] == p || Corners[2] == p; }

    // Two corners agree when each coordinate differs by at most the tolerance.
    bool HasCoincidentCorners(double tolerance) const;
    // 1 - |cos| of the angle between the edges from corner 1 is at most CollinearTolerance.
    bool IsCollinear() const;
    // What the repair with this tolerance would remove: coincident corners or corners on one line.
    bool IsDegenerate(double tolerance) const { return HasCoincidentCorners(tolerance) || IsCollinear(); }
    // The unit face normal by Newell's formula, from the corners as they are now ((1, 0, 0) for a
    // triangle without area).
    TVektor NewellNormal() const;

    // The order of the triangle sorts, by the current sort parameters (see mesh_sort.h).
    bool Less(const TDreieck& other) const;
    bool Greater(const TDreieck& other) const;

    TVektor FaceNormal;             // set by TNetzKoerper::ComputeFaceNormals
    std::uint8_t MarkedCorners = 0; // corners marked in the mesh editor, 0..3

private:
    std::array<TPunkt*, CornerCount> Corners{};
};

} // namespace ot
