// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// A label of the design that reports a click, as the month display does: a press and a
// release of the left button inside it, or, when it takes the focus, the space bar or Enter.
// It knows its row of the design and its element, from which screen readers hear what it is
// to them (ui/Accessibility.h).
#pragma once

#include <QLabel>

#include "core/DisplayElement.h"
#include "ui/Design.h"

namespace ra3 {

class ClickableLabel : public QLabel {
    Q_OBJECT

  public:
    ClickableLabel(const design::Label& designed, const DisplayElement& element, QWidget* parent)
        : QLabel(parent), designed_(designed), element_(element) {}

    const design::Label& designed() const { return designed_; }
    const DisplayElement& element() const { return element_; }

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The style's focus mark around the caption while the label has the focus.
    void paintEvent(QPaintEvent* event) override;

  private:
    const design::Label& designed_;
    const DisplayElement& element_;
};

}  // namespace ra3
