#pragma once
// TFrameTool: the transform frame as its coordinate window and the scene window's marking use it
// - the box it is fitted around, its pivot, its showing and whether a drag is under way. The
// frame itself (TFrameInteraction) implements it; a window holds at most one.

#include "core/geometry/koord_system.h"
#include "designer/views/interaction.h"

namespace ot {

class TFrameTool : public TInteraction {
public:
    using TInteraction::TInteraction;

    // The box of two world corners; with extend the frame's rectangle grows by the new box's,
    // otherwise it is replaced. The 3D box is always replaced.
    virtual void SetBox(const TVektor& a, const TVektor& b, bool extend) = 0;
    // Drops the box (a frame without a box shows nothing).
    virtual void ClearBox() = 0;
    // The pivot: the view's axes at the centre of the box.
    virtual void SetViewPivot() = 0;
    // The pivot: exactly this frame.
    virtual void SetPivotFrame(const TKoordSystem& frame) = 0;
    virtual void Show() = 0;
    virtual bool IsDragging() const = 0;
    // The client point lies on one of the frame's handles or on its pivot mark; such a press is
    // the frame's before any other tool's.
    virtual bool HitsHandle(TPoint client) const { return (void)client, false; }
    // Scaling about the common centre (true) or away from the fixed corner (false).
    virtual void SetScaleAboutCentre(bool aboutCentre) = 0;
};

} // namespace ot
