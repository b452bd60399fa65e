// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The DOS edition's start on desktops without the Windows shell. The launcher is executed
// directly, with an argument vector and no shell, by a grandchild of the calendar: the child
// in between only starts it and ends at once, so the launcher is handed to the system and the
// calendar keeps no thread, no process and no other trace of it. The launcher runs in a session
// of its own, with the null device as its standard streams and no other file of the
// calendar's open.

#include "ui/DetachedProcessLauncher.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/DosEmulator.h"

extern char** environ;

namespace ra3 {
namespace {

bool isFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool isExecutableFile(const std::string& path) {
    return isFile(path) && access(path.c_str(), X_OK) == 0;
}

// A name with a slash is a path; a bare name is looked for on PATH, as a shell would.
std::string findLauncher(const std::string& launcher) {
    if (launcher.find('/') != std::string::npos) {
        return isExecutableFile(launcher) ? launcher : std::string();
    }
    if (launcher.empty()) return {};
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    for (;;) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        const std::string candidate =
            (folder.empty() ? std::string(".") : std::string(folder)) + "/" + launcher;
        if (isExecutableFile(candidate)) return candidate;
        if (colon == std::string_view::npos) break;
        folders.remove_prefix(colon + 1);
    }
    return {};
}

// Everything the processes in between need is made before the first fork: after it, in a copy
// of a process with many threads, only async-signal-safe calls are allowed.
struct Start {
    const char* launcher;
    char* const* arguments;
    char* const* environment;
    const char* workingDirectory;
    int nullDevice;       // open with close-on-exec, above the standard streams
    int descriptorLimit;  // for closing the calendar's files where close_range is missing
};

[[noreturn]] void becomeLauncher(const Start& start) {
    setsid();
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &standard, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);

    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (dup2(start.nullDevice, stream) < 0) _exit(127);
    }
    if (close_range(STDERR_FILENO + 1, ~0U, 0) != 0) {
        for (int fd = STDERR_FILENO + 1; fd < start.descriptorLimit; ++fd) close(fd);
    }
    if (chdir(start.workingDirectory) != 0) _exit(127);
    execve(start.launcher, start.arguments, start.environment);
    _exit(127);
}

// Starts the launcher in a grandchild and reaps the child in between, which ends at once.
// Whatever fails, the calendar is left as it was.
void startDetached(Start start) {
    const int nullDevice = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nullDevice < 0) return;
    // Kept clear of 0 to 2, which the launcher's own null streams take.
    start.nullDevice = fcntl(nullDevice, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(nullDevice);
    if (start.nullDevice < 0) return;
    rlimit files{};
    start.descriptorLimit = getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY
                                ? static_cast<int>(std::min<rlim_t>(files.rlim_cur, 1 << 20))
                                : 1 << 16;

    // No handler of the calendar's may run in the processes in between.
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t child = fork();
    if (child == 0) {
        if (_Fork() == 0) becomeLauncher(start);
        _exit(0);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    close(start.nullDevice);
    if (child < 0) return;  // no process to spare: nothing starts
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

void DetachedProcessLauncher::open(std::string_view file, std::string_view directory) {
    const std::string folder(directory);
    std::string program = folder + std::string(file);  // the folder ends with its separator
    if (!isFile(program)) return;
    std::string launcher = findLauncher(launcher_);
    if (launcher.empty()) return;

    std::vector<std::string> emulatorArguments = dosEmulatorArguments(launcher_, program);
    std::vector<char*> arguments{launcher.data()};
    for (std::string& argument : emulatorArguments) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    std::vector<char*> environment;
    for (std::string& variable : environment_) environment.push_back(variable.data());
    environment.push_back(nullptr);
    startDetached({launcher.c_str(), arguments.data(), environment.data(), folder.c_str(), -1, 0});
}

std::vector<std::string> DetachedProcessLauncher::currentEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    return variables;
}

std::unique_ptr<DosLauncher> makeDosLauncher(DosLauncherSetting setting) {
    return std::make_unique<DetachedProcessLauncher>(std::move(setting.emulator),
                                                     std::move(setting.environment));
}

}  // namespace ra3
