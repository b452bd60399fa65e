// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// A label that reports a click, as the month display does: a press and a release of the left
// button inside it, or, when it takes the focus, the space bar or Enter. Screen readers meet it
// as what it is to them: a text, a column header, or, when its click does something, a button
// that they can press.
#pragma once

#include <QAccessible>
#include <QLabel>

namespace ra3 {

class ClickableLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

    QAccessible::Role accessibleRole() const { return role_; }
    void setAccessibleRole(QAccessible::Role role) { role_ = role; }

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The style's focus mark around the caption while the label has the focus.
    void paintEvent(QPaintEvent* event) override;

  private:
    QAccessible::Role role_ = QAccessible::StaticText;
};

}  // namespace ra3
