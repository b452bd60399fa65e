// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Reads a running ra3.exe from outside, as any Windows program can: which windows it shows,
// where they are, what their controls say and whether they answer. The end-to-end test talks
// to it one command a line on standard input; each answer is one line, or several lines
// ended by "end". Texts are UTF-8 with "\\", "\n" and "\t" escaped. The labels are no windows:
// they are read as a screen reader reads them, as children of their container's accessible
// object (its value is what a label shows).
//
//   wait              the calendar's window has appeared: "ok", or "none" after 60 s
//   client            its client area on the screen: left top width height
//   rect NAME         a control's or label's rectangle on the screen, by its element's or
//                     button's name
//   visible NAME      the part of that rectangle that its containers do not clip away
//   label NAME        visible (1 or 0, counting its containers) and the text of a label
//   focus             the name of the control or label that has the keyboard focus, or "none"
//   children          the class of each window inside the calendar's window, one a line;
//                     then "end"
//   enabled           whether the calendar's window takes input (1 or 0)
//   answers           whether it handles a message within 5 s (1 or 0)
//   boxes             every other visible window of the calendar's process: "box", title,
//                     texts of its static controls (| between), captions of its buttons,
//                     number of icons it shows, 1 when its owner is the calendar's window
//                     (else 0); then "end"
//   syscolor N        the system colour of index N as red green blue
//   windows           every visible top-level window of the desktop: class and title; "end"
//   bitmap-ink POINTS TEXT
//                     TEXT on one line in the bitmap face "MS Sans Serif" at POINTS and the
//                     screen's dpi, black on white from the top left corner: "none" where that
//                     face is not a bitmap of that height, else width and height, then one
//                     line a row, "#" for ink and "." for none; then "end"
//   quit

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/ProgramTexts.h"
#include "tests/win32/PaintedLabel.h"
#include "tests/win32/ProbeText.h"
#include "ui/Design.h"
#include "ui/WideText.h"
#include "ui/win32/MainWindow.h"

namespace {

using ra3::design::kButtons;
using ra3::design::kContainers;
using ra3::design::kLabels;
using ra3::probe::escaped;

// The text of a window of any process: WM_GETTEXT crosses processes.
std::string textOf(HWND window) {
    wchar_t buffer[4096];
    const LRESULT length = SendMessageW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer));
    return escaped(ra3::utf8Text(std::wstring(buffer, static_cast<std::size_t>(length))));
}

std::wstring classOf(HWND window) {
    wchar_t name[256];
    const int length = GetClassNameW(window, name, 256);
    return std::wstring(name, static_cast<std::size_t>(length));
}

