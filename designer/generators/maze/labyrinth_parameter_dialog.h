#pragma once
// TLabyrinthParameterDialog ("LABYRINTHPARAMETER"): the extents of a maze body; new extents give
// a new maze, "Betrete Labyrinth ..." walks through it, OK builds its mesh.

#include "platform/gui/dialog.h"

#include <memory>

namespace ot {

class TKoerper;
class TLabyrinth;

class TLabyrinthParameterDialog : public TDialog {
public:
    TLabyrinthParameterDialog(TWindow* parent, TLabyrinth& maze);

    void SetupWindow() override;
    void Ok() override;

private:
    // Reads both extents and makes a new maze when they changed; false after the input-error
    // message.
    bool Apply();
    void Enter();

    TLabyrinth& Maze;
};

// Runs the dialog on the body; true when it ended with OK.
bool EditLabyrinth(TWindow* parent, TLabyrinth& maze);
// A new 3 x 3 maze through its dialog, for the new-body dialog; null when the user cancels.
std::unique_ptr<TKoerper> NewLabyrinth(TWindow& parent);

} // namespace ot
