#pragma once
// The platform's plain message box and the pictures of the message icons.

#include "platform/system/message_icon.h"

#include <string_view>

namespace ot {

class TWindow;

inline constexpr int ResultOk = 1;
inline constexpr int ResultCancel = 2;

// The artwork name of an icon flag, empty for none or an unknown flag.
std::string_view MessageIconArtwork(int iconFlag);

// A modal box with OK (and Cancel when asked); returns ResultOk or ResultCancel (Esc).
int MessageBox(TWindow* owner, std::string_view text, std::string_view caption, TMessageIcon icon,
               bool withCancel = false);

} // namespace ot
