// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/qt/DisplayProbe.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <thread>

#ifdef RA3_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace ra3 {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A variable's value as the one line of a message shows it: control characters as "?".
std::string shown(const char* name) {
    std::string value = environment(name);
    for (char& c : value) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return value;
}

}  // namespace

XServerAnswer askXServer(std::chrono::milliseconds limit) {
#ifdef RA3_HAVE_XCB
    // The connection is made on a thread of its own: a server that never answers leaves that
    // thread waiting, not the calendar, and it ends with the process. The thread tells of its
    // answer through a pipe, waited for with a time limit of the kernel's own: a wait until a
    // time of the clock would end at once, or never, under a clock set far ahead (faketime).
    struct Attempt {
        int pipe[2] = {-1, -1};
        std::mutex answered;
        std::shared_ptr<void> connection;  // set before the pipe is written
        ~Attempt() {
            for (int end : pipe) {
                if (end >= 0) ::close(end);
            }
        }
    };
    auto attempt = std::make_shared<Attempt>();
    if (::pipe2(attempt->pipe, O_CLOEXEC) != 0) return {XServerAnswer::Kind::refused, {}};
    std::thread([attempt] {
        // A server that closes the connection at once makes the library's first write fail.
        // That write must fail with EPIPE, not end the whole program by SIGPIPE before it has
        // said why; the signal goes to the thread that wrote, so blocking it here is enough.
        sigset_t brokenPipe;
        sigemptyset(&brokenPipe);
        sigaddset(&brokenPipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
        std::shared_ptr<xcb_connection_t> connection(xcb_connect(nullptr, nullptr), xcb_disconnect);
        if (xcb_connection_has_error(connection.get()) == 0) {
            const std::lock_guard lock(attempt->answered);
            attempt->connection = connection;
        }
        const char done = 1;
        while (::write(attempt->pipe[1], &done, 1) < 0 && errno == EINTR) {
        }
    }).detach();
    pollfd answer{attempt->pipe[0], POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&answer, 1, static_cast<int>(limit.count()));
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) return {XServerAnswer::Kind::silent, {}};
    const std::lock_guard lock(attempt->answered);
    if (attempt->connection) return {XServerAnswer::Kind::answered, attempt->connection};
#else
    (void)limit;
#endif
    return {XServerAnswer::Kind::refused, {}};
}

bool waylandCompositorListens() {
    std::string path = environment("WAYLAND_DISPLAY");
    if (path.empty()) return false;
    if (path.front() != '/') {
        const std::string runtime = environment("XDG_RUNTIME_DIR");
        if (runtime.empty()) return false;
        path = runtime + "/" + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    path.copy(address.sun_path, path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) return false;
    // A compositor whose queue of new clients is full still listens.
    const bool listens =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
        errno == EAGAIN;
    ::close(socket);
    return listens;
}

bool messagesInItalian() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(variable);
        if (!locale.empty()) return locale.starts_with("it");
    }
    return false;
}

std::string noDisplayMessage(const XServerAnswer* x, bool waylandOffered) {
    const bool italian = messagesInItalian();
    std::string reasons;
    auto add = [&reasons](const std::string& reason) {
        reasons += (reasons.empty() ? "" : "; ") + reason;
    };
    if (x) {
        const std::string display = "DISPLAY=" + shown("DISPLAY");
        const std::string seconds = std::to_string(kXServerAnswerLimit.count());
        if (x->kind == XServerAnswer::Kind::silent) {
            add(italian
                    ? "il server X di " + display + " non ha risposto entro " + seconds + " secondi"
                    : "the X server of " + display + " did not answer within " + seconds +
                          " seconds");
        } else {
            add(italian ? "il server X di " + display + " non risponde"
                        : "the X server of " + display + " does not answer");
        }
    }
    if (waylandOffered) {
        const std::string display = "WAYLAND_DISPLAY=" + shown("WAYLAND_DISPLAY");
        add(italian ? "nessun compositore Wayland ascolta su " + display
                    : "no Wayland compositor listens on " + display);
    }
    if (reasons.empty()) {
        add(italian ? "né DISPLAY né WAYLAND_DISPLAY indicano uno schermo"
                    : "neither DISPLAY nor WAYLAND_DISPLAY names a display");
    }
    return (italian ? "ra3: nessuno schermo su cui aprire la finestra: "
                    : "ra3: no display to open the window on: ") +
           reasons + ".";
}

}  // namespace ra3
