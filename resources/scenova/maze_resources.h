#pragma once
// The maze's dialogs: "LABYRINTHPARAMETER" with the extents, and the walk-through "LABYRINTH"
// with its view, step buttons, compass and choice of corridor view or map.

#include "platform/gui/dialog_def.h"
#include "platform/gui/string_table.h"

namespace ot::scenova {

namespace MazeControl {
// "LABYRINTHPARAMETER"
inline constexpr int XEdit = 101, YEdit = 102, Enter = 103;
// "LABYRINTH"
inline constexpr int View = 222;
inline constexpr int Forward = 101, Back = 102, Left = 103, Right = 104;
inline constexpr int Rose = 105; // a picture, no command
inline constexpr int CompassTop = 110, CompassBottom = 114, CompassLeft = 112, CompassRight = 113;
inline constexpr int ModeGroup = 107, Corridor = 108, Map = 109;
// The size of the view in pixels.
inline constexpr int ViewWidth = 400, ViewHeight = 300;
} // namespace MazeControl

namespace MazeArtwork {
inline constexpr const char* Forward = "LABYRINTH_VORWAERTS";
inline constexpr const char* Rose = "LABYRINTH_KOMPASS";
} // namespace MazeArtwork

const TDialogDef& LabyrinthParameterDialogDef();
const TDialogDef& LabyrinthDialogDef();

} // namespace ot::scenova
