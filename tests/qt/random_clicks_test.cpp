// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The real window under a long run of random real clicks: it never breaks, the model keeps its
// invariants, and every widget always shows exactly the state of its element.

#include <QPushButton>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>

#include "tests/qt/WindowFixture.h"
#include "tests/support/Elements.h"
#include "tests/support/Environment.h"
#include "tests/support/FormChecks.h"
#include "ui/qt/Palette.h"

namespace ra3::test {
namespace {

constexpr int kDefaultClicks = 10000;

int clicksToRun() {
    return static_cast<int>(environmentNumber("RA3_WINDOW_CLICKS", kDefaultClicks));
}

// What a widget shows, against what its element says.
std::string mismatch(const QLabel& label, const DisplayElement& element, const QPalette& palette) {
    std::ostringstream out;
    if (label.text().toStdString() != element.caption) out << " caption";
    if (label.isVisibleTo(label.parentWidget()) != element.visible) out << " visible";
    if (label.autoFillBackground() != (element.backStyle == BackStyle::opaque))
        out << " back style";
    if (label.palette().color(label.foregroundRole()) != colourOf(element.foreColour, palette))
        out << " fore colour";
    return out.str();
}

class RandomWindowClicks : public WindowTest {
  protected:
    // Everything a user can click on: the push buttons and the month display, when visible.
    std::vector<QWidget*> clickable() {
        std::vector<QWidget*> widgets;
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (button->isVisible()) widgets.push_back(button);
        }
        for (const char* name : {"NMese", "meseparola"}) {
            if (label(name)->isVisible()) widgets.push_back(label(name));
        }
        return widgets;
    }

    std::string widgetsDifferingFromTheModel() {
        std::ostringstream out;
        for (const std::string& name : elementNames()) {
            if (name == "Picture5") continue;  // a container, checked below
            const std::string wrong =
                mismatch(*label(name.c_str()), *test::element(form, name), window.palette());
            if (!wrong.empty()) out << " " << name << ":" << wrong;
        }
        if (widget("Picture5")->isVisibleTo(widget("Picture8")) != form.Picture5.visible)
            out << " Picture5: visible";
        return out.str();
    }
};

TEST_F(RandomWindowClicks, KeepTheModelSoundAndTheWidgetsInStep) {
    const auto seed = static_cast<std::uint32_t>(seedFromEnvironment(std::random_device{}()));
    std::mt19937 random(seed);
    std::deque<std::string> recent;  // the last clicks, to show how a failure came about
    const int clicks = clicksToRun();
    std::cout << "random window clicks: " << clicks << " with RA3_SEED=" << seed << std::endl;
    for (int n = 0; n < clicks; ++n) {
        const std::vector<QWidget*> widgets = clickable();
        ASSERT_FALSE(widgets.empty());
        QWidget* target =
            widgets[std::uniform_int_distribution<std::size_t>(0, widgets.size() - 1)(random)];
        if (target->objectName() == "Command1") {
            clock.set({std::uniform_int_distribution(1, 9999)(random),
                       std::uniform_int_distribution(1, 12)(random),
                       std::uniform_int_distribution(1, 28)(random)});
        }
        recent.push_back(target->objectName().toStdString() + " on " + dateCaptions(form));
        if (recent.size() > 12) recent.pop_front();
        QTest::mouseClick(target, Qt::LeftButton);

        const std::string invariant = brokenCaptionInvariants(form);
        const std::string shown = widgetsDifferingFromTheModel();
        if (!invariant.empty() || !shown.empty()) {
            std::ostringstream history;
            for (const std::string& click : recent) history << "\n  " << click;
            FAIL() << "after click " << n << " (RA3_SEED=" << seed << "):" << invariant << shown
                   << "\nlast clicks:" << history.str();
        }
    }
    RecordProperty("clicks", clicks);
    RecordProperty("seed", static_cast<int>(seed));
}

}  // namespace
}  // namespace ra3::test
