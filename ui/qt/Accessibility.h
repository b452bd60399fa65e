// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What screen readers meet in the window beyond the toolkit's own: the containers as named
// groups, and labels that read as their role says, with a press action on those that react
// to a click. Every name and description is a property of its widget, so the toolkit tells
// screen readers of each change once and of nothing that stays the same.
#pragma once

namespace ra3 {

// Makes the window's own widget classes known to the toolkit's accessibility; once is enough.
void installAccessibleInterfaces();

}  // namespace ra3
