// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/qt/MonthTable.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <vector>

#include "ui/Accessibility.h"

namespace ra3 {
namespace {

using namespace accessibility;

// The table has no widget of its own: it stands for the headers and the shown day cells of
// the area, which are its children, the headers first as the column headers of a table are.
class MonthTableInterface : public QAccessibleInterface, public QAccessibleTableInterface {
  public:
    // Keeps only a guarded pointer to the area; what the table answers is worked out from the area
    // and its form at each call, so nothing here has to be refreshed when the month changes.
    explicit MonthTableInterface(MonthGridArea* area) : area_(area) {}

    // Turns false once the area is destroyed, because the `QPointer` then reads as null. The other
    // methods test `area_` for the same reason.
    bool isValid() const override { return !area_.isNull(); }
    // With no object behind it, the toolkit cannot find this interface by itself;
    // `GridAreaInterface` therefore registers it by hand and events name the interface directly.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return area_ ? area_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return area_ ? QAccessible::queryAccessibleInterface(area_.data()) : nullptr;
    }
    int childCount() const override { return static_cast<int>(members().size()); }
    // Indexes count through `members()`, as in `childCount` and `indexOfChild`, so the three agree
    // as long as the form does not change between calls. An index outside the list gives null.
    QAccessibleInterface* child(int index) const override {
        const std::vector<int> shown = members();
        if (index < 0 || index >= static_cast<int>(shown.size())) return nullptr;
        return face(shown[static_cast<std::size_t>(index)]);
    }
    // Goes from the child's widget to its label number, then to its place among the members. A
    // foreign widget gives -1 from `label2Of` and a hidden day cell is not a member, so both end
    // as -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!area_ || !child) return -1;
        const int label2 = area_->label2Of(child->object());
        const std::vector<int> shown = members();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] == label2) return static_cast<int>(i);
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int label2 : members()) {
            QAccessibleInterface* found = face(label2);
            if (found && found->rect().contains(x, y)) return found;
        }
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !area_) return {};
        return QString::fromStdString(monthTableName(area_->form()));
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The union of the members' rectangles, so it shrinks or grows with the day cells shown;
    // without an area it stays empty.
    QRect rect() const override {
        QRect all;
        for (int label2 : members()) {
            if (QAccessibleInterface* found = face(label2)) all |= found->rect();
        }
        return all;
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !area_ || !area_->isVisible();
        return state;
    }
    // The cast matters: the class has two bases, and the caller reads the returned `void*` as a
    // `QAccessibleTableInterface`, so it must point at that part of the object and not at its
    // start.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (!area_) return nullptr;
        const std::optional<int> cell = monthCellAt(area_->form(), row, column);
        return cell ? face(*cell) : nullptr;
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    // The list holds one cell at most, and is empty when the form has no selected cell or its
    // label has no interface.
    QList<QAccessibleInterface*> selectedCells() const override {
        const std::optional<int> cell = area_ ? monthSelectedCell(area_->form()) : std::nullopt;
        QAccessibleInterface* selected = cell ? face(*cell) : nullptr;
        return selected ? QList<QAccessibleInterface*>{selected} : QList<QAccessibleInterface*>{};
    }
    QString columnDescription(int column) const override {
        // The range is tested before `monthColumnHeader` is asked, so that function is given only
        // columns from 0 to `kMonthColumns - 1`.
        if (column < 0 || column >= kMonthColumns) return {};
        QAccessibleInterface* header = face(monthColumnHeader(column));
        return header ? header->text(QAccessible::Name) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kMonthColumns; }
    int rowCount() const override { return area_ ? monthTableRows(area_->form()) : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The chosen day is chosen with the buttons, not by selecting a cell.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    // The headers, Monday first, then the shown day cells in the order of the grid.
    std::vector<int> members() const {
        std::vector<int> shown;
        if (!area_) return shown;
        // Headers are added without a test, so they take the indexes 0 to `kMonthColumns - 1` and
        // the first shown day cell comes right after them.
        for (int column = 0; column < kMonthColumns; ++column)
            shown.push_back(monthColumnHeader(column));
        for (int label2 = Form1::kFirstDayCell; label2 <= Form1::kLastDayCell; ++label2) {
            if (monthCellShown(area_->form(), label2)) shown.push_back(label2);
        }
        return shown;
    }
    QAccessibleInterface* face(int label2) const {
        QWidget* label = area_ ? area_->label(label2) : nullptr;
        return label ? QAccessible::queryAccessibleInterface(label) : nullptr;
    }

    QPointer<MonthGridArea> area_;
};

// The area as a screen reader walks it: the grid title, the table and the two buttons.
class GridAreaInterface : public QAccessibleWidget {
  public:
    explicit GridAreaInterface(MonthGridArea* area)
        : QAccessibleWidget(area, QAccessible::Client),
          table_(new MonthTableInterface(area)),
          tableId_(QAccessible::registerAccessibleInterface(table_)) {}  // the toolkit's now
    // Registering gave the table to the toolkit, so it is freed through its id. Deleting the
    // pointer itself would leave the toolkit's register with an entry for a dead interface.
    ~GridAreaInterface() override { QAccessible::deleteAccessibleInterface(tableId_); }

