#pragma once
// The dialogs of the animation events: the frame range, the three values and, through the
// button "Splineeditor", the speed curve of one translation, scaling or rotation.
//
// The dialogs edit copies. Ok reads every field, checks the values of the kind, then the frame
// range against the scene's frame count and the event's neighbours in its list, and writes the
// values and the edited speed curve into the event only when all of them are accepted; a
// refusal shows its message and leaves the dialog open with the typed texts, the event as it
// was. Cancel leaves the event as it was.

#include "core/animation/anim_event.h"
#include "core/geometry/vektor.h"
#include "platform/gui/dialog.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ot {

class TSzene;

class TAnimEventDialog : public TDialog {
public:
    TAnimEventDialog(TWindow* parent, const TDialogDef& def, TAnimEvent& event, TSzene& scene);
    ~TAnimEventDialog() override;

    void SetupWindow() override;
    void Ok() override;

    // The speed curve as edited so far; it becomes the event's on Ok.
    TAnimSpline& Curve() { return *EditedCurve; }

protected:
    // The three values as the fields show them, and back: the vector and the factors as they
    // are, the angles in degrees where the event keeps radians.
    virtual TVektor ToShown(const TVektor& stored) const { return stored; }
    virtual TVektor ToStored(const TVektor& shown) const { return shown; }
    // Reads the three fields into shown values, starting from the current ones for a field that
    // holds no number; null after the message of a refused field.
    virtual std::optional<TVektor> ReadValues();

    // Writes the shown values into the three fields with two decimals.
    void ShowValues(const TVektor& shown);
    // The number in the field of axis 0, 1 or 2: the value shown there while the user has not
    // changed its text (two decimals show less than the event holds), else the leading number as
    // "%lf" reads it; null when there is none.
    std::optional<double> FieldValue(int axis) const;
    // The event's values as the fields show them (what a field without a number keeps).
    TVektor EventValues() const { return ToShown(Event.Value); }
    // Shows the message over the dialog with the error caption and the icon flag.
    void Refuse(int textId, int iconFlag);

private:
    void CmSplineEditor();
    // The frame fields read as "%d"; a field without a number keeps the event's frame.
    bool CheckFrames(std::int64_t start, std::int64_t end);

    TAnimEvent& Event;
    TSzene& Scene;
    std::unique_ptr<TAnimSpline> EditedCurve;
    // What ShowValues last wrote into the fields, and the values behind those texts.
    std::array<std::string, 3> ShownTexts;
    TVektor ShownValues;
};

class TTranslationEvent;
class TScalingEvent;
class TRotationEvent;

// "AP_TRANSLATION": the vector a, b, c.
class TTranslationDialog final : public TAnimEventDialog {
public:
    TTranslationDialog(TWindow* parent, TTranslationEvent& event, TSzene& scene);
};

// "AP_SKALIERUNG": the factors x, y, z, each above MinFactor.
class TScalingDialog final : public TAnimEventDialog {
public:
    static constexpr double MinFactor = 0.00001;
    TScalingDialog(TWindow* parent, TScalingEvent& event, TSzene& scene);

protected:
    std::optional<TVektor> ReadValues() override;
};

// "AP_ROTATION": the angles about x, y, z in degrees from -MaxAngle to +MaxAngle, with a button
// beside each that turns its sign.
class TRotationDialog final : public TAnimEventDialog {
public:
    static constexpr double MaxAngle = 360.0;
    TRotationDialog(TWindow* parent, TRotationEvent& event, TSzene& scene);

protected:
    TVektor ToShown(const TVektor& stored) const override;
    TVektor ToStored(const TVektor& shown) const override;
    std::optional<TVektor> ReadValues() override;

private:
    void Invert(int axis);
};

} // namespace ot
