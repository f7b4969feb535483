#pragma once
// The program settings as the scene model consults them: whether moving a light or the camera
// to a point takes its descendants along, as it does in the Pivot marking mode.

namespace ot {

class TDesignerSettings;

// The applications register their settings object for their whole run; null unregisters.
void SetProgramSettings(const TDesignerSettings* settings);
const TDesignerSettings* GetProgramSettings();

// True exactly when program settings are registered and their marking mode is Pivot.
bool PositionMovesChildren();

} // namespace ot
