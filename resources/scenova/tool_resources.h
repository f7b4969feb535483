#pragma once
// The texts that the views' mouse tools show in the status line while the user points at and
// drags their handles.

#include "platform/gui/string_table.h"

namespace ot::scenova {

namespace ToolText {
// The transform frame.
inline constexpr int Angle = 1651;  // "Winkel"
inline constexpr int Factor = 1652; // "Faktor"
// The camera handle: what a handle under the mouse sets, and the value being dragged.
inline constexpr int CameraPositionHint = 1013;
inline constexpr int CameraReferenceHint = 1014;
inline constexpr int NearLimitHint = 1016;
inline constexpr int FarLimitHint = 1020;
inline constexpr int ViewAngleHint = 1021;
inline constexpr int CameraPosition = 1022;
inline constexpr int CameraReference = 1023;
inline constexpr int NearLimit = 1024;
inline constexpr int FarLimit = 1025;
inline constexpr int ViewAngle = 1026;
// The light handles.
inline constexpr int LightPositionHint = 1029;
inline constexpr int LightReferenceHint = 1030;
inline constexpr int BeamHint = 1031;
inline constexpr int RangeHint = 1032;
inline constexpr int LightPosition = 1033;
inline constexpr int LightReference = 1034;
inline constexpr int Range = 1035;
inline constexpr int Beam = 1036;
} // namespace ToolText

TStringTable ToolStrings();

} // namespace ot::scenova
