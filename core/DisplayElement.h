// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// A display element of the window as the calendar logic sees it: four properties, no toolkit.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <variant>

namespace ra3 {

// Colours of the desktop's scheme, by role. The values are the indices of the Windows
// system-colour table, so that the Windows build can pass them straight to GetSysColor.
enum class SystemColour : std::uint8_t {
    windowText = 8,
    highlight = 13,
    highlightText = 14,
    buttonFace = 15,
    buttonText = 18,
    highlight3D = 20,
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Either a fixed RGB colour or a system colour named by its role.
using Colour = std::variant<Rgb, SystemColour>;

inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

enum class BackStyle : std::uint8_t {
    transparent,  // paints only its caption; the container shows through
    opaque,       // fills its rectangle with its back colour first
};

struct DisplayElement {
    std::string caption;  // UTF-8; a line feed starts a new line
    bool visible = true;
    BackStyle backStyle = BackStyle::opaque;
    Colour foreColour = SystemColour::buttonText;

    friend bool operator==(const DisplayElement&, const DisplayElement&) = default;
};

}  // namespace ra3
