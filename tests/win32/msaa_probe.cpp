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
//   table         the month's table as a reader walks it: a line "table", role, name,
//                 description, state (hexadecimal) and the selected cell; then for each child a
//                 reader meets, its label, role, name, state and the labels above, below, left
//                 and right of it ("-" for none) and the column header it reaches upwards; then
//                 "end"
//   children NAME the children of a container as a reader enumerates them: "number" and the
//                 child's id, or "object" and "-" for one given as an object of its own; then
//                 role, name, state and place on the screen (left top width height); then "end"
//   child NAME ID role, name, state and place of the container's child ID, asked by its id
//   focus NAME    the container's child that has the focus (get_accFocus), named as "next"
//   next NAME ID  where a reader goes from the container's child ID to the next (accNavigate):
//                 "number" and the label or control, "object" and the name of the object
//                 handed out, or "none"
//   hit X Y       what a reader finds at the point of the screen (AccessibleObjectFromPoint): the
//                 control or label, its role and name
//   watch         from now on, records the events of the calendar's controls and labels: focus,
//                 selection, reorder, name and description changes
//   events        handles the events that came within 1 s, then names the kind and the control
//                 or label of each, one a line, and stops recording; then "end"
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

// The control or label that child `child` of `window`'s object stands for: a label by its
// number, a window the container holds by its place after the labels.
std::string elementName(HWND window, long child) {
    if (child == CHILDID_SELF) return nameOf(GetDlgCtrlID(window));
    const std::size_t container = containerOf(window);
    if (container >= kContainers.size()) return "child " + std::to_string(child);
    const std::size_t label = ra3::probe::labelOfChild(container, child);
    if (label < kLabels.size()) return std::string(kLabels[label].name);
    long painted = 0;
    for (const auto& row : kLabels) {
        if (row.parent.at() == container) ++painted;
    }
    long held = painted;
    for (HWND inside = GetWindow(window, GW_CHILD); inside;
         inside = GetWindow(inside, GW_HWNDNEXT)) {
        if (++held == child) {
            const std::string name = nameOf(GetDlgCtrlID(inside));
            return name.empty() ? "window " + std::to_string(held - painted) : name;
        }
    }
    return "child " + std::to_string(child);
}

std::string roleStateName(IAccessible* object, long child) {
    VARIANT role, state;
    VariantInit(&role);
    VariantInit(&state);
    object->get_accRole(childVariant(child), &role);
    object->get_accState(childVariant(child), &state);
    std::ostringstream out;
    out << (role.vt == VT_I4 ? role.lVal : -1) << "\t"
        << text(&IAccessible::get_accName, object, child) << "\t" << std::hex
        << (state.vt == VT_I4 ? state.lVal : 0);
    return out.str();
}

std::string place(IAccessible* object, long child) {
    long left = 0, top = 0, width = 0, height = 0;
    if (FAILED(object->accLocation(&left, &top, &width, &height, childVariant(child)))) {
        return "none";
    }
    return std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(width) + " " +
           std::to_string(height);
}

// Where a reader goes from child `child` in `direction`: the label or control, or "-".
std::string navigated(HWND window, IAccessible* object, long child, long direction) {
    VARIANT end;
    VariantInit(&end);
    if (object->accNavigate(direction, childVariant(child), &end) != S_OK) return "-";
    if (end.vt == VT_I4) return elementName(window, end.lVal);
    VariantClear(&end);
    return "object";
}

long roleOf(IAccessible* object, long child) {
    VARIANT role;
    VariantInit(&role);
    object->get_accRole(childVariant(child), &role);
    return role.vt == VT_I4 ? role.lVal : -1;
}

// The children as AccessibleChildren gives them.
std::vector<VARIANT> enumerated(IAccessible* object) {
    long count = 0;
    if (FAILED(object->get_accChildCount(&count)) || count <= 0) return {};
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    long obtained = 0;
    if (FAILED(AccessibleChildren(object, 0, count, children.data(), &obtained))) return {};
    children.resize(static_cast<std::size_t>(obtained));
    return children;
}

