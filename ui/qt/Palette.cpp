// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/qt/Palette.h"

#include <QWidget>

namespace ra3 {

QPalette::ColorRole paletteRole(SystemColour colour) {
    switch (colour) {
        case SystemColour::windowText: return QPalette::WindowText;
        case SystemColour::highlight: return QPalette::Highlight;
        case SystemColour::highlightText: return QPalette::HighlightedText;
        case SystemColour::buttonFace: return QPalette::Button;
        case SystemColour::buttonText: return QPalette::ButtonText;
        case SystemColour::highlight3D: return QPalette::Light;
    }
    return QPalette::WindowText;
}

QColor colourOf(const Colour& colour, const QPalette& palette) {
    if (const auto* system = std::get_if<SystemColour>(&colour))
        return palette.color(paletteRole(*system));
    const Rgb rgb = std::get<Rgb>(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

namespace {

void setColour(QWidget& widget, const Colour& colour, QPalette::ColorRole fixedRole,
               QPalette::ColorRole (QWidget::*getRole)() const,
               void (QWidget::*setRole)(QPalette::ColorRole)) {
    // Setting a role repaints the widget even when it is unchanged: set only what differs.
    auto setRoleIfNew = [&](QPalette::ColorRole role) {
        if ((widget.*getRole)() != role) (widget.*setRole)(role);
    };
    if (const auto* system = std::get_if<SystemColour>(&colour)) {
        setRoleIfNew(paletteRole(*system));
        return;
    }
    const QColor fixed = colourOf(colour, widget.palette());
    if (widget.palette().color(fixedRole) != fixed) {
        QPalette palette = widget.palette();
        palette.setColor(fixedRole, fixed);
        widget.setPalette(palette);
    }
    setRoleIfNew(fixedRole);
}

}  // namespace

void setBackColour(QWidget& widget, const Colour& colour) {
    setColour(widget, colour, QPalette::Window, &QWidget::backgroundRole,
              &QWidget::setBackgroundRole);
}

void setForeColour(QWidget& widget, const Colour& colour) {
    setColour(widget, colour, QPalette::WindowText, &QWidget::foregroundRole,
              &QWidget::setForegroundRole);
}

}  // namespace ra3
