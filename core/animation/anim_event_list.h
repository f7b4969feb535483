#pragma once
// TAnimEventList: one object's animation, three chains of events (translations, scalings,
// rotations), each ordered by start frame, and the event block that stores them.

#include "core/animation/anim_event.h"
#include "core/base/chain.h"

#include <array>
#include <cstdint>

namespace ot {

class TAnimEventList {
public:
    // The tag that ends an event block.
    static constexpr std::uint8_t EndTag = 1;

    TAnimEventList() = default;
    TAnimEventList(const TAnimEventList&) = delete;
    TAnimEventList& operator=(const TAnimEventList&) = delete;

    TChain<TAnimEvent>& Events(TAnimEventKind kind) { return Chains[Index(kind)]; }
    const TChain<TAnimEvent>& Events(TAnimEventKind kind) const { return Chains[Index(kind)]; }
    TChain<TAnimEvent>& Translations() { return Events(TAnimEventKind::Translation); }
    TChain<TAnimEvent>& Scalings() { return Events(TAnimEventKind::Scaling); }
    TChain<TAnimEvent>& Rotations() { return Events(TAnimEventKind::Rotation); }

    // Appends the event to the end of the chain of its kind.
    TAnimEvent* Append(std::unique_ptr<TAnimEvent> event);
    bool Empty() const;

    // Reads an event block up to its end tag, appending each event in the file's order. False
    // for an unknown tag, a short read or an invalid event; the events read before it stay.
    bool Read(TBinaryReader& in);
    // Translations, then scalings, then rotations, each event behind its tag; then the end tag.
    void Write(TBinaryWriter& out) const;

    // The kinds in the order in which they are stored and applied.
    static constexpr std::array<TAnimEventKind, 3> Kinds{TAnimEventKind::Translation, TAnimEventKind::Scaling,
                                                         TAnimEventKind::Rotation};

private:
    static std::size_t Index(TAnimEventKind kind) {
        return static_cast<std::size_t>(kind) - static_cast<std::size_t>(TAnimEventKind::Translation);
    }

    std::array<TChain<TAnimEvent>, 3> Chains;
};

} // namespace ot
