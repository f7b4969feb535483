/*
 * Names the numeric ids of the view and scene window commands as compile-time constants, so that
 * code using a command need not repeat its number.
 */
#pragma once
// The commands and texts of the coordinate windows and the scene window.

#include "platform/gui/command.h"

namespace ot::view_cmd {

// The three view ids follow the order of TView, whose values are 1 to 3: each is 101 plus that
// value, so YZ gives 103.
inline constexpr TCommandId ViewXY{102};
inline constexpr TCommandId ViewYZ{103};
inline constexpr TCommandId ViewXZ{104};
inline constexpr TCommandId ZoomIn{116};
inline constexpr TCommandId ZoomNormal{117};
inline constexpr TCommandId ZoomOut{118};
inline constexpr TCommandId View3D{120};
inline constexpr TCommandId View2D{128};
inline constexpr TCommandId GridOptions{179};
inline constexpr TCommandId ZoomRectangle{187};
inline constexpr TCommandId MouseMode3{188};

// The scene window.
inline constexpr TCommandId Hierarchy{101};
inline constexpr TCommandId Move{110};
inline constexpr TCommandId Rotate{111};
inline constexpr TCommandId Scale{112};
inline constexpr TCommandId Edit{125};
inline constexpr TCommandId Delete{130};
inline constexpr TCommandId Lights{151};
inline constexpr TCommandId ScaleAboutCentre{222};
inline constexpr TCommandId ScaleAboutAnchor{223};
inline constexpr TCommandId Cut{265};
inline constexpr TCommandId Copy{266};
inline constexpr TCommandId Paste{267};
// The id 268 has no name here, so Cut to ClearClipboard is not a gapless range.
inline constexpr TCommandId ClearClipboard{269};

} // namespace ot::view_cmd