std::vector<HWND> descendants(HWND parent) {
    std::vector<HWND> found;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::vector<HWND> topLevelWindows() {
    std::vector<HWND> found;
    EnumWindows(
        [](HWND window, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

int idOf(const std::string& name) {
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (kButtons[i].name == name) return ra3::kFirstButtonId + static_cast<int>(i);
    }
    for (std::size_t i = 0; i < kContainers.size(); ++i) {
        if (kContainers[i].name == name) return ra3::kFirstContainerId + static_cast<int>(i);
    }
    return -1;
}

std::string nameOf(int id) {
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (ra3::kFirstButtonId + static_cast<int>(i) == id) return std::string(kButtons[i].name);
    }
    return "none";
}

HWND control(HWND main, std::string_view name) {
    const int id = idOf(std::string(name));
    for (HWND child : descendants(main)) {
        if (GetDlgCtrlID(child) == id) return child;
    }
    return nullptr;
}

// A label as its container's accessible object gives it; visible counts its containers.
struct Label {
    bool found = false;
    HWND container = nullptr;
    ra3::probe::LabelFacts facts;
    bool visible = false;
};

Label readLabel(HWND main, std::size_t index) {
    Label label;
    label.container = control(main, kContainers[kLabels[index].parent.at()].name);
    IAccessible* object = label.container ? ra3::probe::accessibleOf(label.container) : nullptr;
    if (!object) return label;
    label.facts = ra3::probe::labelFacts(object, ra3::probe::childNumber(index));
    object->Release();
    label.found = label.facts.found;
    label.visible = label.found && IsWindowVisible(label.container) &&
                    (label.facts.state & STATE_SYSTEM_INVISIBLE) == 0;
    return label;
}

// The name of what has the focus in a window: a label the window paints, as its accessible
// object says, or the window itself.
std::string focusedName(HWND focus) {
    for (std::size_t i = 0; i < kContainers.size(); ++i) {
        if (GetDlgCtrlID(focus) != ra3::kFirstContainerId + static_cast<int>(i)) continue;
        IAccessible* object = ra3::probe::accessibleOf(focus);
        VARIANT child;
        VariantInit(&child);
        const bool named = object && SUCCEEDED(object->get_accFocus(&child)) && child.vt == VT_I4 &&
                           child.lVal > 0;
        if (object) object->Release();
        if (!named) return std::string(kContainers[i].name);
        const std::size_t label = ra3::probe::labelOfChild(i, child.lVal);
        return label < kLabels.size() ? std::string(kLabels[label].name) : "none";
    }
    return nameOf(GetDlgCtrlID(focus));
}

void say(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

HWND waitForCalendar() {
    for (int i = 0; i < 600; ++i) {
        if (HWND main = FindWindowW(L"ra3.Form1", nullptr); main && IsWindowVisible(main)) {
            return main;
        }
        Sleep(100);
    }
    return nullptr;
}

std::string rectText(const RECT& rect) {
    return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
           std::to_string(rect.right - rect.left) + " " + std::to_string(rect.bottom - rect.top);
}

void listBoxes(HWND main) {
    DWORD calendar = 0;
    GetWindowThreadProcessId(main, &calendar);
    for (HWND window : topLevelWindows()) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (window == main || owner != calendar || !IsWindowVisible(window)) continue;
        std::string statics, buttons;
        int icons = 0;
        for (HWND child : descendants(window)) {
            if (!IsWindowVisible(child)) continue;
            const std::wstring kind = classOf(child);
            const LONG style = GetWindowLongW(child, GWL_STYLE);
            if (_wcsicmp(kind.c_str(), L"Static") == 0) {
                if ((style & SS_TYPEMASK) == SS_ICON) {
                    if (SendMessageW(child, STM_GETICON, 0, 0)) ++icons;  // an empty one is none
                } else {
                    if (!statics.empty()) statics += '|';
                    statics += textOf(child);
                }
            } else if (_wcsicmp(kind.c_str(), L"Button") == 0) {
                if (!buttons.empty()) buttons += '|';
                buttons += textOf(child);
            }
        }
        const bool owned = GetWindow(window, GW_OWNER) == main;
        say("box\t" + textOf(window) + "\t" + statics + "\t" + buttons + "\t" +
            std::to_string(icons) + "\t" + (owned ? "1" : "0"));
    }
    say("end");
}

void sayBitmapInk(int points, const std::wstring& text) {
    HDC screen = GetDC(nullptr);
    const int height = MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
    HFONT font = CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ oldFont = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    const bool bitmap = (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) == 0 &&
                        std::wstring_view(face) == L"MS Sans Serif" &&
                        metrics.tmHeight - metrics.tmInternalLeading == height;
    if (!bitmap) {
        say("none");
    } else {
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        HBITMAP image = CreateCompatibleBitmap(screen, size.cx, size.cy);
        HGDIOBJ oldImage = SelectObject(dc, image);
        RECT box{0, 0, size.cx, size.cy};
        FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        std::wstring line = text;
        DrawTextW(dc, line.data(), static_cast<int>(line.size()), &box,
                  DT_LEFT | DT_NOPREFIX | DT_SINGLELINE);
        say(std::to_string(size.cx) + " " + std::to_string(size.cy));
        for (int y = 0; y < size.cy; ++y) {
            std::string row;
            for (int x = 0; x < size.cx; ++x) row += GetPixel(dc, x, y) == RGB(0, 0, 0) ? '#' : '.';
            say(row);
        }
        SelectObject(dc, oldImage);
        DeleteObject(image);
    }
    say("end");
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
}

}  // namespace

int main() {
    CoInitialize(nullptr);
    HWND main = nullptr;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t blank = line.find(' ');
        const std::string command = line.substr(0, blank);
        const std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);
        if (command == "quit") break;
        if (command == "box-texts") {  // what the five boxes must say, typed once for all tests
            for (const ra3::test::InfoBoxText& box : ra3::test::menuBoxTexts()) {
                say(box.item + "\t" + escaped(box.title) + "\t" + escaped(box.text));
            }
            say("end");
        } else if (command == "wait") {
            main = waitForCalendar();
            say(main ? "ok" : "none");
        } else if (command == "bitmap-ink") {
            const std::size_t blank2 = argument.find(' ');
            sayBitmapInk(std::atoi(argument.substr(0, blank2).c_str()),
                         ra3::wideText(argument.substr(blank2 + 1)));
        } else if (command == "windows") {
            for (HWND window : topLevelWindows()) {
                if (IsWindowVisible(window)) {
                    say(escaped(ra3::utf8Text(classOf(window))) + "\t" + textOf(window));
                }
            }
            say("end");
        } else if (!main || !IsWindow(main)) {
            say("gone");
        } else if (command == "handle") {  // in hexadecimal, as Wine's traces print handles
            char text[32];
            std::snprintf(text, sizeof text, "%llX",
                          static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(main)));
            say(text);
        } else if (command == "client") {
            RECT client{};
            GetClientRect(main, &client);
            MapWindowPoints(main, nullptr, reinterpret_cast<POINT*>(&client), 2);
            say(rectText(client));
        } else if ((command == "rect" || command == "label" || command == "visible") &&
                   ra3::probe::labelIndex(argument) < kLabels.size()) {
            const Label label = readLabel(main, ra3::probe::labelIndex(argument));
            if (!label.found) {
                say("unknown");
            } else if (command == "rect") {
                say(rectText(label.facts.box));
            } else if (command == "visible") {
                say(rectText(ra3::probe::clipped(label.facts.box, label.container)));
            } else {
                say(std::string(label.visible ? "1" : "0") + "\t" + escaped(label.facts.caption));
            }
        } else if (command == "rect" || command == "label" || command == "visible") {
            HWND found = control(main, argument);
            if (!found) {
                say("unknown");
            } else if (command == "rect") {
                RECT rect{};
                GetWindowRect(found, &rect);
                say(rectText(rect));
            } else if (command == "visible") {
                RECT rect{};
                GetWindowRect(found, &rect);
                say(rectText(ra3::probe::clipped(rect, GetParent(found))));
            } else {
                say(std::string(IsWindowVisible(found) ? "1" : "0") + "\t" + textOf(found));
            }
        } else if (command == "focus") {
            GUITHREADINFO thread{};
            thread.cbSize = sizeof(thread);
            GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &thread);
            say(thread.hwndFocus && thread.hwndFocus != main ? focusedName(thread.hwndFocus)
                                                             : "none");
        } else if (command == "children") {
            for (HWND child : descendants(main)) say(escaped(ra3::utf8Text(classOf(child))));
            say("end");
        } else if (command == "enabled") {
            say(IsWindowEnabled(main) ? "1" : "0");
        } else if (command == "answers") {
            DWORD_PTR result = 0;
            say(SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) ? "1"
                                                                                          : "0");
        } else if (command == "syscolor") {
            const COLORREF colour = GetSysColor(std::atoi(argument.c_str()));
            say(std::to_string(GetRValue(colour)) + " " + std::to_string(GetGValue(colour)) + " " +
                std::to_string(GetBValue(colour)));
        } else if (command == "boxes") {
            listBoxes(main);
        } else {
            say("what?");
        }
    }
    CoUninitialize();
    return 0;
}
