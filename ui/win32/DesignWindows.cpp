// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/win32/DesignWindows.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <utility>

#include "ui/WideText.h"
#include "ui/win32/Resources.h"

namespace ra3 {
namespace {

constexpr wchar_t kFormClass[] = L"ra3.Form1";
constexpr wchar_t kBoxClass[] = L"ra3.Box";

// Twips are 1440 to the inch at any dpi; the design's 15 to the pixel hold at 96 dpi.
constexpr int kDesignDpi = 96;
constexpr int kTwipsPerInch = design::kTwipsPerPixel * kDesignDpi;

// Fixed single border: the window menu, close and minimise; no maximise, no sizing border.
constexpr DWORD kFormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = 0;

HMENU childId(int id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)); }

class Maker {
  public:
    Maker(HINSTANCE instance, int dpi, DesignFonts& fonts, const DesignWindowProcedures& procedures)
        : instance_(instance), dpi_(dpi), fonts_(fonts), procedures_(procedures) {}

    DesignWindows make() {
        createWindow();
        createChildren();
        orderFocus();
        return std::move(made_);
    }

  private:
    void createWindow();
    void createChildren();
    void createContainer(std::size_t index);
    void createGroupBox(std::size_t index);
    void createButton(std::size_t index);
    void orderFocus();
    HMENU createMenus();
    HWND parentOf(const design::Parent& parent) const {
        return parent.isTop() ? made_.window : made_.containers[parent.at()];
    }
    RECT box(const design::Twips& twips) const { return scaledBox(twips, dpi_); }

    HINSTANCE instance_;
    int dpi_;
    DesignFonts& fonts_;
    DesignWindowProcedures procedures_;
    DesignWindows made_;
};

void Maker::createWindow() {
    WNDCLASSEXW form{};
    form.cbSize = sizeof(form);
    form.lpfnWndProc = procedures_.window;
    form.hInstance = instance_;
    form.lpszClassName = kFormClass;
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form.hbrBackground = reinterpret_cast<HBRUSH>(
        static_cast<INT_PTR>(static_cast<int>(SystemColour::buttonFace) + 1));
    form.hIcon = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(RA3_ICON), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXICON),
                                               GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    form.hIconSm = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(RA3_ICON), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    RegisterClassExW(&form);  // a second window of the process finds the class registered

    WNDCLASSEXW box{};
    box.cbSize = sizeof(box);
    box.lpfnWndProc = procedures_.container;
    box.hInstance = instance_;
    box.lpszClassName = kBoxClass;
    box.hCursor = form.hCursor;
    box.style = CS_DBLCLKS;  // the second click of a double click on the month display is a click
    RegisterClassExW(&box);

    // The client area, below the menu bar, opens at its designed place and size. Its size is
    // rounded as the containers that span it are, from their left edge at 0, so that Picture8
    // keeps its right border at any dpi.
    const int left = scaledTwips(design::kClientLeftOnScreen, dpi_);
    const int top = scaledTwips(design::kClientTopOnScreen, dpi_);
    RECT frame{left, top, left + scaledTwips(design::kClientWidth, dpi_),
               top + scaledTwips(design::kClientHeight, dpi_)};
    AdjustWindowRectEx(&frame, kFormStyle, TRUE, kFormExStyle);
    made_.window =
        CreateWindowExW(kFormExStyle, kFormClass, wideText(design::kTitle).c_str(), kFormStyle,
                        frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                        nullptr, createMenus(), instance_, procedures_.owner);
}

void Maker::createChildren() {
    // In the order the focus keys take them, each container before what it holds: a new window
    // goes beneath its siblings, so they come out in that order (orderFocus only checks it), and
    // a frame's group box, made last, beneath the frame's elements.
    made_.containers.assign(design::kContainers.size(), nullptr);
    made_.buttons.assign(design::kButtons.size(), nullptr);
    for (const design::FocusStop& stop : design::focusOrder()) {
        const design::Parent& parent = stop.kind == design::FocusStop::Kind::button
                                           ? design::kButtons[stop.index].parent
                                           : design::kLabels[stop.index].parent;
        if (!parent.isTop()) createContainer(parent.at());
        if (stop.kind == design::FocusStop::Kind::button) createButton(stop.index);
    }
    for (std::size_t i = 0; i < design::kContainers.size(); ++i) createContainer(i);
    for (std::size_t i = 0; i < design::kContainers.size(); ++i) {
        if (design::kContainers[i].border == design::Border::frame) createGroupBox(i);
    }
}

