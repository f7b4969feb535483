/*
 * Describes the two maze dialogs, the entry of the extents and the walk-through, as tables built
 * once on first use and then shared by const reference. The tables hold only layout, captions and
 * ids.
 */
#include "resources/scenova/maze_resources.h"

namespace ot::scenova {

using namespace MazeControl;

// The limit of 25 by 25 is only a label; the edit fields themselves carry no such bound. Ids 101
// to 103 return in the walk-through dialog with other meanings, so they are unique only within one
// dialog.
const TDialogDef& LabyrinthParameterDialogDef() {
    static const TDialogDef def{
        "LABYRINTHPARAMETER", "Labyrinthparameter",
        Column({
            Label(-1, "Maximal 25 mal 25"),
            Grid({
                Row({Label(-1, "&x-Ausdehnung:"), EditField(XEdit).Width(8).Limit(255).AlignRight()}),
                Row({Label(-1, "&y-Ausdehnung:"), EditField(YEdit).Width(8).Limit(255).AlignRight()}),
            }),
            Row({PushButton(Enter, "&Betrete Labyrinth ..."), Stretch()}),
            OkCancelRow(),
        })};
    return def;
}

const TDialogDef& LabyrinthDialogDef() {
    // Starts as a blank, fixed-width cell, so the compass letters can be filled in by id later.
    auto letter = [](int id) { return Label(id, " ").AlignCenter().Width(3); };
    auto step = [](int id, const char* text) { return PushButton(id, text).Width(4); };
    // Empty labels fill the corners of both grids, which puts the letters around the rose and the
    // forward button above the back button. MazeArtwork::Rose has to be qualified: plain Rose is
    // the control id 105, not the picture's name.
    static const TDialogDef def{
        "LABYRINTH", "Labyrinth",
        Row({
            ImageArea(View, ViewWidth, ViewHeight),
            Column({
                Grid({
                    Row({Label(-1, ""), letter(CompassTop), Label(-1, "")}),
                    Row({letter(CompassLeft), Picture(Rose, MazeArtwork::Rose), letter(CompassRight)}),
                    Row({Label(-1, ""), letter(CompassBottom), Label(-1, "")}),
                }),
                Stretch(),
                Grid({
                    Row({Label(-1, ""), step(Forward, ""), Label(-1, "")}),
                    Row({step(Left, "&L"), step(Back, "&Z"), step(Right, "&R")}),
                }),
                Group(ModeGroup, "Ansicht", {RadioButton(Corridor, "&3D"), RadioButton(Map, "&Karte")}),
            }),
        })};
    return def;
}

} // namespace ot::scenova
