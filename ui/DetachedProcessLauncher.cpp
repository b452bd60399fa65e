// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The DOS edition's start on desktops without the Windows shell: the launcher is spawned
// directly, with an argument vector and no shell, in a session of its own, with the null
// device as its standard streams and no other file of the calendar's open.

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "ui/DosLauncher.h"

extern char** environ;

namespace ra3 {
namespace {

bool isFile(const std::string& path);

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

bool isFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// What the spawned process starts with, set up once for each start.
class SpawnSetup {
  public:
    explicit SpawnSetup(const std::string& workingDirectory) {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // Descriptors the calendar opened or inherited without close-on-exec stay behind.
        posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
        posix_spawn_file_actions_addchdir_np(&actions_, workingDirectory.c_str());

        posix_spawnattr_init(&attributes_);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attributes_, &none);
        posix_spawnattr_setsigdefault(&attributes_, &all);
        posix_spawnattr_setflags(
            &attributes_, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    const posix_spawn_file_actions_t* actions() const { return &actions_; }
    const posix_spawnattr_t* attributes() const { return &attributes_; }

  private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

}  // namespace

void DetachedProcessLauncher::open(std::string_view file, std::string_view directory) {
    const std::string folder(directory);
    std::string program = folder + std::string(file);  // the folder ends with its separator
    if (!isFile(program)) return;
    std::string launcher = findLauncher(launcher_);
    if (launcher.empty()) return;

    const SpawnSetup setup(folder);
    char* arguments[] = {launcher.data(), program.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, launcher.c_str(), setup.actions(), setup.attributes(), arguments,
                    environ) != 0) {
        return;  // a launcher that cannot run, or a folder that cannot be entered
    }
    // Not waited for; reaped in the background so that it leaves no zombie when it ends.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace ra3
