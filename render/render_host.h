#pragma once
// TRenderHost: what a render job needs from the program around it - the status dialog, the
// message and input dialogs (as the scene model's prompt) and the message pump. The
// raytracer's window and the designer's material preview implement it; the defaults show
// nothing and handle no message.

#include "core/scene/user_prompt.h"

#include <optional>
#include <string>
#include <string_view>

namespace ot {

class TRenderHost : public TUserPrompt {
public:
    // The modeless status dialog: opened once per job, given texts, closed at the clean-up.
    virtual void OpenStatus() {}
    virtual void SetStatusText(const std::string& /*text*/) {}
    virtual void CloseStatus() {}

    // Handles at most one waiting message of the program and returns whether there was one.
    // It is called only from the thread that runs the job, never while a ray is being traced
    // and never while the job changes the scene; of the job, a handler it runs may only call
    // TRenderJob::Abort.
    virtual bool PumpMessage() { return false; }

    std::optional<std::string> AskText(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    void ShowMessage(std::string_view, std::string_view, TMessageIcon) override {}
};

} // namespace ot
