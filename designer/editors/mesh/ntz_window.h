#pragma once
// TNTZWindow: the mesh editor, a coordinate window on one mesh body of the scene. It draws the
// body's nets in their colours (the current net red), keeps the marked vertices in marking order,
// edits in six mouse modes (marking, new vertices, triangles dragged off an edge, quads, regular
// polygons, rotation nets), moves, scales and turns the marks with the transform frame, and runs
// the commands on the body: deleting, building triangles, polygons and prisms, managing nets,
// repairing, normals and orientation, the body file, the info dialog and the material editor.
// Every change is announced to the other document windows; several editors may show one body.
//
// No editor holds on to what another window frees: before vertices, triangles or nets of the
// body go, the window that frees them tells every editor on the body (TMeshContentFreedMsg),
// which drops its marks, frame and mapping handle; the current net is looked up anew before each
// use. An editor told to close (TCloseMeshEditorsMsg) lets go of its body at once.

#include "core/settings/designer_settings.h"
#include "designer/editors/mesh/marked_point_list.h"
#include "designer/editors/mesh/mesh_messages.h"
#include "designer/views/koo_window.h"

#include <functional>
#include <memory>
#include <optional>

namespace ot {

class TDreieck;
class TMapInteraction;
class TMaterial;
class TNetz;
class TNetzKoerper;
class TPunkt;
class TSzene;

// What the mesh editor opens but does not know itself.
struct TMeshEditorParts {
    // The material editor on a net's material, run modally over the editor.
    std::function<void(TWindow& parent, TMaterial& material)> MaterialEditor;
};

// The editing modes with the commands that choose them.
enum class TMeshMode : int {
    Pointer = 1,
    NewPoints = 2,
    DragTriangle = 3,
    Quads = 4,
    NGon = 5,
    RotationNet = 6
};

// What the window shows of the face normals.
enum class TNormalsDisplay : int { Off = 0, Highlighted = 1, All = 2 };

class TNTZWindow : public TKooWindow {
public:
    // The net colours in list order (net 6 takes the first again); the current net is red.
    static constexpr TColor NetColours[] = {Colors::Yellow, Colors::Lime, Colors::Blue, Colors::Fuchsia,
                                            Colors::Aqua};
    static constexpr int NetColourCount = 5;
    static constexpr TColor CurrentNetColour = Colors::Red;
    // A vertex shows as a cross reaching this many pixels from it; a mark as a square around it.
    static constexpr int CrossArm = 4;
    static constexpr int MarkHalf = 4;
    // A face normal is drawn this many pixels long.
    static constexpr double NormalPixels = 30.0;
    // A normal pointing away from the viewer by more than this is dotted.
    static constexpr double AwayTolerance = 1e-5;
    // The step counts of the N-gon and the rotation net: range and preset.
    static constexpr std::int16_t MinSteps = 3, MaxSteps = 50, DefaultSteps = 10;
    // The direction towards which new faces of polygons, prisms and rotation nets turn.
    static constexpr TVektor Facing{1.0, -1.0, 1.0};
    // Commands 141.. select the nets 1 to 6; the net menu lists five, then "Weitere ..." (149).
    static constexpr int NetCommandCount = 6, NetMenuEntries = 5;
    static constexpr TCommandId MoreNetsCommand{149};
    // The mapping placement handle; no menu entry or button issues it.
    static constexpr TCommandId MappingHandleCommand{156};
    // A new editor opens this many pixels from the frame's top left corner.
    static constexpr int CascadeOffset = 24;
    // The default prism depth along the view's depth axis.
    static constexpr double PrismDepth = 10.0;
    // The preset of the simplification's merge distance.
    static constexpr double DefaultMergeDistance = 1.0;

    // The scene and the body are borrowed; the settings carry the marking mode.
    TNTZWindow(TWindow* parent, TWorkspace* workspace, TSzene& scene, TNetzKoerper& body,
               TDesignerSettings& settings, TMeshEditorParts parts = {});
    ~TNTZWindow() override;

    void SetupWindow() override;
    bool CanClose() override;
    void Activated(bool active) override;

    // ---- the coordinate window's hooks
    bool RubberBandDone(double x0, double y0, double x1, double y1) override;
    void ClearMarking() override { ClearMarks(); }
    void Translate(const TVektor2D& offset, const TKoordSystem& pivot) override;
    void Scale(double fu, double fv, double fdepth, bool aboutCentre, const TVektor& anchor,
               const TKoordSystem& pivot) override;
    void Rotate(double angle, const TVektor& pivotPoint, const TKoordSystem& pivot) override;
    void ViewScrolled() override;
    std::unique_ptr<TFrameTool> NewFrame(bool scaleAboutCentre) override;

    // ---- state
    // The edited body; null once the editor has let go of it (told to close).
    TNetzKoerper* Body() const { return BodyPtr; }
    TSzene& Scene() const { return SceneRef; }
    const TMarkedPointList& Marks() const { return MarkList; }
    TMeshMode Mode() const { return EditMode; }
    TNormalsDisplay NormalsShown() const { return Normals; }
    TDreieck* HighlightedTriangle() const { return Highlighted; }
    bool OnlyCurrentNet() const { return CurrentOnly; }
    TMapInteraction* MappingHandle() const { return MapHandle.get(); }
    // The net that receives new elements, looked up anew (the first net when the old one went).
    TNetz& CurrentNet();
    int CurrentIndex();
    // The step counts last chosen for the N-gon and the rotation net.
    std::int16_t NGonSteps() const { return NGonCircle.Steps; }
    std::int16_t RotationSteps() const { return RotationLine.Steps; }

