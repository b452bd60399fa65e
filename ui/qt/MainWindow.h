// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The Qt window: one widget per element of Form1, each named after its element. It delivers
// the load event and the clicks to Form1's handlers and then shows every element's state.
// It keeps no copy of the date and does no calendar arithmetic.
#pragma once

#include <QMainWindow>
#include <vector>

#include "core/Form1.h"
#include "ui/Design.h"

class QLabel;

namespace ra3 {

class MonthGridArea;

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    // Delivers Form1's load event, so the window opens on the date it sets.
    explicit MainWindow(Form1& form, QWidget* parent = nullptr);

    // Makes every widget show the state of its element: caption, visible, back style, colour.
    void showForm();

  private:
    struct LabelView {
        const DisplayElement* element;
        QLabel* label;
        const design::Label* designed;
    };

    void createContainers();
    void createLabels();
    void createButtons();
    void createMenus();
    void placeOnScreen();
    QWidget* parentOf(const design::Parent& parent) const;
    void deliver(Form1::Handler handler);
    void focusShownMonthDisplay();
    void showDescription(const LabelView& view);

    Form1& form_;
    QWidget* client_ = nullptr;
    struct ContainerView {
        QWidget* box;    // the container with its border
        QWidget* inner;  // the area its elements are placed in
    };
    std::vector<ContainerView> containers_;  // those of design::kContainers, by index
    std::vector<LabelView> labels_;
    MonthGridArea* gridArea_ = nullptr;  // the inner area of the grid's container
};

}  // namespace ra3
