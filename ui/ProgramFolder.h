// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The folder of the running executable, as the system names it: from /proc on Linux
// (ProgramFolderLinux.cpp), from the module's file name on Windows (ProgramFolderWindows.cpp).
#pragma once

#include <optional>
#include <string>

namespace ra3 {

// The folder that holds the running executable, ending with the system's separator ("/" for
// the root folder). On Linux its name is taken as bytes, so a name in any encoding stays as it
// is; on Windows it is UTF-8. Nothing when the system cannot name it: without /proc, or for a
// path too long to be named.
std::optional<std::string> executableFolder();

}  // namespace ra3
