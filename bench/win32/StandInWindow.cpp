// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// A stand-in for ra3.exe's window, without the calendar: what a window of this design costs at
// least under Wine, the floor that ra3.exe's start-up is compared with. It has the child windows
// that the design keeps as windows, the containers (a frame with its group box) and the 17 push
// buttons, placed from the design's table at the screen's dpi; its labels are painted by their
// containers, with the captions, colours and fonts that ra3.exe shows on Friday 1 January 2027;
// the same menu bar, icon and manifest. The design is read at compile time: no Form1, and no
// calendar arithmetic is linked in. A click presses a button and changes nothing else.
// Built with RA3_STAND_IN_WITHOUT_COMMON_CONTROLS_6, it neither asks for common controls 6 nor
// loads comctl32: its controls are user32's own.

#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "ui/Design.h"
#include "ui/WideText.h"
#include "ui/win32/DesignFonts.h"
#include "ui/win32/Resources.h"

namespace {

using namespace ra3;

constexpr wchar_t kFormClass[] = L"ra3.StandIn";
constexpr wchar_t kBoxClass[] = L"ra3.StandInBox";
constexpr int kDesignDpi = 96;
constexpr int kTwipsPerInch = design::kTwipsPerPixel * kDesignDpi;
constexpr DWORD kFormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr int kFirstContainerId = 300;
constexpr int kExitCommand = 1;

// What a painted label shows on the fixed date.
struct PaintedLabel {
    std::string_view caption;
    Colour fore = SystemColour::buttonText;
    BackStyle backStyle = BackStyle::opaque;
    bool visible = true;
};

// January 2027 begins on a Friday, the fifth cell of the first row; the chosen day is the 1st.
constexpr int kFirstDayCell = 5;
constexpr int kDaysInMonth = 31;
constexpr std::array<std::string_view, 31> kDayNumbers{
    "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15", "16",
    "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31"};
constexpr std::array<std::string_view, 7> kHeaders{"L", "M", "M", "G", "V", "S", "D"};

constexpr PaintedLabel labelOnFixedDate(std::string_view name, int label2) {
    if (label2 == Form1::kGridTitle) {
        return {" GENNAIO 2027", SystemColour::highlight3D, BackStyle::opaque};
    }
    if (label2 >= Form1::kFirstWeekdayHeader) {
        return {kHeaders[static_cast<std::size_t>(label2 - Form1::kFirstWeekdayHeader)],
                SystemColour::buttonText, BackStyle::transparent};
    }
    if (label2 >= Form1::kFirstDayCell) {
        const int day = label2 - kFirstDayCell + 1;
        if (day < 1 || day > kDaysInMonth)
            return {"", SystemColour::buttonText, BackStyle::transparent};
        const std::string_view number = kDayNumbers[static_cast<std::size_t>(day - 1)];
        return day == 1 ? PaintedLabel{number, SystemColour::highlight3D, BackStyle::opaque}
                        : PaintedLabel{number, SystemColour::buttonText, BackStyle::transparent};
    }
    constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kNamed{{
        {"risultato", "Venerd\u00EC"},
        {"g1", "0"},
        {"g2", "1"},
        {"NMese", "1"},
        {"meseparola", "gennaio"},
        {"a1", "2"},
        {"a2", "0"},
        {"a3", "2"},
        {"a4", "7"},
    }};
    for (const auto& [named, caption] : kNamed) {
        if (named == name) {
            if (name == "risultato") return {caption, kBlue};
            return {caption, SystemColour::buttonText, BackStyle::opaque, name != "NMese"};
        }
    }
    return {"Calendario Gregoriano\n"};  // Label1
}

// The labels as the containers paint them, taken from the design when this is compiled.
struct LabelToPaint {
    int container;
    design::Twips box;
    design::Font font;
    design::Alignment alignment;
    Colour back;
    PaintedLabel state;
};

constexpr auto kLabelsToPaint = [] {
    std::array<LabelToPaint, design::kLabels.size()> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const design::Label& label = design::kLabels[i];
        labels[i] = {label.parent.index, label.box,
                     label.font,         label.alignment,
                     label.back,         labelOnFixedDate(label.name, label.element.label2)};
    }
    return labels;
}();

struct ButtonToPlace {
    int container;
    design::Twips box;
    std::string_view caption;
    design::Font font;
};

constexpr auto kButtonsToPlace = [] {
    std::array<ButtonToPlace, design::kButtons.size()> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const design::Button& button = design::kButtons[i];
        buttons[i] = {button.parent.index, button.box, button.caption, button.font};
    }
    return buttons;
}();
static_assert(kButtonsToPlace.size() == 17);

// The menu tree: the parent's index (-1 for the bar), the caption and whether it is a menu.
struct MenuEntry {
    int parent;
    std::string_view caption;
    bool menu;
};

constexpr auto kMenuEntries = [] {
    std::array<MenuEntry, design::kMenuItems.size()> entries{};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const design::MenuItem& item = design::kMenuItems[i];
        entries[i] = {item.parent.index, item.caption, item.choose == nullptr};
    }
    return entries;
}();

