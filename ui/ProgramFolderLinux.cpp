// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include <limits.h>
#include <unistd.h>

#include <array>

#include "ui/ProgramFolder.h"

namespace ra3 {

std::optional<std::string> executableFolder() {
    // One byte more than the longest path a program can open: a path that fills it was cut.
    std::array<char, PATH_MAX + 1> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return std::nullopt;
    const std::string executable(path.data(), static_cast<std::size_t>(length));
    const std::size_t slash = executable.rfind('/');
    if (executable.front() != '/' || slash == std::string::npos) return std::nullopt;
    return executable.substr(0, slash + 1);
}

}  // namespace ra3
