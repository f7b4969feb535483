#pragma once
// TMainWindow: the designer's MDI frame. It owns the one scene with its file name and modified
// flag and is the hub of the shell: every menu and tool-bar command arrives here and is passed
// on to the active document window and the current tool bar; every document window reports its
// mode on activation, upon which the frame loads that mode's menu and replaces the docked bar.
// The windows and dialogs of the later parts of the designer are reached through the parts
// (TMainWindowParts) that the application hands over; a command whose part is missing is grey.

#include "core/geometry/vektor.h"
#include "core/settings/designer_settings.h"
#include "designer/shell/doc_messages.h"
#include "designer/shell/speed_bar.h"
#include "designer/shell/workspace.h"
#include "platform/gui/window.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ot {

class TSzene;
class TKoerper;
class TKamera;
class TNetzKoerper;
class TSpeedBar;
class TStatusLine;
class TMainWindow;

// What the frame opens but does not know itself: each member is the one way to a window or a
// dialog of another part of the designer. A dialog's function returns its result (1 OK).
struct TMainWindowParts {
    // A scene window on the scene (create-child, new and open).
    std::function<TWindow*(TMainWindow&, TSzene&)> SceneWindow;
    // A mesh editor on a body of the scene (one more when the body has one open).
    std::function<void(TMainWindow&, TNetzKoerper&)> MeshEditor;
    // The script window on the scene (animation mode), made and shown.
    std::function<TWindow*(TMainWindow&, TSzene&)> ScriptWindow;
    // The world point at the middle of a document window's view; none for windows without one.
    std::function<std::optional<TVektor>(TWindow&)> ViewCenter;
    // The new-body dialog: the body it added to the scene, or null.
    std::function<TKoerper*(TMainWindow&, TSzene&, TVektor)> NewBody;
    // Imports a DXF file into the scene (made when there is none); the bodies added come back.
    std::function<std::vector<TKoerper*>(TMainWindow&, std::unique_ptr<TSzene>&,
                                         const std::filesystem::path&)>
        ImportDxf;
    // Writes the scene as a DXF file; it tells the user of a failure itself.
    std::function<void(TMainWindow&, const TSzene&, const std::filesystem::path&)> ExportDxf;
    std::function<int(TMainWindow&, TSzene&)> SceneInfo;
    std::function<int(TMainWindow&, TSzene&)> Lights;
    std::function<int(TMainWindow&, TSzene&)> AmbientLight;
    // The body-choice dialog over the bodies: the chosen one, or null.
    std::function<TKoerper*(TMainWindow&, TSzene&)> ChooseBody;
    std::function<int(TMainWindow&, TDesignerSettings&)> Directories;
    // The boolean operations dialog, preset from the active document window: the body it added,
    // or null.
    std::function<TKoerper*(TMainWindow&, TSzene&, TWindow* active)> BooleanOperations;
};

class TMainWindow : public TWindow, public TWorkspace {
public:
    // The height of the docked tool bar.
    static constexpr int BarHeight = 24;

    // The settings are the program's; the profile is the WIN.INI that new scenes read their
    // refraction index from and write it back to.
    TMainWindow(std::string_view title, TDesignerSettings& settings, std::filesystem::path profile,
                TMainWindowParts parts = {});
    ~TMainWindow() override;

    bool CanClose() override;
    void SetupWindow() override;
    void CommandArrived(TCommandId id) override;

    // ---- the workspace of the document windows
    TSzene* Scene() override { return SceneObject.get(); }
    void SetModified() override { Modified = true; }
    TWindow& Frame() override { return *this; }
    std::vector<TWindow*> BroadcastReceivers() override;
    TWindow* ToolBar() override { return Bar; }
    void SetWindowMode(TWindowMode mode) override;
    // Grays or enables the command in the menu and on the bar.
    void EnableCommand(TCommandId command, bool enabled) override;
    void ShowCoordinates(const TVektor& point) override;
    void ShowStatusText(std::string_view text) override;
    void ShowHint(std::string_view text) override;
    bool InAnimationMode() override { return ScriptWin != nullptr; }
    bool RecordTranslation(TKoerper& object, const TVektor& offset) override;
    bool RecordScaling(TKoerper& object, double sx, double sy, double sz) override;
    bool RecordRotation(TKoerper& object, double ax, double ay, double az) override;
    void OpenMeshEditor(TNetzKoerper& body) override;
    void CameraWindowClosed(TKamera& camera) override;

