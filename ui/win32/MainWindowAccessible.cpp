// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What screen readers hear of the window: the facts of each control and painted label, from
// the design and the element, the month's table as a table, and the events that tell them what
// changed.
#include <oleacc.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/Accessibility.h"
#include "ui/WideText.h"
#include "ui/win32/MainWindow.h"

namespace ra3 {
namespace {

// A painted label is addressed by its container's window and a child number, and paintedOf_ turns
// that pair into an index in labels_. Names, captions, visibility and selection are read from
// form_ when the question comes, while a label's description is the one showForm stored. tellTable
// works the other way round: it compares the form with selectedCell_, tableName_ and cellsShown_
// and raises events for the differences. A default action is only posted here, and windowProc
// carries it out.
constexpr wchar_t kPressAction[] = L"Premi";

}  // namespace

// Measures the caption as it would wrap in the label's width, without drawing it, and compares the
// result with the label's box. showForm asks this for Label1, and the answer goes into that
// label's description.
bool MainWindow::captionCut(const LabelView& view) {
    // The caption needs more lines than fit whole, or is wider than the label.
    const RECT box{0, 0, view.box.right - view.box.left, view.box.bottom - view.box.top};
    HDC dc = GetDC(view.surface);
    // Saved so that RestoreDC takes the font out of the device context again before it is
    // released; the font belongs to fonts_ and must not stay selected.
    const int saved = SaveDC(dc);
    SelectObject(dc, fonts_.font(view.design->font));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const std::wstring caption = wideText(view.design->element.of(form_).caption);
    RECT needed = box;
    // DT_CALCRECT only computes: it keeps the box's width for wrapping and moves the bottom to fit
    // the lines. A single word wider than the box moves the right edge instead, which the width
    // test below catches.
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &needed,
              DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX);
    RestoreDC(dc, saved);
    ReleaseDC(view.surface, dc);
    // At least 1, since metrics stays zeroed if the call fails and the height is a divisor below.
    const LONG lineHeight = std::max<LONG>(metrics.tmHeight, 1);
    // Only whole lines count. With a box 40 high and lines of 16, 40 / 16 gives 2 lines, so whole
    // is 32 and a caption of three lines, 48 high, is cut. A box lower than one line still counts
    // as one.
    const LONG whole = std::max<LONG>((box.bottom - box.top) / lineHeight, 1) * lineHeight;
    return needed.bottom - needed.top > whole || needed.right - needed.left > box.right - box.left;
}

// The containers are tried first, then the group boxes, then the button identifiers. A control or
// child that fits none of them gets the facts as default-constructed.
AccessibleFacts MainWindow::accessibleFacts(HWND control, long child) {
    const int id = GetDlgCtrlID(control);
    AccessibleFacts facts;
    if (const std::size_t at = containerIndex(control); at < containers_.size()) {
        if (child > 0) {
            if (static_cast<std::size_t>(child) > paintedOf_[at].size()) return facts;
            // Child numbers start at 1 and paintedOf_ at 0: child 3 is entry 2.
            const LabelView& view = labels_[paintedOf_[at][static_cast<std::size_t>(child - 1)]];
            const DisplayElement& element = view.design->element.of(form_);
            facts.name = wideText(accessibility::labelName(*view.design, element));
            // The stored text, so that a reader who asks gets what the last description event was
            // about, and the caption need not be measured again.
            facts.description = wideText(view.description);
            facts.value = wideText(element.caption);
            switch (accessibility::labelRole(*view.design)) {
                case accessibility::Role::pushButton:
                    facts.role = ROLE_SYSTEM_PUSHBUTTON;
                    facts.defaultAction = kPressAction;
                    facts.state = STATE_SYSTEM_FOCUSABLE;
                    // The container's window holds the keyboard focus, not the label, so
                    // focusedChild decides which label stands for it.
                    if (focusedChild(control) == child) facts.state |= STATE_SYSTEM_FOCUSED;
                    break;
                case accessibility::Role::columnHeader:
                    facts.role = ROLE_SYSTEM_COLUMNHEADER;
                    facts.state = STATE_SYSTEM_READONLY;
                    break;
                case accessibility::Role::tableCell:
                    facts.role = ROLE_SYSTEM_CELL;
                    facts.state = STATE_SYSTEM_READONLY | STATE_SYSTEM_SELECTABLE;
                    if (accessibility::monthCellSelected(form_, view.design->element.label2)) {
                        facts.state |= STATE_SYSTEM_SELECTED;
                    }
                    break;
                default:
                    facts.role = ROLE_SYSTEM_STATICTEXT;
                    facts.state = STATE_SYSTEM_READONLY;
                    break;
            }
            // Added after the switch, so it applies to every role. IsWindowVisible also covers a
            // hidden parent of the container.
            if (!element.visible || !IsWindowVisible(control))
                facts.state |= STATE_SYSTEM_INVISIBLE;
        } else if (monthTable(control)) {
            // The month's table, named by the grid title; what the container is, as its
            // description.
            facts.name = wideText(accessibility::monthTableName(form_));
            facts.description = wideText(design::kContainers[at].accessibleName);
            facts.role = ROLE_SYSTEM_TABLE;
        } else {
            facts.name = wideText(design::kContainers[at].accessibleName);
            facts.role = ROLE_SYSTEM_GROUPING;
        }
    } else if (std::find(groupBoxes_.begin(), groupBoxes_.end(), control) != groupBoxes_.end()) {
        if (child == CHILDID_SELF) {
            // The caption comes from the container around the group box, as the design describes
            // the frame there.
            facts.name = wideText(containerOf(GetParent(control)).caption);
            facts.role = ROLE_SYSTEM_GROUPING;
        }
    } else if (id >= kFirstButtonId && id < kFirstButtonId + static_cast<int>(buttons_.size()) &&
               child == CHILDID_SELF) {
        const design::Button& button =
            design::kButtons[static_cast<std::size_t>(id - kFirstButtonId)];
        facts.name = wideText(button.accessibleName);
        facts.role = ROLE_SYSTEM_PUSHBUTTON;
        facts.defaultAction = kPressAction;
    }
    return facts;
}

