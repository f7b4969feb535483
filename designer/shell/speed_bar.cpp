/*
 * Draws a grid of picture buttons and turns mouse presses into commands posted to the parent
 * window. CellAt finds the cell under the pointer and CellIndex its place in Buttons, both for
 * presses and for the hints, which go to the topmost window. Plain and group buttons fire when the
 * mouse is released over them; the other clickable kinds fire on the press and stay down until a
 * later press releases them. State messages name a button by its command, which FindCommand looks
 * up. PressedCell, HoverCell, Captured and FireOnPressDown carry the mouse state from one event to
 * the next.
 */
#include "designer/shell/speed_bar.h"

#include "designer/shell/speed_popup.h"
#include "designer/shell/status_line.h"
#include "platform/gui/string_table.h"

#include <map>

namespace ot {
namespace {

using scenova::TButtonKind;

// The darkest a picture's pixel may be and still count as background in the grey picture.
constexpr int GreyThreshold = 160;

// The weights add up to 1000, so the result stays within 0 to 255. Pure green gives 255 * 587 /
// 1000 = 149, which is below GreyThreshold and counts as dark, while yellow gives 225 and counts
// as background.
int Luma(std::uint32_t rgb) {
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return (r * 299 + g * 587 + b * 114) / 1000;
}

std::uint32_t Rgb(TColor c) { return (std::uint32_t(c.R) << 16) | (std::uint32_t(c.G) << 8) | c.B; }

// Whom the hints go to: the frame at the top, where the status line is.
TWindow* TopWindow(TWindow* w) {
    while (w && w->Parent()) w = w->Parent();
    return w;
}

} // namespace

// Each picture is built once and then kept until the program ends. The returned reference stays
// valid when more pictures are added, because a std::map does not move its elements.
const TImage& GreyPicture(int picture) {
    static std::map<int, TImage> cache;
    auto it = cache.find(picture);
    if (it != cache.end()) return it->second;
    constexpr int N = TSpeedBar::CellSize;
    TImage face(N, N, Colors::Silver);
    // The symbol gets a plain silver image of its own, so the shading of the button face cannot be
    // taken for a dark part of the picture.
    TImage symbol(N, N, Colors::Silver);
    {
        TImagePainter p(face);
        p.Surface().DrawArtwork(scenova::PictureName(scenova::Picture::ButtonFace), {0, 0, N, N});
    }
    {
        TImagePainter p(symbol);
        p.Surface().DrawArtwork(scenova::PictureName(picture), {0, 0, N, N});
    }
    // The dark parts of the picture become grey with a white shadow one pixel down-right.
    for (int y = 1; y < N - 2; ++y)
        for (int x = 1; x < N - 2; ++x)
            if (Luma(symbol.Pixel(x, y) & 0xFFFFFF) < GreyThreshold) {
                face.SetPixel(x + 1, y + 1, 0xFF000000u | Rgb(Colors::White));
            }
    // Grey goes on after the shadows, so a dark pixel that lies in its neighbour's shadow ends up
    // grey. Both passes stop short of the edge: the last shadow falls on N - 2, and the outermost
    // ring keeps the button face.
    for (int y = 1; y < N - 2; ++y)
        for (int x = 1; x < N - 2; ++x)
            if (Luma(symbol.Pixel(x, y) & 0xFFFFFF) < GreyThreshold)
                face.SetPixel(x, y, 0xFF000000u | Rgb(Colors::Gray));
    return cache.emplace(picture, std::move(face)).first->second;
}

TSpeedBar::TSpeedBar(TWindow* parent, std::string_view title, bool docked)
    : TSpeedBar(parent, title, docked ? TWindowStyle::Child : TWindowStyle::Palette, docked) {}

TSpeedBar::TSpeedBar(TWindow* parent, std::string_view title, TWindowStyle style, bool docked)
    : TWindow(parent, title, style), IsDocked(docked) {
    On<TGrayButtonMsg>(&TSpeedBar::WMDisableCommand);
    On<TEnableButtonMsg>(&TSpeedBar::WMEnableCommand);
    On<TUncheckButtonMsg>(&TSpeedBar::WMUncheckCommand);
    On<TCheckButtonMsg>(&TSpeedBar::WMCheckExclusive);
}

TSpeedBar::~TSpeedBar() { KillTimer(HintTimer); }

void TSpeedBar::SetupWindow() {
    SetMinimumClientWidth(BarWidth());
    // A floating bar takes the exact size of its grid; a docked one only states its minimum width
    // here.
    if (!IsDocked) SetClientSize(BarWidth(), BarHeight());
    SetTimer(HintTimer, HintTimerMs);
}

void TSpeedBar::SetGrid(int columns, int rows) {
    ColumnCount = columns;
    RowCount = rows;
}

void TSpeedBar::AddButton(const scenova::TButtonDef& def) {
    if (Count() >= MaxButtons) return;
    TSpeedButton b;
    b.Picture = def.Bitmap;
    b.Kind = def.Kind;
    // A separator gets the empty command whatever its definition says, so no search for a real
    // command can find it.
    b.Command = def.Kind == TButtonKind::Separator ? TCommandId{} : def.Command;
    b.Hint = CutText(LoadString(def.Hint), TStatusLine::HintLimit);
    Buttons.push_back(std::move(b));
}

void TSpeedBar::AddButtons(std::span<const scenova::TButtonDef> buttons) {
    for (const auto& b : buttons) AddButton(b);
    SetGrid(Count(), 1);
}

// The group's own command opens the popup; an alternative that has a button picture also puts that
// picture on the group button when its command arrives. The handlers hold copies, not references
// to the parameter.
void TSpeedBar::AddGroup(const scenova::TGroupDef& group) {
    OnCommand(group.Button, [this, group] { OpenPopup(group); });
    for (const auto& alt : group.Alternatives)
        if (alt.ButtonPicture)
            OnCommand(alt.Command, [this, button = group.Button, picture = *alt.ButtonPicture] {
                SwitchPicture(button, picture);
            });
}

void TSpeedBar::OpenPopup(const scenova::TGroupDef& group) {
    const int index = FindCommand(group.Button);
    if (index < 0) return;
    auto& popup = MakeWindow<TSpeedPopup>(Parent(), CellOnScreen(index), this);
    for (const auto& alt : group.Alternatives) popup.AddButton(alt.Bitmap, alt.Command, alt.Hint);
    popup.Open();
}

void TSpeedBar::SwitchPicture(TCommandId button, int picture) {
    const int index = FindCommand(button);
    if (index < 0) return;
    Buttons[static_cast<std::size_t>(index)].Picture = picture;
    Invalidate();
}

int TSpeedBar::CellIndex(TCell cell) const {
    if (cell.None() || cell.Row < 0 || cell.Column >= ColumnCount) return -1;
    // With 3 columns, column 1 of row 2 is 1 + 2 * 3 = 7; on a bar of 7 buttons or fewer that cell
    // is empty and the result is -1.
    const int index = cell.Column + cell.Row * ColumnCount;
    return index < Count() ? index : -1;
}

TCell TSpeedBar::CellAt(TPoint p) const {
    // Outside the grid is no cell at all (a point left of the bar must not round to column 0).
    if (p.X < 0 || p.Y < 0 || p.X >= BarWidth() || p.Y >= BarHeight()) return {};
    return {p.X / CellSize, p.Y / CellSize};
}

int TSpeedBar::FindCommand(TCommandId command) const {
    for (int i = 0; i < Count(); ++i)
        if (Buttons[static_cast<std::size_t>(i)].Command == command) return i;
    return -1;
}

TPoint TSpeedBar::CellOnScreen(int index) const {
    // At least one column, so the divisions below are defined even for a grid without columns.
    const int columns = std::max(1, ColumnCount);
    return ClientToScreen({(index % columns) * CellSize, (index / columns) * CellSize});
}

// ---- state messages

void TSpeedBar::WMDisableCommand(const TGrayButtonMsg& m) {
    // Separators carry the empty command, so FindCommand would return the first of them for it;
    // the second test keeps such a message from changing a separator.
    if (int i = FindCommand(m.Command); i >= 0 && m.Command != TCommandId{}) {
        Buttons[static_cast<std::size_t>(i)].Enabled = false;
        Invalidate();
    }
}

void TSpeedBar::WMEnableCommand(const TEnableButtonMsg& m) {
    if (int i = FindCommand(m.Command); i >= 0 && m.Command != TCommandId{}) {
        Buttons[static_cast<std::size_t>(i)].Enabled = true;
        Invalidate();
    }
}

void TSpeedBar::WMUncheckCommand(const TUncheckButtonMsg& m) {
    if (int i = FindCommand(m.Command); i >= 0 && m.Command != TCommandId{}) {
        Buttons[static_cast<std::size_t>(i)].Checked = false;
        Invalidate();
    }
}

// The old marks are cleared first, so at most one button ends up checked; a command that is not on
// the bar leaves none.
void TSpeedBar::WMCheckExclusive(const TCheckButtonMsg& m) {
    for (auto& b : Buttons) b.Checked = false;
    if (int i = FindCommand(m.Command); i >= 0 && m.Command != TCommandId{})
        Buttons[static_cast<std::size_t>(i)].Checked = true;
    Invalidate();
}

// ---- mouse

void TSpeedBar::PostHint(std::string text) {
    if (TWindow* top = TopWindow(Parent())) top->Post(TShowHintMsg{std::move(text)});
}

void TSpeedBar::ReleaseNotification() {
    if (!FireOnPressDown) return;
    FireOnPressDown = false;
    if (Parent()) Parent()->Post(TToolReleasedMsg{this});
}

void TSpeedBar::Fire(TCommandId command) {
    if (command == TCommandId{}) return;
    if (Parent()) Parent()->PostCommand(command);
    if (Listener) Listener->Command(command);
}

void TSpeedBar::MouseMove(const TMouseEvent& e) {
    const TCell cell = CellAt(e.Pos);
    const TPoint size = ClientSize();
    const bool inside = e.Pos.X >= 0 && e.Pos.Y >= 0 && e.Pos.X < size.X && e.Pos.Y < size.Y;
    // While the mouse is captured, positions outside the bar arrive here too and must not count as
    // leaving.
    if (!Captured && !inside) {
        MouseLeave();
        return;
    }
    if (cell == HoverCell) return;
    HoverCell = cell;
    if (int i = CellIndex(cell); i >= 0) PostHint(Buttons[static_cast<std::size_t>(i)].Hint);
}

void TSpeedBar::MouseLeave() {
    if (Captured) return;
    if (HoverCell.None()) return;
    HoverCell = {};
    PostHint({});
}

// Polls the pointer, so that the hint also goes away when no mouse event tells the bar that it has
// left.
void TSpeedBar::Timer(int id) {
    if (id != HintTimer || HoverCell.None() || Captured) return;
    const TPoint p = CursorPos(), size = ClientSize();
    if (p.X < 0 || p.Y < 0 || p.X >= size.X || p.Y >= size.Y) {
        HoverCell = {};
        PostHint({});
    }
}

// PressedCell outlasts the mouse release only for a fire-on-press button. With such a button in
// column 2 of the top row, the first press sets {2, 0} and posts its command; a second press finds
// the same cell in before, clears it and only reports the release. A press on a different enabled
// button reports the release of the old one before anything is posted for the new one.
void TSpeedBar::MouseDown(const TMouseEvent& e) {
    if (e.Button != TMouseButton::Left) return;
    const TCell before = PressedCell;
    const TCell cell = CellAt(e.Pos);
    const int index = CellIndex(cell);
    if (index < 0 || !Buttons[static_cast<std::size_t>(index)].Enabled) return;
    const TSpeedButton& b = Buttons[static_cast<std::size_t>(index)];
    // A separator only sounds, and the designer has no sound for it.
    if (b.Kind == TButtonKind::Separator) return;
    PressedCell = cell;
    if (PressedCell == before) {
        PressedCell = {};
        ReleaseNotification();
    }
    Invalidate();
    if (PressedCell.None()) return;
    ReleaseNotification();
    if (b.Kind == TButtonKind::Plain || b.Kind == TButtonKind::Group) {
        CaptureMouse();
        Captured = true;
        return;
    }
    // Fire on press: the button stays down until it is clicked again.
    if (Parent()) Parent()->Post(TShowSelMsg{PressedCell.Column, PressedCell.Row});
    if (Parent()) Parent()->PostCommand(b.Command);
    FireOnPressDown = true;
}

void TSpeedBar::MouseUp(const TMouseEvent& e) {
    if (!Captured) return;
    Captured = false;
    ReleaseMouse();
    const TCell pressed = PressedCell;
    PressedCell = {};
    Invalidate();
    // Forgetting the hovered cell makes the next movement over a button post its hint again.
    HoverCell = {};
    PostHint({});
    // Only a release over the pressed button fires it; elsewhere the press is cancelled.
    if (pressed.None() || CellAt(e.Pos) != pressed) return;
    if (int i = CellIndex(pressed); i >= 0) Fire(Buttons[static_cast<std::size_t>(i)].Command);
}

// ---- painting

void TSpeedBar::DrawCell(TSurface& s, const TSpeedButton& b, TRect r) {
    // A disabled button is the grey picture alone: the group marker and the inversion of a checked
    // button are left out.
    if (!b.Enabled) {
        s.DrawImage(GreyPicture(b.Picture), {0, 0, CellSize, CellSize}, r);
        return;
    }
    s.DrawArtwork(scenova::PictureName(scenova::Picture::ButtonFace), r);
    s.DrawArtwork(scenova::PictureName(b.Picture), r);
    if (b.Kind == TButtonKind::Group) s.DrawArtwork(scenova::PictureName(scenova::Picture::GroupMarker), r);
    if (b.Checked) s.InvertRect(r);
}

void TSpeedBar::Paint(TSurface& s) {
    s.Clear(Colors::Silver);
    for (int row = 0; row < RowCount; ++row)
        for (int col = 0; col < ColumnCount; ++col) {
            const int index = CellIndex({col, row});
            if (index < 0) continue;
            TRect r{col * CellSize, row * CellSize, (col + 1) * CellSize, (row + 1) * CellSize};
            DrawCell(s, Buttons[static_cast<std::size_t>(index)], r);
        }
    if (!PressedCell.None())
        s.InvertRect({PressedCell.Column * CellSize, PressedCell.Row * CellSize,
                      (PressedCell.Column + 1) * CellSize, (PressedCell.Row + 1) * CellSize});
    // The line under a docked bar runs on to the frame's right edge.
    if (IsDocked) {
        s.SetPen(Colors::Gray);
        s.Line({BarWidth(), BarHeight() - 1}, {s.Width(), BarHeight() - 1});
    }
}

} // namespace ot
