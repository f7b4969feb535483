/*
 * Lets the user choose a maze's extents, walk through it and accept it. Both Enter and Ok go
 * through Apply first, so the walk and the mesh use the extents as typed, after clamping. The walk
 * needs only the cells; the mesh is rebuilt on OK.
 */
#include "designer/generators/maze/labyrinth_parameter_dialog.h"

#include "designer/generators/maze/labyrinth.h"
#include "designer/generators/maze/labyrinth_dialog.h"
#include "designer/shell/input_errors.h"
#include "platform/system/numbers.h"
#include "resources/scenova/maze_resources.h"

#include <algorithm>
#include <string>

namespace ot {

using namespace scenova::MazeControl;

TLabyrinthParameterDialog::TLabyrinthParameterDialog(TWindow* parent, TLabyrinth& maze)
    : TDialog(parent, scenova::LabyrinthParameterDialogDef()), Maze(maze) {
    On(TCommandId{scenova::MazeControl::Enter}, &TLabyrinthParameterDialog::Enter);
}

void TLabyrinthParameterDialog::SetupWindow() {
    TDialog::SetupWindow();
    SetText(XEdit, std::to_string(Maze.XExtent()));
    SetText(YEdit, std::to_string(Maze.YExtent()));
}

bool TLabyrinthParameterDialog::Apply() {
    // The leading number counts ("12abc" is 12); beyond the range it is clamped.
    auto read = [this](int id) { return ParseLeadingInteger(Text(id)); };
    const auto x = read(XEdit), y = read(YEdit);
    if (!x || !y) {
        ShowInputError(this);
        return false;
    }
    // Clamped as a 64-bit value before narrowing, so 5000000000 becomes 25 instead of wrapping
    // around.
    auto clamp = [](std::int64_t v) {
        return int(std::clamp<std::int64_t>(v, TLabyrinth::MinExtent, TLabyrinth::MaxExtent));
    };
    const int nx = clamp(*x), ny = clamp(*y);
    // Unchanged extents keep the present maze, so OK after a walk builds the maze that was walked.
    // The clamped values are compared: "40" typed for a 25-wide maze is no change.
    if (nx != Maze.XExtent() || ny != Maze.YExtent()) {
        // The extents must be set first, because Generate lays out the maze from them.
        Maze.SetExtents(nx, ny);
        Maze.Generate();
    }
    return true;
}

void TLabyrinthParameterDialog::Enter() {
    if (!Apply()) return;
    TLabyrinthDialog(nullptr, Maze).Execute();
}

void TLabyrinthParameterDialog::Ok() {
    if (!Apply()) return;
    Maze.BuildMesh();
    EndDialog(IdOk);
}

bool EditLabyrinth(TWindow* parent, TLabyrinth& maze) {
    return TLabyrinthParameterDialog(parent, maze).Execute() == IdOk;
}

bool TLabyrinth::Edit() { return EditLabyrinth(nullptr, *this); }

std::unique_ptr<TKoerper> NewLabyrinth(TWindow& parent) {
    auto maze = std::make_unique<TLabyrinth>();
    // The constructor has already made a maze with its mesh; on cancel it is destroyed here,
    // otherwise ownership passes to the caller.
    if (!EditLabyrinth(&parent, *maze)) return nullptr;
    return maze;
}

} // namespace ot
