// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The DOS emulators that run the DOS edition, and what each of them is given: one place for
// the launchers of both desktops. Needs nothing but the standard library.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace ra3 {

struct DosEmulator {
    std::string_view program;     // the name of its program file, without folder or ".exe"
    std::string_view exitOption;  // closes it when the DOS program ends
};

// DOSBox, DOSBox-X and DOSBox Staging (whose program is called "dosbox" as well) stay at their
// C:\> prompt when the program they were given ends, unless they are told to close with it.
inline constexpr DosEmulator kDosEmulators[] = {
    {"dosbox", "-exit"}, {"dosbox-x", "-exit"}, {"dosbox-staging", "-exit"}};

namespace dos_emulator_detail {

inline char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// The name of a launcher's program file: no folder, no ".exe", in lower case, so that
// "C:\Programmi\DOSBox-0.74-3\DOSBox.exe" and "/usr/bin/dosbox" are both "dosbox".
inline std::string programName(std::string_view launcher) {
    const std::size_t separator = launcher.find_last_of("/\\");
    if (separator != std::string_view::npos) launcher.remove_prefix(separator + 1);
    std::string name(launcher);
    std::transform(name.begin(), name.end(), name.begin(), lowerAscii);
    if (name.size() > 4 && name.ends_with(".exe")) name.resize(name.size() - 4);
    return name;
}

}  // namespace dos_emulator_detail

// The arguments after the launcher's own name that run `program`: the program's full path as
// one argument, then the closing option of a known emulator. Any other launcher gets the path
// alone.
inline std::vector<std::string> dosEmulatorArguments(std::string_view launcher,
                                                     std::string program) {
    std::vector<std::string> arguments{std::move(program)};
    const std::string name = dos_emulator_detail::programName(launcher);
    for (const DosEmulator& emulator : kDosEmulators) {
        if (emulator.program == name) arguments.emplace_back(emulator.exitOption);
    }
    return arguments;
}

}  // namespace ra3
