// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The elements of a form by the names the windows give their widgets: "a1", "NMese",
// "Label2_17", ...
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/DisplayElement.h"
#include "core/Form1.h"

namespace ra3::test {

struct NamedElement {
    std::string_view name;  // the name the window gives its widget
    DisplayElement Form1::*member;
};

// Every element with a name of its own; those of Label2 are "Label2_0" to "Label2_44".
inline constexpr std::array<NamedElement, 11> kNamedElements{{
    {"a1", &Form1::a1},
    {"a2", &Form1::a2},
    {"a3", &Form1::a3},
    {"a4", &Form1::a4},
    {"g1", &Form1::g1},
    {"g2", &Form1::g2},
    {"NMese", &Form1::NMese},
    {"meseparola", &Form1::meseparola},
    {"risultato", &Form1::risultato},
    {"Label1", &Form1::Label1},
    {"Picture5", &Form1::Picture5},
}};

inline constexpr std::size_t kElementCount = kNamedElements.size() + Form1::kLabel2Count;

// "Label2_0" to "Label2_44".
std::string label2Name(int index);

// The names of kNamedElements, then "Label2_0" to "Label2_44".
std::span<const std::string> elementNames();

// nullptr for a name that is not one of the elements.
DisplayElement* element(Form1& form, std::string_view name);
const DisplayElement* element(const Form1& form, std::string_view name);

}  // namespace ra3::test
