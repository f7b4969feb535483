#pragma once
// The animation events: a translation, scaling or rotation of one object over a range of
// frames, with the speed curve that says how much of it is done at each frame.

#include "core/animation/anim_spline.h"
#include "core/base/chain.h"
#include "core/geometry/vektor.h"
#include "platform/system/binary_io.h"

#include <cstdint>
#include <memory>

namespace ot {

// The kinds of event; the values are their tags in the event block of a script.
enum class TAnimEventKind : std::uint8_t { Translation = 3, Scaling = 4, Rotation = 5 };

class TAnimEvent;

// Edits an event in a dialog; the designer implements it, the raytracer has none.
class TAnimEventEditor {
public:
    enum class TResult { None = 0, Ok = 1, Cancel = 2 };
    virtual ~TAnimEventEditor() = default;
    // Shows the dialog of the event's kind; Ok has written the new values into the event.
    virtual TResult Edit(TAnimEvent& event) = 0;
};

class TAnimEvent : public TListNode {
public:
    // Size of an event record: two frame numbers and three doubles.
    static constexpr std::size_t RecordSize = 2 + 2 + 3 * 8;

    TAnimEvent(const TAnimEvent&) = delete;
    TAnimEvent& operator=(const TAnimEvent&) = delete;
    virtual ~TAnimEvent() = default;

    virtual TAnimEventKind Kind() const = 0;

    // Runs the editor's dialog for this event; without an editor nothing is shown.
    TAnimEventEditor::TResult Edit(TAnimEventEditor* editor) {
        return editor ? editor->Edit(*this) : TAnimEventEditor::TResult::None;
    }

    void SetFrames(std::int16_t start, std::int16_t end) {
        Start = start;
        End = end;
    }

    // The event record. Reading fails for values that are not finite and for the values the
    // event's kind cannot take; the event then keeps what it had.
    bool Read(TBinaryReader& in);
    void Write(TBinaryWriter& out) const;
    virtual bool IsValidValue(const TVektor& v) const { return v.IsFinite(); }

    // How much of the event is done at frame f, in percent of the whole: the speed curve at
    // the done fraction (f - Start) / (End - Start), limited to 0..1. An event whose start and
    // end coincide is done only after its frame, as stepping applies it only when passing it.
    double PercentAt(int frame) const;

    std::int16_t Start = 0;
    std::int16_t End = 0;
    std::unique_ptr<TAnimSpline> Speed = std::make_unique<TAnimSpline>();
    // The vector, the three factors or the three angles (radians), by kind.
    TVektor Value;

protected:
    TAnimEvent() = default;
    explicit TAnimEvent(const TVektor& value) : Value(value) {}
};

class TTranslationEvent final : public TAnimEvent {
public:
    TTranslationEvent() = default;
    TAnimEventKind Kind() const override { return TAnimEventKind::Translation; }
};

class TScalingEvent final : public TAnimEvent {
public:
    TScalingEvent() : TAnimEvent({1.0, 1.0, 1.0}) {}
    TAnimEventKind Kind() const override { return TAnimEventKind::Scaling; }
    // A factor must be above 0: the scale at a frame divides by the one at another.
    bool IsValidValue(const TVektor& v) const override {
        return v.IsFinite() && v.a > 0 && v.b > 0 && v.c > 0;
    }
};

class TRotationEvent final : public TAnimEvent {
public:
    TRotationEvent() = default;
    TAnimEventKind Kind() const override { return TAnimEventKind::Rotation; }
};

// A new event of the kind with its defaults.
std::unique_ptr<TAnimEvent> MakeAnimEvent(TAnimEventKind kind);

} // namespace ot
