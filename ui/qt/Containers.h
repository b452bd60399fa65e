// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The containers of the window: boxes with a border that hold and clip their elements, and
// the captioned frame. Screen readers meet each of them as a named group.
#pragma once

#include <QFrame>
#include <QGroupBox>

#include "ui/Design.h"

namespace ra3 {

// A container box: a border and its back colour; its elements lie in an inner area.
class ContainerBox : public QFrame {
    Q_OBJECT

  public:
    ContainerBox(QWidget* parent, design::Border border);
};

// A frame: an etched box whose top border runs through the middle of its caption, as "Note:"
// stands in the border of Frame1. Its elements are placed from its outer corner. It draws
// itself the same under every style.
class FrameBox : public QGroupBox {
    Q_OBJECT

  public:
    FrameBox(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ra3