long MainWindow::paintedCount(HWND control) {
    const std::size_t at = containerIndex(control);
    return at < containers_.size() ? static_cast<long>(paintedOf_[at].size()) : 0;
}

// In the container's client coordinates, like LabelView::box; an empty rectangle for a child that
// does not exist.
RECT MainWindow::paintedBox(HWND control, long child) {
    const std::size_t at = containerIndex(control);
    if (at >= containers_.size() || child <= 0 ||
        static_cast<std::size_t>(child) > paintedOf_[at].size()) {
        return {};
    }
    return labels_[paintedOf_[at][static_cast<std::size_t>(child - 1)]].box;
}

// Labels other than day cells are exposed even while hidden; accessibleFacts then reports them as
// invisible.
bool MainWindow::paintedExposed(HWND control, long child) {
    const std::size_t at = containerIndex(control);
    if (at >= containers_.size() || child <= 0 ||
        static_cast<std::size_t>(child) > paintedOf_[at].size()) {
        return false;
    }
    // A cell of the month that shows no day is no cell of its table.
    const int label2 =
        labels_[paintedOf_[at][static_cast<std::size_t>(child - 1)]].design->element.label2;
    return !accessibility::isDayCell(label2) || accessibility::monthCellShown(form_, label2);
}

// The table has no mark of its own in this test: it is whichever container holds the first day
// cell.
bool MainWindow::monthTable(HWND box) const {
    return box == label2View(Form1::kFirstDayCell).container;
}

// Relies on design::kLabels listing the named labels first and then Label2 in index order, an
// order createLabels keeps in labels_. With 5 named labels, Label2(3) would be labels_[8]. The
// index is not checked.
const MainWindow::LabelView& MainWindow::label2View(int label2) const {
    return labels_[design::kNamedLabels.size() + static_cast<std::size_t>(label2)];
}

// 0 means that nothing is selected, since painted children count from 1.
long MainWindow::selectedChild(HWND control) {
    if (!monthTable(control)) return 0;
    const std::optional<int> cell = accessibility::monthSelectedCell(form_);
    return cell ? label2View(*cell).child : 0;
}

