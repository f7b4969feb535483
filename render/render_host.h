#pragma once
// TRenderHost: what a render job needs from the program around it - the status dialog, the
// message dialog and the message pump. The raytracer's window and the designer's material
// preview implement it; a job without a host shows nothing and never pumps.

#include <string>

namespace ot {

// The icon flags of the message dialog.
enum class TMessageIcon : int { None = 0, Stop = 16, Question = 32, Exclamation = 48, Information = 64 };

class TRenderHost {
public:
    virtual ~TRenderHost() = default;

    // The modeless status dialog: opened once per job, given texts, closed at the clean-up.
    virtual void OpenStatus() {}
    virtual void SetStatusText(const std::string& /*text*/) {}
    virtual void CloseStatus() {}

    // The modal message dialog (caption, text, icon).
    virtual void ShowMessage(const std::string& /*caption*/, const std::string& /*text*/,
                             TMessageIcon /*icon*/) {}

    // Handles at most one waiting message of the program and returns whether there was one. It
    // is only called from the thread that runs the job and never while a ray is being traced;
    // of the job, a handler it runs may only call TRenderJob::Abort.
    virtual bool PumpMessage() { return false; }
};

} // namespace ot
