#pragma once
// TSpeedBar: a tool bar of up to 20 buttons of 24 x 24 pixels, each with a picture, a command
// and a hint. It shows the hint of the button under the mouse in the status line, fires a
// button's command to its parent window, keeps buttons enabled or grey and checked or not on
// request, and opens popup sub-bars (TSpeedPopup) of alternatives for its group buttons.

#include "designer/shell/doc_messages.h"
#include "platform/gui/window.h"
#include "resources/scenova/scenova_resources.h"

#include <span>
#include <string>
#include <vector>

namespace ot {

// The hint of the button or tool under the mouse, posted to the main window; empty clears it.
struct TShowHintMsg {
    std::string Text;
};
// The cell of a fire-on-press button that was pressed; no window acts on it.
struct TShowSelMsg {
    int Column = -1, Row = -1;
};

// Told of every command a bar fires on release: the editing tools of the views while active.
class TSpeedListener {
public:
    virtual ~TSpeedListener() = default;
    virtual void Command(TCommandId id) = 0;
};

struct TSpeedButton {
    int Picture = 0;
    scenova::TButtonKind Kind = scenova::TButtonKind::Plain;
    TCommandId Command{}; // 0 fires nothing
    std::string Hint;
    bool Enabled = true;
    bool Checked = false;
};

// A cell of the grid; -1 for none.
struct TCell {
    int Column = -1, Row = -1;
    bool operator==(const TCell&) const = default;
    bool None() const { return Column < 0; }
};

class TSpeedBar : public TWindow {
public:
    static constexpr int CellSize = 24;
    static constexpr int MaxButtons = 20;
    static constexpr int HintTimer = 1111;
    static constexpr int HintTimerMs = 250;

    // Docked: a child in the frame's bar area; floating: a palette with a caption over the parent.
    TSpeedBar(TWindow* parent, std::string_view title, bool docked);
    ~TSpeedBar() override;

    void SetupWindow() override;
    void Paint(TSurface& surface) override;
    void MouseDown(const TMouseEvent& e) override;
    void MouseUp(const TMouseEvent& e) override;
    void MouseMove(const TMouseEvent& e) override;
    void MouseLeave() override;
    void Timer(int id) override;

    void SetListener(TSpeedListener* listener) { Listener = listener; }
    TSpeedListener* GetListener() const { return Listener; }

    // Index of the cell, -1 when it is no button of the bar.
    int CellIndex(TCell cell) const;
    // The cell under a client point; none outside the grid.
    TCell CellAt(TPoint p) const;
    // The first button with the command, -1 when none carries it.
    int FindCommand(TCommandId command) const;

    int Columns() const { return ColumnCount; }
    int Rows() const { return RowCount; }
    int Count() const { return static_cast<int>(Buttons.size()); }
    bool Docked() const { return IsDocked; }
    const TSpeedButton& Button(int index) const { return Buttons.at(static_cast<std::size_t>(index)); }
    TCell Pressed() const { return PressedCell; }
    // The size of the grid in pixels.
    int BarWidth() const { return ColumnCount * CellSize; }
    int BarHeight() const { return RowCount * CellSize; }
    // The screen position of a cell's top-left corner.
    TPoint CellOnScreen(int index) const;

    // Replaces the picture of the first button with the command; nothing when none carries it.
    void SwitchPicture(TCommandId button, int picture);

protected:
    // For the popup: its own kind of window.
    TSpeedBar(TWindow* parent, std::string_view title, TWindowStyle style, bool docked);

    // Appends the buttons in one row after those there are (a subclass's constructor).
    void AddButtons(std::span<const scenova::TButtonDef> buttons);
    void AddButton(const scenova::TButtonDef& button);
    // Answers a group: its button's command opens the popup of alternatives over the button,
    // and each alternative that has a picture for the button puts it there.
    void AddGroup(const scenova::TGroupDef& group);
    void OpenPopup(const scenova::TGroupDef& group);
    void SetGrid(int columns, int rows);

private:
    void WMDisableCommand(const TGrayButtonMsg& m);
    void WMEnableCommand(const TEnableButtonMsg& m);
    void WMUncheckCommand(const TUncheckButtonMsg& m);
    void WMCheckExclusive(const TCheckButtonMsg& m);
    void PostHint(std::string text);
    void ReleaseNotification();
    void Fire(TCommandId command);
    void DrawCell(TSurface& s, const TSpeedButton& b, TRect r);

    std::vector<TSpeedButton> Buttons;
    int ColumnCount = 0, RowCount = 1;
    bool IsDocked;
    TCell PressedCell, HoverCell;
    bool Captured = false;
    bool FireOnPressDown = false;
    TSpeedListener* Listener = nullptr;
};

// The button picture drawn grey, as a disabled button shows it: face and embossed outline.
const TImage& GreyPicture(int picture);

} // namespace ot
