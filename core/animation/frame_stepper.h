#pragma once
// Frame stepping: moves the animated objects of a scene from the frame they show to another by
// the parts of their events that lie between the two frames.
//
// Stepping forward from frame k to t changes each object by the difference of every event's
// speed curve between k and t. Stepping back is not the same difference taken the other way:
// turns about several axes and turns mixed with uneven scalings do not commute, so that would
// deform the objects. Instead the stepper undoes, exactly and in reverse order, every change it
// made since the scene last showed a known frame, goes on from there back to frame 0 and then
// forward from 0 to t in one step. So frame 0 always comes back as it was, and frame t reached
// backwards looks as frame t reached from 0.

#include "core/animation/anim_event.h"
#include "core/animation/frame_observer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ot {

class TKoerper;

// One change that moving between two frames makes to an object and all its descendants: a move
// by Value, a scaling by the factors in Value, or a turn in place by the angles in Value.
struct TFrameChange {
    TKoerper* Object = nullptr;
    TAnimEventKind Kind = TAnimEventKind::Translation;
    TVektor Value;

    bool IsIdentity() const;
    void Apply() const;
    // The exact inverse of Apply: the opposite move, the reciprocal factors, or the three turns
    // taken back one axis at a time in the reverse order.
    void Undo() const;
};

// The changes of moving the objects from frame `from` to a later frame `to`: object by object in
// the given order, its translations, then its scalings, then its rotations. In each chain the
// events that end by `from` are passed over, and the rest applied as long as they start before `to`.
std::vector<TFrameChange> FrameChanges(std::span<TKoerper* const> objects, int from, int to);

class TFrameStepper {
public:
    // `objects` are the objects that may carry events, in the scene's order. A step that would
    // leave an object with a value beyond the representable range (RepresentableLimit) changes
    // nothing and gives false.
    bool StepForward(std::span<TKoerper* const> objects, int from, int to, TFrameObserver* observer);
    bool StepBackward(std::span<TKoerper* const> objects, int from, int to, TFrameObserver* observer);
    // The events are gone; the frame the objects show is taken as it is.
    void Forget() { Steps.clear(), Known = false; }

private:
    struct TStep {
        int From, To;
    };

    static std::uint64_t Fingerprint(std::span<TKoerper* const> objects);
    bool KnowsFrame(std::span<TKoerper* const> objects, int frame) const;

    // The objects show frame Base as stepping from 0 to Base in one step gives it, changed by
    // Steps in order, as long as the events are those of the fingerprint.
    bool Known = false;
    int Base = 0;
    std::vector<TStep> Steps;
    std::uint64_t EventPrint = 0;
};

} // namespace ot
