#pragma once
// TMapInteraction: the mapping placement handle as a mouse tool of the mesh editor, on the
// texture mapping of one net. It works in the front view; in the other views it shows nothing
// and leaves the mouse to the window, as the placement's origin and axis it edits lie in the
// front view's plane.

#include "designer/views/interaction.h"
#include "designer/views/mapping_handle.h"

namespace ot {

class TMapInteraction : public TInteraction {
public:
    TMapInteraction(TNetz& net, TKooWindow& window);
    ~TMapInteraction() override;

    void LButtonDown(const TMouseEvent& e) override;
    void MouseMove(const TMouseEvent& e) override;
    void LButtonUp(const TMouseEvent& e) override;
    void Draw(TSurface& surface) override;

    const TMappingHandle& Geometry() const { return Handle; }
    TMappingDrag Drag() const { return Dragging; }

private:
    bool InFrontView() const;

    TMappingHandle Handle;
    TMappingDrag Dragging = TMappingDrag::None;
};

} // namespace ot
