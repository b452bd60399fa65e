// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The stand-in of ra3's window, the bar that ra3's start-up is compared with: the window's own
// widgets, made by MainWindow from the design (containers, labels, fonts, alignments, colours,
// push buttons, menus, icon, tab order, placement), without the calendar. No Form1 is made:
// the labels show what ra3 shows on Friday 1 January 2027, from the table below, and a click
// changes nothing.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/Form1.h"
#include "ui/Design.h"
#include "ui/qt/MainWindow.h"

namespace ra3::bench {

// Every element as ra3 shows it on Friday 1 January 2027: January begins in the fifth cell of
// the grid's first row, and the 1st is the chosen day.
class FixedDay final : public ShownElements {
  public:
    // With `withoutCaptions`, every element shows an empty caption and is otherwise the same:
    // what the design costs without the text of its labels.
    explicit FixedDay(bool withoutCaptions = false) {
        for (int i = 0; i < Form1::kLabel2Count; ++i)
            label2_[static_cast<std::size_t>(i)] = cell(i);
        if (!withoutCaptions) return;
        for (auto& [member, element] : named_) element.caption.clear();
        for (DisplayElement& element : label2_) element.caption.clear();
    }

    const DisplayElement& of(const design::ElementRef& element) const override {
        if (!element.member) return label2_[static_cast<std::size_t>(element.label2)];
        for (const auto& [member, shown] : named_) {
            if (member == element.member) return shown;
        }
        return unknown_;
    }

  private:
    static constexpr int kFirstOfMonth = Form1::kFirstDayCell + 4;  // Friday of the first row
    static constexpr int kDaysInMonth = 31;

    static DisplayElement cell(int label2) {
        constexpr std::array<std::string_view, 7> kHeaders{"L", "M", "M", "G", "V", "S", "D"};
        if (label2 == Form1::kGridTitle)
            return {" GENNAIO 2027", true, BackStyle::opaque, SystemColour::highlight3D};
        if (label2 >= Form1::kFirstWeekdayHeader) {
            const auto header =
                kHeaders[static_cast<std::size_t>(label2 - Form1::kFirstWeekdayHeader)];
            return {std::string(header), true, BackStyle::transparent, SystemColour::buttonText};
        }
        const int day = label2 - kFirstOfMonth + 1;
        if (day < 1 || day > kDaysInMonth)
            return {"", true, BackStyle::transparent, SystemColour::buttonText};
        if (day == 1) return {"1", true, BackStyle::opaque, SystemColour::highlight3D};
        return {std::to_string(day), true, BackStyle::transparent, SystemColour::buttonText};
    }

    static DisplayElement digit(std::string caption) {
        return {std::move(caption), true, BackStyle::opaque, SystemColour::buttonText};
    }

    std::array<std::pair<DisplayElement Form1::*, DisplayElement>, 11> named_{{
        {&Form1::risultato, {"Venerd\u00EC", true, BackStyle::opaque, kBlue}},
        {&Form1::g1, digit("0")},
        {&Form1::g2, digit("1")},
        {&Form1::NMese, {"1", false, BackStyle::opaque, SystemColour::buttonText}},
        {&Form1::meseparola, digit("gennaio")},
        {&Form1::a1, digit("2")},
        {&Form1::a2, digit("0")},
        {&Form1::a3, digit("2")},
        {&Form1::a4, digit("7")},
        {&Form1::Label1,
         {"Calendario Gregoriano\n", true, BackStyle::opaque, SystemColour::buttonText}},
        {&Form1::Picture5, {}},
    }};
    std::array<DisplayElement, Form1::kLabel2Count> label2_;
    DisplayElement unknown_{"?"};
};

}  // namespace ra3::bench
