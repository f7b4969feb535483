#pragma once
// The orientation correction of a mesh body: the triangles of all its nets are grouped into
// pieces connected through shared edges (also edges that overlap only in part); within each
// piece every triangle is turned to run along its shared edges opposite to its neighbour, so
// that all face normals of the piece point to one side. Which side is the user's answer about
// the piece's largest triangle.

#include <cstdint>
#include <functional>
#include <optional>

namespace ot {

class TDreieck;
class TNetzKoerper;

// The state of a triangle during the walk over its piece.
enum class TOrientState : std::int16_t { Unreached = 0, Final = 1, LikeSeed = 2, AgainstSeed = 3 };

// Shown the triangle, true when its orientation is right as it stands.
using TOrientationQuestion = std::function<bool(TDreieck& triangle)>;

// Repairs the body (merging coincident vertices), computes its face normals, sorts each net's
// triangles by their smallest x, then asks once per piece and turns the triangles that disagree.
void CorrectOrientation(TNetzKoerper& body, const TOrientationQuestion& ask);

// When the triangles share an edge or part of one: the state q must have to agree with f, which
// has the state fState (LikeSeed or AgainstSeed). None when they are no neighbours.
std::optional<TOrientState> FindEdgeRelation(const TDreieck& f, TOrientState fState, const TDreieck& q);

} // namespace ot
