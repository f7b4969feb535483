#pragma once
// The private channel between the starter and its installation program: a lock that lets one
// starter run at a time, and a local socket on which the installation program says that it has
// ended. Both live in a folder of the user's own that nobody else may enter.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>

namespace ot::setup {

// What the installation program sends when it ends.
inline constexpr std::string_view EndMessage = "HVS/PM_TERMINATED";

// $XDG_RUNTIME_DIR/orvalis-tavo-setup, else <temporary folder>/orvalis-tavo-setup-<uid>; made
// with mode 0700 when missing. Null when it exists but belongs to another user or others may
// enter it.
std::optional<std::filesystem::path> ChannelFolder();

class TStarterChannel {
public:
    // The channel of the one starter; null when another starter holds it (or the folder is not
    // private).
    static std::optional<TStarterChannel> Open();
    // Whether another starter holds the channel now; false also when there is no usable channel
    // at all, which is a failure to tell the user about, not a second starter.
    static bool HeldByAnother();
    TStarterChannel(TStarterChannel&&) noexcept;
    TStarterChannel& operator=(TStarterChannel&&) = delete;
    ~TStarterChannel();

    // Returns once the end message arrives or the process has ended; true for the message.
    bool WaitForEnd(pid_t process);

private:
    TStarterChannel(int lock, int socket, std::filesystem::path socketPath);
    int Lock = -1, Socket = -1;
    std::filesystem::path SocketPath;
};

// Sends the end message to the waiting starter; false when none listens.
bool SendEndMessage();

} // namespace ot::setup
