// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The stand-in of ra3's window, the bar that ra3's start-up is compared with: the window's own
// widgets, made by MainWindow from the design (containers, labels, fonts, alignments, colours,
// push buttons, menus, icon, tab order, placement), without the calendar. No Form1 is made:
// the labels show what ra3 shows on Friday 1 January 2027, from the table below, and a click
// changes nothing. Its variants, each without one part of the design, tell what that part
// costs; they change pixels, so they are no bar.
#pragma once

#include <QApplication>
#include <QPushButton>
#include <array>
#include <optional>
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

// What a variant of the stand-in leaves out.
enum class Without {
    nothing,
    captions,  // every label's caption empty
    fonts,     // every widget in the application's default font, the design's fonts unused
    buttons,   // the push buttons hidden: their bevels and captions are not painted
};

inline std::optional<Without> without(std::string_view name) {
    if (name == "captions") return Without::captions;
    if (name == "fonts") return Without::fonts;
    if (name == "buttons") return Without::buttons;
    return std::nullopt;
}

// The stand-in, or a variant of it, made and ready to be shown.
struct StandIn {
    explicit StandIn(Without left = Without::nothing)
        : day(left == Without::captions), window(day) {
        if (left == Without::fonts) {
            for (QWidget* widget : window.findChildren<QWidget*>())
                widget->setFont(QApplication::font());
        }
        if (left == Without::buttons) {
            for (QPushButton* button : window.findChildren<QPushButton*>()) button->hide();
        }
    }

    const FixedDay day;
    MainWindow window;
};

}  // namespace ra3::bench
