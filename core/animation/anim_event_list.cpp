/*
 * Sorts events into one chain per kind and streams them as tagged records. Loaded events go
 * through the same append as new ones and keep the stream's order within their kind. Writing goes
 * kind by kind, so a block that mixed the kinds comes out grouped.
 */
#include "core/animation/anim_event_list.h"

namespace ot {

TAnimEvent* TAnimEventList::Append(std::unique_ptr<TAnimEvent> event) {
    TAnimEventKind kind = event->Kind();
    return Events(kind).PushBack(std::move(event));
}

bool TAnimEventList::Empty() const {
    for (const auto& chain : Chains)
        if (!chain.Empty()) return false;
    return true;
}

bool TAnimEventList::Read(TBinaryReader& in) {
    for (;;) {
        std::uint8_t tag = 0;
        in >> tag;
        if (!in) return false;
        if (tag == EndTag) return true;
        // Only tags 3 to 5 pass, so MakeAnimEvent below returns an event, not null.
        if (tag < static_cast<std::uint8_t>(TAnimEventKind::Translation) ||
            tag > static_cast<std::uint8_t>(TAnimEventKind::Rotation)) {
            in.Fail();
            return false;
        }
        auto event = MakeAnimEvent(static_cast<TAnimEventKind>(tag));
        if (!event->Read(in)) return false;
        Append(std::move(event));
    }
}

void TAnimEventList::Write(TBinaryWriter& out) const {
    for (TAnimEventKind kind : Kinds)
        for (const TAnimEvent& event : Events(kind)) {
            out << static_cast<std::uint8_t>(kind);
            event.Write(out);
        }
    out << EndTag;
}

} // namespace ot
