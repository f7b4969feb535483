/*
 * Measures a name in the scene file's encoding and tells the user why a typed one is refused.
 */
#include "designer/shell/object_names.h"

#include "core/dialogs/common_dialogs.h"
#include "core/mesh/koerper.h"
#include "platform/system/text_codec.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/scenova_dialogs.h"

namespace ot {

bool IsStorableName(std::string_view utf8) {
    // The length counts Windows-1252 bytes, not UTF-8 ones: 200 times "ü" is 400 bytes in UTF-8
    // but passes as 200.
    auto bytes = Cp1252Length(utf8);
    return bytes && *bytes <= TKoerper::MaxNameBytes;
}

bool AcceptTypedName(TWindow* dialog, std::string_view utf8) {
    if (utf8.empty()) {
        ShowMessage(dialog, CommonText::Error, scenova::DialogText::EmptyEntry, StopIcon);
        return false;
    }
    if (!IsStorableName(utf8)) {
        ShowMessage(dialog, CommonText::Error, scenova::DialogText::UnstorableName, StopIcon);
        return false;
    }
    return true;
}

} // namespace ot
