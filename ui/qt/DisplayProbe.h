// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Whether the displays that the environment offers can be reached, asked before the
// application is made: the toolkit, finding none, ends the program with an abort and advice
// to reinstall it. Linux and other systems with X or Wayland.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace ra3 {

// How long the X server has to answer a connection: one that accepts it and never answers
// would hold the calendar's start for good.
inline constexpr std::chrono::seconds kXServerAnswerLimit{5};

struct XServerAnswer {
    enum class Kind { answered, refused, silent };
    Kind kind = Kind::refused;
    // The connection of an answer, held until the toolkit has its own: an X server resets
    // when its last client leaves, and refuses connections while it does.
    std::shared_ptr<void> connection;
};

// Connects to the X server of DISPLAY, waiting for its answer at most `limit`.
XServerAnswer askXServer(std::chrono::milliseconds limit);

// Whether a compositor listens on the socket of WAYLAND_DISPLAY (a path, or a name in
// XDG_RUNTIME_DIR).
bool waylandCompositorListens();

// What the calendar says, in one line, when no display offered can be reached: the X server
// of DISPLAY (`x`, when DISPLAY names one) and the compositor of WAYLAND_DISPLAY (when
// `waylandOffered`). Italian, or English where the user's locale is not Italian.
std::string noDisplayMessage(const XServerAnswer* x, bool waylandOffered);

// Whether the user's locale for messages is Italian: LC_ALL, else LC_MESSAGES, else LANG.
bool messagesInItalian();

}  // namespace ra3
