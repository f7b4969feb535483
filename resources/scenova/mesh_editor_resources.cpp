/*
 * Supplies the mesh editor's texts, its body info dialog and the artwork names of the net colours.
 * The string table and the swatch name are made on each call, while the dialog table is built once
 * and shared.
 */
#include "resources/scenova/mesh_editor_resources.h"

namespace ot::scenova {

// Shifts the 0-based colour to the 1-based artwork name: 0 gives "NETZFARBE_1" and 4 gives
// "NETZFARBE_5". The number isn't checked, so the caller has to keep it within 0..4.
std::string NetSwatchArtwork(int colour) { return "NETZFARBE_" + std::to_string(colour + 1); }

// Some texts occur under two ids, such as "Fehler" and "Schrittweite", so each place can be
// reworded without touching the other.
TStringTable MeshEditorStrings() {
    using namespace MeshText;
    return {
        {ErrorTitle, "Fehler"},
        {TooFewPoints, "Zuwenig Punkte markiert!"},
        {OutlineTitle, "Fehler"},
        {OutlineCrosses, "Polygonzug überschneidet sich!"},
        {PrismTitle, "Prisma erzeugen"},
        {PrismPrompt, "Bitte geben SIe die Prismanormale ein:"},
        {SimplifyTitle, "Körpervereinfachung"},
        {SimplifyPrompt, "Minimalabstand"},
        {ChooseNetTitle, "Netzwahl"},
        {ChooseNetLabel, "Neues Netz:"},
        {MoreNets, "&Weitere ..."},
        {NGonTitle, "N-Eck"},
        {NGonLabel, "Schrittweite"},
        {RotationTitle, "Rotation"},
        {RotationLabel, "Schrittweite"},
        {ThirdCoordinate, "Die 3. Koordinate wurde gesetzt!"},
        {OrientationTitle, "Normalenkorrektur"},
        {OrientationAsk, "Ist die Orientierung richtig?"},
        {NetName, "Netz"},
        {BodyExtension, ".krp"},
    };
}

const TDialogDef& NetzKoerperInfoDialogDef() {
    using namespace MeshInfoControl;
    // The caption shares id -1, while the number gets its own id; "0" merely stands there until a
    // real count is set.
    auto count = [](const char* label, int id) {
        return Row({Label(-1, label), Stretch(), Label(id, "0").AlignRight().Width(10)});
    };
    static const TDialogDef def{
        "NETZKOERPERINFO", "Netzkörperinfo",
        Column({
            Row({Label(-1, "&Name:"), EditField(Name).Width(28).Limit(255)}),
            Group(-1, "",
                  {Grid({count("Netze:", Nets), count("Dreiecke:", Triangles), count("Ecken:", Vertices)})}),
            OkCancelRow(),
        })};
    return def;
}

} // namespace ot::scenova
