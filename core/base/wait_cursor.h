#pragma once
// The nested hourglass cursor: up to ten levels are saved and restored; deeper pushes only count.

namespace ot {

// What the window layer does for the hourglass; the model only counts.
class TCursorHost {
public:
    virtual ~TCursorHost() = default;
    // Shows the hourglass and returns a token for the cursor it replaced.
    virtual int ShowWait() = 0;
    virtual void Restore(int token) = 0;
};

void SetCursorHost(TCursorHost* host);
void PushWaitCursor();
void PopWaitCursor();
int WaitCursorDepth();

// Pushes on construction and pops on every exit path.
class TWaitCursor {
public:
    TWaitCursor() { PushWaitCursor(); }
    ~TWaitCursor() { PopWaitCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace ot
