/*
 * Places, finds and removes events in one chain by linear walks that treat each event as the span
 * from Start to End. A recording asks FrameOccupied first, then takes its start from RecordedStart
 * and goes in through InsertRecorded, which makes no overlap test itself. InsertEvent tests and
 * inserts in one pass.
 */
#include "designer/editors/script/script_events.h"

namespace ot {

using TEvents = TChain<TAnimEvent>;

TAnimEvent* InsertEvent(TEvents& list, std::unique_ptr<TAnimEvent>& event) {
    const int s = event->Start, e = event->End;
    if (list.Empty()) return list.PushBack(std::move(event));
    for (TAnimEvent* f = list.First(); f;) {
        if (f->End > s) {
            if (f->Start >= e) return list.InsertBefore(f, std::move(event));
            return nullptr;
        }
        TAnimEvent* g = TEvents::NextOf(f);
        if (!g) return list.InsertAfter(f, std::move(event));
        if (g->Start >= e) return list.InsertAfter(f, std::move(event));
        // With events 0-10 and 20-30, a new 10-20 passes, since touching ends are no overlap,
        // while 10-25 is refused here.
        if (g->End > s) return nullptr;
        f = g;
    }
    return nullptr;
}

bool FrameOccupied(const TEvents& list, int frame) {
    // A loaded script keeps its file's order, so every event is looked at.
    for (const TAnimEvent& e : list)
        if (e.Start <= frame && frame <= e.End) return true;
    return false;
}

std::int16_t RecordedStart(const TEvents& list, int frame) {
    std::int16_t start = 0;
    // With events 0-10 and 15-20, frame 30 gives 20 and frame 12 gives 10. The whole list is
    // searched, so its order does not matter.
    for (const TAnimEvent& e : list)
        if (e.End < frame && e.End > start) start = e.End;
    return start;
}

TAnimEvent* InsertRecorded(TEvents& list, std::unique_ptr<TAnimEvent> event) {
    for (TAnimEvent& e : list)
        if (e.Start > event->Start) return list.InsertBefore(&e, std::move(event));
    return list.PushBack(std::move(event));
}

TAnimEvent* EventAtBarCell(TEvents& list, int cell) {
    for (TAnimEvent& e : list)
        if (e.Start <= cell && cell < e.End) return &e;
    return nullptr;
}

bool CutEventsAt(TEvents& list, int frameCount, const TAnimEvent* selected) {
    bool hit = false;
    for (TAnimEvent* e = list.First(); e;) {
        if (e->End >= frameCount) {
            // The comparison comes before Erase, while e still names this event. With 50 frames,
            // an event ending on 49 stays and one ending on 50 goes.
            hit = hit || e == selected;
            e = list.Erase(e);
        } else {
            e = TEvents::NextOf(e);
        }
    }
    return hit;
}

TEvents* ListHolding(TAnimEventList& animation, const TAnimEvent& event) {
    for (TAnimEventKind kind : TAnimEventList::Kinds)
        for (const TAnimEvent& e : animation.Events(kind))
            if (&e == &event) return &animation.Events(kind);
    return nullptr;
}

} // namespace ot
