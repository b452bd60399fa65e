// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The program's texts are UTF-8; Qt's are QString.
#pragma once

#include <QString>
#include <string_view>

namespace ra3 {

inline QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ra3
