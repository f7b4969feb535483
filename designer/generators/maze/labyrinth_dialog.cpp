/*
 * Connects the dialog's buttons to the walker and shows the result. A button moves or turns the
 * walker, Stepped judges the outcome, and DrawView paints the picture, updates the compass and
 * checks whether the walk is over.
 */
#include "designer/generators/maze/labyrinth_dialog.h"

#include "core/base/wait_cursor.h"
#include "platform/gui/desktop.h"
#include "resources/scenova/maze_resources.h"

namespace ot {

using namespace scenova::MazeControl;

TLabyrinthDialog::TLabyrinthDialog(TWindow* parent, TLabyrinth& maze)
    : TDialog(parent, scenova::LabyrinthDialogDef()), Walker(maze) {
    // The control numbers are written in full because the member functions of the same names hide
    // them inside the class.
    On(TCommandId{scenova::MazeControl::Forward}, &TLabyrinthDialog::Forward);
    On(TCommandId{scenova::MazeControl::Back}, &TLabyrinthDialog::Back);
    On(TCommandId{scenova::MazeControl::Left}, &TLabyrinthDialog::Left);
    On(TCommandId{scenova::MazeControl::Right}, &TLabyrinthDialog::Right);
    On(TCommandId{ModeGroup}, &TLabyrinthDialog::ModeChanged);
}

void TLabyrinthDialog::SetupWindow() {
    TDialog::SetupWindow();
    SetPicture(scenova::MazeControl::Forward, scenova::MazeArtwork::Forward);
    SetChecked(Corridor, ViewMode == TMode::Corridor);
    SetChecked(Map, ViewMode == TMode::Map);
    DrawView();
}

// A successful step always returns to the corridor, even from the map; a refused one leaves mode
// and picture alone.
void TLabyrinthDialog::Stepped(bool done) {
    if (!done) {
        Beep();
        return;
    }
    ViewMode = TMode::Corridor;
    SetChecked(Corridor, true);
    SetChecked(Map, false);
    DrawView();
}

void TLabyrinthDialog::ModeChanged() {
    if (IsChecked(Corridor))
        ViewMode = TMode::Corridor;
    else if (IsChecked(Map))
        ViewMode = TMode::Map;
    DrawView();
}

void TLabyrinthDialog::DrawView() {
    {
        TWaitCursor wait;
        const TPoint size = ControlSize(View);
        // A control without width or height still gets a picture of at least 1 x 1.
        TImage picture(std::max(size.X, 1), std::max(size.Y, 1), Colors::Black);
        {
            // The inner block ends the painter before the picture is handed to the control.
            TImagePainter painter(picture);
            if (ViewMode == TMode::Map)
                Walker.DrawMap(painter.Surface());
            else
                Walker.DrawCorridor(painter.Surface());
        }
        SetImage(View, picture);
        UpdateCompass();
    }
    // Tested after drawing, so the last picture is shown first. Closing is posted rather than done
    // here, which lets the running command handler return before the dialog ends.
    if (Walker.Finished()) {
        Beep();
        PostTask([](TWindow& w) { static_cast<TDialog&>(w).EndDialog(IdCancel); });
    }
}

void TLabyrinthDialog::UpdateCompass() {
    const auto letters = Walker.Compass();
    SetText(CompassTop, letters[0]);
    SetText(CompassBottom, letters[1]);
    SetText(CompassLeft, letters[2]);
    SetText(CompassRight, letters[3]);
}

} // namespace ot
