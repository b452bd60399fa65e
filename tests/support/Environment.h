// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Settings of a test run taken from the environment, such as the seed of the random tests.
#pragma once

#include <cstdint>

namespace ra3::test {

// The whole number in the environment variable `name`, or `fallback` when it is unset or
// empty. A value that is no whole number fails the test and gives `fallback`.
std::uint64_t environmentNumber(const char* name, std::uint64_t fallback);

// The seed of a random test: RA3_SEED, or `fallback`. Every random test prints the seed it
// used, so that a failing run can be repeated.
std::uint64_t seedFromEnvironment(std::uint64_t fallback);

}  // namespace ra3::test
