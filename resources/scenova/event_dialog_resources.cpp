/*
 * Holds the texts and dialog tables for animation events, the speed curve and two small script
 * dialogs with their message. The translation, scaling and rotation dialogs share one body from
 * EventBody, so the same control numbers serve all three and a change there reaches each of them.
 * Every dialog table is a local static that is built on the first call and returned by reference.
 */
#include "resources/scenova/event_dialog_resources.h"

#include "platform/gui/message_box.h"

#include <array>
#include <string>

namespace ot::scenova {
namespace {

using namespace EventControl;

// Selects the picture in Message, through MessageIconArtwork, which turns the icon number into a
// picture name.
constexpr int ExclamationIcon = 48;

// The frame range, the three values (with the invert buttons when asked) and the buttons.
TControlDef EventBody(const char* valueTitle, const std::array<const char*, 3>& labels, bool invertButtons) {
    // The rows are collected in a vector because their length varies: two controls, or three with
    // the invert button. Ids count up from the first one, so row 2 gets edit 113 and, when asked
    // for, button 133.
    std::vector<TControlDef> rows;
    for (int i = 0; i < 3; ++i) {
        std::vector<TControlDef> row{Label(-1, labels[std::size_t(i)]),
                                     EditField(FirstValue + i).Width(12).Limit(EditLimit).AlignRight()};
        if (invertButtons) row.push_back(PushButton(FirstInvert + i, "Invertieren"));
        rows.push_back(Row(std::move(row)));
    }
    // The button row is spelled out instead of using OkCancelRow because the spline editor's
    // button shares it.
    return Column({
        Row({Group(-1, "Startframe", {EditField(StartFrame).Width(8).Limit(EditLimit).AlignRight()}),
             Group(-1, "Endframe", {EditField(EndFrame).Width(8).Limit(EditLimit).AlignRight()})}),
        Group(ValueFrame, valueTitle, {Grid(std::move(rows))}),
        Row({PushButton(IdOk, "&Ok"), PushButton(IdCancel, "&Cancel"), Stretch(),
             PushButton(SplineEditor, "S&plineeditor")}),
    });
}

// Builds a message box as an ordinary dialog table, with the text in label 101, wrapped at a width
// of 36. It returns a value, so the caller must keep it in a static before giving out a reference.
TDialogDef Message(const char* name, const char* caption, const char* text) {
    return {name, caption,
            Column({
                Group(-1, "",
                      {Row({Picture(-1, std::string(MessageIconArtwork(ExclamationIcon))),
                            Label(101, text).Wrap().Width(36)})}),
                Row({Stretch(), PushButton(IdOk, "&Ok"), Stretch()}),
            })};
}

} // namespace

TStringTable EventDialogStrings() {
    return {
        {EventText::Overlap, "Überschneidung mit einem anderen Animationsereignis"},
        {EventText::BadFrame, "Unzulässiger Framewert"},
        {EventText::NoEntry, "<Kein Eintrag>"},
        {EventText::FactorsPositive, "Faktoren müssen größer als 0 sein!"},
        {EventText::BadInput, "Fehlerhafte Eingabe!"},
        {EventText::AngleRange, "Winkel muß zwischen -360.000° und +360.000° liegen!"},
    };
}

// The third label has no & mark; the letter C is already the access key of the Cancel button in
// the shared body.
const TDialogDef& TranslationDialogDef() {
    static const TDialogDef def{"AP_TRANSLATION", "Animationsparameter: Translation",
                                EventBody("Vektor", {"&a:", "&b:", "c:"}, false)};
    return def;
}

const TDialogDef& ScalingDialogDef() {
    static const TDialogDef def{"AP_SKALIERUNG", "Animationsparameter: Skalierung",
                                EventBody("Faktoren", {"&x:", "&y:", "&z:"}, false)};
    return def;
}

const TDialogDef& RotationDialogDef() {
    static const TDialogDef def{"AP_ROTATION", "Animationsparameter: Rotation",
                                EventBody("Rotationswinkel", {"&x:", "&y:", "&z:"}, true)};
    return def;
}

const TDialogDef& AnimationsSplineDialogDef() {
    using namespace AnimSplineControl;
    // Both groups are empty frames that only reserve the places for the tool bar and the curve.
    // There is an Ok button but no Cancel.
    static const TDialogDef def{
        "ANIMATIONSSPLINE", "Animationsspline",
        Column({
            Group(BarFrame, "", {}),
            Group(CurveFrame, "", {}),
            Row({PushButton(IdOk, "&Ok"), Stretch(), PushButton(DefaultButton, "&Default")}),
        })};
    return def;
}

const TDialogDef& RotationsParameterDialogDef() {
    using namespace RotationsParameterControl;
    // StepsLimit, 80, is the number of characters the edit takes, not a number of steps. The range
    // 2 to 100 stands in this label and again in the text of FalscheSchrittzahlDialogDef, so the
    // two must change together.
    static const TDialogDef def{"ROTATIONSPARAMETER", "Rotationsparameter",
                                Column({
                                    Row({Label(-1, "&Schritte (2 bis 100):"),
                                         EditField(Steps).Width(8).Limit(StepsLimit).AlignRight()}),
                                    CheckBox(Option, "&Geschlossen"),
                                    OkCancelRow(),
                                })};
    return def;
}

// The label starts empty, and its width of 40 reserves the room for a text set later.
const TDialogDef& ScriptSzeneDialogDef() {
    static const TDialogDef def{"SCRIPTSZENE", "Szene des Scripts",
                                Column({
                                    Group(-1, "Szene", {Label(ScriptSzeneControl::Text, "").Width(40)}),
                                    OkCancelRow(),
                                })};
    return def;
}

const TDialogDef& FalscheSchrittzahlDialogDef() {
    static const TDialogDef def = Message("FALSCHESCHRITTZAHL", "Falsche Schrittzahl",
                                          "Die Schrittzahl muß zwischen 2 und 100 liegen!");
    return def;
}

} // namespace ot::scenova
