// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "core/Conversions.h"

#include <clocale>
#include <cmath>
#include <limits>

namespace ra3 {
namespace {

constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

long lenientNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    // Captions hold a few digits; saturate rather than overflow on anything longer.
    constexpr long kLimit = std::numeric_limits<long>::max() / 10 - 9;
    long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        if (value < kLimit) value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

std::optional<double> strictNumber(std::string_view text, char decimalSeparator) {
    text = trimBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    double value = 0;
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits) value = value * 10 + (text[i] - '0');
    if (i < text.size() && text[i] == decimalSeparator) {
        double scale = 0.1;
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++digits, scale /= 10) {
            value += (text[i] - '0') * scale;
        }
    }
    if (digits == 0 || i != text.size()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<double> strictNumber(std::string_view text) {
    const char* point = std::localeconv()->decimal_point;
    return strictNumber(text, point && *point ? *point : '.');
}

std::string numberToText(long number) { return std::to_string(number); }

StrictConversionError::StrictConversionError(std::string_view caption)
    : std::logic_error("caption \"" + std::string(caption) + "\" is not a whole number") {}

long strictWholeNumber(std::string_view caption) {
    const std::optional<double> number = strictNumber(caption);
    if (!number || *number != std::trunc(*number) || std::fabs(*number) > 1e9) {
        throw StrictConversionError(caption);
    }
    return static_cast<long>(*number);
}

}  // namespace ra3
