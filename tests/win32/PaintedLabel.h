// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// A label of the Windows window as a screen reader finds it, through the system's accessibility
// layer: the labels are no windows; each is a child of its container's accessible object, the
// container's labels numbered from 1 in the design's order, before the windows it holds.
#pragma once

#include <windows.h>
// oleacc.h needs the types of windows.h
#include <oleacc.h>

#include <string>
#include <string_view>

#include "ui/Design.h"
#include "ui/WideText.h"

namespace ra3::probe {

// The container's accessible object, from the window that shows it (in any process).
inline IAccessible* accessibleOf(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
        return nullptr;
    }
    return object;
}

inline VARIANT childVariant(long id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// The label's number among its container's accessible children.
inline long childNumber(std::size_t label) {
    long number = 0;
    for (std::size_t i = 0; i <= label; ++i) {
        if (design::kLabels[i].parent.index == design::kLabels[label].parent.index) ++number;
    }
    return number;
}

// The label that is child `number` of the container with index `container`, or kLabels.size().
inline std::size_t labelOfChild(std::size_t container, long number) {
    long seen = 0;
    for (std::size_t i = 0; i < design::kLabels.size(); ++i) {
        if (design::kLabels[i].parent.at() == container && ++seen == number) return i;
    }
    return design::kLabels.size();
}

inline std::size_t labelIndex(std::string_view name) {
    for (std::size_t i = 0; i < design::kLabels.size(); ++i) {
        if (design::kLabels[i].name == name) return i;
    }
    return design::kLabels.size();
}

inline std::wstring accessibleText(IAccessible* object,
                                   HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*),
                                   long child) {
    BSTR value = nullptr;
    if (FAILED((object->*get)(childVariant(child), &value)) || !value) return {};
    std::wstring out(value, SysStringLen(value));
    SysFreeString(value);
    return out;
}

// What the reader gets of a painted label: what it shows (its value), its state and its
// rectangle on the screen.
struct LabelFacts {
    bool found = false;
    std::string caption;
    long state = 0;
    RECT box{};
};

inline LabelFacts labelFacts(IAccessible* container, long child) {
    LabelFacts facts;
    VARIANT state;
    VariantInit(&state);
    long left = 0, top = 0, width = 0, height = 0;
    if (!container || FAILED(container->get_accState(childVariant(child), &state)) ||
        state.vt != VT_I4 ||
        FAILED(container->accLocation(&left, &top, &width, &height, childVariant(child)))) {
        return facts;
    }
    facts.found = true;
    facts.state = state.lVal;
    facts.box = {left, top, left + width, top + height};
    facts.caption = utf8Text(accessibleText(container, &IAccessible::get_accValue, child));
    return facts;
}

// The part of a rectangle on the screen that the window and its containers do not clip away.
inline RECT clipped(RECT rect, HWND window) {
    for (HWND parent = window; parent; parent = GetParent(parent)) {
        RECT inner{};
        GetClientRect(parent, &inner);
        MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&inner), 2);
        IntersectRect(&rect, &rect, &inner);
    }
    return rect;
}

}  // namespace ra3::probe
