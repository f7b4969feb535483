#pragma once
// TSCRWindow: the document window of animation mode. It shows the scene's objects as rows and
// the frames as columns, every event of an object as a bar in its row; it selects events and
// the current frame with the mouse, runs the script commands (new, open, save, frame count,
// new, edited and deleted events), records the moves, scalings and turns made in the views as
// events, and plays the script as a wire-frame preview into "preview.avi".
//
// The grid is made of cells of 24 x 24 pixels: line 0 is the header with the frame numbers,
// the rows follow from line 1; columns 0 to frame count - 1 are the frames, column -1 holds a
// row's folder and the label column lies left of it. Everything scrolls together, in cells.
//
// Events are added, changed and removed only while the scene shows frame 0, where the objects
// are as they were before animation mode; the window returns to the frame shown afterwards.

#include "core/animation/anim_event.h"
#include "core/animation/frame_observer.h"
#include "core/base/chain.h"
#include "designer/shell/animation_recorder.h"
#include "designer/shell/doc_messages.h"
#include "designer/shell/doc_window.h"
#include "platform/gui/surface.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace ot {

class TKoerper;
class TSzene;

// One row of the timeline: a body, the camera or a light source.
class TSCRRow : public TListNode {
public:
    explicit TSCRRow(TKoerper& object) : Object(&object) {}

    TKoerper* Object;
    // An expanded row with events of two or three kinds shows each kind on a line of its own.
    bool Expanded = false;
    // The label's place in content pixels (unscrolled); empty when the row has none.
    TRect Label;
};

// Makes the editor that runs the event dialogs, with the window as their parent.
using TEventEditorFactory = std::function<std::unique_ptr<TAnimEventEditor>(TWindow& parent, TSzene& scene)>;

class TSCRWindow : public TDocWindow, public TFrameObserver, public TAnimationRecorder {
public:
    static constexpr int CellWidth = 24, CellHeight = 24;
    // The range of the frame-count dialog.
    static constexpr std::int16_t MinFrames = 1, MaxFrames = 30;
    // Extra room around an object's name on its label, in pixels.
    static constexpr int LabelPadding = 8;
    // The current frame shown in the header is chosen from this frame on.
    static constexpr int FirstChosenFrame = 1;

    // The scene is borrowed from the main window; without editors no event dialog is shown.
    TSCRWindow(TWindow* parent, TWorkspace* workspace, TSzene& scene, TEventEditorFactory editors = {});
    ~TSCRWindow() override;

    void SetupWindow() override;
    // Asks before a modified script is dropped; then takes the scene back to frame 0 without
    // any events and leaves animation mode.
    bool CanClose() override;
    void Activated(bool active) override;
    void Paint(TSurface& surface) override;
    void MouseDown(const TMouseEvent& e) override;
    void MouseMove(const TMouseEvent& e) override;
    void MouseDoubleClick(const TMouseEvent& e) override;
    void Scrolled(TScrollAxis axis, int position) override;
    void Resized(int width, int height) override;

    // ---- rows and layout
    // One collapsed row per body in the scene's order, then the camera, then every light.
    void RebuildRows();
    // Rows, labels and a repaint.
    void Relayout();
    void MeasureLabels();
    void CreateLabels();
    void UpdateScrollRange();
    void UpdateCaption();

    // The first line of the row, and the lines of its kinds (-1 for a kind without events).
    int RowLine(const TSCRRow& row) const;
    int TranslationLine(const TSCRRow& row) const;
    int ScalingLine(const TSCRRow& row) const;
    int RotationLine(const TSCRRow& row) const;
    int LineOf(const TSCRRow& row, TAnimEventKind kind) const;
    // The number of kinds with events; 0 for an object without animation.
    static int KindCount(const TSCRRow& row);
    // The lines the row takes, and those of all rows.
    static int LinesOf(const TSCRRow& row);
    int TotalLines() const;
    // Repaints the cells of the event's bar.
    void InvalidateEvent(const TSCRRow& row, const TAnimEvent& event);

