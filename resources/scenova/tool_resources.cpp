#include "resources/scenova/tool_resources.h"

namespace ot::scenova {

TStringTable ToolStrings() {
    using namespace ToolText;
    return {
        {Angle, "Winkel"},
        {Factor, "Faktor"},
        {CameraPositionHint, "Position der Kamera bestimmen"},
        {CameraReferenceHint, "Position des Referenzpunktes bestimmen"},
        {NearLimitHint, "Minimale Schärfentiefengrenze bestimmen"},
        {FarLimitHint, "Maximale Schärfentiefengrenze bestimmen"},
        {ViewAngleHint, "Bildwinkel bestimmen"},
        {CameraPosition, "Kameraposition"},
        {CameraReference, "Referenzpunkt"},
        {NearLimit, "Minimale Schärfentiefe"},
        {FarLimit, "Maximale Schärfentiefe"},
        {ViewAngle, "Bildwinkel"},
        {LightPositionHint, "Position der Lichtquelle bestimmen"},
        {LightReferenceHint, "Position des Referenzpunktes bestimmen"},
        {BeamHint, "Leuchtwinkel bestimmen"},
        {RangeHint, "Reichweite des Spotes bestimmen"},
        {LightPosition, "Lichtquellenposition"},
        {LightReference, "Referenzpunkt"},
        {Range, "Reichweite"},
        {Beam, "Leuchtwinkel"},
    };
}

} // namespace ot::scenova
