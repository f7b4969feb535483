#pragma once
// Field-wise reading for the material records: each field is taken only when it was read in
// full and is finite, so a record cut short keeps the fields before the cut and leaves the rest
// as they were.

#include "core/geometry/koord_system.h"
#include "core/geometry/vektor.h"
#include "platform/system/binary_io.h"

#include <cstdint>
#include <type_traits>

namespace ot::material_record {

// A double; a NaN or infinity fails the reader.
void ReadField(TBinaryReader& in, double& field);
// Three doubles a, b, c; any of them not finite fails the reader.
void ReadField(TBinaryReader& in, TVektor& field);
// A 16-bit flag (nonzero is on).
void ReadField(TBinaryReader& in, bool& field);
void ReadField(TBinaryReader& in, std::int16_t& field);
// The 98-byte frame block; a non-finite origin or axis fails the reader.
void ReadField(TBinaryReader& in, TKoordSystem& field);

// A 16-bit code kept as read: values outside the enumeration are carried, and the code that
// interprets them treats them as it documents.
template <class E>
requires(std::is_enum_v<E>&& std::is_same_v<std::underlying_type_t<E>, std::int16_t>) void ReadField(
    TBinaryReader& in, E& field) {
    std::int16_t raw = 0;
    in >> raw;
    if (in) field = static_cast<E>(raw);
}

// Writers refuse what readers refuse: a NaN or infinity fails the writer, so that no file is
// saved that could not be loaded again.
void WriteField(TBinaryWriter& out, double v);
void WriteField(TBinaryWriter& out, const TVektor& v);
void WriteField(TBinaryWriter& out, const TKoordSystem& frame, std::uint16_t kindWord);

template <class E>
requires std::is_enum_v<E>
void WriteCode(TBinaryWriter& out, E code) { out << static_cast<std::int16_t>(code); }

} // namespace ot::material_record
