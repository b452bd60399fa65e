// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// A program that a native probe of the benchmarks starts and measures: named on the command
// line as NAME=COMMAND ARGUMENTS..., started with its output discarded.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace ra3::bench {

struct Program {
    std::string name;
    std::vector<std::string> argv;
};

// "NAME=COMMAND ARGUMENTS...", split at blanks; nullopt without a name or a command.
inline std::optional<Program> parseProgram(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) return std::nullopt;
    Program program{text.substr(0, equals), {}};
    std::istringstream words(text.substr(equals + 1));
    for (std::string word; words >> word;) program.argv.push_back(word);
    if (program.argv.empty()) return std::nullopt;
    return program;
}

// Starts the program with its standard output and error discarded; `started` is the time just
// before the spawn. Its pid, or nullopt (said on the standard error) when it cannot start.
inline std::optional<pid_t> spawnQuietly(const Program& program,
                                         std::chrono::steady_clock::time_point& started) {
    std::vector<char*> argv;
    for (const std::string& arg : program.argv) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    started = std::chrono::steady_clock::now();
    const int spawnError = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        std::fprintf(stderr, "%s: cannot start %s: %s\n", program.name.c_str(), argv[0],
                     std::strerror(spawnError));
        return std::nullopt;
    }
    return child;
}

}  // namespace ra3::bench
