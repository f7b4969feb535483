#pragma once
// TSzenenInfoDialog: the scene's name and the refraction index of its air, with the size of the
// scene (bodies, nets, triangles, vertices). Nothing is stored until every field has passed.
//
// Use: TSzenenInfoDialog(parent, scene).Execute() returns 1 (OK, both values stored) or 2.

#include "platform/gui/dialog.h"

#include <cstdint>

namespace ot {

class TSzene;

class TSzenenInfoDialog : public TDialog {
public:
    struct TCounts {
        std::int64_t Bodies = 0, Nets = 0, Triangles = 0, Vertices = 0;
        bool operator==(const TCounts&) const = default;
    };

    TSzenenInfoDialog(TWindow* parent, TSzene& scene);
    void SetupWindow() override;
    void Ok() override;

    // The bodies of the body list (lights and the camera are not in it) with their nets.
    static TCounts Count(const TSzene& scene);

private:
    TSzene& Scene;
};

} // namespace ot
