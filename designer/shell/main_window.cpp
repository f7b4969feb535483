/*
 * Runs the designer's frame window, which holds the scene, the project's file name and the
 * modified flag and carries out the menu commands. Many dialogs and windows come as callbacks in
 * Parts; where a command's callback is empty, the command is greyed and its handler returns.
 * Commands such as CMLights change the scene, broadcast the change to the child windows and set
 * Modified, which AskDiscard reads before a project is given up. The document windows borrow the
 * scene, so they are closed before it is replaced or deleted. SetWindowMode rebuilds the menu and
 * the bar for each mode.
 */
#include "designer/shell/main_window.h"

#include "core/base/wait_cursor.h"
#include "core/dialogs/common_dialogs.h"
#include "core/scene/szene.h"
#include "designer/shell/animation_recorder.h"
#include "designer/shell/kamera_parameter_dialog.h"
#include "designer/shell/kamera_window.h"
#include "designer/shell/status_line.h"
#include "designer/shell/tool_bars.h"
#include "platform/gui/dialog.h"
#include "platform/gui/message_box.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_resources.h"

namespace ot {
namespace {

using namespace scenova;

// Set by the constructor and cleared by the destructor; TheMainWindow returns null outside that
// time.
TMainWindow* TheFrame = nullptr;

// The menu help's range of the frame's document-window entries.
constexpr int FirstWindowEntry = 3841, LastWindowEntry = 3850;
// What the DXF export adds to a name typed without an extension.
constexpr const char* DxfExtension = ".dxf";
constexpr const char* DxfDefaultSuffix = "dxf";

} // namespace

TMainWindow* TheMainWindow() { return TheFrame; }

TMainWindow::TMainWindow(std::string_view title, TDesignerSettings& settings, std::filesystem::path profile,
                         TMainWindowParts parts)
    : TWindow(nullptr, title, TWindowStyle::MdiFrame), ProgramSettings(settings), Profile(std::move(profile)),
      Parts(std::move(parts)) {
    TheFrame = this;
    On<TShowHintMsg>(&TMainWindow::WMShowHint);
    On<TToolReleasedMsg>(&TMainWindow::WMToolReleased);
    On(Cmd::AnimationMode, &TMainWindow::CMAnimationMode);
    On(Cmd::NotImplemented, &TMainWindow::CMNotImplemented);
    On(Cmd::NewProject, &TMainWindow::CMNewProject);
    On(Cmd::OpenProject, &TMainWindow::CMOpenProject);
    On(Cmd::SaveProject, &TMainWindow::CMSaveProject);
    On(Cmd::SaveProjectAs, &TMainWindow::CMSaveProjectAs);
    On(Cmd::CloseProject, &TMainWindow::CMCloseProject);
    On(Cmd::ImportDxf, &TMainWindow::CMImportDXF);
    On(Cmd::ExportDxf, &TMainWindow::CMExportDXF);
    On(Cmd::SceneParameters, &TMainWindow::CMSceneParameters);
    On(Cmd::ToOrigin, &TMainWindow::CMToOrigin);
    On(Cmd::NewBody, &TMainWindow::CMNewBody);
    On(Cmd::Lights, &TMainWindow::CMLights);
    On(Cmd::AmbientLight, &TMainWindow::CMAmbientLight);
    On(Cmd::CameraParameters, &TMainWindow::CMCameraParameters);
    On(Cmd::OpenCameraWindow, &TMainWindow::CMOpenCameraWindow);
    // The five display commands share one handler, so each lambda keeps its own copy of the
    // command id.
    for (TCommandId mode :
         {Cmd::DisplayShaded, Cmd::DisplayWhite, Cmd::DisplayFull, Cmd::DisplayThird, Cmd::DisplayBox})
        OnCommand(mode, [this, mode] { CMDisplayShaded(mode); });
    On(Cmd::MarkStandard, &TMainWindow::CMMarkStandard);
    On(Cmd::MarkPivot, &TMainWindow::CMMarkPivot);
    On(Cmd::ChooseBody, &TMainWindow::CMChooseBody);
    On(Cmd::BooleanOperations, &TMainWindow::CMBooleanOperations);
    On(Cmd::Edit, &TMainWindow::CMEditMode);
    On(Cmd::About, &TMainWindow::CMAbout);
    On(Cmd::Directories, &TMainWindow::CMDirectories);
    // The frame's own services for its document windows.
    On(Cmd::CreateChild, &TMainWindow::CMCreateChild);
    On(Cmd::CloseChildren, &TMainWindow::CMCloseChildren);
    On(Cmd::Exit, &TMainWindow::CMExit);
    OnCommand(Cmd::CascadeChildren, [this] { CascadeChildren(); });
    OnCommand(Cmd::TileChildren, [this] { TileChildren(); });
    OnCommand(Cmd::ArrangeIcons, [this] { ArrangeIcons(); });
}

TMainWindow::~TMainWindow() {
    // The document windows borrow the scene: they go first.
    DestroyChildren();
    SceneObject.reset();
    // If another frame has registered itself since, its pointer is left alone.
    if (TheFrame == this) TheFrame = nullptr;
}

bool TMainWindow::CanClose() {
    // In animation mode the script window asks about the script and takes the scene back to
    // frame 0; a scene changed besides the script is then asked about as in scene mode, so that
    // leaving the program from animation mode loses neither.
    if (ScriptWin) {
        // A refusal by the script window ends the closing here, before the question about the
        // scene.
        if (!ScriptWin->CloseWindow()) return false;
        ScriptWin = nullptr;
    }
    return AskDiscard();
}

// There is no project yet, so the mode set at the end greys saving, closing and opening a further
// scene window.
void TMainWindow::SetupWindow() {
    SetIcon(ProgramIcon);
    Status = &MakeWindow<TStatusLine>(this);
    Dock(*Status, TDock::Bottom, TStatusLine::Height);
    Status->Show();
    SetWindowMode(TWindowMode::None);
}

// ---- routing

void TMainWindow::CommandArrived(TCommandId id) {
    // The active document window and the bar hear of it after the frame's own handler.
    if (TWindow* child = ActiveChild()) child->PostCommand(id);
    // Child and bar are picked before the frame's handler runs, since that handler may replace the
    // bar or change the active window.
    if (Bar) Bar->PostCommand(id);
    Command(id);
}

void TMainWindow::SetWindowMode(TWindowMode mode) { SetWindowMode(static_cast<int>(mode)); }

// The order matters: menu and bar must exist before commands are enabled, because EnableCommand
// reaches both, and GrayMissingParts comes after the project's commands so that it has the last
// word. A mode without a menu is reported and leaves the present mode, menu and bar in force.
void TMainWindow::SetWindowMode(int mode) {
    const TMenuDef* menu = ModeMenu(mode);
    if (!menu) {
        MessageBox(this, "Undefinierter Zustandsmodus!", "Fehler!", TMessageIcon::Stop);
        CheckMarkingModeMenu();
        return;
    }
    CurrentMode = mode;
    SetFrameMenu(*menu);
    if (Bar) {
        TSpeedBar* old = Bar;
        // Cleared before the window is destroyed, so that nothing sends to the old bar meanwhile.
        Bar = nullptr;
        DestroyChild(*old);
    }
    // A mode may have no bar; Bar is then null and EnableCommand serves the menu alone.
    Bar = MakeModeBar(*this, mode);
    if (Bar) {
        Dock(*Bar, TDock::Top, BarHeight);
        Bar->Show();
    }
    if (mode == int(TWindowMode::None)) {
        // In this mode the commands that need a project follow whether a scene is there, while the
        // DXF export stays off even with one.
        const bool project = SceneObject != nullptr;
        for (TCommandId id : {Cmd::CreateChild, Cmd::SaveProject, Cmd::SaveProjectAs})
            EnableCommand(id, project);
        EnableCommand(Cmd::ExportDxf, false);
        EnableCommand(Cmd::CloseProject, project);
    }
    GrayMissingParts();
    CheckMarkingModeMenu();
}

void TMainWindow::SetFrameMenu(const TMenuDef& menu) { SetMenu(menu); }

// Only ever switches commands off, so it has to run again after anything that may have enabled one
// of them.
void TMainWindow::GrayMissingParts() {
    auto gray = [this](bool missing, TCommandId id) {
        if (missing) EnableCommand(id, false);
    };
    gray(!Parts.SceneWindow, Cmd::CreateChild);
    gray(!Parts.ScriptWindow, Cmd::AnimationMode);
    gray(!Parts.NewBody, Cmd::NewBody);
    gray(!Parts.ImportDxf, Cmd::ImportDxf);
    gray(!Parts.ExportDxf, Cmd::ExportDxf);
    gray(!Parts.SceneInfo, Cmd::SceneParameters);
    gray(!Parts.Lights, Cmd::Lights);
    gray(!Parts.AmbientLight, Cmd::AmbientLight);
    gray(!Parts.ChooseBody, Cmd::ChooseBody);
    gray(!Parts.BooleanOperations, Cmd::BooleanOperations);
    gray(!Parts.Directories, Cmd::Directories);
}

// Keeps the button on the bar in step with the menu entry; code that calls the base version
// directly would change the menu alone.
void TMainWindow::EnableCommand(TCommandId command, bool enabled) {
    TWindow::EnableCommand(command, enabled);
    if (!Bar) return;
    if (enabled)
        Bar->Send(TEnableButtonMsg{command});
    else
        Bar->Send(TGrayButtonMsg{command});
}

// Returns a copy, so a receiver that opens or closes windows while handling a message does not
// disturb the loop over the receivers.
std::vector<TWindow*> TMainWindow::BroadcastReceivers() {
    std::vector<TWindow*> receivers;
    for (TWindow* w : Children())
        if (!w->IsDestroyed()) receivers.push_back(w);
    return receivers;
}

void TMainWindow::ShowCoordinates(const TVektor& p) {
    // The status line is made in SetupWindow; until then texts and coordinates are dropped.
    if (Status) Status->SetCoordinates(p.a, p.b, p.c);
}

void TMainWindow::ShowStatusText(std::string_view text) {
    if (Status) Status->ShowText(text);
}

void TMainWindow::ShowHint(std::string_view text) {
    if (Status) Status->SetHint(text);
}

// The script window records; a window that does not record (none at all) lets every change pass.
bool TMainWindow::RecordTranslation(TKoerper& object, const TVektor& offset) {
    auto* recorder = dynamic_cast<TAnimationRecorder*>(ScriptWin);
    return !recorder || recorder->RecordTranslation(object, offset);
}
bool TMainWindow::RecordScaling(TKoerper& object, double sx, double sy, double sz) {
    auto* recorder = dynamic_cast<TAnimationRecorder*>(ScriptWin);
    return !recorder || recorder->RecordScaling(object, sx, sy, sz);
}
bool TMainWindow::RecordRotation(TKoerper& object, double ax, double ay, double az) {
    auto* recorder = dynamic_cast<TAnimationRecorder*>(ScriptWin);
    return !recorder || recorder->RecordRotation(object, ax, ay, az);
}

void TMainWindow::OpenMeshEditor(TNetzKoerper& body) {
    if (Parts.MeshEditor) Parts.MeshEditor(*this, body);
}

// Once this is cleared, CMOpenCameraWindow can open a new camera window.
void TMainWindow::CameraWindowClosed(TKamera&) { CameraWin = nullptr; }

void TMainWindow::WMToolReleased(const TToolReleasedMsg& m) {
    if (TWindow* child = ActiveChild()) child->Send(m);
}

// Exactly one of the two entries is ticked, following the setting; without a scene the marks are
// left as they are.
void TMainWindow::CheckMarkingModeMenu() {
    if (!SceneObject) return;
    const bool pivot = ProgramSettings.Markierungsweise == TMarkierungsweise::Pivot;
    CheckCommand(Cmd::MarkStandard, !pivot);
    CheckCommand(Cmd::MarkPivot, pivot);
}

// An unnamed project shows the program's name alone, a named one the name, " / " and the whole
// path.
void TMainWindow::UpdateTitle() {
    SetTitle(std::string(ProgramName) + (File.empty() ? "" : " / " + File.string()));
}

// The style test keeps the frame's other kinds of children out, so closing documents leaves them
// in place.
std::vector<TWindow*> TMainWindow::DocumentWindows() const {
    std::vector<TWindow*> docs;
    for (TWindow* w : Children())
        if (w->Style() == TWindowStyle::MdiChild && !w->IsDestroyed()) docs.push_back(w);
    return docs;
}

// Every window is asked before the first is destroyed: if the third refuses, the first two are
// still open. The list is fetched again for the second pass, as windows may have gone while they
// were asked.
bool TMainWindow::CloseDocumentWindows() {
    auto docs = DocumentWindows();
    for (TWindow* w : docs)
        if (!w->CanClose()) return false;
    for (TWindow* w : DocumentWindows()) DestroyChild(*w);
    return true;
}

// Null means that no scene window came up; the project commands then set mode None themselves.
TWindow* TMainWindow::InitChild() {
    if (!SceneObject || !Parts.SceneWindow) return nullptr;
    return Parts.SceneWindow(*this, *SceneObject);
}

std::string TMainWindow::MenuHelp(int id, bool popup, bool systemMenu, int popupPosition,
                                  bool childMaximised) const {
    // The frame's menu-help field is never set, so the child-menu texts come only from a
    // maximised document window.
    if (systemMenu) return LoadString(popup ? Text::SystemMenuActive : Text::SystemMenuItem);
    if (popup) {
        if (childMaximised && popupPosition == 0) return LoadString(Text::ChildMenuActive);
        // The menu of a maximised document window takes position 0 and moves the frame's own menus
        // one place on. Position 3 then reads text 2, and otherwise text 3.
        return LoadString(childMaximised ? popupPosition - 1 : popupPosition);
    }
    if (childMaximised && popupPosition == 0) return LoadString(Text::ChildMenuItem);
    const std::string& text = LoadString(id);
    // Entries 3841 to 3850 that have no text of their own share one text.
    if (text.empty() && id >= FirstWindowEntry && id <= LastWindowEntry)
        return LoadString(Text::ActivateWindow);
    return text;
}

// ---- project commands

bool TMainWindow::AskDiscard() {
    // True means that the caller may go on. Nothing is saved here: any answer but Cancel gives the
    // changes up.
    if (!SceneObject || !Modified) return true;
    return ShowMessage(this, Text::Attention, Text::DiscardScene, QuestionIcon) != ResultCancel;
}

void TMainWindow::CMNewProject() {
    if (!AskDiscard() || !CloseDocumentWindows()) return;
    // The old scene goes before the new one is built; the assignment alone would build the new one
    // first and have both alive for a moment.
    SceneObject.reset();
    SceneObject = std::make_unique<TSzene>(std::string(ProgramName), Profile);
    // With no file name, the first save asks for one.
    File.clear();
    Modified = false;
    SetTitle(ProgramName);
    // Without a scene window nothing reports a mode: the frame shows the project in mode 1.
    if (!InitChild()) SetWindowMode(TWindowMode::None);
}

void TMainWindow::CMOpenProject() {
    if (!AskDiscard()) return;
    // The text goes into the dialog as a search pattern and comes back as the chosen file.
    std::string name = "*" + LoadString(Text::SceneExtension);
    if (TCheckedFileDialog(this, TFileDialogKind::Open, name).Execute() != IdOk) return;
    LoadScene(name);
}

bool TMainWindow::LoadScene(const std::filesystem::path& path) {
    TWaitCursor wait;
    if (SceneObject) {
        // A window that refuses to close stops the loading with the old project still in place.
        if (!CloseDocumentWindows()) return false;
        SceneObject.reset();
    }
    File = path;
    SceneObject = TSzene::Load(path);
    // The previous scene is already gone at this point, so a failed load leaves the frame without
    // a project and in mode None.
    if (!SceneObject) {
        ShowMessage(this, Text::Error, Text::FileAccess, ExclamationIcon);
        SetTitle(ProgramName);
        SetWindowMode(TWindowMode::None);
        return false;
    }
    Modified = false;
    UpdateTitle();
    if (!InitChild()) SetWindowMode(TWindowMode::None);
    return true;
}

// Modified may stay set, which does no harm because AskDiscard asks nothing without a scene. File
// keeps its value too, and the commands that start a new project clear it.
void TMainWindow::CMCloseProject() {
    if (!AskDiscard() || !CloseDocumentWindows()) return;
    SceneObject.reset();
    SetTitle(ProgramName);
    SetWindowMode(TWindowMode::None);
}

// Needs a scene and a file name; both callers see to that.
void TMainWindow::SaveUnderFileName() {
    // Any extension counts: "haus" gets the scene extension added, whereas "haus.v2" is kept as it
    // is.
    if (!File.has_extension()) File += LoadString(Text::SceneExtension);
    TSaveResult result;
    TSaveStatus written;
    {
        TWaitCursor wait;
        // The file holds the scene as it stands at frame 0, whatever frame the script shows.
        const int frame = SceneObject->CurrentFrame;
        if (frame != 0) SceneObject->SetFrame(0);
        std::vector<std::uint8_t> bytes;
        result = SceneObject->ToBytes(bytes);
        // The shown frame comes back before the result is looked at, so a failed save does not
        // leave the scene at frame 0.
        if (frame != 0) SceneObject->SetFrame(frame);
        // The whole scene is turned into bytes in memory first; one that cannot be saved never
        // reaches the file on disk.
        if (result == TSaveResult::Ok) {
            written = SaveFile(File, bytes, TBackup::Keep);
            if (!written) result = TSaveResult::WriteError;
        }
    }
    switch (result) {
    case TSaveResult::Ok:
        UpdateTitle();
        // Cleared on success alone, so after a failure the user is still asked before the changes
        // are given up.
        Modified = false;
        return;
    case TSaveResult::TooManyObjects:
        ShowMessage(this, Text::Error, Text::TooManyObjects, ExclamationIcon);
        return;
    case TSaveResult::InvalidObject:
        ShowMessage(this, Text::Error, Text::InvalidObject, ExclamationIcon);
        return;
    case TSaveResult::WriteError:
        ShowSaveFailure(this, Text::Error, Text::WriteError, StopIcon, written);
        return;
    }
}

void TMainWindow::CMSaveProject() {
    if (!SceneObject) return;
    if (File.empty()) {
        std::string name = "*" + LoadString(Text::SceneExtension);
        if (TCheckedFileDialog(this, TFileDialogKind::Save, name).Execute() != IdOk) return;
        File = name;
    }
    SaveUnderFileName();
}

void TMainWindow::CMSaveProjectAs() {
    if (!SceneObject) return;
    // A named project offers its present path, an unnamed one only the pattern.
    std::string name = File.empty() ? "*" + LoadString(Text::SceneExtension) : File.string();
    if (TCheckedFileDialog(this, TFileDialogKind::Save, name).Execute() != IdOk) return;
    File = name;
    SaveUnderFileName();
}

void TMainWindow::CMImportDXF() {
    if (!Parts.ImportDxf) return;
    std::string name = "*.DXF";
    if (TCheckedFileDialog(this, TFileDialogKind::Open, name).Execute() != IdOk) return;
    // Noted before the call, because the import may create the scene itself when there is none.
    const bool hadScene = SceneObject != nullptr;
    auto added = Parts.ImportDxf(*this, SceneObject, name);
    Modified = true;
    // The views show the new bodies.
    for (TKoerper* body : added) BroadcastToChildren(TObjectChangingMsg{body});
    if (!hadScene && SceneObject) {
        // A new project: saving it must not write over the file of a project closed before.
        File.clear();
        UpdateTitle();
        if (!InitChild()) SetWindowMode(TWindowMode::None);
    }
}

void TMainWindow::CMExportDXF() {
    if (!SceneObject || !Parts.ExportDxf) return;
    // The drawing is offered beside the project's file, under its name.
    std::string name = "*.DXF";
    // The extension is replaced in a copy, so File still names the project.
    if (!File.empty()) name = std::filesystem::path(File).replace_extension(DxfExtension).string();
    if (TCheckedFileDialog(this, TFileDialogKind::Save, name, DxfDefaultSuffix).Execute() != IdOk) return;
    Parts.ExportDxf(*this, *SceneObject, name);
}

// ---- dialog commands

void TMainWindow::CMSceneParameters() {
    if (!SceneObject || !Parts.SceneInfo) return;
    // Any end other than OK leaves the modified flag and the window titles alone.
    if (Parts.SceneInfo(*this, *SceneObject) != IdOk) return;
    Modified = true;
    BroadcastToChildren(TRefreshTitleMsg{});
}

void TMainWindow::CMNewBody() {
    if (!SceneObject || !Parts.NewBody) return;
    // A new body is placed at the centre of the active view. The camera window is passed over, and
    // without a usable view the body goes to the origin.
    TVektor at{0, 0, 0};
    if (TWindow* child = ActiveChild(); child && child != CameraWin && Parts.ViewCenter)
        if (auto centre = Parts.ViewCenter(*child)) at = *centre;
    // Null means that no body was made, and then nothing is announced or marked as modified.
    if (TKoerper* body = Parts.NewBody(*this, *SceneObject, at)) {
        BroadcastToChildren(TObjectChangingMsg{body});
        Modified = true;
    }
}

void TMainWindow::CMLights() {
    if (!SceneObject || !Parts.Lights) return;
    // No result is asked for: the windows are told and the project counts as modified however the
    // dialog ended.
    Parts.Lights(*this, *SceneObject);
    BroadcastToChildren(TLightsChangedMsg{});
    Modified = true;
}

void TMainWindow::CMAmbientLight() {
    if (!SceneObject || !Parts.AmbientLight) return;
    Parts.AmbientLight(*this, *SceneObject);
    // Ambient light has no message of its own here; it is announced as a change of the scene's
    // camera.
    BroadcastToChildren(TCameraChangedMsg{&SceneObject->Camera});
    Modified = true;
}

void TMainWindow::CMCameraParameters() {
    if (!SceneObject) return;
    if (TKameraParameterDialog(this, SceneObject->Camera).Execute() != IdOk) return;
    // The scene windows repaint, and the camera window computes its view afresh.
    BroadcastToChildren(TCameraParametersChangedMsg{&SceneObject->Camera});
    BroadcastToChildren(TCameraChangedMsg{&SceneObject->Camera});
    Modified = true;
}

void TMainWindow::CMChooseBody() {
    TWindow* child = ActiveChild();
    // Selection and centring go to the active window alone, so without one there is nothing to
    // choose for.
    if (!child || !SceneObject || !Parts.ChooseBody) return;
    if (TKoerper* chosen = Parts.ChooseBody(*this, *SceneObject)) {
        child->Send(TSelectObjectMsg{chosen});
        child->Send(TCenterOnObjectMsg{chosen});
    }
}

void TMainWindow::CMBooleanOperations() {
    // The dialog tells the windows and sets the modified flag itself.
    if (SceneObject && Parts.BooleanOperations) Parts.BooleanOperations(*this, *SceneObject, ActiveChild());
}

void TMainWindow::CMDirectories() {
    if (Parts.Directories) Parts.Directories(*this, ProgramSettings);
}

void TMainWindow::CMAbout() { TDialog(this, AboutDialogDef()).Execute(); }

void TMainWindow::CMToOrigin() {
    if (TWindow* child = ActiveChild()) child->Send(TToOriginMsg{});
}

void TMainWindow::CMEditMode() { CheckCommand(Cmd::Edit, true); }

void TMainWindow::CMNotImplemented() {
    MessageBox(this, "Nicht Implementiert!", "Sorry", TMessageIcon::Information);
}

// ---- windows and modes

void TMainWindow::CMOpenCameraWindow() {
    // There is one camera window at a time. It starts in the display mode that CMDisplayShaded
    // last noted for it.
    if (CameraWin || !SceneObject) return;
    auto& window = MakeWindow<TKameraWindow>(this, this, SceneObject.get(), &SceneObject->Camera);
    CameraWin = &window;
    window.SetDisplayMode(ProgramSettings.Cameramode);
    window.Show();
}

void TMainWindow::CMAnimationMode() {
    if (!SceneObject || !Parts.ScriptWindow || ScriptWin) return;
    // Animation mode starts only from a saved scene, so unsaved changes end the command with a
    // notice.
    if (Modified) {
        ShowMessage(this, Text::Attention, Text::SaveSceneFirst, ExclamationIcon);
        return;
    }
    // Mesh editors and running tools are told to end before the script window is created, so that
    // they do not carry on into animation mode.
    BroadcastToChildren(TCloseMeshEditorsMsg{});
    BroadcastToChildren(TEndToolsMsg{});
    ScriptWin = Parts.ScriptWindow(*this, *SceneObject);
}

void TMainWindow::CMDisplayShaded(TCommandId mode) {
    TWindow* child = ActiveChild();
    if (!child) return;
    // The command's number is used directly as the display mode, so the ids of the five display
    // commands and the values of TDisplayMode must stay equal.
    if (auto* doc = dynamic_cast<TDocWindow*>(child))
        doc->SetDisplayMode(static_cast<TDisplayMode>(mode.Value));
    BroadcastToChildren(TDisplayModeChangedMsg{});
    // Only the camera window's choice is kept in the settings; other windows hold theirs
    // themselves.
    if (child == CameraWin) ProgramSettings.Cameramode = static_cast<TDisplayMode>(mode.Value);
}

void TMainWindow::SetMarkingMode(TMarkierungsweise mode) {
    // Set before the menu is updated, because CheckMarkingModeMenu reads the setting and not the
    // argument.
    ProgramSettings.Markierungsweise = mode;
    BroadcastToChildren(TMarkingChangedMsg{});
    CheckMarkingModeMenu();
}

void TMainWindow::CMMarkStandard() { SetMarkingMode(TMarkierungsweise::Standard); }
void TMainWindow::CMMarkPivot() { SetMarkingMode(TMarkierungsweise::Pivot); }

void TMainWindow::CMCreateChild() { InitChild(); }

// If one window refuses, all of them stay open.
void TMainWindow::CMCloseChildren() { CloseDocumentWindows(); }

void TMainWindow::CMExit() { CloseWindow(); }

} // namespace ot