class StandIn {
  public:
    explicit StandIn(HINSTANCE instance);
    void show(int showCommand) {
        ShowWindow(window_, showCommand);
        UpdateWindow(window_);
    }
    int run();

  private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK boxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
    HMENU createMenus();
    void paintLabels(HWND box, int container);
    int scaled(int twips) const { return MulDiv(twips, dpi_, kTwipsPerInch); }
    RECT scaledBox(const design::Twips& box) const {
        return {scaled(box.left), scaled(box.top), scaled(box.left + box.width),
                scaled(box.top + box.height)};
    }
    HBRUSH brush(const Colour& colour);
    HBRUSH containerBrush(HWND box);

    int dpi_ = screenDpi();
    HWND window_ = nullptr;
    std::vector<HWND> containers_;
    DesignFonts fonts_{dpi_};
    std::vector<std::pair<COLORREF, HBRUSH>> brushes_;
};

COLORREF colourRef(const Colour& colour) {
    if (const auto* system = std::get_if<SystemColour>(&colour)) {
        return GetSysColor(static_cast<int>(*system));
    }
    const Rgb rgb = std::get<Rgb>(colour);
    return RGB(rgb.red, rgb.green, rgb.blue);
}

StandIn* standInOf(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<StandIn*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        return self;
    }
    return reinterpret_cast<StandIn*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HMENU childId(int id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)); }

