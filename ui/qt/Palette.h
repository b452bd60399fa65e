// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The colours of the design on Qt widgets: fixed RGB colours as they are, system colours as
// the toolkit's palette roles of the same meaning, so they follow the desktop's scheme.
#pragma once

#include <QPalette>

#include "core/DisplayElement.h"

class QWidget;

namespace ra3 {

QPalette::ColorRole paletteRole(SystemColour colour);
QColor colourOf(const Colour& colour, const QPalette& palette);

// Both follow later changes of the palette for system colours.
void setBackColour(QWidget& widget, const Colour& colour);
void setForeColour(QWidget& widget, const Colour& colour);

}  // namespace ra3
