// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The numbers that the benchmark programs take on their command lines, read strictly: the
// whole text is the number, or the program says what it got and stops. A run with "30x"
// rounds or "2,000" clicks would otherwise measure something other than what was asked.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string_view>
#include <system_error>

namespace ra3::bench {

// The whole of `text` as a decimal whole number of at least `least`; nullopt for an empty
// text, a sign or blank or anything after the digits, or a number out of range.
inline std::optional<int> wholeNumber(std::string_view text, int least) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || value < least) return std::nullopt;
    return value;
}

// Reads the value `text` of the option `option` into `value`. When it is no whole number of
// at least `least`, says so on the standard error, as `program` (argv[0]), and returns false.
inline bool readNumber(const char* program, std::string_view option, const char* text, int least,
                       int& value) {
    if (const std::optional<int> number = wholeNumber(text, least)) {
        value = *number;
        return true;
    }
    std::fprintf(stderr, "%s: %.*s must be a whole number of at least %d, not \"%s\"\n", program,
                 static_cast<int>(option.size()), option.data(), least, text);
    return false;
}

// Reads "X,Y", two whole numbers of at least 0, into `x` and `y`; says so and returns false
// otherwise.
inline bool readPoint(const char* program, std::string_view option, const char* text, int& x,
                      int& y) {
    const std::string_view point(text);
    const std::size_t comma = point.find(',');
    const std::optional<int> left =
        comma == std::string_view::npos ? std::nullopt : wholeNumber(point.substr(0, comma), 0);
    const std::optional<int> top =
        comma == std::string_view::npos ? std::nullopt : wholeNumber(point.substr(comma + 1), 0);
    if (left && top) {
        x = *left;
        y = *top;
        return true;
    }
    std::fprintf(stderr, "%s: %.*s must be a point X,Y of two whole numbers, not \"%s\"\n", program,
                 static_cast<int>(option.size()), option.data(), text);
    return false;
}

}  // namespace ra3::bench
