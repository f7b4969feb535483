#pragma once
// The cursors of the coordinate windows and their mouse tools.

namespace ot {

enum class TViewCursor {
    Arrow,          // the standard arrow
    Kreuz,          // "CURSOR_KREUZ": the crosshair of the scene and mesh views
    Lupe,           // "CURSOR_LUPE": the magnifier while a zoom rectangle is awaited
    Move,           // "CURSOR_MOVE": over a handle that moves a point
    MoveDiagonal1,  // "CURSOR_MOVEDIAGONAL1": from bottom-left to top-right
    MoveDiagonal2,  // "CURSOR_MOVEDIAGONAL2": from top-left to bottom-right
    MoveHorizontal, // "CURSOR_MOVEHORIZONTAL"
    MoveVertikal,   // "CURSOR_MOVEVERTIKAL"
    // The editing modes of the mesh editor.
    PunktZeiger,   // "CURSOR_PUNKTZEIGER": marking vertices
    Punkte,        // "CURSOR_PUNKTE": placing new vertices
    DreieckZiehen, // "CURSOR_DREIECKZIEHEN": dragging a triangle off an edge
    Vierecke,      // "CURSOR_VIERECKE": quads by rubber band
    NEck,          // "CURSOR_NECK": regular polygons by circle
};

} // namespace ot
