/*
 * Reads and writes single record fields, refusing numbers that are not finite. Readers fill a
 * local value and assign it only while the stream is good.
 */
#include "core/material/record_fields.h"

#include <cmath>

namespace ot::material_record {

void ReadField(TBinaryReader& in, double& field) {
    double value = 0;
    in >> value;
    if (in && !std::isfinite(value)) in.Fail();
    if (in) field = value;
}

void ReadField(TBinaryReader& in, TVektor& field) {
    // The three numbers are taken together, so a cut after the first leaves the old vector and not
    // a mixture.
    TVektor value;
    in >> value.a >> value.b >> value.c;
    if (in && !value.IsFinite()) in.Fail();
    if (in) field = value;
}

void ReadField(TBinaryReader& in, bool& field) {
    Flag16 value;
    in >> value;
    if (in) field = value.Value;
}

void ReadField(TBinaryReader& in, std::int16_t& field) {
    std::int16_t value = 0;
    in >> value;
    if (in) field = value;
}

void ReadField(TBinaryReader& in, TKoordSystem& field) {
    TKoordSystem value = field;
    value.Read(in);
    if (in && !value.IsFinite()) in.Fail();
    if (in) field = value;
}

void WriteField(TBinaryWriter& out, double v) {
    // The write below still runs; the caller learns of the failure from the writer, as
    // TMaterialLibrary::Save does through Ok.
    if (!std::isfinite(v)) out.Fail();
    out << v;
}

void WriteField(TBinaryWriter& out, const TVektor& v) {
    if (!v.IsFinite()) out.Fail();
    out << v.a << v.b << v.c;
}

void WriteField(TBinaryWriter& out, const TKoordSystem& frame, std::uint16_t kindWord) {
    if (!frame.IsFinite()) out.Fail();
    frame.Write(out, kindWord);
}

} // namespace ot::material_record
