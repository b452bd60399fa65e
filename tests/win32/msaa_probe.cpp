// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Reads a running ra3.exe as a screen reader does, through the system's accessibility layer
// (oleacc: AccessibleObjectFromWindow on each control, AccessibleChildren on each container for
// the labels it paints), and presses its controls and labels there. The
// end-to-end test talks to it one command a line on standard input; each answer is one line,
// or several lines ended by "end". Texts are UTF-8 with "\\", "\n" and "\t" escaped.
//
//   wait          the calendar's window has appeared: "ok", or "none" after 60 s
//   tree          every control and label of the window: its element's, button's or
//                 container's name, then role, name, description, default action and state
//                 (STATE_SYSTEM_ bits, in hexadecimal) as the reader gets them; then "end"
//   press NAME    the control's or label's default action (accDoDefaultAction): "ok", or the
//                 error
//   watch         from now on, counts the name-change events of the calendar's controls and
//                 labels
//   events        handles the events that came within 1 s, then names the control or label of
//                 each, one a line, and stops counting; then "end"
//   quit

#include <windows.h>
// oleacc.h needs the types of windows.h
#include <oleacc.h>

#include <cstdio>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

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

void say(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string nameOf(int id) {
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (ra3::kFirstButtonId + static_cast<int>(i) == id) return std::string(kButtons[i].name);
    }
    for (std::size_t i = 0; i < kContainers.size(); ++i) {
        if (ra3::kFirstContainerId + static_cast<int>(i) == id) {
            return std::string(kContainers[i].name);
        }
    }
    return {};
}

// The calendar's controls: every descendant with the identifier of an element of the design.
std::vector<std::pair<std::string, HWND>> controls(HWND main) {
    std::vector<HWND> found;
    EnumChildWindows(
        main,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    std::vector<std::pair<std::string, HWND>> named;
    for (HWND child : found) {
        std::string name = nameOf(GetDlgCtrlID(child));
        if (!name.empty()) named.emplace_back(std::move(name), child);
    }
    return named;
}

using ra3::probe::accessibleOf;
using ra3::probe::childVariant;

std::string text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), IAccessible* object,
                 long child) {
    return escaped(ra3::utf8Text(ra3::probe::accessibleText(object, get, child)));
}

// One line of the tree: the object itself (CHILDID_SELF) or one of its simple children.
std::string describe(const std::string& name, IAccessible* object, long child) {
    VARIANT role, state;
    VariantInit(&role);
    VariantInit(&state);
    object->get_accRole(childVariant(child), &role);
    object->get_accState(childVariant(child), &state);
    std::ostringstream states;
    states << std::hex << (state.vt == VT_I4 ? state.lVal : 0);
    return name + "\t" + std::to_string(role.vt == VT_I4 ? role.lVal : -1) + "\t" +
           text(&IAccessible::get_accName, object, child) + "\t" +
           text(&IAccessible::get_accDescription, object, child) + "\t" +
           text(&IAccessible::get_accDefaultAction, object, child) + "\t" + states.str();
}

std::size_t containerOf(HWND control) {
    for (std::size_t i = 0; i < kContainers.size(); ++i) {
        if (GetDlgCtrlID(control) == ra3::kFirstContainerId + static_cast<int>(i)) return i;
    }
    return kContainers.size();
}

// The simple children of the control as a reader enumerates them, with the label each names.
std::vector<std::pair<std::string, long>> paintedLabels(HWND control, IAccessible* object) {
    std::vector<std::pair<std::string, long>> found;
    const std::size_t container = containerOf(control);
    long count = 0;
    if (container >= kContainers.size() || FAILED(object->get_accChildCount(&count)) ||
        count <= 0) {
        return found;
    }
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    long obtained = 0;
    if (FAILED(AccessibleChildren(object, 0, count, children.data(), &obtained))) return found;
    for (long i = 0; i < obtained; ++i) {
        VARIANT& child = children[static_cast<std::size_t>(i)];
        // The windows the container holds are children too (objects of their own, or numbers
        // where the system's object gives none); they are listed as controls.
        const std::size_t label =
            child.vt == VT_I4 ? ra3::probe::labelOfChild(container, child.lVal) : kLabels.size();
        if (label < kLabels.size())
            found.emplace_back(std::string(kLabels[label].name), child.lVal);
        VariantClear(&child);
    }
    return found;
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

std::vector<std::pair<HWND, LONG>> changedNames;

void CALLBACK onEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (object == OBJID_CLIENT) changedNames.emplace_back(window, child);
}

// The control, or the label a container paints, that an event names.
std::string eventName(HWND window, LONG child) {
    if (child == CHILDID_SELF) return nameOf(GetDlgCtrlID(window));
    const std::size_t container = containerOf(window);
    const std::size_t label = container < kContainers.size()
                                  ? ra3::probe::labelOfChild(container, child)
                                  : kLabels.size();
    return label < kLabels.size() ? std::string(kLabels[label].name)
                                  : "child " + std::to_string(child);
}

void pumpFor(DWORD milliseconds) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    while (GetTickCount64() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
}

}  // namespace

int main() {
    CoInitialize(nullptr);
    HWND main = nullptr;
    HWINEVENTHOOK hook = nullptr;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t blank = line.find(' ');
        const std::string command = line.substr(0, blank);
        const std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);
        if (command == "quit") break;
        if (command == "wait") {
            main = waitForCalendar();
            say(main ? "ok" : "none");
        } else if (!main || !IsWindow(main)) {
            say("gone");
        } else if (command == "tree") {
            for (const auto& [name, control] : controls(main)) {
                IAccessible* object = accessibleOf(control);
                if (!object) {
                    say(name + "\tnone");
                    continue;
                }
                say(describe(name, object, CHILDID_SELF));
                for (const auto& [label, child] : paintedLabels(control, object)) {
                    say(describe(label, object, child));
                }
                object->Release();
            }
            say("end");
        } else if (command == "press") {
            std::string answer = "unknown";
            for (const auto& [name, control] : controls(main)) {
                IAccessible* object = accessibleOf(control);
                if (!object) continue;
                long child = name == argument ? CHILDID_SELF : -1;
                for (const auto& [label, number] : paintedLabels(control, object)) {
                    if (label == argument) child = number;
                }
                if (child >= 0) {
                    const HRESULT result = object->accDoDefaultAction(childVariant(child));
                    answer = SUCCEEDED(result) ? "ok" : "failed " + std::to_string(result);
                }
                object->Release();
            }
            say(answer);
        } else if (command == "watch") {
            DWORD process = 0;
            GetWindowThreadProcessId(main, &process);
            changedNames.clear();
            hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr,
                                   onEvent, process, 0, WINEVENT_OUTOFCONTEXT);
            say(hook ? "ok" : "failed");
        } else if (command == "events") {
            pumpFor(1000);
            if (hook) UnhookWinEvent(hook);
            hook = nullptr;
            for (const auto& [window, child] : changedNames) say(eventName(window, child));
            changedNames.clear();
            say("end");
        } else {
            say("what?");
        }
    }
    CoUninitialize();
    return 0;
}
