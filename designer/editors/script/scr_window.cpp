#include "designer/editors/script/scr_window.h"

#include "core/animation/anim_event_list.h"
#include "core/dialogs/common_dialogs.h"
#include "core/scene/szene.h"
#include "core/scene/user_prompt.h"
#include "designer/editors/script/script_events.h"
#include "designer/shell/main_window.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_commands.h"
#include "resources/scenova/script_resources.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ot {
namespace {

using namespace scenova;

constexpr int HalfCell = TSCRWindow::CellWidth / 2;
// The largest frame a bar is drawn up to.
constexpr int LastDrawableFrame = 32767;
// The ten pictures of the timeline.
constexpr std::array TimelinePictures{ScriptPicture::Cell,        ScriptPicture::BarStart,
                                      ScriptPicture::BarMiddle,   ScriptPicture::BarEnd,
                                      ScriptPicture::Translation, ScriptPicture::Scaling,
                                      ScriptPicture::Rotation,    ScriptPicture::FolderClosed,
                                      ScriptPicture::FolderOpen,  ScriptPicture::Face};
// The dimmed folder keeps only the dark pixels of the folder's outline, in grey.
constexpr std::uint32_t DimmedOutline = 0x808080;
constexpr int DarkSum = 3 * 0x60;

bool IsDark(std::uint32_t rgb) {
    return int(rgb >> 16 & 0xFF) + int(rgb >> 8 & 0xFF) + int(rgb & 0xFF) < DarkSum;
}

// The commands of the script window's menu and tool bar.
constexpr std::array OwnCommands{
    Cmd::NewScript, Cmd::OpenScript, Cmd::SaveScript,       Cmd::SaveScriptAs,
    Cmd::SceneMode, Cmd::Move,       Cmd::Rotate,           Cmd::Scale,
    Cmd::Edit,      Cmd::Delete,     Cmd::ScriptParameters, Cmd::PreviewAnimation};

// The most cells the window shows when it opens.
constexpr int InitialColumns = 32, InitialLines = 12;

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

int KindPicture(TAnimEventKind kind) {
    switch (kind) {
    case TAnimEventKind::Translation:
        return ScriptPicture::Translation;
    case TAnimEventKind::Scaling:
        return ScriptPicture::Scaling;
    case TAnimEventKind::Rotation:
        return ScriptPicture::Rotation;
    }
    return ScriptPicture::Translation;
}

bool HasEvents(const TKoerper& object, TAnimEventKind kind) {
    return object.Animation && !object.Animation->Events(kind).Empty();
}

// The objects in the order of the rows: bodies, the camera, then the lights.
std::vector<TKoerper*> RowObjects(TSzene& scene) {
    std::vector<TKoerper*> objects;
    for (TKoerper& body : scene.Bodies) objects.push_back(&body);
    objects.push_back(&scene.Camera);
    for (TKoerper& light : scene.Lights) objects.push_back(&light);
    return objects;
}

void DrawLabelButton(TSurface& s, TRect r, std::string_view text) {
    s.FillRect(r, Colors::Silver);
    s.SetPen(Colors::White);
    s.Line({r.Left, r.Bottom - 2}, {r.Left, r.Top});
    s.Line({r.Left, r.Top}, {r.Right - 2, r.Top});
    s.SetPen(Colors::Black);
    s.Line({r.Left, r.Bottom - 1}, {r.Right - 1, r.Bottom - 1});
    s.Line({r.Right - 1, r.Bottom - 1}, {r.Right - 1, r.Top});
    s.SetPen(Colors::Gray);
    s.Line({r.Left + 1, r.Bottom - 2}, {r.Right - 2, r.Bottom - 2});
    s.Line({r.Right - 2, r.Bottom - 2}, {r.Right - 2, r.Top + 1});
    const int y = r.Top + (r.Height() - s.LineHeight()) / 2;
    s.Text({(r.Left + r.Right) / 2, y}, text, TTextAlign::Center, Colors::Black);
}

} // namespace

