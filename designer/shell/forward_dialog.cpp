#include "designer/shell/forward_dialog.h"

namespace ot {

void TForwardDialog::CommandArrived(TCommandId id) {
    Command(id);
    // The dialog's own handler may have ended it; the target still hears of the command.
    if (Target && !Target->IsDestroyed()) Target->CommandArrived(id);
}

} // namespace ot
