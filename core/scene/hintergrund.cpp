#include "core/scene/hintergrund.h"

namespace ot {

THintergrund::THintergrund() { StoredKind = StoredKindValue; }

THintergrund::THintergrund(double r, double g, double b) : THintergrund() {
    Color = {r, g, b};
    Bitmap.Projection = TProjection::Plane;
}

bool THintergrund::Read(TBinaryReader& in) {
    StoredKind = StoredKindValue;
    TVektor c;
    in >> c.a >> c.b >> c.c;
    if (in && !c.IsFinite()) in.Fail();
    if (!in) return false;
    Color = c;
    return true;
}

bool THintergrund::ReadRecord(TBinaryReader& in) {
    if (!Read(in)) return false;
    return BitmapSwitch.Read(in) && Bitmap.Read(in);
}

void THintergrund::Write(TBinaryWriter& out) const {
    out << Color.a << Color.b << Color.c;
    BitmapSwitch.Write(out);
    Bitmap.Write(out);
}

void THintergrund::CopyFrom(const THintergrund& other) {
    Color = other.Color;
    StoredKind = other.StoredKind;
}

TVektor THintergrund::GetColorAt(const TRay&, const THitInfo&) const { return Color; }

} // namespace ot
