// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "core/Form1.h"

#include <charconv>
#include <utility>

namespace ra3 {
namespace {

struct NamedElement {
    std::string_view name;
    DisplayElement Form1::*member;
};

constexpr std::array kNamedElements{
    NamedElement{"a1", &Form1::a1},
    NamedElement{"a2", &Form1::a2},
    NamedElement{"a3", &Form1::a3},
    NamedElement{"a4", &Form1::a4},
    NamedElement{"g1", &Form1::g1},
    NamedElement{"g2", &Form1::g2},
    NamedElement{"NMese", &Form1::NMese},
    NamedElement{"meseparola", &Form1::meseparola},
    NamedElement{"risultato", &Form1::risultato},
    NamedElement{"Label1", &Form1::Label1},
    NamedElement{"Picture5", &Form1::Picture5},
};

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
