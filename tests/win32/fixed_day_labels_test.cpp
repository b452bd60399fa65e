// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The benchmarks' stand-in window paints every label as written out for Friday 1 January 2027;
// Form1 opened on that day must show each the same: caption, fore colour, back style and
// whether it is shown; and every container is shown, as the stand-in shows them all. A label the
// stand-in paints otherwise would make it a cheaper or dearer window than ra3.exe's for a reason
// that is no part of the calendar.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <variant>

#include "bench/win32/FixedDayLabels.h"
#include "core/Form1.h"
#include "tests/support/TestDoubles.h"
#include "ui/Design.h"

namespace ra3 {
namespace {

std::string describe(const Colour& colour) {
    if (const auto* system = std::get_if<SystemColour>(&colour)) {
        return "system colour " + std::to_string(static_cast<int>(*system));
    }
    const Rgb rgb = std::get<Rgb>(colour);
    return "RGB " + std::to_string(rgb.red) + "," + std::to_string(rgb.green) + "," +
           std::to_string(rgb.blue);
}

const char* describe(BackStyle style) {
    return style == BackStyle::opaque ? "opaque" : "transparent";
}

TEST(StandInLabels, AreWhatForm1ShowsOnTheFixedDay) {
    test::FixedClock clock(stand_in::kFixedDay);
    test::RecordingDesktop desktop;
    Form1 form(clock, desktop);
    form.Form_Load();

    for (std::size_t i = 0; i < design::kLabels.size(); ++i) {
        const design::Label& label = design::kLabels[i];
        const DisplayElement& shown = label.element.of(form);
        const stand_in::FixedLabel& painted = stand_in::kFixedDayLabels[i];
        SCOPED_TRACE(std::string(label.name) + " (label " + std::to_string(i) + ")");
        EXPECT_EQ(painted.visible, shown.visible);
        // A hidden label's look is never painted.
        if (!shown.visible) continue;
        EXPECT_EQ(std::string(painted.caption), shown.caption);
        EXPECT_EQ(describe(painted.fore), describe(shown.foreColour));
        EXPECT_STREQ(describe(painted.backStyle), describe(shown.backStyle));
    }
    // The stand-in shows every container; so must Form1 on that day.
    for (const design::Container& container : design::kContainers) {
        if (container.visibleAs) {
            EXPECT_TRUE((form.*container.visibleAs).visible) << container.name;
        }
    }
    // The day is the one the stand-in says, not one the clock chose for itself.
    EXPECT_EQ(form.risultato.caption, "Venerd\u00EC");
}

}  // namespace
}  // namespace ra3
