#pragma once
// TLightInteraction: the handle of one light source in a scene window. Inactive it is a small
// mark at the light's position; a click on the mark activates it, and then it also shows the
// reference point, the range and the spot cone, opens its palette (range limit, spot, the light's
// parameters, end) and lets the user drag the position, the reference point, the range point or an
// edge of the cone. In animation mode a finished move is recorded as an event; a refused
// recording puts the light back as it was at the press.

#include "designer/views/interaction.h"
#include "designer/views/light_handle.h"

#include <memory>

namespace ot {

class TLichtquelle;
class TSzene;

class TLightInteraction : public TInteraction {
public:
    TLightInteraction(TSzene& scene, TLichtquelle& light, TKooWindow& window);
    ~TLightInteraction() override;

    // A click on the light's mark enters the editing mode.
    void Activate(const TMouseEvent& e) override;
    void Command(TCommandId id) override;
    void LButtonDown(const TMouseEvent& e) override;
    void MouseMove(const TMouseEvent& e) override;
    void LButtonUp(const TMouseEvent& e) override;
    void Draw(TSurface& surface) override;
    void Invalidate() override;

    // The light's mark lies under the client point.
    bool HitsMark(TPoint client) const;
    TLichtquelle& Light() const { return Handle.Light(); }
    const TLightHandle& Geometry() const { return Handle; }
    TLightDrag Drag() const { return Dragging; }

private:
    void Restore();

    TSzene& Scene;
    TLightHandle Handle;
    TLightDrag Dragging = TLightDrag::None;
    TVektor2D PressPoint;
    // The light as it was at the press of a drag that a refused recording undoes.
    std::unique_ptr<TLichtquelle> Ghost;
};

} // namespace ot
