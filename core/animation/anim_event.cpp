/*
 * Loads and stores event records, turns a frame into a done percentage through the event's speed
 * curve, and creates events by kind.
 */
#include "core/animation/anim_event.h"

#include <algorithm>

namespace ot {

bool TAnimEvent::Read(TBinaryReader& in) {
    std::int16_t start = 0, end = 0;
    TVektor v;
    in >> start >> end >> v.a >> v.b >> v.c;
    if (!in) return false;
    if (!IsValidValue(v)) {
        in.Fail();
        return false;
    }
    Start = start;
    End = end;
    Value = v;
    return true;
}

void TAnimEvent::Write(TBinaryWriter& out) const { out << Start << End << Value.a << Value.b << Value.c; }

double TAnimEvent::PercentAt(int frame) const {
    double u;
    // Also keeps the division below from a zero span. With frames 10 to 20, frame 15 gives 0.5 and
    // frame 25 is limited to 1.
    if (End == Start)
        u = frame > Start ? 1.0 : 0.0;
    else
        u = std::clamp(static_cast<double>(frame - Start) / (End - Start), 0.0, 1.0);
    return Speed->PercentAt(u);
}

std::unique_ptr<TAnimEvent> MakeAnimEvent(TAnimEventKind kind) {
    switch (kind) {
    case TAnimEventKind::Translation:
        return std::make_unique<TTranslationEvent>();
    case TAnimEventKind::Scaling:
        return std::make_unique<TScalingEvent>();
    case TAnimEventKind::Rotation:
        return std::make_unique<TRotationEvent>();
    }
    // Reached only for a value outside the enumeration.
    return nullptr;
}

} // namespace ot
