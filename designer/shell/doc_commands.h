#pragma once
// The commands that every document window answers (display modes, redraw) and those of the
// camera window. The ids are shared with the menus and tool bars; in other windows some of them
// mean something else (179 is the grid options in a view).

#include "core/geometry/canvas.h"
#include "platform/gui/command.h"

namespace ot::doc_cmd {

inline constexpr TCommandId DisplayFull{175};
inline constexpr TCommandId DisplayThird{176};
inline constexpr TCommandId DisplayBox{177};
inline constexpr TCommandId DisplayWhite{199};
inline constexpr TCommandId DisplayShaded{200};
inline constexpr TCommandId Redraw{193};

// The camera window.
inline constexpr TCommandId CameraPosition{159};  // steps move the camera
inline constexpr TCommandId CameraDirection{186}; // steps turn the viewing direction
inline constexpr TCommandId CameraLeft{179};
inline constexpr TCommandId CameraRight{180};
inline constexpr TCommandId CameraUp{181};
inline constexpr TCommandId CameraDown{182};
inline constexpr TCommandId CameraBack{183};    // backs away, or widens the view angle
inline constexpr TCommandId CameraForward{184}; // approaches, or narrows the view angle
inline constexpr TCommandId CameraRollLeft{201};
inline constexpr TCommandId CameraRollRight{202};
inline constexpr TCommandId FineSteps{282};
inline constexpr TCommandId CoarseSteps{283};

// The command that selects a display mode.
constexpr TCommandId Of(TDisplayMode mode) { return TCommandId{static_cast<int>(mode)}; }

} // namespace ot::doc_cmd
