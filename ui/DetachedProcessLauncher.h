// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The DOS edition's launcher on systems without the Windows shell.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/DosLauncher.h"

namespace ra3 {

// A DOS emulator runs it: `launcher` (a program on PATH or a full path) is started as a
// process of the system's, not the calendar's, with the full path of the file as its first
// argument and the directory as its working directory; the DOS emulators that
// ui/DosEmulator.h knows also get their option to close when the program ends. No shell is
// involved, so no character of the folder's name can change what runs, and nothing of the
// start stays with the calendar.
class DetachedProcessLauncher final : public DosLauncher {
  public:
    // The launcher starts with `environment` ("NAME=value" each).
    DetachedProcessLauncher(std::string launcher, std::vector<std::string> environment)
        : launcher_(std::move(launcher)), environment_(std::move(environment)) {}
    // The launcher starts with the environment the calendar has when it is made.
    explicit DetachedProcessLauncher(std::string launcher)
        : DetachedProcessLauncher(std::move(launcher), currentEnvironment()) {}
    void open(std::string_view file, std::string_view directory) override;

    // The environment of the calendar's process as it is now.
    static std::vector<std::string> currentEnvironment();

  private:
    std::string launcher_;
    std::vector<std::string> environment_;
};

}  // namespace ra3
