#pragma once
// The rules by which the script window puts events into an object's lists and finds them
// again: insertion without overlap, the place of a recorded event, the event under a bar cell,
// and the events cut off by a smaller frame count. Each list is ordered by start frame, and no
// two events of one list overlap; an event may start on the frame on which another ends.

#include "core/animation/anim_event_list.h"

#include <memory>

namespace ot {

// Inserts the event (start s before end e) into the list at its place by start frame unless
// it overlaps an event there. On success the list owns it and it is returned; on refusal null
// is returned and the caller keeps the event.
TAnimEvent* InsertEvent(TChain<TAnimEvent>& list, std::unique_ptr<TAnimEvent>& event);

// Whether an event of the list covers the frame, its ends included.
bool FrameOccupied(const TChain<TAnimEvent>& list, int frame);

// The start of an event recorded at the frame: the latest end before the frame among the
// list's events, 0 when there is none.
std::int16_t RecordedStart(const TChain<TAnimEvent>& list, int frame);

// Puts a recorded event in front of the first event that starts later than it, or at the end.
TAnimEvent* InsertRecorded(TChain<TAnimEvent>& list, std::unique_ptr<TAnimEvent> event);

// The first event of the list whose bar holds the bar cell (start <= cell < end); null when none.
TAnimEvent* EventAtBarCell(TChain<TAnimEvent>& list, int cell);

// Removes and destroys every event that ends on frame `frameCount` or later; true when
// `selected` was one of them.
bool CutEventsAt(TChain<TAnimEvent>& list, int frameCount, const TAnimEvent* selected);

// The list of the object's animation that holds the event, or null.
TChain<TAnimEvent>* ListHolding(TAnimEventList& animation, const TAnimEvent& event);

} // namespace ot
