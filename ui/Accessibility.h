// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What a screen reader hears of each label of the design, the same in both windows: its role,
// its name and its description, from the design's row and the state of its element. Standard
// library only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/DisplayElement.h"
#include "core/Form1.h"
#include "ui/Design.h"

namespace ra3::accessibility {

enum class Role { staticText, columnHeader, tableCell, pushButton, grouping };

constexpr bool isDayCell(int label2) {
    return label2 >= Form1::kFirstDayCell && label2 <= Form1::kLastDayCell;
}

// A label whose click does something is a button to press; a weekday header heads a column of
// the month's table, and a day cell is a cell of it.
constexpr Role labelRole(const design::Label& label) {
    if (label.click) return Role::pushButton;
    if (label.element.label2 >= Form1::kFirstWeekdayHeader) return Role::columnHeader;
    if (isDayCell(label.element.label2)) return Role::tableCell;
    return Role::staticText;
}

// --- The month as a table: the grid title names it, the weekday headers head its seven
// columns, Monday first, and each day sits at its row and column. A cell that shows no day is
// no cell of the table; the chosen day, the one cell drawn opaque, is the selected one. ---

inline constexpr int kMonthColumns = 7;
inline constexpr int kMonthMostRows = (Form1::kLastDayCell - Form1::kFirstDayCell) / 7 + 1;  // 6

struct CellPlace {
    int row = 0;     // [0, 5]
    int column = 0;  // [0, 6], Monday first
    friend constexpr bool operator==(CellPlace, CellPlace) = default;
};

// Where day cell `label2` sits in the table.
constexpr CellPlace monthCellPlace(int label2) {
    return {(label2 - Form1::kFirstDayCell) / kMonthColumns,
            (label2 - Form1::kFirstDayCell) % kMonthColumns};
}

// The weekday header above `column`, as an index of Label2.
constexpr int monthColumnHeader(int column) { return Form1::kFirstWeekdayHeader + column; }

// The table's name: what the grid title shows (" OTTOBRE 1582").
inline const std::string& monthTableName(const Form1& form) {
    return form.Label2[Form1::kGridTitle].caption;
}

// A day cell is in the table while it shows a day in a shown grid.
inline bool monthCellShown(const Form1& form, int label2) {
    if (!isDayCell(label2) || !form.Picture5.visible) return false;
    const DisplayElement& cell = form.Label2[static_cast<std::size_t>(label2)];
    return cell.visible && !cell.caption.empty();
}

inline bool monthCellSelected(const Form1& form, int label2) {
    return monthCellShown(form, label2) &&
           form.Label2[static_cast<std::size_t>(label2)].backStyle == BackStyle::opaque;
}

// The day cell at `row` and `column`, when one is shown there.
inline std::optional<int> monthCellAt(const Form1& form, int row, int column) {
    if (row < 0 || row >= kMonthMostRows || column < 0 || column >= kMonthColumns) return {};
    const int label2 = Form1::kFirstDayCell + row * kMonthColumns + column;
    if (label2 > Form1::kLastDayCell || !monthCellShown(form, label2)) return {};
    return label2;
}

// How many rows the table has: down to the last that shows a day; none while the grid is
// hidden. The days fill the cells from the first row on, so no row above it is empty.
inline int monthTableRows(const Form1& form) {
    for (int label2 = Form1::kLastDayCell; label2 >= Form1::kFirstDayCell; --label2) {
        if (monthCellShown(form, label2)) return monthCellPlace(label2).row + 1;
    }
    return 0;
}

// The chosen day's cell, when the grid shows it.
inline std::optional<int> monthSelectedCell(const Form1& form) {
    for (int label2 = Form1::kFirstDayCell; label2 <= Form1::kLastDayCell; ++label2) {
        if (monthCellSelected(form, label2)) return label2;
    }
    return {};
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
