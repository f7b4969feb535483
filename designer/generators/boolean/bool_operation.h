#pragma once
// The boolean operations on two mesh bodies: their union, the difference A minus B and their
// intersection, as a new mesh body made of the pieces of both surfaces that the operation keeps.

#include "core/mesh/triangle_cutting.h"
#include "resources/scenova/boolean_resources.h"

#include <cstdint>
#include <memory>

namespace ot {

class TNetzKoerper;

enum class TBoolOperationType : std::int16_t { Addition = 1, Subtraktion = 2, Schnittmenge = 3 };

// The stages of an operation are reported by the ids of their texts.
namespace BoolStage = scenova::BoolText;

// What an operation reports while it runs.
class TBoolProgress {
public:
    virtual ~TBoolProgress() = default;
    virtual void Stage(int textId) = 0;
};

namespace boolean {
// Body A is worked on as a copy moved by this on every axis, so that faces of A and B that lie
// in one plane do not coincide.
inline constexpr double OffsetOfA = 0.001;
// With the sources kept, the result lies this far along x beside them.
inline constexpr double KeptResultShift = 200.0;
} // namespace boolean

class TBoolSolid;
// Gives every fragment its class against the other body by the inside test of its centre. The
// class a cut gave a piece holds only near the cutting triangle (its plane runs on beyond it),
// so every piece is tested, each on its own; none takes the class of a neighbour.
void BoolPropagateClasses(TFragmentList& fragments, const TBoolSolid& other);

// The new body C of A op B, not yet in any scene; A and B stay as they are. The result has one
// net per net of A or B that gives it a piece, with that net's material, and no nets when
// nothing remains. With keep, C lies KeptResultShift along x beside the sources.
std::unique_ptr<TNetzKoerper> BoolOperation(const TNetzKoerper& a, const TNetzKoerper& b,
                                            TBoolOperationType op, bool keep,
                                            TBoolProgress* progress = nullptr);

} // namespace ot