void sayTable(HWND table) {
    IAccessible* object = accessibleOf(table);
    if (!object) {
        say("none");
        return;
    }
    VARIANT selection;
    VariantInit(&selection);
    std::string selected = "-";
    if (object->get_accSelection(&selection) == S_OK && selection.vt == VT_I4) {
        selected = elementName(table, selection.lVal);
    }
    VariantClear(&selection);
    say("table\t" + roleStateName(object, CHILDID_SELF) + "\t" +
        text(&IAccessible::get_accDescription, object, CHILDID_SELF) + "\t" + selected);
    for (VARIANT& child : enumerated(object)) {
        if (child.vt != VT_I4) {
            VariantClear(&child);
            continue;
        }
        const long id = child.lVal;
        // Up the column to its header.
        std::string header = "-";
        long at = id;
        for (int steps = 0; steps < 8 && roleOf(object, at) != ROLE_SYSTEM_COLUMNHEADER; ++steps) {
            VARIANT up;
            VariantInit(&up);
            if (object->accNavigate(NAVDIR_UP, childVariant(at), &up) != S_OK || up.vt != VT_I4) {
                at = -1;
                break;
            }
            at = up.lVal;
        }
        if (at > 0 && roleOf(object, at) == ROLE_SYSTEM_COLUMNHEADER) {
            header = text(&IAccessible::get_accName, object, at);
        }
        say(elementName(table, id) + "\t" + roleStateName(object, id) + "\t" +
            navigated(table, object, id, NAVDIR_UP) + "\t" +
            navigated(table, object, id, NAVDIR_DOWN) + "\t" +
            navigated(table, object, id, NAVDIR_LEFT) + "\t" +
            navigated(table, object, id, NAVDIR_RIGHT) + "\t" + header);
    }
    object->Release();
}

void sayChildren(HWND container) {
    IAccessible* object = accessibleOf(container);
    if (!object) return;
    for (VARIANT& child : enumerated(object)) {
        if (child.vt == VT_I4) {
            say("number\t" + std::to_string(child.lVal) + "\t" + roleStateName(object, child.lVal) +
                "\t" + place(object, child.lVal));
        } else if (child.vt == VT_DISPATCH && child.pdispVal) {
            IAccessible* inner = nullptr;
            if (SUCCEEDED(child.pdispVal->QueryInterface(__uuidof(IAccessible),
                                                         reinterpret_cast<void**>(&inner)))) {
                say("object\t-\t" + roleStateName(inner, CHILDID_SELF) + "\t" +
                    place(inner, CHILDID_SELF));
                inner->Release();
            }
        }
        VariantClear(&child);
    }
    object->Release();
}

// A child a reader is handed by the container's object, as "next" and "focus" name it.
std::string handedChild(HWND container, IAccessible* object, HRESULT result, VARIANT& child) {
    std::string answer = "none";
    if (result == S_OK && child.vt == VT_I4) {
        answer = "number\t" + elementName(container, child.lVal);
    } else if (result == S_OK && child.vt == VT_DISPATCH && child.pdispVal) {
        IAccessible* inner = nullptr;
        if (SUCCEEDED(child.pdispVal->QueryInterface(__uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&inner)))) {
            answer = "object\t" + text(&IAccessible::get_accName, inner, CHILDID_SELF);
            inner->Release();
        }
    }
    (void)object;
    VariantClear(&child);
    return answer;
}

