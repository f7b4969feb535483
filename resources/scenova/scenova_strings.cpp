/*
 * Builds the one table in which the designer looks up its texts by number. Strings starts from the
 * common texts, merges the tables of the shell, the body and editor dialogs, the tools and the
 * scripts, and ends with a long list of its own: menu help, tool-bar hints, messages and DXF
 * texts. The tool-bar tables carry numbers from this list as plain literals in their hint fields,
 * and namespace Text names some others. Nothing ties the two sides together at compile time, so a
 * number changed on one side only shows up at run time, as a different text or an empty hint.
 */
#include "resources/common/common_resources.h"
#include "resources/scenova/boolean_resources.h"
#include "resources/scenova/event_dialog_resources.h"
#include "resources/scenova/function_body_resources.h"
#include "resources/scenova/material_editor_resources.h"
#include "resources/scenova/mesh_editor_resources.h"
#include "resources/scenova/mountain_resources.h"
#include "resources/scenova/new_body_resources.h"
#include "resources/scenova/scenova_dialogs.h"
#include "resources/scenova/scenova_resources.h"
#include "resources/scenova/script_resources.h"
#include "resources/scenova/text_body_resources.h"
#include "resources/scenova/tool_resources.h"
#include "resources/shell/shell_resources.h"
#include "resources/views/views_resources.h"

