#pragma once
// TAnimationRecorder: what the main window asks of its script window in animation mode - to
// record a move, scaling or turn that a view is about to make as an event ending on the
// scene's current frame. The script window implements it.

#include "core/geometry/vektor.h"

namespace ot {

class TKoerper;

class TAnimationRecorder {
public:
    virtual ~TAnimationRecorder() = default;
    // True when the change was recorded and is to be made; false (after telling the user)
    // when the frame is taken, and the object is to stay as it is.
    virtual bool RecordTranslation(TKoerper& object, const TVektor& offset) = 0;
    virtual bool RecordScaling(TKoerper& object, double sx, double sy, double sz) = 0;
    // Angles about x, y and z in radians.
    virtual bool RecordRotation(TKoerper& object, double ax, double ay, double az) = 0;
};

} // namespace ot
