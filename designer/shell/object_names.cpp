#include "designer/shell/object_names.h"

#include "core/mesh/koerper.h"
#include "platform/system/text_codec.h"

namespace ot {

bool IsStorableName(std::string_view utf8) {
    auto bytes = Cp1252Length(utf8);
    return bytes && *bytes <= TKoerper::MaxNameBytes;
}

} // namespace ot