namespace ot::scenova {

// The merged tables share one range of numbers, so a new text needs a number that no other table
// uses, unless it is meant to replace that entry. The numbers 1134, 1300, 1482 and 1577 stand both
// in ScriptStrings and in the list below. Their texts agree word for word, so it doesn't show
// which row wins; whoever rewords one row has to reword the other as well.
TStringTable Strings() {
    // The common texts form the base because the designer's own are to lie over them. The merges
    // below change this local table.
    TStringTable table = CommonStrings();
    table.Merge(ShellStrings());
    table.Merge(NewBodyStrings());
    table.Merge(BooleanStrings());
    table.Merge(MountainStrings());
    table.Merge(FunctionBodyStrings());
    table.Merge(TextBodyStrings());
    table.Merge(MeshEditorStrings());
    table.Merge(ViewsStrings());
    table.Merge(DialogStrings());
    table.Merge(ToolStrings());
    table.Merge(EventDialogStrings());
    table.Merge(MaterialEditorStrings());
    // Text::Error, number 1480, has no row in the list below. ScriptStrings has one, "Fehler",
    // under the name ScriptText::Error, so the script texts also serve code outside the script
    // window.
    table.Merge(ScriptStrings());
    // The rows are grouped by use, not sorted, and give their numbers as literals even where
    // namespace Text has a name: Text::SaveSceneFirst is 1261 and so finds "Bitte zuerst Szene
    // speichern!". Texts 1410 and 1446 each hold one %s, which a rewording must keep because the
    // text is a pattern for one inserted name. Rows 1300 and 1312 are file extensions including
    // their dot, not words to translate.
    table.Merge({
        // The menu help's texts.
        {0, "Open and close files"},
        {1, "Arrange and activate windows"},
        {200, "Child menu active"},
        {201, "Child menu item"},
        {300, "Restore child window"},
        {400, "Activate this window"},
        {500, "System menu active"},
        {501, "System menu item"},
        // Hints of the tool-bar buttons.
        {2, "Öffnen eines neuen Fensters"},
        {3, "Verlassen des Programmes"},
        {4, "Öffnen eines Projektes"},
        {5, "Markiertes in die Zwischenablage schieben"},
        {6, "Markiertes in die Zwischenablage kopieren"},
        {7, "Inhalt der Zwischenablage einfügen"},
        {8, "Erzeugen eines neuen Körpers"},
        {9, "Editieren des markierten Körpers"},
        {10, "Löschen des markierten Körpers"},
        {11, "Verschieben des markierten Körpers"},
        {12, "Rotieren des markierten Körpers"},
        {13, "Skalieren des markierten Körpers"},
        {14, "Umschalten auf eine andere Ansicht"},
        {15, "Vergrössern der Ansicht"},
        {16, "Zurücksetzen der Vergrösserung"},
        {17, "Verkleinern der Ansicht"},
        {21, "Umschalten auf eine andere Vergrößerung"},
        {22, "Umschalten auf 3D-Darstellung"},
        {23, "Verbinden markierter Punkte zu Dreiecken"},
        {24, "Auflösen markierter Dreiecke"},
        {26, "Markieren durch Anklicken"},
        {27, "Markieren durch Umrahmen"},
        {28, "Markieren verbundener Teile"},
        {29, "Modus für Punkteingabe"},
        {30, "Umschalten auf 2D-Darstellung"},
        {31, "Wechseln der Dimension"},
        {32, "Löschen aller markierten Punkte"},
        {33, "Lösche alle Markierungen"},
        {1009, "Eingeben und Editieren eines Polygonzuges"},
        {1010, "Bearbeiten eines Beziersplines"},
        {1011, "Kubisches Glätten eines Beziersplines"},
        {1012, "Polygonales Entglätten eines Beziersplines"},
        {1017, "Beenden des Kameraeditors"},
        {1018, "Keine Berücksichtung der Schärfentiefe"},
        {1019, "Berücksichtigung der Schärfentiefe"},
        {1022, "Kameraposition"},
        {1027, "Spot"},
        {1028, "Ungerichtete Lichtquelle"},
        {1037, "Begrenzen der Reichweite ein/aus"},
        {1039, "Reichweitenbegrenzung aktiviert"},
        {1040, "Keine Reichweitenbegrenzung"},
        {1063, "Kamera nach links bewegen/schwenken"},
        {1064, "Kamera nach rechts bewegen/schwenken"},
        {1065, "Kamera nach oben bewegen/schwenken"},
        {1066, "Kamera nach unten bewegen/schwenken"},
        {1067, "Kamera nach vorne bewegen/Zoom verstärken"},
        {1068, "Kamera nach hinten bewegen/Zoom abschwächen"},
        {1069, "Umschalten Standortveränderung/Blickrichtungsänderung"},
        {1070, "Verändern der Blickrichtung"},
        {1071, "Erzeugen neuer Punkte"},
        {1072, "-"},
        {1073, "Erzeugen von Vierecken"},
        {1074, "Erzeugen von N-Ecken"},
        {1075, "Zeigemodus"},
        {1076, "Ausschnitt vergrößern"},
        {1078, "Erstellen eines Dreieckes durch Ziehen"},
        {1079, "Starten des Materialeditors"},
        {1080, "Löschen des aktuellen Netzes"},
        {1088, "Neues Projekt erzeugen"},
        {1098, "Wechseln zwichen Verschieben und Rotieren"},
        {1099, "Verschiebungsmodus"},
        {1100, "Rotationsmodus"},
        {1103, "Löschen des markierten Bezierpunktes"},
        {1104, "Editieren der Lichtquellenparameter"},
        {1106, "Wechslen zwischen 2D- und 3D-Skalierung"},
        {1107, "2D-Skalierung"},
        {1108, "3D-Skalierung"},
        {1123, "Aktivieren des Markierungsrahmen"},
        {1124, "Einfügen einer Stuetzstelle"},
        {1125, "Löschen der markierten Stützstelle"},
        {1126, "Linksschwenk der Kamera"},
        {1127, "Rechtsschwenk der Kamera"},
        {1657, "XY-Ansicht (Vorne)"},
        {1658, "YZ-Ansicht (Links)"},
        {1659, "XZ-Ansicht (Oben)"},
        // The main window's messages.
        {1134, "Achtung"},
        {1261, "Bitte zuerst Szene speichern!"},
        {1262, "Szene verwerfen?"},
        {1300, ".bak"},
        {1312, ".szn"},
        {1468, "Kamera"},
        {1482, "Fehler bei Dateizugriff!"},
        {1577, "Fehler beim Schreiben (evtl. voller Datenträger)!"},
        {1579, "Zu viele Objekte: eine Szene speichert höchstens 255 Körper und 255 Lichtquellen!"},
        {1580, "Die Szene enthält ein Objekt, das sich nicht speichern läßt!"},
        // The DXF import and export: captions, messages and the progress dialog's status texts.
        {1400, "Importieren"},
        {1401, "Exportieren"},
        {1402, "Szene leer! Exportieren unnötig!"},
        {1404, "Undefinierte Blöcke vorhanden! Teile der Zeichnung können nicht vorhanden sein!"},
        {1405, "Externe Blockreferenz! Teile der Zeichnung können nicht vorhanden sein!"},
        {1406, "Durchsuche HEADER-Sektion!"},
        {1407, "Durchsuche TABLES-Sektion!"},
        {1408, "Durchsuche ENTITIES-Sektion!"},
        {1409, "Lösche leere Körper!"},
        {1410, "Prüfe Konsistenz von %s!"},
        {1411, "Vertausche y- und z-Achse!"},
        {1412, "Zentriere Szene!"},
        {1413, "Durchsuche BLOCKS-Sektion!"},
        {1414, "Fehler beim Laden!"},
        {1415, "Nicht genügend Speicher!"},
        {1417, "Die DXF-Datei ist fehlerhaft!"},
        {1446, "Exportiere %s"},
    });
    // The table is put together anew on every call, so code that needs many texts does better to
    // keep the result than to call again for each one.
    return table;
}

} // namespace ot::scenova
