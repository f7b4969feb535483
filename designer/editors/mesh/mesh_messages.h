#pragma once
// The messages with which the mesh editors on one body keep each other current: a vertex was
// added, a net changed, and (before any of them frees vertices, triangles or nets of the body)
// that every editor must let go of what it holds of the body.

namespace ot {

class TKoerper;

// A vertex was put at the head of the net's vertex list.
struct TVertexAddedMsg {
    int NetIndex = 0;
    TKoerper* Body = nullptr;
};
// The net at the 0-based position of the body's net list changed; it is drawn anew.
struct TNetChangedMsg {
    int NetIndex = 0;
    TKoerper* Body = nullptr;
};
// Vertices, triangles or nets of the body are about to be freed or replaced: the editors on it
// drop their marks, frame and mapping handle and take their current net anew afterwards.
struct TMeshContentFreedMsg {
    TKoerper* Body = nullptr;
};

} // namespace ot