// Moves by the table's rows and columns rather than by child order. 0 means no neighbour in that
// direction.
long MainWindow::paintedNeighbour(HWND control, long child, long direction) {
    const std::size_t at = containerIndex(control);
    if (!monthTable(control) || child <= 0 ||
        static_cast<std::size_t>(child) > paintedOf_[at].size()) {
        return 0;
    }
    const int label2 =
        labels_[paintedOf_[at][static_cast<std::size_t>(child - 1)]].design->element.label2;
    const auto childOf = [this](std::optional<int> found) {
        return found ? label2View(*found).child : 0;
    };
    using accessibility::kMonthColumns;
    using accessibility::kMonthMostRows;
    using accessibility::monthCellAt;
    if (label2 >= Form1::kFirstWeekdayHeader) {
        // A header heads its column: below it the column's first day.
        const int column = label2 - Form1::kFirstWeekdayHeader;
        if (direction == NAVDIR_LEFT && column > 0) return label2View(label2 - 1).child;
        if (direction == NAVDIR_RIGHT && column + 1 < kMonthColumns) {
            return label2View(label2 + 1).child;
        }
        if (direction != NAVDIR_DOWN) return 0;
        // The top row may have no day in this column, when the month begins later in the week, so
        // the search goes down to the first row that has one.
        for (int row = 0; row < kMonthMostRows; ++row) {
            if (const auto cell = monthCellAt(form_, row, column)) return childOf(cell);
        }
        return 0;
    }
    if (!accessibility::isDayCell(label2) || !accessibility::monthCellShown(form_, label2)) {
        return 0;
    }
    const accessibility::CellPlace place = accessibility::monthCellPlace(label2);
    switch (direction) {
        // The table's edges are not tested here: from column 0 this asks for column -1, and
        // childOf turns an empty answer into 0.
        case NAVDIR_LEFT: return childOf(monthCellAt(form_, place.row, place.column - 1));
        case NAVDIR_RIGHT: return childOf(monthCellAt(form_, place.row, place.column + 1));
        case NAVDIR_DOWN: return childOf(monthCellAt(form_, place.row + 1, place.column));
        case NAVDIR_UP:
            // Above the first day of a column, its header.
            if (const auto above = monthCellAt(form_, place.row - 1, place.column)) {
                return childOf(above);
            }
            return label2View(accessibility::monthColumnHeader(place.column)).child;
        default: return 0;
    }
}

// groupBoxes_ holds the boxes of all frames, so the parent test narrows it to the one inside this
// container.
bool MainWindow::paintsOn(HWND control, HWND window) {
    // The frame's labels are painted on its group box.
    return GetParent(window) == control &&
           std::find(groupBoxes_.begin(), groupBoxes_.end(), window) != groupBoxes_.end();
}

// Covers the same three kinds of window that accessibleFacts distinguishes.
bool MainWindow::describes(HWND window) {
    return std::find(buttons_.begin(), buttons_.end(), window) != buttons_.end() ||
           containerIndex(window) < containers_.size() ||
           std::find(groupBoxes_.begin(), groupBoxes_.end(), window) != groupBoxes_.end();
}

long MainWindow::focusedChild(HWND control) {
    if (GetFocus() != control) return 0;
    const LabelView* shown = shownClickable(control);
    return shown ? shown->child : 0;
}

void MainWindow::doDefaultAction(HWND control, long child) {
    // Later, from the message loop: a reader's call must not run the handlers inside it.
    int id = GetDlgCtrlID(control);
    if (const std::size_t at = containerIndex(control); at < containers_.size() && child > 0) {
        // A label has no window and so no control identifier; its index in labels_ is sent as an
        // offset from kFirstLabelId. Label 7 goes out as kFirstLabelId + 7, and windowProc
        // subtracts the base again before clickLabel(7).
        id = kFirstLabelId + static_cast<int>(paintedOf_[at][static_cast<std::size_t>(child - 1)]);
    }
    PostMessageW(window_, kDefaultActionMessage, static_cast<WPARAM>(id), 0);
}

// Runs at the end of each showForm. The first run, from the constructor, only records the state,
// and later runs raise an event for what differs from it.
void MainWindow::tellTable() {
    // The month's table: its name, the cells it has, and the selected one.
    HWND table = label2View(Form1::kFirstDayCell).container;
    // Must be read before cellsShown_ is filled below, because its emptiness is what marks the
    // first run.
    const bool first = cellsShown_.empty();
    const std::string& name = accessibility::monthTableName(form_);
    if (name != tableName_) {
        tableName_ = name;
        if (!first) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, table, OBJID_CLIENT, CHILDID_SELF);
    }
    std::vector<bool> shown;
    for (int cell = Form1::kFirstDayCell; cell <= Form1::kLastDayCell; ++cell) {
        shown.push_back(accessibility::monthCellShown(form_, cell));
    }
    // One event for the whole table, however many cells appeared or went.
    if (shown != cellsShown_) {
        cellsShown_ = std::move(shown);
        if (!first) NotifyWinEvent(EVENT_OBJECT_REORDER, table, OBJID_CLIENT, CHILDID_SELF);
    }
    const std::optional<int> selected = accessibility::monthSelectedCell(form_);
    // Moving from one day to another raises only the selection event; the removal event is for a
    // selection that ends with none following. In that branch selectedCell_ surely holds a cell,
    // as it differs from an empty selected. It is overwritten last because the removal event still
    // needs the old cell.
    if (selected != selectedCell_) {
        if (!first && selected) {
            NotifyWinEvent(EVENT_OBJECT_SELECTION, table, OBJID_CLIENT,
                           label2View(*selected).child);
        } else if (!first) {
            NotifyWinEvent(EVENT_OBJECT_SELECTIONREMOVE, table, OBJID_CLIENT,
                           label2View(*selectedCell_).child);
        }
        selectedCell_ = selected;
    }
}

}  // namespace ra3
