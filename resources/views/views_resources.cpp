#include "resources/views/views_resources.h"

#include "platform/gui/artwork.h"

namespace ot {

void Register_ot_res_views_Artwork();

namespace {

TControlDef Slider(int edit, int bar, int minLabel, int maxLabel) {
    return Column({Row({Stretch(), EditField(edit).Width(5).AlignRight(), Stretch()}),
                   Row({Label(minLabel, "0").AlignRight().Width(3), ScrollBar(bar).Width(16),
                        Label(maxLabel, "99").Width(3)})});
}

TControlDef SliderPair(const char* title, int firstEdit, int secondEdit) {
    return Group(-1, title,
                 {Grid({Row({Label(-1, "&Horizontal:"),
                             Slider(firstEdit, firstEdit + 1, firstEdit + 2, firstEdit + 3)}),
                        Row({Label(-1, "&Vertikal:"),
                             Slider(secondEdit, secondEdit + 1, secondEdit + 2, secondEdit + 3)})})});
}

} // namespace

TStringTable ViewsStrings() {
    return {
        {ViewText::ViewXY, "XY-Ansicht (Vorne)"},
        {ViewText::ViewXY + 1, "YZ-Ansicht (Links)"},
        {ViewText::ViewXY + 2, "XZ-Ansicht (Oben)"},
        {ViewText::MovePrompt, "Bitte geben Sie die Verschiebung in x-, y- und z-Richtung ein:"},
        {ViewText::MoveTitle, "Verschieben"},
        {ViewText::RotateTitle, "Rotieren"},
        {ViewText::RotatePrompt, "Bitte geben Sie den Drehwinkel in Grad ein:"},
        {ViewText::ScaleTitle, "Skalieren"},
        {ViewText::ScalePrompt, "Bitte geben Sie die Skalierungsfaktoren in x-, y- und z-Richtung ein:"},
        {ViewText::Attention, "Achtung"},
        {ViewText::DeleteBodies, "Körper löschen?"},
        {ViewText::MeshBodyName, "Netzkörper"},
        {ViewText::Error, "Fehler"},
        {ViewText::FactorsPositive, "Faktoren müssen größer als 0 sein!"},
        {ViewText::BadInput, "Fehlerhafte Eingabe!"},
    };
}

const TDialogDef& GitterOptionenDialogDef() {
    using namespace GridDialog;
    static const TDialogDef def{
        "GITTEROPTIONEN", "Gitteroptionen",
        Column({
            SliderPair("Gittergröße in Koordinateneinheiten", SpacingHEdit, SpacingVEdit),
            SliderPair("Unterteilungen pro Einheit", SubdivHEdit, SubdivVEdit),
            Row({Group(SnapGroup, "", {CheckBox(Snap, "Gitter &aktiv")}),
                 Group(-1, "", {CheckBox(Show, "Gitter an&zeigen")})}),
            OkCancelRow(),
        })};
    return def;
}

void RegisterViewsArtwork() { Register_ot_res_views_Artwork(); }

} // namespace ot
