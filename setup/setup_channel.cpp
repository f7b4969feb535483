#include "setup/setup_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace ot::setup {
namespace {

constexpr mode_t PrivateFolder = 0700;
// How often the wait looks whether the installation program still runs, in milliseconds.
constexpr int ProcessCheckInterval = 100;

bool IsPrivate(const std::filesystem::path& dir) {
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

std::filesystem::path SocketPathIn(const std::filesystem::path& dir) { return dir / "end"; }

bool FillAddress(const std::filesystem::path& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    const std::string& p = path.native();
    if (p.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, p.c_str(), p.size() + 1);
    return true;
}

} // namespace

std::optional<std::filesystem::path> ChannelFolder() {
    std::filesystem::path dir;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime && IsPrivate(runtime))
        dir = std::filesystem::path(runtime) / "orvalis-tavo-setup";
    else
        dir = std::filesystem::temp_directory_path() / ("orvalis-tavo-setup-" + std::to_string(::getuid()));
    if (::mkdir(dir.c_str(), PrivateFolder) != 0 && errno != EEXIST) return std::nullopt;
    if (!IsPrivate(dir)) return std::nullopt;
    return dir;
}

TStarterChannel::TStarterChannel(int lock, int socket, std::filesystem::path socketPath)
    : Lock(lock), Socket(socket), SocketPath(std::move(socketPath)) {}

TStarterChannel::TStarterChannel(TStarterChannel&& other) noexcept
    : Lock(other.Lock), Socket(other.Socket), SocketPath(std::move(other.SocketPath)) {
    other.Lock = other.Socket = -1;
    other.SocketPath.clear();
}

TStarterChannel::~TStarterChannel() {
    if (Socket >= 0) {
        ::close(Socket);
        ::unlink(SocketPath.c_str());
    }
    if (Lock >= 0) ::close(Lock); // releases the lock
}

std::optional<TStarterChannel> TStarterChannel::Open() {
    const auto dir = ChannelFolder();
    if (!dir) return std::nullopt;
    const int lock = ::open((*dir / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0) return std::nullopt;
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock);
        return std::nullopt;
    }
    // Holding the lock, a socket file left by a starter that died may be replaced.
    const auto path = SocketPathIn(*dir);
    sockaddr_un address{};
    const int socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ::unlink(path.c_str());
    if (socket < 0 || !FillAddress(path, address) ||
        ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        if (socket >= 0) ::close(socket);
        ::close(lock);
        return std::nullopt;
    }
    return TStarterChannel(lock, socket, path);
}

bool TStarterChannel::HeldByAnother() {
    const auto dir = ChannelFolder();
    if (!dir) return false;
    const int lock = ::open((*dir / "lock").c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (lock < 0) return false;
    const bool held = ::flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(lock); // releases the lock when this call got it
    return held;
}

bool TStarterChannel::WaitForEnd(pid_t process) {
    for (;;) {
        pollfd fd{Socket, POLLIN, 0};
        const int ready = ::poll(&fd, 1, ProcessCheckInterval);
        if (ready > 0 && (fd.revents & POLLIN)) {
            char buffer[64];
            const ssize_t n = ::recv(Socket, buffer, sizeof(buffer), 0);
            if (n == ssize_t(EndMessage.size()) && std::string_view(buffer, std::size_t(n)) == EndMessage)
                return true;
            continue; // anything else is no end
        }
        int status = 0;
        const pid_t done = ::waitpid(process, &status, WNOHANG);
        if (done == process || (done < 0 && errno == ECHILD)) return false;
    }
}

bool SendEndMessage() {
    const auto dir = ChannelFolder();
    if (!dir) return false;
    sockaddr_un address{};
    if (!FillAddress(SocketPathIn(*dir), address)) return false;
    const int socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    const ssize_t sent = ::sendto(socket, EndMessage.data(), EndMessage.size(), 0,
                                  reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    ::close(socket);
    return sent == ssize_t(EndMessage.size());
}

} // namespace ot::setup
