#pragma once
// TNetzKoerperInfo: the dialog "NETZKOERPERINFO" on a mesh body - its name, which the user may
// change, and the numbers of its nets, triangles and vertices. A name that is empty, cannot be
// stored or belongs to another body of the scene is refused and the dialog stays open.
//
// Use: TNetzKoerperInfo(parent, scene, body).Execute() returns 1 (OK, the name stored) or 2.

#include "platform/gui/dialog.h"

#include <cstdint>

namespace ot {

class TNetzKoerper;
class TSzene;

class TNetzKoerperInfo : public TDialog {
public:
    struct TCounts {
        std::int64_t Nets = 0, Triangles = 0, Vertices = 0;
        bool operator==(const TCounts&) const = default;
    };

    TNetzKoerperInfo(TWindow* parent, TSzene& scene, TNetzKoerper& body);
    void SetupWindow() override;
    void Ok() override;

    static TCounts Count(const TNetzKoerper& body);

private:
    TSzene& Scene;
    TNetzKoerper& Body;
};

} // namespace ot
