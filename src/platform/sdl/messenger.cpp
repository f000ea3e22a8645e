#include "platform/sdl/messenger.h"

#include <SDL.h>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace quarnel {
namespace {

/// Where the process that shows the boxes has its end of the socket. It has nothing else open but /dev/null.
constexpr int message_socket = STDERR_FILENO + 1;

/// A packet is one box: the language's code, a line feed, and the text.
std::string packet_of(const Alert& alert) {
    return alert.language + '\n' + alert.text;
}

Alert alert_of(std::string_view packet) {
    const std::size_t end = packet.find('\n');
    if (end == std::string_view::npos)
        return {.text = std::string(packet)};
    return {.text = std::string(packet.substr(end + 1)), .language = std::string(packet.substr(0, end))};
}

/// Nothing of the game's may outlive it in the other process: not the caller's standard input, output and
/// error, nor the lock on the saved game's folder. Nor may the terminal's hangup close a box still to be
/// read.
class Spawning {
public:
    explicit Spawning(int socket) {
        posix_spawn_file_actions_init(&files_);
        // The socket first, since it may lie on 0, 1 or 2 if the game was started without them.
        posix_spawn_file_actions_adddup2(&files_, socket, message_socket);
        posix_spawn_file_actions_addopen(&files_, STDIN_FILENO, "/dev/null", O_RDWR, 0);
        posix_spawn_file_actions_adddup2(&files_, STDIN_FILENO, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&files_, STDIN_FILENO, STDERR_FILENO);
        posix_spawn_file_actions_addclosefrom_np(&files_, message_socket + 1);

        posix_spawnattr_init(&attributes_);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes_, &signals);
        sigfillset(&signals);
        posix_spawnattr_setsigdefault(&attributes_, &signals);
        posix_spawnattr_setflags(&attributes_,
                                 POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    Spawning(const Spawning&) = delete;
    ~Spawning() {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&files_);
    }

    /// The process, or none.
    pid_t spawn(const std::filesystem::path& program) {
        std::string name = "quarnel";
        std::string mode(message_box_mode);
        std::array<char*, 3> arguments{name.data(), mode.data(), nullptr};
        pid_t process = 0;
        const int failed =
            ::posix_spawn(&process, program.c_str(), &files_, &attributes_, arguments.data(), environ);
        return failed == 0 ? process : 0;
    }

private:
    posix_spawn_file_actions_t files_{};
    posix_spawnattr_t attributes_{};
};

} // namespace

Messenger::Messenger(std::filesystem::path program, Native_box natively)
    : program_(std::move(program)), natively_(std::move(natively)) {}

Messenger::~Messenger() {
    let_go();
}

void Messenger::show(const Alert& alert) {
    if (!std::exchange(started_, true))
        start();
    const std::string packet = packet_of(alert);
    if (socket_ >= 0 &&
        ::send(socket_, packet.data(), packet.size(), MSG_NOSIGNAL | MSG_DONTWAIT) == std::ssize(packet))
        return;
    let_go();
    natively_(alert);
}

void Messenger::reap() {
    if (process_ > 0 && ::waitpid(process_, nullptr, WNOHANG) == process_) {
        process_ = 0;
        let_go();
    }
}

void Messenger::start() {
    std::array<int, 2> ends{};
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0)
        return;
    process_ = Spawning(ends[1]).spawn(program_);
    ::close(ends[1]);
    if (process_ > 0)
        socket_ = ends[0];
    else
        ::close(ends[0]);
}

void Messenger::let_go() {
    if (socket_ >= 0)
        ::close(std::exchange(socket_, -1));
}

std::optional<Alert> next_message() {
    std::vector<char> packet(std::size_t{1} << 16);
    for (;;) {
        const ssize_t count = ::recv(message_socket, packet.data(), packet.size(), 0);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return std::nullopt;
        return alert_of({packet.data(), std::size_t(count)});
    }
}

void show_messages(const std::function<std::optional<Alert>()>& next,
                   const std::function<bool(const Alert&)>& in_window, const Native_box& natively) {
    bool drawable = true;
    while (const std::optional<Alert> alert = next()) {
        bool shown = false;
        if (drawable) {
            try {
                shown = in_window(*alert);
            } catch (const std::exception&) { // no display, or no memory for the window
                drawable = false;
            }
        }
        if (!shown)
            natively(*alert);
    }
}

void show_native_box(const Alert& alert) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Quarnel", alert.text.c_str(), nullptr);
}

} // namespace quarnel
