#pragma once
// What every mouse tool of a view asks of its window's surroundings: whether its palette is still
// open, the status line, the modified flag, animation mode and the broadcast to every child of
// the main window.

#include "designer/views/koo_window.h"

#include <string_view>

namespace ot {

// The palette while it is open; null (and the pointer cleared) once the user has closed it.
TWindow* LivePalette(const TKooWindow& window, TWindow*& palette);
// Closes the palette when it is still open and clears the pointer.
void ClosePalette(const TKooWindow& window, TWindow*& palette);
// The status line's hint; empty clears it.
void ShowToolHint(const TKooWindow& window, std::string_view text);
bool InAnimationMode(const TKooWindow& window);
// An edit outside animation mode makes the scene modified.
void MarkEdited(const TKooWindow& window);

// The turn of a light's or the camera's aim dragged in the view, as an animation records it: the
// signed angle in (-pi, pi] in the view plane about the view's depth axis, with the camera
// handle's signs in the side and top views.
TVektor AimTurnAngles(TView view, const TVektor& oldAim, const TVektor& newAim);
// The mark of a light's or the camera's position: a circle with a small cross.
void DrawPositionMark(TSurface& surface, TPoint centre);
// A light's or the camera's point taken by the mouse: no rubber band meanwhile, and the mouse
// stays with the window until the point is let go.
void BeginPointDrag(TKooWindow& window);
void EndPointDrag(TKooWindow& window);
// Tells this window and the others that the descendants taken along by a moved object change.
void AnnounceDescendantsChanging(TKooWindow& window, const TKoerper& object);

// Sends the message to every child of the main window (status line, bar, document windows).
template <class M>
void BroadcastToChildren(const TKooWindow& window, const M& message) {
    TWorkspace* ws = window.Workspace();
    if (!ws) return;
    for (TWindow* w : ws->BroadcastReceivers())
        if (!w->IsDestroyed()) w->Send(message);
}

} // namespace ot
