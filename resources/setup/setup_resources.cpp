#include "resources/setup/setup_resources.h"

namespace ot {
void Register_ot_res_setup_Artwork(); // made by the build from the SVG pictures
} // namespace ot

namespace ot::setup {

void RegisterSetupArtwork() { Register_ot_res_setup_Artwork(); }

TStringTable StarterStrings() {
    return {
        {1, "HOLMVARD Setup"},
        {3000, "Zu wenig Arbeitsspeicher!"},
        {3001, "Fehler beim Laden von \"SETUP.EXE\"!"},
        {3002, "Datei \"SETUP.EXE\" ist beschädigt!"},
    };
}

TStringTable InstallerStrings() {
    return {
        {InstallerText::Caption, "HOLMVARD Setup"},
        {InstallerText::NoDescription, "Es wurde keine Installationsbeschreibung angegeben."},
        {InstallerText::NoTarget, "Bitte geben Sie ein Zielverzeichnis an!"},
        {InstallerText::Done, "%s wurde nach \"%s\" installiert."},
        {InstallerText::Failed, "Die Installation ist fehlgeschlagen:"},
        {InstallerText::StepOf, "Schritt %d von %d"},
    };
}

const TDialogDef& LoadingDialogDef() {
    static const TDialogDef def{
        "LADEN", "HOLMVARD Setup",
        Column({Label(LoadingControl::Text, "%s wird geladen ...").AlignCenter().Width(30)})};
    return def;
}

const TDialogDef& TargetDialogDef() {
    static const TDialogDef def{
        "INSTALLATION", "HOLMVARD Setup",
        Column({
            Label(TargetControl::Product, " ").Width(40),
            Label(-1, "Die Programme werden in dieses Verzeichnis installiert:"),
            Row({Label(-1, "&Zielverzeichnis:"), EditField(TargetControl::Folder).Width(40)}),
            Label(-1, "Darunter entstehen bin, share/orvalis-tavo, die Symbole und die Menüeinträge."),
            OkCancelRow("&Installieren", "&Abbrechen"),
        })};
    return def;
}

const TDialogDef& ProgressDialogDef() {
    static const TDialogDef def{"FORTSCHRITT", "HOLMVARD Setup",
                                Column({
                                    Label(-1, "Die Dateien werden kopiert ..."),
                                    Label(ProgressControl::What, " ").Width(50),
                                    Label(ProgressControl::Count, " ").Width(20),
                                })};
    return def;
}

} // namespace ot::setup
