#include "platform/sdl/messenger.h"

#include <SDL.h>
#include <cerrno>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quarnel {
namespace {

constexpr int message_socket = STDERR_FILENO + 1;

void show_box(const char* message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Quarnel", message, nullptr);
}

/// Each packet is one message. The game's end closes the socket.
[[noreturn]] void show_messages() {
    std::vector<char> message(std::size_t{1} << 16);
    for (ssize_t count; (count = ::recv(message_socket, message.data(), message.size() - 1, 0)) != 0;) {
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            break;
        message[count] = '\0';
        show_box(message.data());
    }
    std::_Exit(0);
}

} // namespace

Messenger::Messenger() {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    // The grandchild belongs to no one once its parent has ended, so nothing need wait for it.
    const pid_t child = ::fork();
    if (child == 0) {
        if (const pid_t grandchild = ::fork(); grandchild != 0)
            std::_Exit(grandchild < 0 ? 1 : 0);
        // Nothing of the game's, such as the lock on the saved game's folder, may outlive the game here.
        ::dup2(ends[1], message_socket);
        if (::close_range(message_socket + 1, ~0U, 0) != 0) // before Linux 5.9
            for (long file = message_socket + 1; file < ::sysconf(_SC_OPEN_MAX); ++file)
                ::close(static_cast<int>(file));
        // Nor may the terminal's signals close a box that is still to be read.
        ::setsid();
        show_messages();
    }
    ::close(ends[1]);
    int status = 1;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ::close(ends[0]);
        return;
    }
    socket_ = ends[0];
    ::fcntl(socket_, F_SETFL, O_NONBLOCK);
}

Messenger::~Messenger() {
    if (socket_ >= 0)
        ::close(socket_);
}

void Messenger::show(const std::string& message) {
    if (socket_ < 0)
        return show_box(message.c_str());
    // Otherwise it is on stderr already, should the other process be gone.
    ::send(socket_, message.data(), message.size(), MSG_NOSIGNAL);
}

} // namespace quarnel
