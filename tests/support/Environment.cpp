// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "tests/support/Environment.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace ra3::test {

std::uint64_t wholeNumberSetting(std::string_view name, const char* text, std::uint64_t fallback) {
    if (text == nullptr || *text == '\0') return fallback;
    const std::string_view digits(text);
    std::uint64_t value = 0;
    // from_chars takes no sign and no blank; the whole value must be read.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        throw std::invalid_argument(std::string(name) + "=" + std::string(digits) +
                                    " is not a whole number");
    }
    return value;
}

std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
    return wholeNumberSetting(name, std::getenv(name), fallback);
}

std::uint64_t seedFromEnvironment(std::uint64_t fallback) {
    return environmentNumber("RA3_SEED", fallback);
}

}  // namespace ra3::test
