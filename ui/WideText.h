// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The calendar's texts are UTF-8; Windows' wide API takes UTF-16. Every character converts
// as it is, blanks and line feeds included.
#pragma once

#include <string>
#include <string_view>

namespace ra3 {

std::wstring wideText(std::string_view utf8);
std::string utf8Text(std::wstring_view wide);

}  // namespace ra3