void Maker::createContainer(std::size_t i) {
    if (made_.containers[i]) return;
    const design::Container& container = design::kContainers[i];
    if (!container.parent.isTop()) createContainer(container.parent.at());
    const auto holds = [i](const auto& elements) {
        return std::any_of(elements.begin(), elements.end(), [i](const auto& element) {
            return !element.parent.isTop() && element.parent.at() == i;
        });
    };
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    DWORD exStyle = 0;
    // The focus keys reach the buttons inside; a container of the month display is the
    // display's stop.
    if (holds(design::kButtons) || holds(design::kContainers)) exStyle |= WS_EX_CONTROLPARENT;
    if (std::any_of(design::kLabels.begin(), design::kLabels.end(),
                    [i](const design::Label& label) {
                        return label.click && !label.parent.isTop() && label.parent.at() == i;
                    })) {
        style |= WS_TABSTOP;
    }
    if (container.border == design::Border::sunken3D) exStyle |= WS_EX_CLIENTEDGE;
    if (container.border == design::Border::flat) style |= WS_BORDER;
    // A frame's group box covers it and paints only its border and caption: the frame fills the
    // inside beneath it, so it must not clip its children away.
    if (container.border != design::Border::frame) style |= WS_CLIPCHILDREN;
    const RECT place = box(container.box);
    // A container's text is what a screen reader calls the group; it is not painted.
    made_.containers[i] = CreateWindowExW(
        exStyle, kBoxClass, wideText(container.accessibleName).c_str(), style, place.left,
        place.top, place.right - place.left, place.bottom - place.top, parentOf(container.parent),
        childId(kFirstContainerId + static_cast<int>(i)), instance_, procedures_.owner);
}

void Maker::createGroupBox(std::size_t i) {
    // A frame's elements are placed from its outer corner; the group box beneath them draws
    // the border with the caption in it.
    const design::Container& frame = design::kContainers[i];
    const RECT place = box(frame.box);
    HWND groupBox = CreateWindowExW(0, L"BUTTON", wideText(frame.caption).c_str(),
                                    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_GROUPBOX, 0, 0,
                                    place.right - place.left, place.bottom - place.top,
                                    made_.containers[i], childId(0), instance_, nullptr);
    SendMessageW(groupBox, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.font(design::kDefaultFont)),
                 FALSE);
    made_.groupBoxes.push_back(groupBox);
}

void Maker::createButton(std::size_t i) {
    const design::Button& button = design::kButtons[i];
    const RECT place = box(button.box);
    // A caption wider than the button wraps at blanks, as "Ritorna al giorno corrente".
    HWND control = CreateWindowExW(
        0, L"BUTTON", wideText(button.caption).c_str(),
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_PUSHBUTTON | BS_MULTILINE,
        place.left, place.top, place.right - place.left, place.bottom - place.top,
        parentOf(button.parent), childId(kFirstButtonId + static_cast<int>(i)), instance_, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.font(button.font)), FALSE);
    made_.buttons[i] = control;
}

void Maker::orderFocus() {
    // The focus keys follow the order of the windows: every stop, and each container that holds
    // one, lies behind the one before it in the focus order. The month display's stop is its
    // container, which has the focus for the one of NMese and meseparola that it shows.
    // The windows are made in this order; a window is moved only where the system placed it
    // elsewhere, since a move costs far more than the look (half a millisecond under Wine).
    std::map<HWND, HWND> lastPlaced;  // parent -> its child placed last
    for (const design::FocusStop& stop : design::focusOrder()) {
        const HWND window = stop.kind == design::FocusStop::Kind::button
                                ? made_.buttons[stop.index]
                                : made_.containers[design::kLabels[stop.index].parent.at()];
        for (HWND node = window; node != made_.window; node = GetParent(node)) {
            const HWND parent = GetParent(node);
            HWND& last = lastPlaced[parent];
            if (last == node) continue;
            const HWND inPlace = last ? GetWindow(last, GW_HWNDNEXT) : GetWindow(parent, GW_CHILD);
            if (inPlace != node) {
                SetWindowPos(node, last ? last : HWND_TOP, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            }
            last = node;
        }
    }
    // A frame's group box lies beneath its elements.
    for (HWND groupBox : made_.groupBoxes) {
        if (GetWindow(groupBox, GW_HWNDLAST) == groupBox) continue;
        SetWindowPos(groupBox, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

HMENU Maker::createMenus() {
    HMENU bar = CreateMenu();
    std::array<HMENU, design::kMenuItems.size()> menus{};  // by index, for the menus
    for (std::size_t i = 0; i < design::kMenuItems.size(); ++i) {
        const design::MenuItem& item = design::kMenuItems[i];
        HMENU parent = item.parent.isTop() ? bar : menus[item.parent.at()];
        const std::wstring caption = wideText(item.caption);  // "&" marks the access key
        if (item.choose) {
            AppendMenuW(parent, MF_STRING, static_cast<UINT_PTR>(kFirstMenuItemId + i),
                        caption.c_str());
        } else {
            HMENU menu = CreatePopupMenu();
            AppendMenuW(parent, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(menu),
                        caption.c_str());
            menus[i] = menu;
        }
    }
    return bar;
}

}  // namespace

int scaledTwips(int twips, int dpi) { return MulDiv(twips, dpi, kTwipsPerInch); }

RECT scaledBox(const design::Twips& box, int dpi) {
    return {scaledTwips(box.left, dpi), scaledTwips(box.top, dpi),
            scaledTwips(box.left + box.width, dpi), scaledTwips(box.top + box.height, dpi)};
}

DesignWindows createDesignWindows(HINSTANCE instance, int dpi, DesignFonts& fonts,
                                  const DesignWindowProcedures& procedures) {
    return Maker(instance, dpi, fonts, procedures).make();
}

void* designWindowOwner(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        void* owner = reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
        return owner;
    }
    return reinterpret_cast<void*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

int runDesignMessages(const HWND& window) {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window && IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace ra3
