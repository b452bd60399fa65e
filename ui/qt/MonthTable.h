// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The inner area of Picture5, where the month grid lies, and the table that screen readers
// meet there: named by the grid title, the seven weekday headers heading its columns, each
// shown day a cell at its row and column, the chosen day the selected cell. A cell that shows
// no day is not in the table. What is in it, and where, is the shared rule of
// ui/Accessibility.h; this is how the toolkit tells it.
#pragma once

#include <QAccessible>
#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "core/Form1.h"

namespace ra3 {

class MonthGridArea : public QWidget {
    Q_OBJECT

  public:
    MonthGridArea(const Form1& form, QWidget* parent);

    const Form1& form() const { return form_; }

    // The widget that shows Label2(`label2`), once placed here.
    void placeLabel(int label2, QWidget* label);
    QWidget* label(int label2) const;
    // The index in Label2 of the widget, or -1 where it shows none of them.
    int label2Of(const QObject* widget) const;
    // Whether Label2(`label2`) is in the table now: a weekday header, or a day cell that
    // shows a day in the shown grid.
    bool inTable(int label2) const;

    // Tells screen readers what changed in the table since the last call: its name, and
    // which cell is selected. Call once every widget shows the form.
    void announceChanges();

  private:
    const Form1& form_;
    std::array<QWidget*, Form1::kLabel2Count> labels_{};
    std::optional<int> selected_;
    std::string name_;
};

// The accessible interface of the area: its children as the widgets in it, with the table
// in place of the labels that are in the table, and of those that are not.
QAccessibleInterface* monthGridAreaInterface(MonthGridArea* area);

// The month's table that Label2(`label2`) of `area` lies in.
QAccessibleInterface* monthTable(MonthGridArea* area);

}  // namespace ra3
