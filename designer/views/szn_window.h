#pragma once
// TSZNWindow: the designer's document window on the scene - a coordinate window that draws every
// body of the scene in the current view (wire frames, boxes or the painter's display), shows the
// light handles, the camera handle and the transform frame over them, marks bodies by click and
// by rubber band, routes the mouse to its tools, runs the commands on the marked bodies (edit,
// delete, move, rotate, scale, clipboard) and keeps itself in step with the other document
// windows through their notifications. Any number of them may show the same scene.
//
// Mouse routing, for the tools built on TInteraction: a left press on one of the transform
// frame's handles or its pivot goes to the frame; any other press goes to an active camera handle,
// else to the first active light handle, then is offered to the handles' Activate (camera first,
// then the lights in order; a click on a mark starts that handle's editing), then to the inside of
// the frame, and picks a body when none took it. Moves and releases go to a dragging frame, else
// to the active camera handle, else the first active light handle, else the frame. A tool tells
// whether it took an event by its pass-on flag.

#include "core/settings/designer_settings.h"
#include "designer/shell/doc_messages.h"
#include "designer/views/koo_window.h"
#include "designer/views/markierung.h"
#include "designer/views/scene_painter.h"
#include "designer/views/view_messages.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ot {

class TKamera;
class TKoerper;
class TLichtquelle;
class TSzene;

class TSZNWindow : public TKooWindow {
public:
    // A click hits a body within this many world units outside its extent, at every zoom; the
    // invalidated areas are widened by it plus a few pixels.
    static constexpr double PickMargin = 2.0;
    static constexpr int ChangingMargin = 2 + 5, ChangedMargin = 2 + 1;
    // Factors of the scaling dialog must exceed this; moves shorter than it are not made.
    static constexpr double FactorFloor = 1e-5;

    // The scene is borrowed from the main window; the settings carry the marking mode.
    TSZNWindow(TWindow* parent, TWorkspace* workspace, TSzene& scene, TDesignerSettings& settings);
    ~TSZNWindow() override;

    // A further scene window on the same scene, made and owned by the window layer.
    virtual TSZNWindow& Clone(TWindow* parent);

    void SetupWindow() override;
    bool CanClose() override;
    void Activated(bool active) override;

    // ---- the coordinate window's hooks
    bool RubberBandDone(double x0, double y0, double x1, double y1) override;
    void ClearMarking() override { Marking.Clear(); }
    void SetPivot(const TKoordSystem& pivot) override;
    void Translate(const TVektor2D& offset, const TKoordSystem& pivot) override;
    void Scale(double fu, double fv, double fdepth, bool aboutCentre, const TVektor& anchor,
               const TKoordSystem& pivot) override;
    void Rotate(double angle, const TVektor& pivotPoint, const TKoordSystem& pivot) override;
    void ViewScrolled() override;

    // ---- the tools: the transform frame, the camera handle and a handle per light
    std::unique_ptr<TFrameTool> NewFrame(bool scaleAboutCentre) override;
    virtual std::unique_ptr<TInteraction> NewCameraHandle(TKamera& camera);
    virtual std::unique_ptr<TInteraction> NewLightHandle(TLichtquelle& light);
    TInteraction* CameraHandle() const { return CameraTool.get(); }
    // The handle of the light at this position of the scene's light list; null when none.
    TInteraction* LightHandle(std::size_t index) const;

    // ---- state
    TSzene& Scene() const { return SceneRef; }
    TMarkierung& Marks() { return Marking; }
    TMarkierungsweise MarkingMode() const { return Settings.Markierungsweise; }
    bool PivotMode() const { return Settings.Markierungsweise == TMarkierungsweise::Pivot; }
    bool InAnimationMode() const { return Workspace() && Workspace()->InAnimationMode(); }

    // ---- picking and areas
    // The click point (view plane) lies on the body's extent, moved by the depth shift of its
    // centre and widened by PickMargin on every side.
    bool HitsBody(TKoerper& body, const TVektor2D& p) const;
    // The body's box in the view plane without depth shift: (u min, v min), (u max, v max).
    std::pair<TVektor2D, TVektor2D> ExtentRect(TKoerper& body) const;
    // The client rectangle the body covers as drawn, depth shift included; empty without a box.
    TRect ScreenRect(const TKoerper& body) const;

    // ---- commands, callable from code
    void CmHierarchy();
    void CmEdit();
    void CmDelete();
    void CmMove();
    void CmRotate();
    void CmScale();
    void CmCut();
    void CmCopy();
    void CmPaste();
    void CmClearClipboard();
    void CmScaleAboutCentre();
    void CmScaleAboutAnchor();

