// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include <windows.h>

#include <string>

#include "ui/ProgramFolder.h"
#include "ui/WideText.h"

namespace ra3 {

std::optional<std::string> executableFolder() {
    // The path may be longer than MAX_PATH: grow the buffer until the whole path fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return std::nullopt;  // the folder cannot be known
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t separator = path.find_last_of(L'\\');
    if (separator == std::wstring::npos) return std::nullopt;
    return utf8Text(std::wstring_view(path).substr(0, separator + 1));
}

}  // namespace ra3
