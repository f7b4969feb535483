#pragma once
// The messages that scene windows send one another beyond the document windows' own.

namespace ot {

// Others before a window deletes or cuts bodies, and posted by a window to itself when a
// recording was refused: the scene window drops its marking.
struct TClearMarkingMsg {};

} // namespace ot
