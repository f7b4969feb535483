#include "core/dialogs/platform_hosts.h"

#include "core/base/fatal.h"
#include "core/base/wait_cursor.h"
#include "platform/gui/desktop.h"
#include "platform/gui/message_box.h"

namespace ot {
namespace {

constexpr int NoOverride = -1;

// The token is the override cursor that was shown before (-1: none).
class TGuiCursorHost : public TCursorHost {
public:
    int ShowWait() override {
        auto old = SetOverrideCursor(TCursorShape::Wait);
        return old ? static_cast<int>(*old) : NoOverride;
    }
    void Restore(int token) override {
        SetOverrideCursor(token == NoOverride
                              ? std::nullopt
                              : std::optional<TCursorShape>(static_cast<TCursorShape>(token)));
    }
};

} // namespace

void InstallPlatformHosts() {
    static TGuiCursorHost host;
    SetCursorHost(&host);
    SetFatalMessageHandler([](const char* text, const char* caption) {
        // The stop must show even while the override cursor is the hourglass.
        SetOverrideCursor(std::nullopt);
        MessageBox(nullptr, text, caption, TMessageIcon::Stop);
    });
    InstallOutOfMemoryHandler();
}

} // namespace ot