TSCRWindow::TSCRWindow(TWindow* parent, TWorkspace* workspace, TSzene& scene, TEventEditorFactory editors)
    : TDocWindow(parent, "ScriptWindow", true, workspace), SceneRef(scene), Editors(std::move(editors)) {
    SetScrollBars(true, true);
    On(Cmd::SceneMode, &TSCRWindow::CMSceneMode);
    On(Cmd::NewScript, &TSCRWindow::CMNewScript);
    On(Cmd::OpenScript, &TSCRWindow::CMOpenScript);
    On(Cmd::SaveScript, &TSCRWindow::CMSaveScript);
    On(Cmd::SaveScriptAs, &TSCRWindow::CMSaveScriptAs);
    On(Cmd::ScriptParameters, &TSCRWindow::CMFrames);
    On(Cmd::PreviewAnimation, &TSCRWindow::CMPreviewAnimation);
    On(Cmd::Move, &TSCRWindow::CMNewTranslation);
    On(Cmd::Scale, &TSCRWindow::CMNewScaling);
    On(Cmd::Rotate, &TSCRWindow::CMNewRotation);
    On(Cmd::Edit, &TSCRWindow::CMEditEvent);
    On(Cmd::Delete, &TSCRWindow::CMDeleteEvent);
    On<TLightsChangedMsg>(&TSCRWindow::WMLightsChanged);

    SceneRef.SetScriptWindow(this);
    // Set without stepping (there are no events yet), so that the first change recorded in the
    // views spans frames 0 to 1.
    SceneRef.CurrentFrame = static_cast<std::int16_t>(std::min<int>(1, SceneRef.FrameCount - 1));

    for (int number : TimelinePictures) {
        // The kinds' icons fill the bar's face; the rest lies on the window's white.
        const bool onBar = number == ScriptPicture::Translation || number == ScriptPicture::Scaling ||
                           number == ScriptPicture::Rotation;
        TImage image(CellWidth, CellHeight, onBar ? Colors::Silver : Colors::White);
        {
            TImagePainter painter(image);
            painter.Surface().DrawArtwork(ScriptPictureName(number), {0, 0, CellWidth, CellHeight});
        }
        Pictures.emplace_back(number, std::move(image));
    }
    // The dimmed folder: the folder's outline in grey on the button face, its colours gone.
    DimmedFolder = Picture(ScriptPicture::Face);
    const TImage& folder = Picture(ScriptPicture::FolderClosed);
    for (int y = 0; y < CellHeight; ++y)
        for (int x = 0; x < CellWidth; ++x)
            if (IsDark(folder.Pixel(x, y))) DimmedFolder.SetPixel(x, y, DimmedOutline);
}

TSCRWindow::~TSCRWindow() {
    if (SceneRef.GetScriptWindow() == this) SceneRef.SetScriptWindow(nullptr);
    if (auto* main = dynamic_cast<TMainWindow*>(Workspace()); main && main->ScriptWindow() == this)
        main->SetScriptWindow(nullptr);
}

const TImage& TSCRWindow::Picture(int number) const {
    for (const auto& [n, image] : Pictures)
        if (n == number) return image;
    return Pictures.front().second;
}

void TSCRWindow::SetupWindow() {
    TDocWindow::SetupWindow();
    SetIcon(ScriptIcon);
    Relayout();
    UpdateCaption();
    UpdateScrollRange();
    // Room for the labels, every frame and the rows, as far as a first look needs.
    const int columns = LabelCells + 1 + SceneRef.FrameCount + 1, lines = TotalLines() + 2;
    SetClientSize(std::min(columns, InitialColumns) * CellWidth, std::min(lines, InitialLines) * CellHeight);
}

void TSCRWindow::Activated(bool active) {
    if (TWorkspace* ws = Workspace()) {
        ws->SetWindowMode(active ? TWindowMode::Script : TWindowMode::None);
        if (active) EnableOwnCommands();
    }
    TDocWindow::Activated(active);
}

void TSCRWindow::EnableOwnCommands() {
    // The views gray some of these ids (edit, delete) for their own marking, also while they
    // are not current; here they are the script's commands, which look for their event themselves.
    TWorkspace* ws = Workspace();
    if (!ws || ws->Frame().ActiveChild() != this) return;
    for (TCommandId id : OwnCommands) ws->EnableCommand(id, true);
}

