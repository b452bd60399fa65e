// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What every label of the design shows on Friday 1 January 2027, the day the benchmarks'
// stand-in window paints: caption, fore colour, back style and whether it is shown, by index in
// design::kLabels. The stand-in links no calendar, so these are written out; a test compares
// them with what Form1 shows on that day (tests/win32/fixed_day_labels_test.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "core/Clock.h"
#include "core/Form1.h"
#include "ui/Design.h"

namespace ra3::stand_in {

inline constexpr CalendarDate kFixedDay{2027, 1, 1};

struct FixedLabel {
    std::string_view caption;
    Colour fore = SystemColour::buttonText;
    BackStyle backStyle = BackStyle::opaque;
    bool visible = true;
};

namespace detail {

// January 2027 begins on a Friday, the fifth cell of the first row; the chosen day is the 1st.
inline constexpr int kFirstDayCell = 5;
inline constexpr int kDaysInMonth = 31;
inline constexpr std::array<std::string_view, 31> kDayNumbers{
    "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15", "16",
    "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31"};
inline constexpr std::array<std::string_view, 7> kHeaders{"L", "M", "M", "G", "V", "S", "D"};

constexpr FixedLabel labelOnFixedDay(std::string_view name, int label2) {
    if (label2 == Form1::kGridTitle) {
        return {" GENNAIO 2027", SystemColour::highlight3D, BackStyle::opaque};
    }
    if (label2 >= Form1::kFirstWeekdayHeader) {
        return {kHeaders[static_cast<std::size_t>(label2 - Form1::kFirstWeekdayHeader)],
                SystemColour::buttonText, BackStyle::transparent};
    }
    if (label2 >= Form1::kFirstDayCell) {
        const int day = label2 - kFirstDayCell + 1;
        if (day < 1 || day > kDaysInMonth)
            return {"", SystemColour::buttonText, BackStyle::transparent};
        const std::string_view number = kDayNumbers[static_cast<std::size_t>(day - 1)];
        return day == 1 ? FixedLabel{number, SystemColour::highlight3D, BackStyle::opaque}
                        : FixedLabel{number, SystemColour::buttonText, BackStyle::transparent};
    }
    constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kNamed{{
        {"risultato", "Venerd\u00EC"},
        {"g1", "0"},
        {"g2", "1"},
        {"NMese", "1"},
        {"meseparola", "gennaio"},
        {"a1", "2"},
        {"a2", "0"},
        {"a3", "2"},
        {"a4", "7"},
    }};
    for (const auto& [named, caption] : kNamed) {
        if (named == name) {
            if (name == "risultato") return {caption, kBlue};
            return {caption, SystemColour::buttonText, BackStyle::opaque, name != "NMese"};
        }
    }
    return {"Calendario Gregoriano\n"};  // Label1
}

}  // namespace detail

// By index in design::kLabels.
inline constexpr auto kFixedDayLabels = [] {
    std::array<FixedLabel, design::kLabels.size()> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const design::Label& label = design::kLabels[i];
        labels[i] = detail::labelOnFixedDay(label.name, label.element.label2);
    }
    return labels;
}();

}  // namespace ra3::stand_in
