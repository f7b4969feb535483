#pragma once
// Whether a name that a dialog takes for a scene or an object can be stored in the scene file.

#include <string_view>

namespace ot {

// True when every character exists in the file's encoding and the name fits its 255 bytes.
bool IsStorableName(std::string_view utf8);

} // namespace ot
