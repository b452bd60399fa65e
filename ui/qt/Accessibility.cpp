// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/qt/Accessibility.h"

#include <QAccessibleWidget>

#include "ui/Accessibility.h"
#include "ui/qt/ClickableLabel.h"
#include "ui/qt/Containers.h"
#include "ui/qt/MonthTable.h"

namespace ra3 {
namespace {

using namespace accessibility;

// A label of the window, read as the shared rules say: its role, and its name (never the
// caption of the frame around it); a label whose click does something can also be pressed.
// The headers and the shown day cells of the month grid lie in the month's table, and each
// day cell there is a table's cell at its row and column.
class LabelInterface : public QAccessibleWidget, public QAccessibleTableCellInterface {
  public:
    explicit LabelInterface(ClickableLabel* label) : QAccessibleWidget(label) {}

    // Takes the role from the label's design, the same source pressable() uses, so a label
    // announced as a push button is exactly one that offers the press action.
    QAccessible::Role role() const override { return qtRole(labelRole(label()->designed())); }

    QString text(QAccessible::Text t) const override {
        // Description, value and the other kinds of text stay with Qt; only the name is replaced.
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        return QString::fromStdString(labelName(label()->designed(), label()->element()));
    }

    QAccessibleInterface* parent() const override {
        // inTable() already implies an area, so area() is not null where it is passed on. When
        // there is no table to give, the parent is the widget's own, as for a label outside the
        // grid.
        if (QAccessibleInterface* table = inTable() ? monthTable(area()) : nullptr) return table;
        return QAccessibleWidget::parent();
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Selection is reported for day cells alone, through the same isSelected() that the cell
        // interface answers with, so the two cannot disagree.
        if (isDayCell(label2())) {
            state.selectable = true;
            state.selected = isSelected();
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the cell interface is the second base, at another address than `this`,
        // and the caller gets only a void pointer. Column headers lie in the table too but are
        // refused here, since only day cells answer as cells.
        if (type == QAccessible::TableCellInterface && isDayCell(label2()))
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Put first, ahead of the actions Qt's widget interface already offers; doAction() hands
        // those back to the base class.
        if (pressable()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (pressable() && action == pressAction()) {
            emit label()->clicked();  // the same handler as a click with the mouse
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    // The cell of a day.
    bool isSelected() const override {
        return area() && monthCellSelected(area()->form(), label2());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        // Goes from the cell's column to the number of its header label, then to that label's
        // widget. Without an area or such a label the list is empty, never holding a null entry
        // made here.
        QWidget* header = area() ? area()->label(monthColumnHeader(columnIndex())) : nullptr;
        return header ? QList<QAccessibleInterface*>{QAccessible::queryAccessibleInterface(header)}
                      : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return monthCellPlace(label2()).column; }
    int rowIndex() const override { return monthCellPlace(label2()).row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        return inTable() ? monthTable(area()) : nullptr;
    }

  private:
    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
    // Null when the label's parent is not a month grid, so callers test it before use.
    MonthGridArea* area() const { return qobject_cast<MonthGridArea*>(label()->parentWidget()); }
    int label2() const { return label()->designed().element.label2; }
    bool inTable() const { return area() && area()->inTable(label2()); }
    bool pressable() const { return labelRole(label()->designed()) == Role::pushButton; }
};

// Qt asks with the object's class name and then those of its base classes. A null answer lets the
// search go on, and an interface returned here belongs to Qt's cache from then on.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className()))
        return new LabelInterface(static_cast<ClickableLabel*>(object));
    if (className == QLatin1String(ContainerBox::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    if (className == QLatin1String(MonthGridArea::staticMetaObject.className()))
        return monthGridAreaInterface(static_cast<MonthGridArea*>(object));
    return nullptr;
}

}  // namespace

QAccessible::Role qtRole(accessibility::Role role) {
    switch (role) {
        case accessibility::Role::staticText: return QAccessible::StaticText;
        case accessibility::Role::columnHeader: return QAccessible::ColumnHeader;
        case accessibility::Role::tableCell: return QAccessible::Cell;
        case accessibility::Role::pushButton: return QAccessible::PushButton;
        case accessibility::Role::grouping: return QAccessible::Grouping;
    }
    // Reached only by a value that none of the cases names.
    return QAccessible::NoRole;
}

void installAccessibleInterfaces() {
    // The static's initialiser runs once, so further calls of this function install nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

}  // namespace ra3