void TSCRWindow::CMSceneMode() {
    PostTask([](TWindow& w) { w.CloseWindow(); });
}

bool TSCRWindow::AskDiscard() {
    return ShowMessage(this, ScriptText::DiscardTitle, ScriptText::DiscardScript, ExclamationIcon) == IdOk;
}

bool TSCRWindow::CanClose() {
    if (Modified && !AskDiscard()) return false;
    // Back to frame 0 while the views still hear of the moves, then without any events. The
    // scene's modified flag stays as it is: recording never sets it, so a set flag means the
    // scene itself was edited meanwhile.
    SceneRef.SetFrame(0);
    SceneRef.SetScriptWindow(nullptr);
    SceneRef.ClearAnimation();
    ClearSelection();
    if (auto* main = dynamic_cast<TMainWindow*>(Workspace()); main && main->ScriptWindow() == this)
        main->SetScriptWindow(nullptr);
    // The scene windows mark and scale as outside animation mode again.
    BroadcastToOthers(TMarkingChangedMsg{});
    return true;
}

// ---- rows and layout

void TSCRWindow::RebuildRows() {
    TKoerper* selected = SelRow ? SelRow->Object : nullptr;
    RowChain.Clear();
    SelRow = nullptr;
    for (TKoerper* object : RowObjects(SceneRef)) RowChain.EmplaceBack(*object);
    SelRow = selected ? RowOf(*selected) : nullptr;
    if (!SelRow) SelEvent = nullptr;
}

void TSCRWindow::FollowScene() {
    const std::vector<TKoerper*> objects = RowObjects(SceneRef);
    bool same = objects.size() == RowChain.Size();
    if (same) {
        auto it = objects.begin();
        for (const TSCRRow& row : RowChain)
            if (row.Object != *it++) {
                same = false;
                break;
            }
    }
    if (same) return;
    std::vector<TKoerper*> expanded;
    for (const TSCRRow& row : RowChain)
        if (row.Expanded) expanded.push_back(row.Object);
    // The selected object may be gone: compared by address only, never looked into.
    TKoerper* selected = SelRow ? SelRow->Object : nullptr;
    const bool selectedStays =
        selected && std::find(objects.begin(), objects.end(), selected) != objects.end();
    RowChain.Clear();
    SelRow = nullptr;
    for (TKoerper* object : objects) {
        TSCRRow* row = RowChain.EmplaceBack(*object);
        row->Expanded = std::find(expanded.begin(), expanded.end(), object) != expanded.end();
        if (selectedStays && object == selected) SelRow = row;
    }
    if (!SelRow) SelEvent = nullptr;
    CreateLabels();
}

void TSCRWindow::Relayout() {
    RebuildRows();
    MeasureLabels();
    CreateLabels();
    Invalidate();
}

void TSCRWindow::MeasureLabels() {
    TImage probe(1, 1);
    TImagePainter painter(probe);
    const TSurface& s = painter.Surface();
    int widest = 0;
    for (const TSCRRow& row : RowChain) widest = std::max(widest, s.TextWidth(row.Object->Name));
    const int pixels = widest + LabelPadding;
    LabelCells = std::max(1, (pixels + CellWidth - 1) / CellWidth);
    // At least one line, whatever the font: a label of no height would hide the name.
    LabelLines = std::max(1, (s.LineHeight() + LabelPadding) / CellHeight);
}

void TSCRWindow::CreateLabels() {
    // The labels are drawn with the rows, where each row's first line lies now.
    Labels = static_cast<int>(RowChain.Size());
}

TRect TSCRWindow::LabelRect(const TSCRRow& row) const {
    const int x = ColumnX(-LabelCells - 1), y = LineY(RowLine(row));
    return {x, y, x + LabelCells * CellWidth, y + LabelLines * CellHeight};
}

void TSCRWindow::UpdateScrollRange() {
    int lastLine = 1;
    if (!RowChain.Empty()) lastLine = RowLine(*RowChain.Last());
    SetScrollRange(TScrollAxis::Horizontal, 0, SceneRef.FrameCount);
    SetScrollRange(TScrollAxis::Vertical, 0, lastLine);
}

