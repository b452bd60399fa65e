// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The Qt window: one widget per element of Form1, each named after its element. It delivers
// the load event and the clicks to Form1's handlers and then shows every element's state.
// It keeps no copy of the date and does no calendar arithmetic. The same window can be made
// without the calendar, showing the elements of a fixed day: the benchmark's stand-in.
#pragma once

#include <QMainWindow>
#include <vector>

#include "core/Form1.h"
#include "ui/Design.h"

class QLabel;

namespace ra3 {

class MonthGridArea;

// What the window's widgets show, element by element of the design: a Form1's elements, or
// those of a fixed day.
class ShownElements {
  public:
    virtual const DisplayElement& of(const design::ElementRef& element) const = 0;

  protected:
    ~ShownElements() = default;
};

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    // Delivers Form1's load event, so the window opens on the date it sets.
    explicit MainWindow(Form1& form, QWidget* parent = nullptr);
    // The same widgets without the calendar: they show `day`'s elements, a click changes
    // nothing, and the month grid is no table for screen readers. `day` must outlive the window.
    explicit MainWindow(const ShownElements& day, QWidget* parent = nullptr);

    // Makes every widget show the state of its element: caption, visible, back style, colour.
    void showForm();

  private:
    struct LabelView {
        const DisplayElement* element;
        QLabel* label;
        const design::Label* designed;
    };

    MainWindow(Form1* form, const ShownElements& shown, QWidget* parent);
    void createContainers(const ShownElements& shown);
    void createLabels(const ShownElements& shown);
    void createButtons();
    void createMenus();
    void placeOnScreen();
    QWidget* parentOf(const design::Parent& parent) const;
    void deliver(Form1::Handler handler);
    void focusShownMonthDisplay();
    void showDescription(const LabelView& view);

    Form1* form_;  // null without the calendar
    QWidget* client_ = nullptr;
    struct ContainerView {
        QWidget* box;                     // the container with its border
        QWidget* inner;                   // the area its elements are placed in
        const DisplayElement* visibleAs;  // null for a container that is always shown
    };
    std::vector<ContainerView> containers_;  // those of design::kContainers, by index
    std::vector<LabelView> labels_;
    MonthGridArea* gridArea_ =
        nullptr;  // the inner area of the grid's container, with the calendar
};

}  // namespace ra3
