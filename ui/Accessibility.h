// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What a screen reader hears of each label of the design, the same in both windows: its role,
// its name and its description, from the design's row and the state of its element. Standard
// library only.
#pragma once

#include <string>
#include <string_view>

#include "core/DisplayElement.h"
#include "core/Form1.h"
#include "ui/Design.h"

namespace ra3::accessibility {

enum class Role { staticText, columnHeader, pushButton, grouping };

// A label whose click does something is a button to press; a weekday header heads a column.
constexpr Role labelRole(const design::Label& label) {
    if (label.click) return Role::pushButton;
    if (label.element.label2 >= Form1::kFirstWeekdayHeader) return Role::columnHeader;
    return Role::staticText;
}

// Its accessible name where it has one, else what it shows.
inline std::string labelName(const design::Label& label, const DisplayElement& element) {
    return label.accessibleName.empty() ? element.caption : std::string(label.accessibleName);
}

// The design's description, but: the chosen day, the one cell drawn opaque, is said to be
// chosen; the month display says what it shows now; a note cut at the label's edge is read
// whole. `captionCut` tells whether the window shows the caption only in part.
inline std::string labelDescription(const design::Label& label, const DisplayElement& element,
                                    bool captionCut) {
    const int cell = label.element.label2;
    if (cell >= Form1::kFirstDayCell && cell <= Form1::kLastDayCell) {
        return std::string(element.backStyle == BackStyle::opaque ? design::kChosenDayDescription
                                                                  : label.description);
    }
    if (label.click) return std::string(label.description) + ": " + element.caption;
    if (label.element.member == &Form1::Label1 && captionCut) return element.caption;
    return std::string(label.description);
}

}  // namespace ra3::accessibility