void TSCRWindow::UpdateCaption() {
    std::string caption = LoadString(ScriptText::Caption);
    if (!FileName.empty()) caption += " / " + FileName.string();
    SetTitle(caption);
}

TSCRRow* TSCRWindow::RowOf(const TKoerper& object) const {
    for (TSCRRow& row : const_cast<TChain<TSCRRow>&>(RowChain))
        if (row.Object == &object) return &row;
    return nullptr;
}

int TSCRWindow::KindCount(const TSCRRow& row) {
    int n = 0;
    for (TAnimEventKind kind : TAnimEventList::Kinds) n += HasEvents(*row.Object, kind) ? 1 : 0;
    return n;
}

int TSCRWindow::LinesOf(const TSCRRow& row) {
    const int kinds = KindCount(row);
    return row.Expanded && kinds >= 2 ? kinds : 1;
}

int TSCRWindow::RowLine(const TSCRRow& row) const {
    int line = 1;
    for (const TSCRRow& r : RowChain) {
        if (&r == &row) return line;
        line += LinesOf(r);
    }
    return line;
}

int TSCRWindow::LineOf(const TSCRRow& row, TAnimEventKind kind) const {
    if (!HasEvents(*row.Object, kind)) return -1;
    int line = RowLine(row);
    for (TAnimEventKind k : TAnimEventList::Kinds) {
        if (k == kind) return line;
        line += HasEvents(*row.Object, k) ? 1 : 0;
    }
    return -1;
}

int TSCRWindow::TranslationLine(const TSCRRow& row) const { return LineOf(row, TAnimEventKind::Translation); }
int TSCRWindow::ScalingLine(const TSCRRow& row) const { return LineOf(row, TAnimEventKind::Scaling); }
int TSCRWindow::RotationLine(const TSCRRow& row) const { return LineOf(row, TAnimEventKind::Rotation); }

int TSCRWindow::TotalLines() const {
    int lines = 0;
    for (const TSCRRow& row : RowChain) lines += LinesOf(row);
    return lines;
}

void TSCRWindow::InvalidateEvent(const TSCRRow&, const TAnimEvent&) {
    // The window paints only what is visible, so a repaint of all of it costs no more.
    Invalidate();
}

// ---- geometry

int TSCRWindow::ColumnX(int column) const {
    return (column + LabelCells + 1 - ScrollPos(TScrollAxis::Horizontal)) * CellWidth;
}

int TSCRWindow::LineY(int line) const { return (line - ScrollPos(TScrollAxis::Vertical)) * CellHeight; }

int TSCRWindow::ColumnAt(int x) const {
    return FloorDiv(x, CellWidth) + ScrollPos(TScrollAxis::Horizontal) - LabelCells - 1;
}

int TSCRWindow::LineAt(int y) const { return FloorDiv(y, CellHeight) + ScrollPos(TScrollAxis::Vertical); }

int TSCRWindow::BarCellAt(int x) const { return ColumnAt(x - HalfCell); }

TPoint TSCRWindow::HeaderPoint(int frame) const { return {ColumnX(frame) + HalfCell, LineY(0) + HalfCell}; }

TPoint TSCRWindow::FolderPoint(const TSCRRow& row) const {
    return {ColumnX(-1) + HalfCell, LineY(RowLine(row)) + HalfCell};
}

TPoint TSCRWindow::BarPoint(int cell, int line) const {
    return {ColumnX(cell) + CellWidth, LineY(line) + HalfCell};
}

void TSCRWindow::Scrolled(TScrollAxis, int) { Invalidate(); }

void TSCRWindow::Resized(int width, int height) {
    TDocWindow::Resized(width, height);
    SetScrollSteps(TScrollAxis::Horizontal, 1, std::max(1, width / CellWidth));
    SetScrollSteps(TScrollAxis::Vertical, 1, std::max(1, height / CellHeight));
}

// ---- painting

void TSCRWindow::DrawCell(TSurface& s, int picture, int x, int y) {
    s.DrawImage(Picture(picture), {0, 0, CellWidth, CellHeight}, {x, y, x + CellWidth, y + CellHeight});
}

