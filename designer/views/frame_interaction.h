#pragma once
// TFrameInteraction: the transform frame as a mouse tool of a coordinate window. It shows the
// marked objects' extent with eight handles and a pivot mark, previews a drag inverted over the
// view, reports factors and angles in the status line and, when the drag ends, hands the result
// to the window's hooks (SetPivot, Translate, Scale, Rotate). A right click inside it opens its
// palette, which switches between moving and rotating and between 2D and 3D scaling. The frame
// never changes an object itself.

#include "designer/views/frame_tool.h"
#include "designer/views/transform_frame.h"

namespace ot {

class TFrameInteraction : public TFrameTool {
public:
    // A new frame scales about the marking's centre unless told to scale away from its fixed
    // corner (the marking mode that chose that).
    explicit TFrameInteraction(TKooWindow& window, bool scaleAboutCentre = true);
    ~TFrameInteraction() override;

    void SetBox(const TVektor& a, const TVektor& b, bool extend) override;
    void ClearBox() override;
    void SetViewPivot() override;
    void SetPivotFrame(const TKoordSystem& frame) override;
    void Show() override;
    bool IsDragging() const override { return Geometry.State() != TFrameDrag::None; }
    bool HitsHandle(TPoint client) const override;
    void SetScaleAboutCentre(bool aboutCentre) override { Geometry.ScaleAboutCentre = aboutCentre; }

    void Command(TCommandId id) override;
    void LButtonDown(const TMouseEvent& e) override;
    void RButtonDown(const TMouseEvent& e) override;
    void MouseMove(const TMouseEvent& e) override;
    void LButtonUp(const TMouseEvent& e) override;
    void Draw(TSurface& surface) override;

    const TTransformFrame& Frame() const { return Geometry; }

private:
    TTransformFrame Geometry;
};

} // namespace ot
