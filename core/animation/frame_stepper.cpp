/*
 * Turns animation events into changes of objects and moves the objects between frames by applying
 * or undoing them. A step forward applies what lies between its two frames and is recorded as a
 * pair of frames. A step backward undoes the recorded steps, newest first, then the span from 0 to
 * the base frame, and applies the span from 0 to the target. The records hold frames and not
 * changes, so they serve only while the fingerprint of the events still matches.
 */
#include "core/animation/frame_stepper.h"

#include "core/animation/anim_event_list.h"
#include "core/mesh/koerper.h"

#include <bit>
#include <cmath>
#include <utility>

namespace ot {
namespace {

constexpr double Percent = 100.0;

// The scale factor an event of factor phi gives at a done percentage y.
double ScaleAt(double phi, double y) { return 1.0 + (phi - 1.0) * y / Percent; }

void NotifyWithDescendants(TFrameObserver* observer, TKoerper& object) {
    if (!observer) return;
    observer->ObjectMoving(object);
    for (TKoerper* d : object.Descendants()) observer->ObjectMoving(*d);
}

// Appends what the object's events do between two frames, kind by kind. The object must have an
// animation. Both loops rely on the chain being ordered by start frame: the first skips leading
// events that are over, the second stops at the first event that starts at `to` or later.
void AddChanges(std::vector<TFrameChange>& out, TKoerper& object, int from, int to) {
    if (from >= to) return;
    for (TAnimEventKind kind : TAnimEventList::Kinds) {
        const TChain<TAnimEvent>& chain = object.Animation->Events(kind);
        const TAnimEvent* e = chain.First();
        while (e && e->End <= from) e = TChain<TAnimEvent>::NextOf(e);
        for (; e && e->Start < to; e = TChain<TAnimEvent>::NextOf(e)) {
            double yFrom = e->PercentAt(from), yTo = e->PercentAt(to);
            TFrameChange change{&object, kind, {}};
            if (kind == TAnimEventKind::Scaling) {
                const TVektor& f = e->Value;
                // Scaling multiplies, so a step is the quotient of the two scales. For factor 3
                // going from 50 to 100 percent it is 3 / 2 = 1.5, which on top of the 2 already
                // applied gives 3.
                change.Value = {ScaleAt(f.a, yTo) / ScaleAt(f.a, yFrom),
                                ScaleAt(f.b, yTo) / ScaleAt(f.b, yFrom),
                                ScaleAt(f.c, yTo) / ScaleAt(f.c, yFrom)};
                // A speed curve beyond its range could pass a factor through 0; such a step is left out.
                if (!change.Value.IsFinite() || change.Value.a <= 0 || change.Value.b <= 0 ||
                    change.Value.c <= 0)
                    continue;
            } else {
                // Vectors and angles add up, so a step is the difference: a value of 10 going from
                // 25 to 75 percent gives 5.
                change.Value = e->Value * ((yTo - yFrom) / Percent);
            }
            if (!change.IsIdentity()) out.push_back(change);
        }
    }
}

// Newest change first, because moves, scalings and turns of one object cannot be swapped freely.
void UndoAll(const std::vector<TFrameChange>& changes) {
    for (auto it = changes.rbegin(); it != changes.rend(); ++it) it->Undo();
}

void ApplyAll(const std::vector<TFrameChange>& changes) {
    for (const TFrameChange& c : changes) c.Apply();
}

} // namespace

void TFrameChange::Apply() const {
    const TVektor& v = Value;
    switch (Kind) {
    case TAnimEventKind::Translation:
        Object->Translate(v.a, v.b, v.c, true);
        break;
    case TAnimEventKind::Scaling:
        Object->Scale(v.a, v.b, v.c, true);
        break;
    case TAnimEventKind::Rotation:
        Object->RotateInPlace(v.a, v.b, v.c, true);
        break;
    }
}

void TFrameChange::Undo() const {
    const TVektor& v = Value;
    switch (Kind) {
    case TAnimEventKind::Translation:
        Object->Translate(-v.a, -v.b, -v.c, true);
        break;
    case TAnimEventKind::Scaling:
        // The division holds because AddChanges lets only finite factors above 0 through.
        Object->Scale(1.0 / v.a, 1.0 / v.b, 1.0 / v.c, true);
        break;
    case TAnimEventKind::Rotation:
        // A turn goes about z, then x, then y; the subtree turns about the object's origin,
        // which the turn leaves where it is, so the three single turns back meet the same pivot.
        Object->RotateInPlace(0, -v.b, 0, true);
        Object->RotateInPlace(-v.a, 0, 0, true);
        Object->RotateInPlace(0, 0, -v.c, true);
        break;
    }
}

// An exact comparison without tolerance: a tiny change is still kept and applied.
bool TFrameChange::IsIdentity() const {
    if (Kind == TAnimEventKind::Scaling) return Value == TVektor(1, 1, 1);
    return Value == TVektor();
}

std::vector<TFrameChange> FrameChanges(std::span<TKoerper* const> objects, int from, int to) {
    std::vector<TFrameChange> out;
    // An empty span gives no changes, so undoing 0 to Base does nothing when Base is 0.
    if (from >= to) return out;
    for (TKoerper* object : objects)
        if (object->Animation) AddChanges(out, *object, from, to);
    return out;
}

std::uint64_t TFrameStepper::Fingerprint(std::span<TKoerper* const> objects) {
    // FNV-1a over everything that decides the changes: which objects carry which events.
    std::uint64_t h = 1469598103934665603ull;
    // Feeds a value in byte by byte, lowest first; the order of the calls therefore counts too.
    auto mix = [&h](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    for (TKoerper* object : objects) {
        if (!object->Animation) continue;
        mix(reinterpret_cast<std::uintptr_t>(object));
        mix(reinterpret_cast<std::uintptr_t>(object->Animation));
        for (TAnimEventKind kind : TAnimEventList::Kinds) {
            mix(static_cast<std::uint64_t>(kind));
            for (const TAnimEvent& e : object->Animation->Events(kind)) {
                // The address counts as well, so an event replaced by an equal one still changes
                // the print.
                mix(reinterpret_cast<std::uintptr_t>(&e));
                // The casts to 16 bits keep a negative frame from spreading its sign over the
                // other: start -1 and end 5 give 0xFFFF0005.
                mix(static_cast<std::uint64_t>(static_cast<std::uint16_t>(e.Start)) << 16 |
                    static_cast<std::uint16_t>(e.End));
                mix(std::bit_cast<std::uint64_t>(e.Value.a));
                mix(std::bit_cast<std::uint64_t>(e.Value.b));
                mix(std::bit_cast<std::uint64_t>(e.Value.c));
                mix(reinterpret_cast<std::uintptr_t>(e.Speed.get()));
                // The speed curve's dialog edits its nodes in place.
                for (const TSplineNode2D& node : std::as_const(*e.Speed)) {
                    for (TVektor2D p : {node.GetPoint(), node.GetHandleTip(1), node.GetHandleTip(2)}) {
                        mix(std::bit_cast<std::uint64_t>(p.a));
                        mix(std::bit_cast<std::uint64_t>(p.b));
                    }
                }
            }
        }
    }
    return h;
}

bool TFrameStepper::KnowsFrame(std::span<TKoerper* const> objects, int frame) const {
    if (!Known) return false;
    // With base 0 and the steps 0 to 3 and 3 to 7, the frame shown is 7; without steps it is the
    // base.
    int shown = Steps.empty() ? Base : Steps.back().To;
    return shown == frame && Fingerprint(objects) == EventPrint;
}

bool TFrameStepper::StepForward(std::span<TKoerper* const> objects, int from, int to,
                                TFrameObserver* observer) {
    auto step = [&](TKoerper& object) {
        std::vector<TFrameChange> changes;
        AddChanges(changes, object, from, to);
        ApplyAll(changes);
    };
    // The step is tried first and taken back, so that the observer hears of the objects one by
    // one and only of a step that is made.
    {
        // The snapshot must be taken before the trial and is restored whether the trial passes or
        // not. A refusal leaves the step record as it was.
        TGeometrySnapshot before(objects);
        for (TKoerper* object : objects)
            if (object->Animation) step(*object);
        // Asked while the trial step is still in place; after the restore it would judge the old
        // geometry.
        const bool ok = before.Representable();
        before.Restore();
        if (!ok) return false;
    }
    if (!KnowsFrame(objects, from)) {
        // Whatever the objects show now is taken as frame `from`.
        Known = true;
        Base = from;
        Steps.clear();
        EventPrint = Fingerprint(objects);
    }
    for (TKoerper* object : objects) {
        if (!object->Animation) continue;
        // Told before and after the change, so that both the old and the new area are drawn anew.
        NotifyWithDescendants(observer, *object);
        step(*object);
        NotifyWithDescendants(observer, *object);
    }
    // The split has to be remembered: 0 to 3 to 7 moves, scales and turns twice in alternation,
    // which can end elsewhere than one span from 0 to 7.
    Steps.push_back({from, to});
    return true;
}

bool TFrameStepper::StepBackward(std::span<TKoerper* const> objects, int from, int to,
                                 TFrameObserver* observer) {
    for (TKoerper* object : objects)
        if (object->Animation) NotifyWithDescendants(observer, *object);
    // Asked before anything changes, because the record is what tells how the present frame was
    // reached.
    const bool knew = KnowsFrame(objects, from);
    const bool ok = ChangeRepresentably(objects, [&] {
        if (knew) {
            // Each step's changes are computed again from its frames. At frame 7 with base 0, the
            // span 3 to 7 is undone first, then 0 to 3.
            for (auto it = Steps.rbegin(); it != Steps.rend(); ++it)
                UndoAll(FrameChanges(objects, it->From, it->To));
            UndoAll(FrameChanges(objects, 0, Base));
        } else {
            // Without a matching record the objects are taken to have come from frame 0 in a
            // single span.
            UndoAll(FrameChanges(objects, 0, from));
        }
        ApplyAll(FrameChanges(objects, 0, to));
    });
    if (ok) {
        Known = true;
        // The objects now stand as one span from 0 to `to` leaves them, so that frame becomes the
        // base and the old steps no longer apply.
        Base = to;
        Steps.clear();
        EventPrint = Fingerprint(objects);
    }
    // Sent after a refused step too, since the first round already announced a change.
    for (TKoerper* object : objects)
        if (object->Animation) NotifyWithDescendants(observer, *object);
    return ok;
}

} // namespace ot
