// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The three conversions between captions and numbers that every procedure of the window uses.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ra3 {

// Leading blanks, an optional minus sign, then decimal digits up to the first character that
// cannot continue the number. No digit gives 0; it never fails ("0005" -> 5, "" -> 0).
long lenientNumber(std::string_view text);

// The whole text, blanks aside, must be a decimal number: optional sign, digits, optional
// fraction after `decimalSeparator`. Anything else, the empty text included, gives nullopt.
std::optional<double> strictNumber(std::string_view text, char decimalSeparator);

// The same with the decimal separator of the user's locale.
std::optional<double> strictNumber(std::string_view text);

// Shortest decimal text: no leading zero, no blank, "-" for negatives (-1 -> "-1").
std::string numberToText(long number);

// Raised when a caption that must hold a whole number does not. The window keeps every
// date caption a whole number, so this reports a broken invariant, never a user's input.
class StrictConversionError : public std::logic_error {
  public:
    explicit StrictConversionError(std::string_view caption);
};

// The strict conversion of a caption that must hold a whole number; throws
// StrictConversionError when it does not.
long strictWholeNumber(std::string_view caption);

}  // namespace ra3
