// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The scalable faces that stand in for the design's "MS Sans Serif" and "Arial" where a desktop
// cannot give them at the size asked for, best first. Both windows read this one list.
// Standard library only.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ra3::design {

// The free faces: first those with Arial's metrics, for which the window was measured, then
// the usual sans serif faces of a Linux desktop.
inline constexpr std::array<std::string_view, 8> kFreeSansSerifFaces{
    "Liberation Sans", "Arimo",          "Nimbus Sans", "Nimbus Sans L",
    "FreeSans",        "TeX Gyre Heros", "DejaVu Sans", "Sans Serif"};

// On Windows a bitmap "MS Sans Serif" has only a few sizes: first the scalable face Windows
// ships under the same look, then Arial, then the free faces.
inline constexpr auto kScalableSansSerifFaces = [] {
    std::array<std::string_view, 2 + kFreeSansSerifFaces.size()> faces{"Microsoft Sans Serif",
                                                                       "Arial"};
    for (std::size_t i = 0; i < kFreeSansSerifFaces.size(); ++i) {
        faces[2 + i] = kFreeSansSerifFaces[i];
    }
    return faces;
}();

}  // namespace ra3::design
