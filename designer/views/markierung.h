#pragma once
// TMarkierung: the bodies a scene window has marked, most recently marked first, each at most
// once. It places the window's transform frame: the frame is made, fitted around the union of
// the marked bodies' boxes and given its pivot by the marking mode whenever the marking changes,
// and deleted when the marking becomes empty. The bodies are borrowed from the scene.

#include "core/geometry/vektor.h"

#include <utility>
#include <vector>

namespace ot {

class TKoerper;
class TSZNWindow;

class TMarkierung {
public:
    explicit TMarkierung(TSZNWindow& window) : Window(window) {}
    TMarkierung(const TMarkierung&) = delete;
    TMarkierung& operator=(const TMarkierung&) = delete;

    bool HasMarks() const { return !Marked.empty(); }
    bool Contains(const TKoerper* body) const;
    // False when the body is marked already. A frame that exists grows by the body's box and
    // keeps its pivot; otherwise a frame is made around the body.
    bool Add(TKoerper& body);
    // False when nothing was marked; otherwise the marking is emptied and the frame deleted.
    bool Clear();
    // Fits the frame anew around the marked bodies (made when there is none).
    void Update();
    // Update, when something is marked; false otherwise.
    bool Refresh();

    // The marked bodies, most recently marked first.
    const std::vector<TKoerper*>& Iterate() const { return Marked; }
    TKoerper* First() const { return Marked.empty() ? nullptr : Marked.front(); }
    // The union of the marked bodies' boxes (minimum, maximum); zero when nothing is marked.
    std::pair<TVektor, TVektor> Box() const;

private:
    // The frame's pivot by the marking mode: the view's at the box centre (Standard), the first
    // marked body's own frame (Pivot, or in animation mode); the scaling modes leave it.
    void SetPivot();

    TSZNWindow& Window;
    std::vector<TKoerper*> Marked;
};

} // namespace ot