    // ---- geometry, in client pixels
    // The left edge of a column and the top of a line at the current scroll position.
    int ColumnX(int column) const;
    int LineY(int line) const;
    // The cell that holds the client point, and the bar cell (shifted right by half a cell).
    int ColumnAt(int x) const;
    int LineAt(int y) const;
    int BarCellAt(int x) const;
    // The client point in the middle of a frame's header cell, of a row's folder, and of the
    // bar cell `cell` on a line: where a user clicks.
    TPoint HeaderPoint(int frame) const;
    TPoint FolderPoint(const TSCRRow& row) const;
    TPoint BarPoint(int cell, int line) const;
    TRect LabelRect(const TSCRRow& row) const;

    // ---- commands
    void CMNewScript();
    void CMOpenScript();
    void CMSaveScript();
    void CMSaveScriptAs();
    void CMFrames();
    void CMNewTranslation() { NewEvent(TAnimEventKind::Translation); }
    void CMNewScaling() { NewEvent(TAnimEventKind::Scaling); }
    void CMNewRotation() { NewEvent(TAnimEventKind::Rotation); }
    void CMEditEvent();
    void CMDeleteEvent();
    void CMPreviewAnimation();

    // ---- recording, for the views
    bool RecordTranslation(TKoerper& object, const TVektor& offset) override;
    bool RecordScaling(TKoerper& object, double sx, double sy, double sz) override;
    bool RecordRotation(TKoerper& object, double ax, double ay, double az) override;

    // ---- frame stepping
    void ObjectMoving(TKoerper& object) override;
    void FrameChanged() override;
    void FrameRefused() override;

    // ---- state
    TSzene& Scene() const { return SceneRef; }
    const TChain<TSCRRow>& Rows() const { return RowChain; }
    TSCRRow* RowOf(const TKoerper& object) const;
    TSCRRow* SelectedRow() const { return SelRow; }
    TAnimEvent* SelectedEvent() const { return SelEvent; }
    bool IsModified() const { return Modified; }
    void SetModified(bool modified) { Modified = modified; }
    const std::filesystem::path& ScriptFile() const { return FileName; }
    int LabelWidth() const { return LabelCells; }
    int LabelHeight() const { return LabelLines; }
    int LabelCount() const { return Labels; }

private:
    void CMSceneMode();
    void WMLightsChanged(const TLightsChangedMsg&);

    // Rebuilds the rows when the scene's objects are no longer those the rows show (lights
    // added or deleted meanwhile), keeping the expanded rows expanded.
    void FollowScene();
    // Enables the commands of the script's menu and bar while the window is current.
    void EnableOwnCommands();
    void ClearSelection();
    void ChangeSelection(TSCRRow* row, TAnimEvent* event);
    bool AskDiscard();

    void NewEvent(TAnimEventKind kind);
    bool Record(TKoerper& object, TAnimEventKind kind, const TVektor& value);
    void Save(const std::filesystem::path& name);
    // Draws the frames into "preview.avi" and the popup, telling the user of a write error.
    void RunPreview(int first, int last, int width, int height);

    void PaintLabels(TSurface& s, int y1, int y2);
    void PaintEvents(TSurface& s, const TSCRRow& row, int firstLine, int x1, int x2, int y1, int y2);
    void DrawCell(TSurface& s, int picture, int x, int y);
    const TImage& Picture(int number) const;

    TSzene& SceneRef;
    TEventEditorFactory Editors;
    TChain<TSCRRow> RowChain;
    std::filesystem::path FileName;
    bool Modified = false;
    TSCRRow* SelRow = nullptr;
    TAnimEvent* SelEvent = nullptr;
    int LabelCells = 1, LabelLines = 1, Labels = 0;
    // The pictures drawn once at construction, by number, and the dimmed folder.
    std::vector<std::pair<int, TImage>> Pictures;
    TImage DimmedFolder;
};

} // namespace ot
