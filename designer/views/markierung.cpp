/*
 * Keeps the list of marked bodies of a window in step with the frame tool drawn around them. Add
 * extends the marking by one body, Update rebuilds the box from all of them, and Clear drops both
 * list and frame. The list holds plain pointers, and clearing it leaves the bodies themselves
 * alone.
 */
#include "designer/views/markierung.h"

#include "core/mesh/koerper.h"
#include "designer/views/szn_window.h"

#include <algorithm>

namespace ot {

bool TMarkierung::Contains(const TKoerper* body) const {
    return std::find(Marked.begin(), Marked.end(), body) != Marked.end();
}

std::pair<TVektor, TVektor> TMarkierung::Box() const {
    TVektor lo, hi;
    bool first = true;
    for (TKoerper* body : Marked) {
        TVektor a, b;
        body->GetBoundingBox(a, b);
        // The first box is taken as it is; merging it with the initial lo and hi would mix their
        // starting values into the result.
        if (first) {
            lo = a, hi = b, first = false;
            continue;
        }
        lo = {std::min(lo.a, a.a), std::min(lo.b, a.b), std::min(lo.c, a.c)};
        hi = {std::max(hi.a, b.a), std::max(hi.b, b.b), std::max(hi.c, b.c)};
    }
    return {lo, hi};
}

void TMarkierung::SetPivot() {
    TFrameTool* frame = Window.Frame();
    if (!frame) return;
    // Marking modes not named here leave the frame's pivot unchanged.
    if (Window.InAnimationMode() || Window.MarkingMode() == TMarkierungsweise::Pivot)
        frame->SetPivotFrame(First()->Frame);
    else if (Window.MarkingMode() == TMarkierungsweise::Standard)
        frame->SetViewPivot();
}

bool TMarkierung::Add(TKoerper& body) {
    if (Contains(&body)) return false;
    Marked.insert(Marked.begin(), &body);
    TVektor a, b;
    body.GetBoundingBox(a, b);
    if (TFrameTool* frame = Window.Frame()) {
        // A frame that already exists gets just the new body's box and keeps its pivot.
        frame->SetBox(a, b, true);
        return true;
    }
    Window.SetFrame(Window.NewFrame(Window.MarkingMode() == TMarkierungsweise::ScaleAboutCentre));
    if (TFrameTool* frame = Window.Frame()) {
        frame->SetBox(a, b, true);
        SetPivot();
        frame->Show();
    }
    return true;
}

bool TMarkierung::Clear() {
    if (Marked.empty()) return false;
    Marked.clear();
    Window.DeleteFrame();
    return true;
}

void TMarkierung::Update() {
    // With nothing marked an existing frame is left as it is; removing it is up to Clear.
    if (Marked.empty()) return;
    if (TFrameTool* frame = Window.Frame())
        frame->ClearBox();
    else
        Window.SetFrame(Window.NewFrame(Window.MarkingMode() == TMarkierungsweise::ScaleAboutCentre));
    TFrameTool* frame = Window.Frame();
    if (!frame) return;
    const auto [lo, hi] = Box();
    frame->SetBox(lo, hi, false);
    SetPivot();
    frame->Show();
}

bool TMarkierung::Refresh() {
    if (Marked.empty()) return false;
    Update();
    return true;
}

} // namespace ot
