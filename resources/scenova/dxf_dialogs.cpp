#include "resources/scenova/scenova_resources.h"

namespace ot::scenova {

const TDialogDef& DxfLadeFortschrittDialogDef() {
    // Wide enough for the status texts of ordinary layer names; a longer one wraps.
    constexpr int StatusChars = 40, LineChars = 12;
    static const TDialogDef def{"DXF_LADEFORTSCHRITT", "Import",
                                Column({
                                    Group(-1, "Status", {Label(101, "-").Width(StatusChars).Wrap()}),
                                    Group(-1, "Zeilen", {Label(102, "0").Width(LineChars)}),
                                })};
    return def;
}

} // namespace ot::scenova