void TSCRWindow::Paint(TSurface& s) {
    FollowScene();
    MeasureLabels();
    s.Clear(Colors::White);
    const int width = s.Width(), height = s.Height();
    // The visible cells, widened by one on every side.
    const int x1 = ColumnAt(0) - 1, x2 = ColumnAt(width - 1) + 1;
    const int y1 = LineAt(0) - 1, y2 = LineAt(height - 1) + 1;
    const int frames = SceneRef.FrameCount;
    const int total = TotalLines();

    // Grid: one pixel left of every frame column, one pixel above every row line.
    s.SetPen(Colors::Black);
    const int gridTop = LineY(std::max(0, y1)), gridBottom = LineY(std::min(total + 1, y2));
    for (int c = std::max(0, x1); c <= std::min(frames, x2); ++c)
        s.Line({ColumnX(c) - 1, gridTop}, {ColumnX(c) - 1, gridBottom});
    const int gridLeft = ColumnX(std::max(0, x1)), gridRight = ColumnX(std::min(frames, x2));
    for (int l = std::max(1, y1); l <= std::min(total + 1, y2); ++l)
        s.Line({gridLeft, LineY(l) - 1}, {gridRight, LineY(l) - 1});

    // Header: the frame numbers, the current frame inverted, frame 0 in red.
    if (y1 <= 0 && 0 <= y2)
        for (int f = std::max(x1, 0); f <= std::min(x2, frames - 1); ++f) {
            const int x = ColumnX(f), y = LineY(0);
            DrawCell(s, ScriptPicture::Cell, x, y);
            if (f == SceneRef.CurrentFrame) s.InvertRect({x, y, x + CellWidth, y + CellHeight});
            s.Text({x + HalfCell, y}, std::to_string(f), TTextAlign::Center,
                   f == 0 ? Colors::Red : Colors::Black);
        }

    // Rows: label, folder and bars of those that reach into the visible lines.
    int line = 1;
    for (const TSCRRow& row : RowChain) {
        if (line > y2) break;
        const int lines = LinesOf(row);
        if (line + lines - 1 >= y1) {
            const TRect label = LabelRect(row);
            if (label.Right > 0) DrawLabelButton(s, label, row.Object->Name);
            const int fx = ColumnX(-1), fy = LineY(line);
            if (row.Expanded && KindCount(row) >= 2)
                DrawCell(s, ScriptPicture::FolderOpen, fx, fy);
            else if (KindCount(row) >= 2)
                DrawCell(s, ScriptPicture::FolderClosed, fx, fy);
            else
                s.DrawImage(DimmedFolder, {0, 0, CellWidth, CellHeight},
                            {fx, fy, fx + CellWidth, fy + CellHeight});
            if (row.Object->Animation) PaintEvents(s, row, line, x1, x2, y1, y2);
        }
        line += lines;
    }
}

void TSCRWindow::PaintEvents(TSurface& s, const TSCRRow& row, int firstLine, int x1, int x2, int y1, int y2) {
    int line = firstLine;
    for (TAnimEventKind kind : TAnimEventList::Kinds) {
        const TChain<TAnimEvent>& list = row.Object->Animation->Events(kind);
        if (list.Empty()) continue;
        if (line >= y1 && line <= y2) {
            const int y = LineY(line);
            const TImage& icon = Picture(KindPicture(kind));
            for (const TAnimEvent& e : list) {
                const int start = e.Start, end = e.End;
                if (end <= start || end < x1 || start > x2) continue;
                const int lo = std::max(0, std::max(start, x1) - 1);
                const int hi = std::min(LastDrawableFrame, std::min(end, x2) + 1);
                auto barX = [this](int cell) { return ColumnX(cell) + HalfCell; };
                if (end == start + 1) {
                    DrawCell(s, ScriptPicture::Cell, barX(start), y);
                } else {
                    if (start >= lo && start <= hi) DrawCell(s, ScriptPicture::BarStart, barX(start), y);
                    for (int k = std::max(start + 1, lo); k <= std::min(end - 2, hi); ++k)
                        DrawCell(s, ScriptPicture::BarMiddle, barX(k), y);
                    if (end >= lo && end <= hi) DrawCell(s, ScriptPicture::BarEnd, barX(end - 1), y);
                }
                for (int k = std::max(start, lo); k <= std::min(end - 1, hi); ++k)
                    s.DrawImage(icon, {1, 1, CellWidth - 1, CellHeight - 1},
                                {barX(k) + 1, y + 1, barX(k) + CellWidth - 1, y + CellHeight - 1});
                if (&e == SelEvent) s.InvertRect({barX(start), y, barX(end), y + CellHeight});
            }
        }
        ++line;
        if (!row.Expanded) break;
    }
}