    // ---- notifications, callable from code
    // The object's present area is drawn anew; with expand its descendants' too.
    void AboutToChange(TKoerper* object, bool expand);
    // How a change reached the window: from elsewhere, from its own transform (the frame was
    // fitted already), the same for a descendant, or for this object alone.
    enum class TChange { Other = 0, OwnTransform = 42, OwnTransformExpanded = 43, ThisOnly = 1 };
    void Changed(TKoerper* object, TChange how);

    void UpdateMarkingCommands();
    void UpdateClipboardCommands();
    void UpdateLightCommand();
    // The depth reference of the 3D display: the centre of the union of all bodies' boxes.
    void UpdateDepthReference();
    // After a transform: in 3D the depth reference anew and the whole window repainted.
    void RefreshDepth();

protected:
    void WMLButtonDown(TMouseEvent& e) override;
    void WMRButtonDown(TMouseEvent& e) override;
    void WMMouseMove(TMouseEvent& e) override;
    void WMLButtonUp(TMouseEvent& e) override;
    void WMLButtonDblClk(TMouseEvent& e) override;
    void PaintView(TSurface& surface, TRect update) override;
    void PaintTools(TSurface& surface, TRect update) override;

private:
    // Which objects a change brackets: the body with its descendants, the body alone.
    enum class TSpan { WithDescendants, BodyOnly };

    void WMObjectsChanging(const TObjectsChangingMsg& m);
    void WMEndTools(const TEndToolsMsg&);
    void WMCameraWindowOpened(const TCameraWindowOpenedMsg&);
    void WMLightsChanged(const TLightsChangedMsg&);
    void WMCameraParametersChanged(const TCameraParametersChangedMsg&);
    void WMSetTitle(const TRefreshTitleMsg&);
    void WMMarkBody(const TSelectObjectMsg& m);
    void WMShowBody(const TCenterOnObjectMsg& m);
    void WMToolEnded(const TToolEndedMsg&);
    void WMAboutToChange(const TObjectChangingMsg& m) { AboutToChange(m.Object, true); }
    void WMChanged(const TObjectChangedMsg& m) { Changed(m.Object, TChange::Other); }
    void WMClearMarking(const TClearMarkingMsg&);
    void WMCameraMoved(const TCameraChangedMsg& m);
    void WMMarkingModeChanged(const TMarkingChangedMsg&);
    void CmZoomArea();
    void CmView3DHere();
    void CmViewHere(TView view);

    // The active camera handle, else the first active light handle; null when none is active.
    TInteraction* ActiveHandle() const;
    bool AnyLightHandleActive() const;
    bool IsSceneBody(const TKoerper* object) const;
    // The position of a light in the scene's light list.
    std::optional<std::size_t> LightIndex(const TKoerper* object) const;
    // The shaded painter's display shows the lights and the camera as well.
    bool ShowsLighting() const { return DisplayMode() == TDisplayMode::PainterShaded; }
    void InvalidateArea(const TKoerper& body, int margin);

    // The notifications around one body's change (Part of every transform).
    std::vector<TKoerper*> Span(TKoerper& body, TSpan span) const;
    void BeforeChange(TKoerper& body, TSpan span);
    void AfterChange(TKoerper& body, TChange self);
    // The span of the frame hooks and the scaling dialog: the descendants in Pivot and animation mode.
    TSpan HookSpan() const;
    // A recording the script window refused: the marking goes, once the hook has returned.
    void RecordingRefused();
    // A change would have left a value beyond the representable range; it was not made.
    void ReportOutOfRange();
    void SetModified();
    // Reads the dialog's numbers; tells the user and returns none when there are too few.
    std::optional<std::vector<double>> AskNumbers(int titleId, int promptId, std::string_view preset,
                                                  std::size_t count);

    TSzene& SceneRef;
    TDesignerSettings& Settings;
    TMarkierung Marking;
    // The bulk drawing of the scene and the bodies of a wire-frame repaint, kept between repaints.
    TScenePainter Painter;
    std::vector<const TNetzKoerper*> WireBodies;
    std::vector<const TKoerper*> Bodies;
    std::vector<TRect> BodyRects;
    std::unique_ptr<TInteraction> CameraTool;
    struct TLightNode {
        TKoerper* Light;
        std::unique_ptr<TInteraction> Handle;
    };
    std::vector<TLightNode> LightTools;
};

// Reads up to count numbers at the start of the text, separated by blanks, as "%f %f %f" does;
// none when fewer convert or one is not finite.
std::optional<std::vector<double>> ScanNumbers(std::string_view text, std::size_t count);

} // namespace ot
