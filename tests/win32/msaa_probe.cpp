// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Reads a running ra3.exe as a screen reader does, through the system's accessibility layer
// (oleacc: AccessibleObjectFromWindow on each control), and presses its controls there. The
// end-to-end test talks to it one command a line on standard input; each answer is one line,
// or several lines ended by "end". Texts are UTF-8 with "\\", "\n" and "\t" escaped.
//
//   wait          the calendar's window has appeared: "ok", or "none" after 60 s
//   tree          every control of the window: its element's, button's or container's name,
//                 then role, name, description and default action as the reader gets them;
//                 then "end"
//   press NAME    the control's default action (accDoDefaultAction): "ok", or the error
//   watch         from now on, counts the name-change events of the calendar's controls
//   events        handles the events that came within 1 s, then names the control of each,
//                 one a line, and stops counting; then "end"
//   quit

#include <windows.h>
// oleacc.h needs the types of windows.h
#include <oleacc.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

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
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        if (ra3::kFirstLabelId + static_cast<int>(i) == id) return std::string(kLabels[i].name);
    }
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

IAccessible* accessibleOf(HWND control) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
        return nullptr;
    }
    return object;
}

VARIANT self() {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = CHILDID_SELF;
    return child;
}

std::string text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*),
                 IAccessible* object) {
    BSTR value = nullptr;
    if (FAILED((object->*get)(self(), &value)) || !value) return {};
    std::string out = escaped(ra3::utf8Text(value));
    SysFreeString(value);
    return out;
}

std::string describe(const std::string& name, HWND control) {
    IAccessible* object = accessibleOf(control);
    if (!object) return name + "\tnone";
    VARIANT role;
    VariantInit(&role);
    object->get_accRole(self(), &role);
    const std::string line = name + "\t" + std::to_string(role.vt == VT_I4 ? role.lVal : -1) +
                             "\t" + text(&IAccessible::get_accName, object) + "\t" +
                             text(&IAccessible::get_accDescription, object) + "\t" +
                             text(&IAccessible::get_accDefaultAction, object);
    object->Release();
    return line;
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

std::vector<HWND> changedNames;

void CALLBACK onEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (object == OBJID_CLIENT && child == CHILDID_SELF) changedNames.push_back(window);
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
            for (const auto& [name, control] : controls(main)) say(describe(name, control));
            say("end");
        } else if (command == "press") {
            std::string answer = "unknown";
            for (const auto& [name, control] : controls(main)) {
                if (name != argument) continue;
                IAccessible* object = accessibleOf(control);
                const HRESULT result = object ? object->accDoDefaultAction(self()) : E_FAIL;
                if (object) object->Release();
                answer = SUCCEEDED(result) ? "ok" : "failed " + std::to_string(result);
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
            for (HWND window : changedNames) say(nameOf(GetDlgCtrlID(window)));
            changedNames.clear();
            say("end");
        } else {
            say("what?");
        }
    }
    CoUninitialize();
    return 0;
}