    // ---- marks
    void AddMark(TNetz& net, TPunkt& vertex);
    void ClearMarks();
    // Drops repeated marks (keeping the marking order) and counts every triangle's marked corners.
    void PrepareMarks();
    // The menu's checks and the frame command follow marks, nets and modes.
    void UpdateMenus();
    // The net menu's entries, one per net up to five, and "Weitere ..." beyond.
    void RefreshNetMenu();

    // ---- the orientation question: the triangle is shown and the user asked about it
    bool AskOrientation(TDreieck& triangle);

    // ---- commands, callable from code
    void CmLoadBody();
    void CmSaveBody();
    void CmMarkingFrame();
    void CmResetPivot();
    void CmDeletePoints();
    void CmMakeTriangles();
    void CmDeleteTriangles();
    void CmNewNet();
    void CmDeleteNet();
    void CmSelectNet(int index);
    void CmChooseNet();
    void CmOnlyCurrentNet();
    void CmClearMarks();
    void CmAssignToNet();
    void CmShowNormals();
    void SetPointerMode();
    void CmNewPointsMode();
    void CmModeSwitch(TMeshMode mode);
    void CmMaterialEditor();
    void CmMappingHandle();
    void CmPolygon();
    void CmPrism();
    void CmCorrectNormals();
    void CmFlipNormals();
    void CmSimplify();
    void CmCheckConsistency();
    void CmScaleAboutCentre();
    void CmScaleAboutAnchor();
    void CmBodyInfo();
    // The end of the rotation-net mode: the marks swept about the vertical line at the client x.
    void MakeRotationNet(int lineX, std::int16_t steps);
    // The regular polygon of the circle (centre and radius in client pixels).
    void MakeNGon(TPoint centre, int radius, std::int16_t steps);

    // ---- notifications, callable from code
    // The body is about to change: to this window and the others.
    void Announce();
    // The current net changed: to this window and the others.
    void NotifyNetChanged();
    // Vertices, triangles or nets are about to be freed: every editor on the body lets go.
    void ContentFreed();

protected:
    void WMLButtonDown(TMouseEvent& e) override;
    void WMRButtonDown(TMouseEvent& e) override;
    void WMMouseMove(TMouseEvent& e) override;
    void WMLButtonUp(TMouseEvent& e) override;
    void PaintView(TSurface& surface, TRect update) override;
    void PaintTools(TSurface& surface, TRect update) override;

private:
    // The state of the rubber figures of modes 5 and 6: active, not yet drawn, the point (centre
    // of the circle or x of the line), radius, and the step count last chosen.
    struct TDragState {
        bool Active = false;
        bool FirstMove = true;
        TPoint Pos;
        int Radius = 0;
        std::int16_t Steps = DefaultSteps;
    };

    void WMSetTitle(const TRefreshTitleMsg&);
    void WMCloseRequest(const TCloseMeshEditorsMsg& m);
    void WMVertexAdded(const TVertexAddedMsg& m);
    void WMNetChanged(const TNetChangedMsg& m);
    void WMAboutToChange(const TObjectChangingMsg& m);
    void WMChanged(const TObjectChangedMsg& m);
    void WMContentFreed(const TMeshContentFreedMsg& m);
    void WMEndTools(const TEndToolsMsg&) {}
    void WMDisplayModeChanged(const TDisplayModeChangedMsg&);
    void CmView(TView view);
    void CmView3DHere();
    void CmSetMarkingMode(TMarkierungsweise mode);

    bool IsMyBody(const TKoerper* body) const;
    // Lets go of everything that points into the body.
    void DropReferences();
    void LetGoOfBody();
    void SetModified();
    // Tells the tool palette which mode button shows pressed.
    void PostModeButton(TCommandId button);
    // The box of the body's nets; (0, 0, 0) twice for an empty body.
    std::pair<TVektor, TVektor> BodyBox() const;
    // Fits the transform frame around the marks.
    void FitFrame();
    // Asks for a step count; none on Cancel.
    std::optional<std::int16_t> AskSteps(int titleId, int labelId, std::int16_t preset);
    // The nets, their normals, the marks and the drag figures.
    void DrawNet(TSurface& surface, const TNetz& net, int index) const;
    // The face normals of one net in its pen; the picture shows all normals by drawing each
    // net's after the net itself.
    void DrawAllNormals(TSurface& surface, const TNetz& net, int index) const;
    // The square around a marked vertex, in the surface's pen.
    void DrawMark(TSurface& surface, const TPunkt& vertex) const;
    // A normal pointing away is dotted black; the others take the pen.
    void DrawNormal(TSurface& surface, const TDreieck& t, TColor pen) const;
    // The colour of the net at the position: red for the current net.
    TColor NetPen(const TNetz& net, int index) const;
    void DrawDragTriangle(TSurface& surface) const;

    TSzene& SceneRef;
    TNetzKoerper* BodyPtr;
    TDesignerSettings& Settings;
    TMeshEditorParts Parts;
    TMarkedPointList MarkList;
    TDragState RotationLine, NGonCircle;
    TPunkt* EdgeEndA = nullptr;
    TPunkt* EdgeEndB = nullptr;
    TVektor Apex;
    bool TriangleDrag = false;
    std::unique_ptr<TMapInteraction> MapHandle;
    TMeshMode EditMode = TMeshMode::Pointer;
    TNormalsDisplay Normals = TNormalsDisplay::Off;
    TDreieck* Highlighted = nullptr;
    TNetz* Current = nullptr;
    int Index = 0;
    bool CurrentOnly = false;
};

} // namespace ot
