/*
 * Builds the row of OK and Cancel buttons with a stretch at both ends.
 */
#include "platform/gui/dialog_def.h"

namespace ot {

TControlDef OkCancelRow(std::string ok, std::string cancel) {
    return Row(
        {Stretch(), PushButton(IdOk, std::move(ok)), PushButton(IdCancel, std::move(cancel)), Stretch()});
}

} // namespace ot
