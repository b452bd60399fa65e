// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "tests/support/Environment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

namespace ra3::test {

// Reads settings of a test run from the environment as decimal numbers, giving the fallback when a
// variable has no usable value.
std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    char* end = nullptr;
    // strtoull signals overflow through errno but never clears it, so an old ERANGE would reject a
    // good value.
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (*end != '\0' || errno == ERANGE || *text == '-') {
        ADD_FAILURE() << name << "=" << text << " is not a whole number; using " << fallback;
        return fallback;
    }
    return value;
}

std::uint64_t seedFromEnvironment(std::uint64_t fallback) {
    return environmentNumber("RA3_SEED", fallback);
}

}  // namespace ra3::test
