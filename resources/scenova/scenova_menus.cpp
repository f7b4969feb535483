/*
 * Builds the menu bar for each window mode and hands it out by mode number. A lookup goes to one
 * static table, which is filled on first use by calling one builder per mode. Those builders put
 * their bars together from shared popup functions, whose parameters switch single entries on or
 * off. Each entry is a command id with its text, so the same id can appear under different words
 * in different windows. After that first use nothing changes the table, and callers may keep what
 * they get from it.
 */
#include "resources/scenova/scenova_resources.h"

#include <vector>

namespace ot::scenova {
namespace {

using Items = std::vector<TMenuItemDef>;

TMenuItemDef Item(TCommandId id, const char* text) { return MenuItem(id, text); }

// The project entries every "&Datei" popup but the script window's begins with.
Items ProjectItems() {
    // Each call returns a new list, so a caller can append to it without touching the menu of
    // another window.
    return {Item(Cmd::NewProject, "&Neues Projekt"), Item(Cmd::OpenProject, "Projekt &Öffnen..."),
            Item(Cmd::SaveProject, "Projekt &speichern"),
            Item(Cmd::SaveProjectAs, "Projekt speichern &unter..."),
            Item(Cmd::CloseProject, "Projekt s&chließen")};
}

// Suits windows whose file popup has nothing between the project entries and the exit. The scene
// window has further entries there and builds its list itself. The text is a parameter because the
// 3D spline window shows "E&xit".
Items FileWithExit(const char* exitText = "&Beenden") {
    Items items = ProjectItems();
    items.push_back(MenuSeparator());
    items.push_back(Item(Cmd::Exit, exitText));
    return items;
}

// The script window does not use this list: it writes the same entries without CreateChild, so a
// change here has to be repeated there if it should apply to that window too.
Items WindowItems() {
    return {Item(Cmd::CreateChild, "&Neues Szenenfenster"), Item(Cmd::CascadeChildren, "&Überlappend"),
            Item(Cmd::TileChildren, "N&ebeneinander"), Item(Cmd::ArrangeIcons, "&Symbole anordnen"),
            Item(Cmd::CloseChildren, "Alle s&chließen")};
}

TMenuItemDef ViewPopup() {
    return MenuPopup("&Ansicht",
                     {Item(Cmd::ViewXY, "XY-Ansicht (&Vorne)"), Item(Cmd::ViewYZ, "YZ-Ansicht (&Links)"),
                      Item(Cmd::ViewXZ, "XZ-Ansicht (&Oben)")});
}

TMenuItemDef ZoomPopup() {
    return MenuPopup("&Vergrößerung", {Item(Cmd::ZoomIn, "Ver&größern"), Item(Cmd::ZoomNormal, "&Normal"),
                                       Item(Cmd::ZoomOut, "Ver&kleinern")});
}

TMenuItemDef DimensionPopup() {
    return MenuPopup("&Dimension", {Item(Cmd::Dimension2D, "&2D"), Item(Cmd::Dimension3D, "&3D")});
}

// The window popup of the coordinate windows: the frame's entries, the redraw where given,
// then the view's own.
TMenuItemDef ViewWindowPopup(const char* redraw, bool withViews) {
    // The result is one flat popup: the frame's entries, then the optional redraw and view
    // entries, then zoom, origin and dimension. With a null redraw and withViews false, as in the
    // 2D spline window, the zoom popup follows directly after "Alle schließen".
    Items items = WindowItems();
    // The text doubles as the switch: null leaves the entry out. It is a string and not a flag
    // because the callers write it differently, with and without a shortcut letter.
    if (redraw) items.push_back(Item(Cmd::Redraw, redraw));
    if (withViews) items.push_back(ViewPopup());
    items.push_back(ZoomPopup());
    items.push_back(Item(Cmd::ToOrigin, "Zum &Ursprung"));
    items.push_back(DimensionPopup());
    // The list is moved because it is not needed after this; do not read it below this line.
    return MenuPopup("&Fenster", std::move(items));
}

// painter adds the two filled displays at the top and boxes adds the bounding frame at the end.
// With both true the popup has five entries; the mesh window passes false twice and keeps two, the
// full display and the one-third display.
TMenuItemDef DisplayPopup(const char* fullText, bool painter, bool boxes) {
    Items items;
    if (painter) {
        items.push_back(Item(Cmd::DisplayShaded, "Painterdarstellung (&schattiert)"));
        items.push_back(Item(Cmd::DisplayWhite, "Painterdarstellung (&weiß)"));
    }
    items.push_back(Item(Cmd::DisplayFull, fullText));
    items.push_back(Item(Cmd::DisplayThird, "Zeichne 1/&3"));
    if (boxes) items.push_back(Item(Cmd::DisplayBox, "Zeichne &Umgebungsrahmen"));
    return MenuPopup("&Anzeigegenauigkeit", std::move(items));
}

// The only popup here that passes true as the third argument of MenuPopup, so it should be built
// through this function in every bar.
TMenuItemDef InfoPopup(const char* title, const char* about) {
    return MenuPopup(title, {Item(Cmd::About, about)}, true);
}

// The bar for mode 1. It offers just CreateChild from the window commands, and no entry that works
// on a body or a view.
TMenuDef NoWindowMenu() {
    return {{
        MenuPopup("&Datei", FileWithExit()),
        MenuPopup("&Fenster", {Item(Cmd::CreateChild, "&Neues Szenenfenster")}),
        InfoPopup("&Info", "Über &Scenova..."),
    }};
}

TMenuDef SceneWindowMenu() {
    // Starts from the project entries and puts the DXF and animation entries between them and
    // Exit, each block set off by a separator. The order in the list is the order on screen.
    Items file = ProjectItems();
    file.insert(file.end(), {MenuSeparator(), Item(Cmd::ImportDxf, "DXF-&Importieren ..."),
                             Item(Cmd::ExportDxf, "DXF-&Exportieren ..."), MenuSeparator(),
                             Item(Cmd::AnimationMode, "-> &Animationsmodus"), MenuSeparator(),
                             Item(Cmd::Exit, "&Beenden")});
    // The letter after "&" is the keyboard shortcut, and the letters differ along this bar:
    // "K&amera" uses A because "&Körper" already has K. Check a new popup against D, S, K, B, A,
    // O, F and I.
    return {{
        MenuPopup("&Datei", std::move(file)),
        MenuPopup("&Szene",
                  {Item(Cmd::SceneParameters, "&Parameter"), Item(Cmd::BodyHierarchy, "&Körperhierarchie"),
                   Item(Cmd::ChooseBody, "Körper&wahl...")}),
        MenuPopup("&Körper",
                  {Item(Cmd::NewBody, "&Neu"), Item(Cmd::Delete, "&Löschen"), MenuSeparator(),
                   Item(Cmd::Edit, "&Editieren"), Item(Cmd::Move, "&Verschieben"),
                   Item(Cmd::Rotate, "&Rotieren"), Item(Cmd::Scale, "&Skalieren"),
                   Item(Cmd::BooleanOperations, "&Boolsche Operationen ..."),
                   MenuPopup("&Zwischenablage",
                             {Item(Cmd::Cut, "&Ausschneiden"), Item(Cmd::Copy, "&Kopieren"),
                              Item(Cmd::Paste, "&Einfuegen"), Item(Cmd::ClearClipboard, "&Leeren")})}),
        MenuPopup("&Beleuchtung", {Item(Cmd::AmbientLight, "&Ambientes Licht / Hintergrund"),
                                   Item(Cmd::Lights, "&Lichtquellen")}),
        MenuPopup("K&amera", {Item(Cmd::CameraParameters, "&Parameter"),
                              Item(Cmd::OpenCameraWindow, "&Kamerafenster öffnen")}),
        MenuPopup("&Optionen", {DisplayPopup("&Vollständige Netzdarstellung", true, true),
                                Item(Cmd::GridOptions, "&Gitteroptionen ..."),
                                MenuPopup("&Markierungsmodus", {Item(Cmd::MarkStandard, "&Standard"),
                                                                Item(Cmd::MarkPivot, "&Pivot")}),
                                Item(Cmd::Directories, "&Verzeichnisse...")}),
        ViewWindowPopup("Neu&zeichnen", true),
        InfoPopup("&Info", "Über..."),
    }};
}

TMenuDef MeshWindowMenu() {
    // Thirteen entries of the "&Netz" popup each have their own shortcut letter, which is why some
    // fall inside a word: "l&oeschen" takes O because "Punkte &löschen" has L, and "P&risma" takes
    // R because "&Polygone" has P. Delete removes points in this window, while triangles have the
    // separate id DeleteTriangles. The grid entry sends 179, which is a camera movement in the
    // camera window.
    return {{
        MenuPopup("&Datei", FileWithExit()),
        MenuPopup("&Körper",
                  {Item(Cmd::LoadBody, "Körper &Laden"), Item(Cmd::SaveBody, "Körper &Speichern"),
                   MenuSeparator(), Item(Cmd::CheckConsistency, "Prüfe &Konsistenz"), MenuSeparator(),
                   MenuPopup("&Oberflächennormalen",
                             {Item(Cmd::ShowNormals, "&Anzeigen"), Item(Cmd::CorrectNormals, "&Korrigieren"),
                              Item(Cmd::FlipNormals, "Umdrehen")}),
                   MenuSeparator(), Item(Cmd::Simplify, "Körper&vereinfachung ..."), MenuSeparator(),
                   Item(Cmd::BodyInfo, "Körper&info"), MenuSeparator(),
                   Item(Cmd::ResetPivot, "Pivotsystem &zurücksetzen")}),
        MenuPopup("&Markierung", {Item(Cmd::MarkingFrame, "Markierungsrahmen &aktivieren"),
                                  Item(Cmd::ClearMarks, "Markierung &löschen")}),
        MenuPopup("&Netz", {Item(Cmd::NewNet, "&Neu"),
                            MenuPopup("&Wähle aktuelles Netz", {Item(Cmd::SelectNet1, "Netz &1")}),
                            Item(Cmd::MarkCurrentNetOnly, "Nur &aktuelles Netz markieren"),
                            MenuSeparator(),
                            Item(Cmd::Delete, "Punkte &löschen"),
                            MenuSeparator(),
                            Item(Cmd::DragTriangles, "Dreiecke &ziehen"),
                            Item(Cmd::MakeTriangles, "Dreiecke &erstellen"),
                            Item(Cmd::DeleteTriangles, "Dreiecke l&oeschen"),
                            MenuSeparator(),
                            Item(Cmd::MakePolygons, "&Polygone erzeugen"),
                            Item(Cmd::MakePrism, "P&risma erzeugen"),
                            MenuSeparator(),
                            Item(Cmd::RotationNet, "Ro&tationsnetz"),
                            MenuSeparator(),
                            MenuPopup("Neue Ele&mente",
                                      {Item(Cmd::NewPoints, "&Punkte"), Item(Cmd::NewQuads, "&Vierecke"),
                                       Item(Cmd::NewPolygons, "&N-Ecke")}),
                            MenuSeparator(),
                            Item(Cmd::MaterialEditor, "Mater&ialeditor"),
                            MenuSeparator(),
                            Item(Cmd::NetAssignment, "Netzzuor&dnung")}),
        MenuPopup("&Optionen", {DisplayPopup("&Vollständige Darstellung", false, false),
                                Item(Cmd::GridOptions, "&Gitteroptionen ...")}),
        ViewWindowPopup(nullptr, true),
        InfoPopup("Hilfe", "Über..."),
    }};
}

TMenuItemDef BezierPopup(bool supportSpline) {
    // These entries are common to both spline windows. Delete and ClearMarks are the ids the mesh
    // window uses too; here they stand in the popup for Bezier points.
    Items items{Item(Cmd::InsertPointBefore, "Neuen Punkt vorher einfügen"),
                Item(Cmd::InsertPointAfter, "Neuen Punkt nachher einfügen"),
                MenuSeparator(),
                Item(Cmd::ClearMarks, "&Markierung löschen"),
                MenuSeparator(),
                Item(Cmd::Delete, "&Löschen")};
    // The separator is added inside the condition, so that the 2D window's popup does not end in a
    // stray line.
    if (supportSpline) {
        items.push_back(MenuSeparator());
        items.push_back(Item(Cmd::EditSupportSpline, "Stützspline editieren..."));
        items.push_back(Item(Cmd::DeleteSupportSpline, "Stützspline löschen"));
    }
    return MenuPopup("&Bezierpunkte", std::move(items));
}

TMenuItemDef SplinePopup(bool threeD) {
    // Filled step by step, so that the order stays circle, helix, spiral, coil when the helix and
    // coil are present. With threeD false the list is just circle and spiral.
    Items templates{Item(Cmd::TemplateCircle, "Kreis")};
    if (threeD) templates.push_back(Item(Cmd::TemplateHelix, "Helix"));
    templates.push_back(Item(Cmd::TemplateSpiral, "Spirale"));
    if (threeD) templates.push_back(Item(Cmd::TemplateCoil, "Spule"));
    return MenuPopup("&Spline", {MenuPopup("Vorlage", std::move(templates)), Item(Cmd::Smooth, "&Glätten"),
                                 Item(Cmd::Unsmooth, "&Entglätten"), MenuSeparator(),
                                 Item(Cmd::ClosedSpline, "Geschlossen")});
}

TMenuDef Spline2DWindowMenu() {
    // Differs from the 3D bar by its flags: no support spline entries, no helix or coil, and no
    // popup to choose a view plane.
    return {{
        MenuPopup("&Datei", FileWithExit()),
        BezierPopup(false),
        SplinePopup(false),
        MenuPopup("&Optionen", {Item(Cmd::GridOptions, "Gitteroptionen ...")}),
        ViewWindowPopup(nullptr, false),
        InfoPopup("Hilfe", "Über..."),
    }};
}

TMenuDef Spline3DWindowMenu() {
    // Each flag is true here, which gives the longest form of the Bezier, spline and window
    // popups. The exit text replaces the German default.
    return {{
        MenuPopup("&File", FileWithExit("E&xit")),
        BezierPopup(true),
        SplinePopup(true),
        MenuPopup("&Optionen", {Item(Cmd::GridOptions, "Gitteroptionen ...")}),
        ViewWindowPopup(nullptr, true),
        InfoPopup("Hilfe", "Über..."),
    }};
}

TMenuDef CameraWindowMenu() {
    // Has no grid entry, and one cannot simply be added: GridOptions and CameraLeft are both 179,
    // so it would send the same command as "Links". The window popup is the plain frame list,
    // without the zoom, origin and dimension entries of the coordinate windows.
    return {{
        MenuPopup("&Datei", FileWithExit()),
        MenuPopup(
            "Kamera",
            {Item(Cmd::CameraParameters, "&Parameter"),
             MenuPopup("Bewegen", {MenuPopup("&Horizontal", {Item(Cmd::CameraLeft, "&Links"),
                                                             Item(Cmd::CameraRight, "&Rechts")}),
                                   MenuPopup("&Vertikal",
                                             {Item(Cmd::CameraUp, "&Oben"), Item(Cmd::CameraDown, "&Unten")}),
                                   // 183 backs away from the point looked at, 184 approaches it.
                                   MenuPopup("&Zoom", {Item(Cmd::CameraZoomOut, "Zoom &in"),
                                                       Item(Cmd::CameraZoomIn, "Zoom &out")}),
                                   MenuPopup("Schwenken", {Item(Cmd::CameraPanLeft, "Nach &links"),
                                                           Item(Cmd::CameraPanRight, "Nach &rechts")})})}),
        MenuPopup("&Beleuchtung", {Item(Cmd::AmbientLight, "&Ambientes Licht / Hintergrund"),
                                   Item(Cmd::Lights, "&Lichtquellen")}),
        MenuPopup("&Optionen", {DisplayPopup("&Vollständige Darstellung", true, true)}),
        MenuPopup("&Fenster", WindowItems()),
        InfoPopup("Hilfe", "Über..."),
    }};
}

TMenuDef ScriptWindowMenu() {
    // The file popup deals with scripts, so New, Open and Save have ids of their own instead of
    // the project ones. The action popup reuses the ids known from the scene's body menu: Move
    // under "Neu" asks for a new action of that kind, while in the scene window it applies to a
    // body.
    return {{
        MenuPopup("&Datei",
                  {Item(Cmd::NewScript, "&Neues Skript"), Item(Cmd::OpenScript, "Skript &Öffnen..."),
                   Item(Cmd::SaveScript, "Skript &speichern"),
                   Item(Cmd::SaveScriptAs, "Script speichern &unter..."), MenuSeparator(),
                   Item(Cmd::SceneMode, "->Szenenmodus"), MenuSeparator(), Item(Cmd::Exit, "&Beenden")}),
        MenuPopup("&Script", {Item(Cmd::ScriptParameters, "&Parameter"),
                              Item(Cmd::PreviewAnimation, "P&review/preview.avi erstellen")}),
        // Deleting an event is the script window's command 130, as on its tool bar.
        MenuPopup("&Aktion",
                  {MenuPopup("&Neu", {Item(Cmd::Move, "&Verschieben"), Item(Cmd::Rotate, "&Rotieren"),
                                      Item(Cmd::Scale, "&Skalieren")}),
                   Item(Cmd::Delete, "&Löschen"), MenuSeparator(), Item(Cmd::Edit, "&Editieren")}),
        MenuPopup("&Fenster",
                  {Item(Cmd::CascadeChildren, "&Überlappend"), Item(Cmd::TileChildren, "N&ebeneinander"),
                   Item(Cmd::ArrangeIcons, "&Symbole anordnen"),
                   Item(Cmd::CloseChildren, "Alle s&chließen")}),
        InfoPopup("&Info", "&Über..."),
    }};
}

TMenuDef SceneScriptWindowMenu() {
    // The file popup holds Exit alone, so projects cannot be opened or saved from this bar. Of the
    // body commands just moving, rotating and scaling are left, without creating, editing or
    // deleting.
    return {{
        MenuPopup("&Datei", {Item(Cmd::Exit, "&Beenden")}),
        MenuPopup("Szene", {Item(Cmd::ChooseBody, "Körper&wahl...")}),
        MenuPopup("&Körper", {Item(Cmd::Move, "&Verschieben"), Item(Cmd::Rotate, "&Rotieren"),
                              Item(Cmd::Scale, "&Skalieren")}),
        MenuPopup("&Optionen", {DisplayPopup("&Vollständige Netzdarstellung", true, true),
                                Item(Cmd::GridOptions, "&Gitteroptionen ..."),
                                Item(Cmd::Directories, "&Verzeichnisse...")}),
        ViewWindowPopup("Neuzeichnen", true),
        InfoPopup("&Info", "Über..."),
    }};
}

// One row of the lookup table. Name is a view and does not own its characters, so it has to be
// given a string literal or other text that lasts as long as the table.
struct TModeMenu {
    int Mode;
    std::string_view Name;
    TMenuDef Menu;
};

// The first call builds all eight bars at once, even when only a name is asked for; later calls
// return the same vector. There is no row for mode 7, so looking it up finds nothing. The vector
// is const and never grows, which keeps pointers to its rows valid until the program shuts down.
const std::vector<TModeMenu>& ModeMenus() {
    static const std::vector<TModeMenu> menus{
        {1, "MENU_NOWINDOW", NoWindowMenu()},          {2, "MENU_SZNWINDOW", SceneWindowMenu()},
        {3, "MENU_NTZWINDOW", MeshWindowMenu()},       {4, "MENU_SPL2DWINDOW", Spline2DWindowMenu()},
        {5, "MENU_SPL3DWINDOW", Spline3DWindowMenu()}, {6, "MENU_KAMWINDOW", CameraWindowMenu()},
        {8, "MENU_SCRWINDOW", ScriptWindowMenu()},     {9, "MENU_SZN_SCR_WINDOW", SceneScriptWindowMenu()},
    };
    return menus;
}

} // namespace

// Gives a pointer into the static table, so the caller must not delete it. Mode 8 yields the
// script window's bar; an unlisted mode such as 7 or 0 yields null, which the caller has to check.
const TMenuDef* ModeMenu(int mode) {
    // The loop variable must stay a reference. With a copy, the returned address would point into
    // an object that is gone when the function returns.
    for (const auto& m : ModeMenus())
        if (m.Mode == mode) return &m.Menu;
    // Reached only when no row matches; there is no fallback to the bar of mode 1.
    return nullptr;
}

// Searches the same rows as ModeMenu, so a mode has a name exactly when it has a menu: 2 gives
// "MENU_SZNWINDOW". The view refers to a string literal and can be kept.
std::string_view ModeMenuName(int mode) {
    for (const auto& m : ModeMenus())
        if (m.Mode == mode) return m.Name;
    // An unknown mode gives an empty view, so test with empty() before using it as a name.
    return {};
}

} // namespace ot::scenova
