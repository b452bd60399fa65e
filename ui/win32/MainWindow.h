// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The native Windows window: one child window per container, one STATIC control per label and
// one push button per button of the design, and the menu bar of the menu tree. It delivers the
// load event and the clicks to Form1's handlers and then shows every element's state. It keeps
// no copy of the date and does no calendar arithmetic.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/Form1.h"
#include "ui/Design.h"
#include "ui/win32/Accessible.h"

namespace ra3 {

// Control identifiers: the index in the design's table plus the first identifier of its kind.
// None is IDOK or IDCANCEL, which the dialog keys send.
inline constexpr int kFirstLabelId = 100;
inline constexpr int kFirstButtonId = 200;
inline constexpr int kFirstContainerId = 300;
inline constexpr int kFirstMenuItemId = 400;
static_assert(kFirstLabelId + static_cast<int>(design::kLabels.size()) <= kFirstButtonId);
static_assert(kFirstButtonId + static_cast<int>(design::kButtons.size()) <= kFirstContainerId);
static_assert(kFirstContainerId + static_cast<int>(design::kContainers.size()) <= kFirstMenuItemId);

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

    // Makes every control show the state of its element: caption, visible, back style and
    // fore colour. Only what differs from what the control shows is set.
    void showForm();

    HWND handle() const { return window_; }
    int dpi() const { return dpi_; }
    // The controls of design::kLabels, design::kButtons and design::kContainers, by index.
    HWND labelControl(std::size_t index) const { return labels_[index].control; }
    HWND buttonControl(std::size_t index) const { return buttons_[index]; }
    HWND containerControl(std::size_t index) const { return containers_[index]; }

    // What screen readers hear of a control, from the design and the element it shows.
    AccessibleFacts accessibleFacts(HWND control) override;
    void doDefaultAction(HWND control) override;

  private:
    struct LabelView {
        HWND control;
        const design::Label* design;
        Colour containerBack;  // seen through the label while it is transparent
        Colour foreColour;     // the look the control paints with, set from the element
        BackStyle backStyle;
        std::string description;  // what screen readers were last told
    };

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK containerProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT controlMessage(HWND parent, UINT message, WPARAM wParam, LPARAM lParam);
    void paintDecoration(HWND surface);
    void paintLabel(const DRAWITEMSTRUCT& item);

    void createWindow(HINSTANCE instance);
    void createContainers(HINSTANCE instance);
    void createLabels(HINSTANCE instance);
    void createButtons(HINSTANCE instance);
    void orderFocus();
    HMENU createMenus();
    HWND parentOf(const design::Parent& parent) const;
    const design::Container& containerOf(HWND box) const;

    static LRESULT CALLBACK controlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR, DWORD_PTR self);
    bool captionCut(const LabelView& view);
    static LRESULT CALLBACK labelProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    void pressMonthDisplay(HWND control);
    void deliver(Form1::Handler handler);
    void onCommand(int id, int notification);

    int scaled(int twips) const;
    RECT scaledBox(const design::Twips& box) const;
    HFONT font(const design::Font& font);
    static HFONT createFont(std::string_view face, int height, bool bold);
    static bool givesHeight(HFONT handle, int height);
    HBRUSH brush(const Colour& colour);
    HBRUSH containerBrush(HWND box);
    LRESULT labelColours(HDC dc, HWND control, HWND parent);

    Form1& form_;
    int dpi_ = 96;
    HWND window_ = nullptr;
    std::vector<HWND> containers_;
    std::vector<LabelView> labels_;
    std::vector<HWND> buttons_;
    std::vector<HWND> groupBoxes_;  // the borders of the frames
    std::vector<std::pair<design::Font, HFONT>> fonts_;
    std::vector<std::pair<COLORREF, HBRUSH>> fixedBrushes_;
};

}  // namespace ra3
