#pragma once
// TPunkt: a vertex of a net, with its position and the vertex normal of Phong shading.

#include "core/base/chain.h"
#include "core/geometry/vektor.h"

namespace ot {

class TPunkt final : public TListNode {
public:
    // A net's lists keep their nodes in blocks (see TChain).
    static constexpr bool PooledNode = true;

    TPunkt() = default;
    explicit TPunkt(const TVektor& position) : Position(position) {}

    // The order of the merge of duplicate vertices: by x.
    bool Less(const TPunkt& other) const { return Position.a < other.Position.a; }
    bool Greater(const TPunkt& other) const { return Position.a > other.Position.a; }

    TVektor Position;
    TVektor Normal; // set by TNetzKoerper::ComputeVertexNormals
};

} // namespace ot
