// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// How the probes of the Windows window write a text on one line of their answers: "\\", "\n",
// "\t" and "\r" escaped, every other byte as it is (UTF-8).
#pragma once

#include <string>

namespace ra3::probe {

inline std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace ra3::probe
