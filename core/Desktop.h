// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What the menu commands need of the desktop. The window gives the real one; tests record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ra3 {

class Desktop {
  public:
    virtual ~Desktop() = default;
    // A modal box with a title, lines separated by line feeds, one OK button and no icon.
    // Returns when the user has closed it.
    virtual void showInfoBox(std::string_view title, std::string_view text) = 0;
    // The folder that holds the running executable, ending with the platform's separator;
    // nothing when the platform cannot say which folder that is.
    virtual std::optional<std::string> programFolder() const = 0;
    // Opens `file`, a bare name looked up in `directory`, in a normal window, as the desktop
    // shell does; does not wait for it and reports nothing, whether it started or not.
    virtual void openProgram(std::string_view file, std::string_view directory) = 0;
    // Ends the program at once.
    virtual void endProgram() = 0;
};

}  // namespace ra3