StandIn::StandIn(HINSTANCE instance) {
    WNDCLASSEXW form{};
    form.cbSize = sizeof(form);
    form.lpfnWndProc = windowProc;
    form.hInstance = instance;
    form.lpszClassName = kFormClass;
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form.hbrBackground = reinterpret_cast<HBRUSH>(
        static_cast<INT_PTR>(static_cast<int>(SystemColour::buttonFace) + 1));
    form.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(RA3_ICON), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXICON),
                                               GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    form.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(RA3_ICON), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    RegisterClassExW(&form);
    WNDCLASSEXW box{};
    box.cbSize = sizeof(box);
    box.lpfnWndProc = boxProc;
    box.hInstance = instance;
    box.lpszClassName = kBoxClass;
    box.hCursor = form.hCursor;
    RegisterClassExW(&box);

    const int left = scaled(design::kClientLeftOnScreen);
    const int top = scaled(design::kClientTopOnScreen);
    RECT frame{left, top, left + scaled(design::kClientWidth), top + scaled(design::kClientHeight)};
    AdjustWindowRectEx(&frame, kFormStyle, TRUE, 0);
    CreateWindowExW(0, kFormClass, wideText(design::kTitle).c_str(), kFormStyle, frame.left,
                    frame.top, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                    createMenus(), instance, this);

    std::vector<HWND> groupBoxes;
    for (std::size_t i = 0; i < design::kContainers.size(); ++i) {
        const design::Container& container = design::kContainers[i];
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        DWORD exStyle = WS_EX_CONTROLPARENT;
        if (container.border == design::Border::sunken3D) exStyle |= WS_EX_CLIENTEDGE;
        if (container.border == design::Border::flat) style |= WS_BORDER;
        // The frame paints its label beneath its group box, which draws only border and caption.
        if (container.border != design::Border::frame) style |= WS_CLIPCHILDREN;
        const RECT place = scaledBox(container.box);
        HWND parent = container.parent.isTop() ? window_ : containers_[container.parent.at()];
        HWND handle = CreateWindowExW(
            exStyle, kBoxClass, wideText(container.accessibleName).c_str(), style, place.left,
            place.top, place.right - place.left, place.bottom - place.top, parent,
            childId(kFirstContainerId + static_cast<int>(i)), instance, this);
        containers_.push_back(handle);
        if (container.border == design::Border::frame) {
            HWND groupBox =
                CreateWindowExW(0, L"BUTTON", wideText(container.caption).c_str(),
                                WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_GROUPBOX, 0, 0,
                                place.right - place.left, place.bottom - place.top, handle,
                                childId(0), instance, nullptr);
            SendMessageW(groupBox, WM_SETFONT,
                         reinterpret_cast<WPARAM>(fonts_.font(design::kDefaultFont)), FALSE);
            groupBoxes.push_back(groupBox);
        }
    }

    for (const ButtonToPlace& button : kButtonsToPlace) {
        const RECT place = scaledBox(button.box);
        HWND parent = button.container < 0
                          ? window_
                          : containers_[static_cast<std::size_t>(button.container)];
        HWND control = CreateWindowExW(
            0, L"BUTTON", wideText(button.caption).c_str(),
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_PUSHBUTTON | BS_MULTILINE,
            place.left, place.top, place.right - place.left, place.bottom - place.top, parent,
            nullptr, instance, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.font(button.font)),
                     FALSE);
    }
    // A frame's group box lies beneath the elements placed in the frame.
    for (HWND groupBox : groupBoxes) {
        SetWindowPos(groupBox, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

HMENU StandIn::createMenus() {
    HMENU bar = CreateMenu();
    std::array<HMENU, kMenuEntries.size()> menus{};
    for (std::size_t i = 0; i < kMenuEntries.size(); ++i) {
        const MenuEntry& entry = kMenuEntries[i];
        HMENU parent = entry.parent < 0 ? bar : menus[static_cast<std::size_t>(entry.parent)];
        const std::wstring caption = wideText(entry.caption);
        if (entry.menu) {
            menus[i] = CreatePopupMenu();
            AppendMenuW(parent, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(menus[i]),
                        caption.c_str());
        } else {
            // Every command ends the stand-in, "Esci" among them.
            AppendMenuW(parent, MF_STRING, kExitCommand, caption.c_str());
        }
    }
    return bar;
}

int StandIn::run() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window_ && IsDialogMessageW(window_, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

LRESULT CALLBACK StandIn::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    StandIn* self = standInOf(window, message, lParam);
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_NCCREATE: self->window_ = window; break;
        case WM_COMMAND:
            if (lParam == 0 && LOWORD(wParam) == kExitCommand) DestroyWindow(window);
            return 0;
        case WM_CTLCOLORBTN: return reinterpret_cast<LRESULT>(self->containerBrush(window));
        case WM_DESTROY: PostQuitMessage(0); return 0;
        case WM_NCDESTROY: self->window_ = nullptr; break;
        default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK StandIn::boxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    StandIn* self = standInOf(box, message, lParam);
    if (!self) return DefWindowProcW(box, message, wParam, lParam);
    switch (message) {
        case WM_ERASEBKGND: {
            RECT inner{};
            GetClientRect(box, &inner);
            FillRect(reinterpret_cast<HDC>(wParam), &inner, self->containerBrush(box));
            return 1;
        }
        case WM_PAINT: self->paintLabels(box, GetDlgCtrlID(box) - kFirstContainerId); return 0;
        case WM_CTLCOLORBTN: return reinterpret_cast<LRESULT>(self->containerBrush(box));
        case WM_CTLCOLORSTATIC:  // the caption of the frame's group box
            SetTextColor(reinterpret_cast<HDC>(wParam), colourRef(SystemColour::buttonText));
            SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
            return reinterpret_cast<LRESULT>(self->containerBrush(box));
        default: break;
    }
    return DefWindowProcW(box, message, wParam, lParam);
}

void StandIn::paintLabels(HWND box, int container) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(box, &paint);
    const int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    for (const LabelToPaint& label : kLabelsToPaint) {
        if (label.container != container || !label.state.visible) continue;
        RECT place = scaledBox(label.box);
        RECT dirty{};
        if (!IntersectRect(&dirty, &place, &paint.rcPaint)) continue;
        if (label.state.backStyle == BackStyle::opaque) FillRect(dc, &place, brush(label.back));
        SelectObject(dc, fonts_.font(label.font));
        SetTextColor(dc, colourRef(label.state.fore));
        // Whole lines only, as the window paints them.
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        const LONG lineHeight = std::max<LONG>(metrics.tmHeight, 1);
        const LONG lines = std::max<LONG>((place.bottom - place.top) / lineHeight, 1);
        const int clip = SaveDC(dc);
        IntersectClipRect(dc, place.left, place.top, place.right, place.top + lines * lineHeight);
        std::wstring caption = wideText(label.state.caption);
        DrawTextW(dc, caption.data(), static_cast<int>(caption.size()), &place,
                  DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX |
                      (label.alignment == design::Alignment::centred ? DT_CENTER : DT_LEFT));
        RestoreDC(dc, clip);
    }
    RestoreDC(dc, saved);
    EndPaint(box, &paint);
}

HBRUSH StandIn::brush(const Colour& colour) {
    if (const auto* system = std::get_if<SystemColour>(&colour)) {
        return GetSysColorBrush(static_cast<int>(*system));
    }
    const COLORREF fixed = colourRef(colour);
    for (const auto& [value, handle] : brushes_) {
        if (value == fixed) return handle;
    }
    HBRUSH handle = CreateSolidBrush(fixed);
    brushes_.emplace_back(fixed, handle);
    return handle;
}

HBRUSH StandIn::containerBrush(HWND box) {
    if (box == window_) return brush(SystemColour::buttonFace);
    return brush(
        design::kContainers[static_cast<std::size_t>(GetDlgCtrlID(box) - kFirstContainerId)].back);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    // ra3.exe's first steps: DLLs from the system folder only, two of them loaded at once.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    for (const wchar_t* dll : {L"uxtheme.dll", L"msimg32.dll"}) {
        LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
#ifndef RA3_STAND_IN_WITHOUT_COMMON_CONTROLS_6
    // The push buttons and the group box of common controls 6, which the manifest asks for.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
#endif

    StandIn window(instance);
    window.show(showCommand);
    return window.run();
}
