/*
 * Builds the fixed interface data of the raytracer: texts, menu, two dialogs and pictures. The
 * menu and dialogs carry no behaviour; they meet the code that handles them only through command
 * and control numbers, so a changed number must change on both sides. Menu and dialogs are local
 * statics, built on the first call and then shared by reference, while the string table is put
 * together anew on every call. The tables refer to pictures by name, and RegisterArtwork supplies
 * the artwork behind the names.
 */
#include "resources/lumidrac/lumidrac_resources.h"

#include "resources/common/common_resources.h"
#include "resources/shell/shell_resources.h"

namespace ot {
// Declared in ot, not in ot::lumidrac: inside the inner namespace this would be a different
// function, and the call in RegisterArtwork would not link.
void Register_ot_res_lumidrac_Artwork();
}

namespace ot::lumidrac {
namespace {

// The limits are only words here; a check of the resolution must use the same numbers for the
// message to be true.
constexpr std::string_view ResolutionRangeText = "Auflösung muß zwischen 2x2 und 800x600 liegen!";

// Makes one row of the options grid. The label's -1 is shared by many controls and so identifies
// none; the edit is reached by its own id.
TControlDef Value(const char* label, int id) {
    return Row({Label(-1, label), EditField(id).Width(7).Limit(256).AlignRight()});
}

} // namespace

TStringTable Strings() {
    // Later merges lie over earlier ones, so the order decides which text stays. Id 1480 is both
    // CommonText::Error and Text::Error, and the raytracer's entry has to come last to win.
    TStringTable table = CommonStrings();
    table.Merge(ShellStrings());
    table.Merge({
        {Text::BadResolution, "Ungültige Auflösung!"},
        {Text::BadRecursionDepth, "Ungültige Rekursionstiefe!"},
        {Text::BadOctreeDepth, "Ungültige Octreetiefe!"},
        {Text::BadIntersections, "Ungültige Schnittzahl!"},
        {Text::BadLuminosityLimit, "Ungültige Grenzhelligkeit!"},
        {Text::ResolutionOutOfRange, ResolutionRangeText},
        {Text::FrameWriteError, "Fehler beim Schreiben des Frames!"},
        {Text::BitmapExtension, ".bmp"},
        {Text::StopCaption, "Abbruch"},
        {Text::StopQuestion, "Wollen Sie die Bildgenerierung abbrechen?"},
        {Text::SceneExtension, ".szn"},
        {Text::ScriptExtension, ".scr"},
        {Text::AviExtension, ".avi"},
        {Text::AnimationCaption, "Animation"},
        {Text::RenderDone, "Bildberechnung fertig!"},
        {Text::RenderDoneCaption, ProgramName},
        {Text::Error, "Fehler"},
        {Text::FileAccess, "Fehler bei Dateizugriff!"},
        {Text::CannotStart, "Applikation kann nicht gestartet werden!"},
        {Text::WriteError, "Fehler beim Schreiben (evtl. voller Datenträger)!"},
    });
    return table;
}

const TMenuDef& Menu() {
    // The display modes use the bare numbers 200, 199, 175, 176 and 177, which have no name in
    // Cmd, so a search for Cmd does not find them.
    static const TMenuDef menu{{
        MenuPopup("&Datei", {MenuItem(Cmd::OpenScene, "&Szene laden..."),
                             MenuItem(Cmd::LoadScript, "&Animationsskript laden..."), MenuSeparator(),
                             MenuItem(Cmd::Exit, "&Exit")}),
        MenuPopup("&Rendering", {MenuItem(Cmd::Options, "&Parameter"),
                                 MenuPopup("&Start", {MenuItem(Cmd::RenderScene, "Rendere &Szene"),
                                                      MenuItem(Cmd::RenderAnimation, "Rendere &Animation")}),
                                 MenuItem(Cmd::Stop, "St&op")}),
        MenuPopup("&Optionen", {MenuPopup("&Anzeigegenauigkeit",
                                          {MenuItem(TCommandId{200}, "Flächendarstellung (&schattiert)"),
                                           MenuItem(TCommandId{199}, "Flächendarstellung (&weiß)"),
                                           MenuItem(TCommandId{175}, "&Vollständige Netzdarstellung"),
                                           MenuItem(TCommandId{176}, "&Liniendarstellung 1/3"),
                                           MenuItem(TCommandId{177}, "&Umgebungsrahmen")})}),
        MenuPopup("&Info", {MenuItem(Cmd::DeviceCaps, "&Ausgabegerätfähigkeiten")}),
        MenuPopup("&Hilfe", {MenuItem(Cmd::About, "&Über Lumidrac...")}, true),
    }};
    return menu;
}

const TDialogDef& RenderingOptionenDialogDef() {
    // Ids do not follow the layout: "Texturing" is 118 beside 110 to 112, because 113 to 117
    // belong to the group of the acceleration options. The edits 114 to 117 stand in the order of
    // the error texts 1002 to 1005, so 115, the octree depth, goes with 1003.
    static const TDialogDef def{
        "RENDERINGOPTIONEN", "Renderingoptionen",
        Column({
            Row({
                Column({Group(101, "Bitmap",
                              {RadioButton(102, "8 Bit            (256)"),
                               RadioButton(103, "24 Bit    (16 Mio.)"), CheckBox(104, "Farbig")}),
                        Group(105, "Priorität",
                              {RadioButton(106, "Niedrig"), RadioButton(107, "Mittel"),
                               RadioButton(108, "Hoch")})}),
                Column({Group(109, "Komplexität",
                              {CheckBox(110, "Schatten"), CheckBox(111, "Verspiegelung"),
                               CheckBox(112, "Transparenz"), CheckBox(118, "Texturing")}),
                        Group(-1, "Auflösung",
                              {Row({Label(-1, "x"), EditField(119).Width(5).Limit(256), Label(-1, "y"),
                                    EditField(120).Width(5).Limit(256)})})}),
                Group(113, "Beschleunigungsoptionen",
                      {Grid({Value("Maximale Rekursionstiefe:", 114), Value("Maximale Octreetiefe:", 115),
                             Value("Schnitte pro Knoten:", 116),
                             Value("Grenzhelligkeit\nfür Rekursionsabbruch:", 117)}),
                       Stretch()}),
            }),
            OkCancelRow(),
        })};
    return def;
}

const TDialogDef& AboutDialogDef() {
    // The name is written out here and not taken from ProgramName, so a change there does not
    // reach this box.
    static const TDialogDef def{
        "ABOUT", "Über Lumidrac",
        Column({
            Row({Picture(-1, "LUMIDRAC"), Column({Label(-1, "Lumidrac 2.1 tavo vom 10.4.1994"),
                                                  Label(-1, "Der Raytracer von Orvalis Tavo"),
                                                  Label(-1, "für Szenen und Animationen")})}),
            HLine(),
            Row({Stretch(), PushButton(IdOk, "&Ok"), Stretch()}),
        })};
    return def;
}

void RegisterArtwork() {
    RegisterCommonArtwork();
    Register_ot_res_lumidrac_Artwork();
}

} // namespace ot::lumidrac
