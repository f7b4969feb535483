#pragma once
// TFrameObserver: what frame stepping tells the window attached to the scene, so that the
// other views can redraw what moves.

namespace ot {

class TKoerper;

class TFrameObserver {
public:
    virtual ~TFrameObserver() = default;
    // The object is about to change or has just changed: the area it covers is to be drawn anew.
    virtual void ObjectMoving(TKoerper& object) = 0;
    // The scene now shows another frame.
    virtual void FrameChanged() = 0;
    // A step to another frame was refused: it would have moved an object beyond the range that
    // scenes may hold; the scene still shows the frame it showed.
    virtual void FrameRefused() {}
};

} // namespace ot
