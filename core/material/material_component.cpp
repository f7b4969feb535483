/*
 * Stores a component as its flag followed by its colour, an order that Read and Write must share
 * because records hold components back to back.
 */
#include "core/material/material_component.h"

#include "core/material/record_fields.h"

namespace ot {

using material_record::ReadField;
using material_record::WriteField;

bool TMaterialComponent::Read(TBinaryReader& in) {
    ReadField(in, Active);
    ReadField(in, Color);
    return in.Ok();
}

void TMaterialComponent::Write(TBinaryWriter& out) const {
    out << Flag16{Active};
    WriteField(out, Color);
}

} // namespace ot
