#pragma once
// TWindowPrompt: the scene model's and the render job's questions and messages as the common
// input and message dialogs over a window.

#include "core/scene/user_prompt.h"

namespace ot {

class TWindow;

class TWindowPrompt : public TUserPrompt {
public:
    explicit TWindowPrompt(TWindow* parent) : Parent(parent) {}

    std::optional<std::string> AskText(std::string_view title, std::string_view prompt,
                                       std::string_view preset) override;
    void ShowMessage(std::string_view caption, std::string_view text, TMessageIcon icon) override;

private:
    TWindow* Parent;
};

// The message dialog with a caption and a text of their own; returns 1 (OK) or 2 (Cancel).
int ShowMessageText(TWindow* parent, std::string_view caption, std::string_view text, int iconFlag);

} // namespace ot
