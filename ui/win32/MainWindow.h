// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The native Windows window, on the design's windows (DesignWindows.h): one child window per
// container and one push button per button of the design, and the menu bar of the menu tree. The
// labels are no windows: each container paints its labels (MainWindowPainting.cpp) and takes
// their clicks. It delivers the load event and the clicks to Form1's handlers and then shows
// every element's state; screen readers hear of it through MainWindowAccessible.cpp. It keeps no
// copy of the date and does no calendar arithmetic.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Form1.h"
#include "ui/Design.h"
#include "ui/win32/Accessible.h"
#include "ui/win32/Brushes.h"
#include "ui/win32/DesignFonts.h"
#include "ui/win32/DesignWindows.h"

namespace ra3 {

class MainWindow final : public AccessibleSource {
  public:
    // Creates the window and its controls, hidden, at the screen's dpi; delivers Form1's load
    // event and shows the state it leaves, so that the window opens on today.
    MainWindow(Form1& form, HINSTANCE instance);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    void show(int showCommand);
    // Runs the message loop until the window is destroyed; the process's exit status.
    int run();

    // Makes every control and label show the state of its element: caption, visible, back style
    // and fore colour. Only a label whose look differs from what it showed is painted again.
    void showForm();

    HWND handle() const { return window_; }
    int dpi() const { return dpi_; }
    // The controls of design::kButtons and design::kContainers, by index. A label is child
    // 1, 2, ... of its container's accessible object, in the order of design::kLabels.
    HWND buttonControl(std::size_t index) const { return buttons_[index]; }
    HWND containerControl(std::size_t index) const { return containers_[index]; }

    // What screen readers hear of a control or of a label, from the design and the element.
    AccessibleFacts accessibleFacts(HWND control, long child) override;
    long paintedCount(HWND control) override;
    RECT paintedBox(HWND control, long child) override;
    bool paintedExposed(HWND control, long child) override;
    long focusedChild(HWND control) override;
    long selectedChild(HWND control) override;
    long paintedNeighbour(HWND control, long child, long direction) override;
    bool paintsOn(HWND control, HWND window) override;
    bool describes(HWND window) override;
    void doDefaultAction(HWND control, long child) override;

  private:
    // Posted to the window: do the default action of the control whose identifier is wParam.
    static constexpr UINT kDefaultActionMessage = WM_APP + 1;

    struct LabelView {
        const design::Label* design;
        HWND container;
        HWND surface;  // what the label is painted on: the container, or a frame's group box
        RECT box;      // in the container's client area
        long child;    // its number among the container's accessible children
        Colour containerBack;  // seen through the label while it is transparent
        // What the label last showed, to know when it must be painted again.
        std::string caption;
        Colour foreColour;
        BackStyle backStyle;
        bool visible;
        std::string description;  // what screen readers were last told
    };

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK containerProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK groupBoxProc(HWND groupBox, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT controlMessage(HWND parent, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT labelMessage(HWND box, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    void paintDecoration(HWND surface, HDC dc);
    void paintLabels(HWND surface, HDC dc, const RECT& update);
    void paintLabel(HDC dc, const LabelView& view);

    void createLabels();
    const design::Container& containerOf(HWND box) const;
    // The index in design::kContainers of the container, or kContainers.size().
    std::size_t containerIndex(HWND box) const;

    static LRESULT CALLBACK controlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    void subclassButton(HWND control, WNDPROC procedure);
    LRESULT callButtonProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    bool captionCut(const LabelView& view);
    const LabelView* labelAt(HWND box, POINT point) const;
    // The view of a label of the array Label2, by its index there.
    const LabelView& label2View(int label2) const;
    bool monthTable(HWND box) const;
    const LabelView* shownClickable(HWND box) const;
    void clickLabel(std::size_t index);
    void pressMonthDisplay(HWND box);
    void repaintClickable(HWND box);
    void deliver(Form1::Handler handler);
    // Tells screen readers what changed of the month's table.
    void tellTable();
    void onCommand(int id, int notification);

    int scaled(int twips) const { return scaledTwips(twips, dpi_); }
    RECT scaledBox(const design::Twips& box) const { return ra3::scaledBox(box, dpi_); }
    HBRUSH brush(const Colour& colour) { return brushes_.brush(colour); }
    HBRUSH containerBrush(HWND box);
    HBRUSH labelColours(HDC dc, const LabelView& view);

    Form1& form_;
    int dpi_ = 96;
    HWND window_ = nullptr;
    std::vector<HWND> containers_;
    std::vector<LabelView> labels_;
    std::vector<std::vector<std::size_t>> paintedOf_;  // each container's labels, in child order
    std::vector<HWND> buttons_;
    std::vector<HWND> groupBoxes_;  // the borders of the frames
    // What screen readers were last told of the month's table.
    std::optional<int> selectedCell_;
    std::string tableName_;
    std::vector<bool> cellsShown_;
    WNDPROC buttonProc_ = nullptr;  // the system's procedure of the push buttons and group boxes
    DesignFonts fonts_;
    Brushes brushes_;
};

}  // namespace ra3
