#pragma once
// The icon flags of the message dialog, shared by the model's prompt interface and the window layer.

namespace ot {

enum class TMessageIcon : int { None = 0, Stop = 16, Question = 32, Exclamation = 48, Information = 64 };

} // namespace ot