    QAccessibleInterface* table() const { return table_; }

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> all = children();
        return index >= 0 && index < static_cast<int>(all.size())
                   ? all[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> all = children();
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Comparing pointers is enough: the toolkit keeps one interface for each widget and
            // returns it again, and the table is always `table_`.
            if (all[i] == child) return static_cast<int>(i);
        }
        return -1;
    }

  private:
    MonthGridArea* area() const { return static_cast<MonthGridArea*>(widget()); }

    // The widgets in the area in their order, the table in the place of the first of its
    // labels; a day cell that shows no day is left out.
    std::vector<QAccessibleInterface*> children() const {
        std::vector<QAccessibleInterface*> all;
        bool tablePlaced = false;
        for (QObject* object : area()->children()) {
            auto* shown = qobject_cast<QWidget*>(object);
            // Children that are not widgets, and windows of their own such as popups, are no part
            // of the area's content.
            if (!shown || shown->isWindow()) continue;
            const int label2 = area()->label2Of(shown);
            // Widgets that are not labels of the grid get -1 from `label2Of` and fall below the
            // first day cell, so they stay children in their own right. The test relies on the
            // headers being numbered above the first day cell.
            const bool gridMember = label2 >= Form1::kFirstDayCell;  // a cell or a header
            if (gridMember) {
                // Only the first grid label puts the table in; later ones are skipped. Children in
                // the order title, header, cell, button thus become title, table, button.
                if (!tablePlaced) all.push_back(table_);
                tablePlaced = true;
                continue;
            }
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shown))
                all.push_back(face);
        }
        return all;
    }

    // Must stay declared before `tableId_`: members are initialised in the order of declaration,
    // and the id comes from registering this pointer.
    MonthTableInterface* table_;
    QAccessible::Id tableId_;
};

}  // namespace

// The form is kept by reference and read at each question, so it must outlive the area.
MonthGridArea::MonthGridArea(const Form1& form, QWidget* parent) : QWidget(parent), form_(form) {}

void MonthGridArea::placeLabel(int label2, QWidget* label) {
    // The number is not checked here, unlike in `label`: the caller must pass one from 0 to
    // `kLabel2Count - 1`.
    labels_[static_cast<std::size_t>(label2)] = label;
}

QWidget* MonthGridArea::label(int label2) const {
    if (label2 < 0 || label2 >= Form1::kLabel2Count) return nullptr;
    return labels_[static_cast<std::size_t>(label2)];
}

int MonthGridArea::label2Of(const QObject* widget) const {
    for (int label2 = 0; label2 < Form1::kLabel2Count; ++label2) {
        // The test for null keeps a null `widget` from matching an entry that holds no label; it
        // gives -1 instead.
        if (widget && labels_[static_cast<std::size_t>(label2)] == widget) return label2;
    }
    return -1;
}

bool MonthGridArea::inTable(int label2) const {
    return label2 >= Form1::kFirstWeekdayHeader || monthCellShown(form_, label2);
}

// Compares the form's state with what was last announced and sends events only for the difference.
// `MainWindow::showForm` calls it after updating the labels, so a screen reader that asks back on
// an event finds the new captions.
void MonthGridArea::announceChanges() {
    const std::optional<int> selected = monthSelectedCell(form_);
    const std::string& name = monthTableName(form_);
    if (selected == selected_ && name == name_) return;
    QAccessibleInterface* table = monthTable(this);
    // The table has no widget, so this event carries its interface; without one the event is left
    // out, while the new name is still remembered below.
    if (name != name_ && table) {
        QAccessibleEvent renamed(table, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    // The cell that was selected and the one that is now, each once; a cell that stays
    // selected while its day changes says so by its name.
    if (selected != selected_) {
        // Either side may be empty. Going from cell 10 to cell 11 sends a removal for 10 and an
        // addition for 11; going from no cell to 11 sends the addition alone.
        if (selected_) {
            QAccessibleEvent removed(label(*selected_), QAccessible::SelectionRemove);
            QAccessible::updateAccessibility(&removed);
        }
        if (selected) {
            QAccessibleEvent added(label(*selected), QAccessible::SelectionAdd);
            QAccessible::updateAccessibility(&added);
        }
    }
    // Stored last, since the comparisons and the removal above need the old values.
    selected_ = selected;
    name_ = name;
}

// Each call makes a new interface with a table of its own; the one in use is reached through
// `monthTable`.
QAccessibleInterface* monthGridAreaInterface(MonthGridArea* area) {
    return new GridAreaInterface(area);
}

QAccessibleInterface* monthTable(MonthGridArea* area) {
    // Asks the toolkit for the area's current interface. The cast gives null when there is none or
    // when it is of another class, and callers must be ready for that.
    auto* face = dynamic_cast<GridAreaInterface*>(QAccessible::queryAccessibleInterface(area));
    return face ? face->table() : nullptr;
}

}  // namespace ra3
