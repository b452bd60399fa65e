// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The elements of a form by the names the windows give their widgets: "a1", "NMese",
// "Label2_17", ... Both windows name their widgets from the design: a label by its row of
// design::kLabels, the grid container by the container whose visible flag it shows.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/DisplayElement.h"
#include "core/Form1.h"
#include "ui/Design.h"

namespace ra3::test {

// Every element: one per label of the design, and Picture5.
inline constexpr std::size_t kElementCount = [] {
    std::size_t count = design::kLabels.size();
    for (const design::Container& container : design::kContainers) {
        if (container.visibleAs) ++count;
    }
    return count;
}();

// "Label2_0" to "Label2_44".
inline std::string label2Name(int index) { return std::string(design::label2Name(index)); }

// The names of the design's labels in its order, then that of Picture5.
std::span<const std::string> elementNames();

// nullptr for a name that is not one of the elements.
DisplayElement* element(Form1& form, std::string_view name);
const DisplayElement* element(const Form1& form, std::string_view name);

}  // namespace ra3::test
