/*
 * Provides the mountain generator's messages and its parameter dialog. The dialog is laid out once
 * and kept, with a small helper framing each of the six numeric inputs; the texts are put together
 * on each call.
 */
#include "resources/scenova/mountain_resources.h"

namespace ot::scenova {
namespace {

using namespace MountainControl;

// The frame gets -1, so only the edit can be addressed by id and the caption stays as given here.
TControlDef Value(int edit, const char* title) {
    return Group(-1, title, {EditField(edit).Width(10).Limit(256)});
}

} // namespace

// The ranges are repeated as words, for example 1 to 6 subdivisions or a start number from 0 to
// 32767. Whoever changes a limit in the checking code has to change the sentence here as well.
TStringTable MountainStrings() {
    using namespace MountainText;
    return {
        {ErrorTitle, "Fehler!"},
        {SubdivisionsRange, "Die Zahl der Unterteilungen muß zwischen 1 und 6 liegen!"},
        {OutOfMemory, "Zu wenig Speicher! Unterteilungen erniedrigen!"},
        {SeaLevelRange, "Meereshöhe muß zwischen -128 und +127 liegen!"},
        {SnowLineRange, "Schneegrenze muß zwischen -128 und +127 liegen!"},
        {SteepnessRange, "Steilheit muß größer 0.0 sein!"},
        {DistributionRange, "Höhenverteilung muß zwischen 0.0 und 1.0 liegen!"},
        {StartNumberRange, "Startzahl muß zwischen 0 und 32767 liegen!"},
    };
}

// The group with id PreviewFrame is deliberately childless: it only reserves a titleless area that
// can be found by its id, 121.
const TDialogDef& GebirgsKoerperDialogDef() {
    static const TDialogDef def{
        "GEBIRGSKOERPER", "Gebirgskörper",
        Column({
            Row({
                Column({Value(Subdivisions, "Unterteilungen:"), Value(SeaLevel, " Meereshöhe:"),
                        Value(SnowLine, "Schneegrenze:"), Value(Steepness, "Steilheit:"),
                        Value(Distribution, "Höhenverteilung:"), Value(StartNumber, "Startzahl:"),
                        Stretch()}),
                Column({
                    Group(PreviewFrame, "", {}),
                    Row({Group(DisplayGroup, " Darstellung",
                               {Row({RadioButton(WireFrame, "&Netz"), RadioButton(Painter, "P&ainter")})}),
                         Column({Stretch(), PushButton(Preview, "&Preview")})}),
                }),
            }),
            OkCancelRow(),
        })};
    return def;
}

} // namespace ot::scenova
