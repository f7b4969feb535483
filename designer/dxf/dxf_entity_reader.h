#pragma once
// TDxfEntityReader: turns the entities of the ENTITIES section and of the blocks into
// triangles: extruded lines, arcs and circles, faces, solids and traces, polyface meshes,
// polygon meshes and extruded outlines; inserts are handed on. Other kinds are passed over.
// One reader per kind (ReadLineEntity, ReadArc, ReadCircle, ReadFace, ReadPolyline,
// ReadInsert, and TDxfPairReader::SkipEntity) serves both: the block readers are the same
// readers with a block as their target.

#include "designer/dxf/dxf_insert.h"
#include "designer/dxf/dxf_mesh.h"
#include "designer/dxf/dxf_pair_reader.h"

#include <string_view>

namespace ot {

// Where an entity puts what it makes: the drawing's layers, or a block.
class TDxfEntityTarget {
public:
    virtual ~TDxfEntityTarget() = default;
    // The mesh that takes the triangles of an entity on the layer (the file's bytes).
    virtual TDxfMesh& MeshOf(std::string_view layer) = 0;
    // Fills in the insert's layer from its name. False stops the import.
    virtual bool Insert(TDxfInsert& insert, std::string_view layer) = 0;
};

class TDxfEntityReader {
public:
    // An entity without a layer lies on the layer every drawing has.
    static constexpr std::string_view DefaultLayer = "0";
    // Arcs and circles are swept in this many segments.
    static constexpr int CurveSegments = 16;

    // The dispatcher over the entity names, for the ENTITIES section and for a block alike.
    // Reads the entity whose name pair is current, up to the pair of group code 0 that follows
    // it, which is current afterwards. An entity with a value that is no number, not finite or
    // out of its field's range adds nothing, nor does one on a sheet (paper space). False when
    // the file failed or the target stopped.
    static bool Read(TDxfPairReader& in, TDxfEntityTarget& target);
};

} // namespace ot
