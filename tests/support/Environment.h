// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Settings of a test run taken from the environment, such as the seed of the random tests.
// Read strictly: a value that is no whole number is an error, never a number of another's.
#pragma once

#include <cstdint>
#include <string_view>

namespace ra3::test {

// The whole number that `text`, the value of the setting `name`, writes in decimal digits
// alone, or `fallback` for no value (null) or an empty one. Anything else, a sign, a blank,
// a fraction, a letter or a number beyond 64 bits, throws std::invalid_argument with a
// message that names the setting and its value.
std::uint64_t wholeNumberSetting(std::string_view name, const char* text, std::uint64_t fallback);

// The same for the environment variable `name`.
std::uint64_t environmentNumber(const char* name, std::uint64_t fallback);

// The seed of a random test: RA3_SEED, or `fallback`. Every random test prints the seed it
// used, so that a failing run can be repeated.
std::uint64_t seedFromEnvironment(std::uint64_t fallback);

}  // namespace ra3::test
