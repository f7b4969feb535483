/*
 * Holds a pointer to settings owned elsewhere and reads the marking mode afresh at each query, so
 * later changes count at once.
 */
#include "core/scene/marking_mode.h"

#include "core/settings/designer_settings.h"

namespace ot {
namespace {

const TDesignerSettings* Settings = nullptr;

} // namespace

void SetProgramSettings(const TDesignerSettings* settings) { Settings = settings; }
const TDesignerSettings* GetProgramSettings() { return Settings; }

bool PositionMovesChildren() { return Settings && Settings->Markierungsweise == TMarkierungsweise::Pivot; }

} // namespace ot
