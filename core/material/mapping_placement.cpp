/*
 * Compares a mapping placement and moves it between memory and its binary record. Read and Write
 * take the fields in the same order, frame first and cylinder height last, so a change to one
 * needs the same change in the other. Read tests the reader only once, after the last field.
 */
#include "core/material/mapping_placement.h"

#include "core/material/record_fields.h"

namespace ot {

using material_record::ReadField;
using material_record::WriteField;

bool TMappingPlacement::operator==(const TMappingPlacement& o) const {
    return Frame.Origin == o.Frame.Origin && Frame.X == o.Frame.X && Frame.Y == o.Frame.Y &&
           Frame.Z == o.Frame.Z && Plane == o.Plane && Offset == o.Offset && Up == o.Up && Side == o.Side &&
           Radius == o.Radius && Height == o.Height;
}

bool TMappingPlacement::Read(TBinaryReader& in) {
    ReadField(in, Frame);
    ReadField(in, Plane);
    ReadField(in, Offset);
    ReadField(in, Up);
    ReadField(in, Side);
    ReadField(in, Radius);
    ReadField(in, Height);
    return in.Ok();
}

void TMappingPlacement::Write(TBinaryWriter& out) const {
    WriteField(out, Frame, TKoordSystem::RightKindWord);
    material_record::WriteCode(out, Plane);
    WriteField(out, Offset);
    WriteField(out, Up);
    WriteField(out, Side);
    WriteField(out, Radius);
    WriteField(out, Height);
}

} // namespace ot
