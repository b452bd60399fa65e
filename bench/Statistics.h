// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Median and spread of a set of measurements, as the benchmark programs report them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace ra3::bench {

struct Summary {
    std::size_t count = 0;
    double median = 0;
    double p25 = 0;  // quartiles: the middle half of the runs lies between them
    double p75 = 0;
    double p95 = 0;
    double min = 0;
    double max = 0;
};

// The q-quantile (0 to 1) of sorted values, interpolating between neighbours.
inline double quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    const double position = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double fraction = position - static_cast<double>(below);
    return sorted[below] + (sorted[above] - sorted[below]) * fraction;
}

inline Summary summarise(std::vector<double> values) {
    Summary s;
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    s.count = values.size();
    s.median = quantile(values, 0.5);
    s.p25 = quantile(values, 0.25);
    s.p75 = quantile(values, 0.75);
    s.p95 = quantile(values, 0.95);
    s.min = values.front();
    s.max = values.back();
    return s;
}

// "median 1.23 (quartiles 1.20-1.30, min 1.10, p95 1.50, max 2.00) unit, n=100"
inline std::string describe(const Summary& s, const char* unit, int decimals = 3) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "median %.*f %s (quartiles %.*f-%.*f, min %.*f, p95 %.*f, max %.*f), n=%zu",
                  decimals, s.median, unit, decimals, s.p25, decimals, s.p75, decimals, s.min,
                  decimals, s.p95, decimals, s.max, s.count);
    return text;
}

}  // namespace ra3::bench
