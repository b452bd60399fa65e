// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "core/Form1.h"

#include <charconv>
#include <string>
#include <utility>

#include "core/Conversions.h"

namespace ra3 {
namespace {

constexpr std::array<std::string_view, 7> kWeekdayHeaders{"L", "M", "M", "G", "V", "S", "D"};

}  // namespace

Form1::Form1(const Clock& clock, Desktop& desktop) : clock_(clock), desktop_(desktop) {
    NMese.visible = false;
    risultato.foreColour = kBlue;
    for (int i = 0; i <= kLastDayCell; ++i) Label2[i].caption = "00";
    Label2[kGridTitle].foreColour = SystemColour::highlight3D;
    for (std::size_t c = 0; c < kWeekdayHeaders.size(); ++c) {
        DisplayElement& header = Label2[kFirstWeekdayHeader + c];
        header.caption = kWeekdayHeaders[c];
        header.backStyle = BackStyle::transparent;
    }
}

std::string Form1::joinedYearDigits() const {
    std::string digits;
    for (DisplayElement Form1::*digit : kYearDigits) digits += (this->*digit).caption;
    return digits;
}

void Form1::writeYear(int year) {
    // Thousands first: each digit is the year divided by its place, modulo 10.
    int place = 1000;
    for (DisplayElement Form1::*digit : kYearDigits) {
        (this->*digit).caption = numberToText(year / place % 10);
        place /= 10;
    }
}

const DisplayElement* Form1::element(std::string_view name) const {
    for (const NamedElement& named : kNamedElements) {
        if (named.name == name) return &(this->*named.member);
    }
    constexpr std::string_view kArray = "Label2_";
    if (!name.starts_with(kArray)) return nullptr;
    const std::string_view digits = name.substr(kArray.size());
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    const bool canonical = digits.size() == 1 || digits.front() != '0';
    if (error != std::errc{} || end != digits.data() + digits.size() || !canonical || index < 0 ||
        index >= kLabel2Count) {
        return nullptr;
    }
    return &Label2[static_cast<std::size_t>(index)];
}

DisplayElement* Form1::element(std::string_view name) {
    return const_cast<DisplayElement*>(std::as_const(*this).element(name));
}

}  // namespace ra3
