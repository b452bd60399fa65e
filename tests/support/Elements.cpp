// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "tests/support/Elements.h"

#include <array>
#include <utility>

namespace ra3::test {

// Looks up a form's display elements by design name, where elementNames() fixes one order, labels
// first and then containers that have a visible flag, and both element() overloads accept just
// those names.
std::span<const std::string> elementNames() {
    static const std::array<std::string, kElementCount> kNames = [] {
        std::array<std::string, kElementCount> names;
        std::size_t n = 0;
        for (const design::Label& label : design::kLabels) names.at(n++) = std::string(label.name);
        for (const design::Container& container : design::kContainers) {
            if (container.visibleAs) names.at(n++) = std::string(container.name);
        }
        return names;
    }();
    return kNames;
}

const DisplayElement* element(const Form1& form, std::string_view name) {
    for (const design::Label& label : design::kLabels) {
        if (label.name == name) return &label.element.of(form);
    }
    for (const design::Container& container : design::kContainers) {
        if (container.visibleAs && container.name == name) return &(form.*container.visibleAs);
    }
    return nullptr;
}

DisplayElement* element(Form1& form, std::string_view name) {
    // The form passed in is not const, so casting the const away again is legal. Without
    // std::as_const the call would pick this same overload and recurse without end.
    return const_cast<DisplayElement*>(element(std::as_const(form), name));
}

}  // namespace ra3::test