// ---- mouse

void TSCRWindow::ClearSelection() {
    SelRow = nullptr;
    SelEvent = nullptr;
}

void TSCRWindow::ChangeSelection(TSCRRow* row, TAnimEvent* event) {
    if (SelEvent && SelRow) InvalidateEvent(*SelRow, *SelEvent);
    SelRow = row;
    SelEvent = event;
    if (SelEvent && SelRow) InvalidateEvent(*SelRow, *SelEvent);
}

void TSCRWindow::MouseDown(const TMouseEvent& e) {
    if (e.Button != TMouseButton::Left) return;
    FollowScene();
    const int cx = ColumnAt(e.Pos.X), cy = LineAt(e.Pos.Y), bx = BarCellAt(e.Pos.X), by = cy;

    // The folder of a row with events of two or three kinds opens or closes it.
    if (cx == -1)
        for (TSCRRow& row : RowChain)
            if (RowLine(row) == cy && KindCount(row) >= 2) {
                row.Expanded = !row.Expanded;
                CreateLabels();
                Invalidate();
                UpdateScrollRange();
                break;
            }

    // The event under the click, on the line of its kind, becomes the selection.
    TSCRRow* hitRow = nullptr;
    TAnimEvent* hit = nullptr;
    int line = 1;
    for (TSCRRow& row : RowChain) {
        const int lines = LinesOf(row);
        if (line <= by && by < line + lines && row.Object->Animation) {
            for (TAnimEventKind kind : TAnimEventList::Kinds) {
                if (by != LineOf(row, kind)) continue;
                hit = EventAtBarCell(row.Object->Animation->Events(kind), bx);
                if (hit) break;
            }
            hitRow = row.Object->Animation ? &row : nullptr;
            break;
        }
        line += lines;
    }
    if (hit)
        ChangeSelection(hitRow, hit);
    else if (SelEvent)
        ChangeSelection(nullptr, nullptr);

    // The header chooses the current frame from frame 1 on.
    if (cy == 0 && cx >= FirstChosenFrame && cx < SceneRef.FrameCount) {
        SceneRef.SetFrame(cx);
        Invalidate();
    }
}

void TSCRWindow::MouseMove(const TMouseEvent& e) {
    TWorkspace* ws = Workspace();
    if (!ws) return;
    // The cell whose top-left corner lies nearest to the mouse.
    const int column = static_cast<int>(std::lround(static_cast<double>(e.Pos.X) / CellWidth)) +
                       ScrollPos(TScrollAxis::Horizontal) - LabelCells - 1;
    const int line = static_cast<int>(std::lround(static_cast<double>(e.Pos.Y) / CellHeight)) +
                     ScrollPos(TScrollAxis::Vertical);
    ws->ShowCoordinates({static_cast<double>(column), static_cast<double>(line), 0.0});
}

void TSCRWindow::MouseDoubleClick(const TMouseEvent& e) {
    if (e.Button == TMouseButton::Left && SelEvent) Command(Cmd::Edit);
}

// ---- frame stepping and the other windows

void TSCRWindow::ObjectMoving(TKoerper& object) { BroadcastToOthers(TObjectChangingMsg{&object}); }

void TSCRWindow::FrameRefused() {
    TMeldungDialog(this, ScriptText::Error, std::string(scene_text::OutOfRange), StopIcon).Execute();
}

void TSCRWindow::FrameChanged() {
    // The scene windows' frames no longer fit the moved bodies.
    BroadcastToOthers(TMarkingChangedMsg{});
    EnableOwnCommands();
    Invalidate();
}

void TSCRWindow::WMLightsChanged(const TLightsChangedMsg&) {
    FollowScene();
    Invalidate();
    UpdateScrollRange();
}

} // namespace ot
