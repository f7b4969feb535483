#pragma once
// Whether a name that a dialog takes for a scene or an object can be stored in the scene file.

#include <string_view>

namespace ot {

class TWindow;

// True when every character exists in the file's encoding and the name fits its 255 bytes.
bool IsStorableName(std::string_view utf8);
// A name typed into a dialog: false, after the message that refuses it ("Leere Eingabe!" or the
// one of a name the file cannot hold), when it is empty or cannot be stored.
bool AcceptTypedName(TWindow* dialog, std::string_view utf8);

} // namespace ot
