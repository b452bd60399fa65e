// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "tests/support/Elements.h"

#include <charconv>
#include <utility>

namespace ra3::test {

std::string label2Name(int index) { return "Label2_" + std::to_string(index); }

std::span<const std::string> elementNames() {
    static const std::array<std::string, kElementCount> kNames = [] {
        std::array<std::string, kElementCount> names;
        std::size_t n = 0;
        for (const NamedElement& named : kNamedElements) names.at(n++) = std::string(named.name);
        for (int i = 0; i < Form1::kLabel2Count; ++i) names.at(n++) = label2Name(i);
        return names;
    }();
    return kNames;
}

const DisplayElement* element(const Form1& form, std::string_view name) {
    for (const NamedElement& named : kNamedElements) {
        if (named.name == name) return &(form.*named.member);
    }
    constexpr std::string_view kArray = "Label2_";
    if (!name.starts_with(kArray)) return nullptr;
    const std::string_view digits = name.substr(kArray.size());
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    const bool canonical = digits.size() == 1 || digits.front() != '0';
    if (error != std::errc{} || end != digits.data() + digits.size() || !canonical || index < 0 ||
        index >= Form1::kLabel2Count) {
        return nullptr;
    }
    return &form.Label2[static_cast<std::size_t>(index)];
}

DisplayElement* element(Form1& form, std::string_view name) {
    return const_cast<DisplayElement*>(element(std::as_const(form), name));
}

}  // namespace ra3::test
