#pragma once
// TLabyrinthDialog ("LABYRINTH"): the walk through a maze body from its exit to its entrance.
// The view shows the corridor ahead or the map of the cells seen so far; four buttons step and
// turn, and a compass names the directions around the walker. A blocked step only beeps.

#include "designer/generators/maze/labyrinth_walk.h"
#include "platform/gui/dialog.h"

namespace ot {

class TLabyrinth;

class TLabyrinthDialog : public TDialog {
public:
    enum class TMode { Map = 1, Corridor = 2 };

    TLabyrinthDialog(TWindow* parent, TLabyrinth& maze);

    void SetupWindow() override;

    const TLabyrinthWalk& Walk() const { return Walker; }
    TMode Mode() const { return ViewMode; }

private:
    void Forward() { Stepped(Walker.Forward()); }
    void Back() { Stepped(Walker.Back()); }
    void Left() { Stepped(Walker.Left()); }
    void Right() { Stepped(Walker.Right()); }
    void Stepped(bool done);
    void ModeChanged();
    // Draws the whole picture off screen and shows it; once the entrance is reached, the walk is
    // over and the dialog closes.
    void DrawView();
    void UpdateCompass();

    TLabyrinthWalk Walker;
    TMode ViewMode = TMode::Corridor;
};

} // namespace ot