    // ---- the frame's own state
    bool IsModified() const { return Modified; }
    void SetModified(bool modified) { Modified = modified; }
    const std::filesystem::path& FileName() const { return File; }
    TSpeedBar* SpeedBar() const { return Bar; }
    TStatusLine* StatusLine() const { return Status; }
    TDesignerSettings& Settings() const { return ProgramSettings; }
    // The WIN.INI of the designer's own keys.
    const std::filesystem::path& ProfilePath() const { return Profile; }
    TWindow* CameraWindow() const { return CameraWin; }
    // The script window while the designer is in animation mode; it clears itself when it closes.
    TWindow* ScriptWindow() const { return ScriptWin; }
    void SetScriptWindow(TWindow* window) { ScriptWin = window; }
    int WindowModeShown() const { return CurrentMode; }
    // Any mode number, as a window would send it; one outside the table is refused with a message.
    void SetWindowMode(int mode);

    // Sends the message at once to every child window (status line, bar, documents), in order.
    template <class M>
    void BroadcastToChildren(const M& message) {
        for (TWindow* child : BroadcastReceivers())
            if (!child->IsDestroyed()) child->Send(message);
    }

    // Loads a scene file in place of the project; tells the user when it cannot.
    bool LoadScene(const std::filesystem::path& path);
    // The document windows, newest last.
    std::vector<TWindow*> DocumentWindows() const;
    // Asks each document window to close, then closes them all; false (nothing closed) when one
    // refuses.
    bool CloseDocumentWindows();
    // A scene window on the scene, through the parts; null without scene or part.
    TWindow* InitChild();

    void UpdateTitle();
    void CheckMarkingModeMenu();
    // The menu help's text for a highlighted menu entry; what the status line would show.
    std::string MenuHelp(int id, bool popup, bool systemMenu, int popupPosition, bool childMaximised) const;

private:
    void WMShowHint(const TShowHintMsg& m) { ShowHint(m.Text); }
    void WMToolReleased(const TToolReleasedMsg& m);

    void CMAnimationMode();
    void CMNotImplemented();
    void CMNewProject();
    void CMOpenProject();
    void CMSaveProject();
    void CMSaveProjectAs();
    void CMCloseProject();
    void CMImportDXF();
    void CMExportDXF();
    void CMSceneParameters();
    void CMToOrigin();
    void CMNewBody();
    void CMLights();
    void CMAmbientLight();
    void CMCameraParameters();
    void CMOpenCameraWindow();
    // CMDisplayShaded and its twins CMDisplayWhite, CMDisplayFull, CMDisplayThird and
    // CMDisplayBox in one: the command is the mode the active document window takes.
    void CMDisplayShaded(TCommandId mode);
    void CMMarkStandard();
    void CMMarkPivot();
    void CMChooseBody();
    void CMBooleanOperations();
    void CMEditMode();
    void CMAbout();
    void CMDirectories();
    void CMCreateChild();
    void CMCloseChildren();
    void CMExit();

    bool AskDiscard();
    // Writes the scene under the file name (".szn" added when it has no extension).
    void SaveUnderFileName();
    // Greys the commands whose window or dialog no part provides.
    // The menu of a window mode replaces the frame's.
    void SetFrameMenu(const TMenuDef& menu);
    void GrayMissingParts();
    void SetMarkingMode(TMarkierungsweise mode);

    TDesignerSettings& ProgramSettings;
    std::filesystem::path Profile;
    TMainWindowParts Parts;
    TSpeedBar* Bar = nullptr;
    TStatusLine* Status = nullptr;
    std::filesystem::path File;
    bool Modified = false;
    std::unique_ptr<TSzene> SceneObject;
    TWindow* CameraWin = nullptr;
    TWindow* ScriptWin = nullptr;
    int CurrentMode = 0;
};

// The one main window while it exists.
TMainWindow* TheMainWindow();

} // namespace ot