std::string hitTest(long x, long y) {
    IAccessible* object = nullptr;
    VARIANT child;
    VariantInit(&child);
    if (FAILED(AccessibleObjectFromPoint(POINT{x, y}, &object, &child)) || !object) return "none";
    HWND window = nullptr;
    WindowFromAccessibleObject(object, &window);
    const long id = child.vt == VT_I4 ? child.lVal : CHILDID_SELF;
    std::string name = elementName(window, id);
    if (name.empty()) {
        wchar_t kind[64] = {};
        GetClassNameW(window, kind, 64);
        name = "class " + ra3::utf8Text(kind);
    }
    const std::string answer = name + "\t" + roleStateName(object, id);
    object->Release();
    return answer;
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

struct Event {
    DWORD kind;
    HWND window;
    LONG child;
};
std::vector<Event> events;

void CALLBACK onEvent(HWINEVENTHOOK, DWORD kind, HWND window, LONG object, LONG child, DWORD,
                      DWORD) {
    if (object == OBJID_CLIENT) events.push_back({kind, window, child});
}

std::string eventKind(DWORD kind) {
    switch (kind) {
        case EVENT_OBJECT_FOCUS: return "focus";
        case EVENT_OBJECT_SELECTION: return "selection";
        case EVENT_OBJECT_SELECTIONREMOVE: return "selection-remove";
        case EVENT_OBJECT_REORDER: return "reorder";
        case EVENT_OBJECT_NAMECHANGE: return "name";
        case EVENT_OBJECT_DESCRIPTIONCHANGE: return "description";
        default: return "event " + std::to_string(kind);
    }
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
            events.clear();
            hook = SetWinEventHook(EVENT_OBJECT_REORDER, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                                   onEvent, process, 0, WINEVENT_OUTOFCONTEXT);
            say(hook ? "ok" : "failed");
        } else if (command == "events") {
            pumpFor(1000);
            if (hook) UnhookWinEvent(hook);
            hook = nullptr;
            for (const Event& event : events) {
                if (event.kind == EVENT_OBJECT_FOCUS || event.kind == EVENT_OBJECT_SELECTION ||
                    event.kind == EVENT_OBJECT_SELECTIONREMOVE ||
                    event.kind == EVENT_OBJECT_REORDER || event.kind == EVENT_OBJECT_NAMECHANGE ||
                    event.kind == EVENT_OBJECT_DESCRIPTIONCHANGE) {
                    say(eventKind(event.kind) + "\t" + elementName(event.window, event.child));
                }
            }
            events.clear();
            say("end");
        } else if (command == "table") {
            const auto found = controls(main);
            for (const auto& [name, control] : found) {
                if (name == "Picture5") sayTable(control);
            }
            say("end");
        } else if (command == "children" || command == "child") {
            const std::size_t blank2 = argument.find(' ');
            const std::string target = argument.substr(0, blank2);
            for (const auto& [name, control] : controls(main)) {
                if (name != target) continue;
                if (command == "children") {
                    sayChildren(control);
                } else if (IAccessible* object = accessibleOf(control)) {
                    const long id = std::stol(argument.substr(blank2 + 1));
                    say(roleStateName(object, id) + "\t" + place(object, id));
                    object->Release();
                }
            }
            if (command == "children") say("end");
        } else if (command == "focus" || command == "next") {
            const std::size_t blank2 = argument.find(' ');
            const std::string target = argument.substr(0, blank2);
            std::string answer = "unknown";
            for (const auto& [name, control] : controls(main)) {
                if (name != target) continue;
                if (IAccessible* object = accessibleOf(control)) {
                    VARIANT child;
                    VariantInit(&child);
                    const HRESULT result =
                        command == "focus"
                            ? object->get_accFocus(&child)
                            : object->accNavigate(
                                  NAVDIR_NEXT, childVariant(std::stol(argument.substr(blank2 + 1))),
                                  &child);
                    answer = handedChild(control, object, result, child);
                    object->Release();
                }
            }
            say(answer);
        } else if (command == "hit") {
            std::istringstream point(argument);
            long x = 0, y = 0;
            point >> x >> y;
            say(hitTest(x, y));
        } else {
            say("what?");
        }
    }
    CoUninitialize();
    return 0;
}
