// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Names the instances of a parameterised test after the `name` field of their case.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace ra3::test {

struct ByCaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& instance) const {
        return std::string(instance.param.name);
    }
};

}  // namespace ra3::test
