#include "designer/views/tool_support.h"

#include <algorithm>

namespace ot {

TWindow* LivePalette(const TKooWindow& window, TWindow*& palette) {
    if (!palette) return nullptr;
    const auto children = window.Children();
    if (std::find(children.begin(), children.end(), palette) == children.end() || palette->IsDestroyed())
        palette = nullptr;
    return palette;
}

void ClosePalette(const TKooWindow& window, TWindow*& palette) {
    if (TWindow* p = LivePalette(window, palette)) p->Destroy();
    palette = nullptr;
}

void ShowToolHint(const TKooWindow& window, std::string_view text) {
    if (TWorkspace* ws = window.Workspace()) ws->ShowHint(text);
}

bool InAnimationMode(const TKooWindow& window) {
    TWorkspace* ws = window.Workspace();
    return ws && ws->InAnimationMode();
}

void MarkEdited(const TKooWindow& window) {
    TWorkspace* ws = window.Workspace();
    if (ws && !ws->InAnimationMode()) ws->SetModified();
}

} // namespace ot
