// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/qt/ClickableLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace ra3 {

// Qt sends the release to the label that took the press even when the pointer has left it, so the
// test against `rect()` drops a press dragged away before it is let go.
void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // A held key emits `clicked` once: its auto-repeats fail this test and go on to `QLabel` like
    // other keys.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    // Around the caption as it is laid out, within the label.
    const QRect room = contentsRect();
    // One pixel is added left and right, then cut back to the room: a 40-pixel caption gets a
    // 42-pixel mark, one filling the label no more than its width.
    const QRect caption =
        fontMetrics()
            .boundingRect(room, static_cast<int>(alignment()) | Qt::TextWordWrap, text())
            .adjusted(-1, 0, 1, 0)
            .intersected(room);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = caption;
    option.backgroundColor = palette().color(backgroundRole());
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace ra3
