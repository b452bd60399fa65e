// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What screen readers meet in the window beyond the toolkit's own: the containers as named
// groups, labels that read as the shared rules of ui/Accessibility.h say, with a press action
// on those that react to a click, and the month as a table (ui/qt/MonthTable.h). Screen
// readers hear of a changed caption or description from the toolkit's own event for the
// widget: once for each change, and nothing of what stays the same.
#pragma once

#include <QAccessible>

#include "ui/Accessibility.h"

namespace ra3 {

// The toolkit's role for a role of the shared rules.
QAccessible::Role qtRole(accessibility::Role role);

// Makes the window's own widget classes known to the toolkit's accessibility; once is enough.
void installAccessibleInterfaces();

}  // namespace ra3
