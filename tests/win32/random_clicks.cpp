// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The Windows window under a long run of random real clicks: mouse input through the system
// (SendInput) at random points of the push buttons and the month display. After each click
//   - the window's Form1 equals a second Form1 that was given the same click directly, so
//     every click reached exactly its own handler once, double clicks included;
//   - the calendar keeps its invariants;
//   - every control shows its element: the text and the visible flag of the control itself,
//     and the colours that its container answers WM_CTLCOLORSTATIC with, which are what the
//     control paints with.
// RA3_WINDOW_CLICKS sets the number of clicks (2000), RA3_SEED the seed (random).

#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Form1.h"
#include "tests/support/Environment.h"
#include "tests/support/FormChecks.h"
#include "tests/support/TestDoubles.h"
#include "ui/Design.h"
#include "ui/WideText.h"
#include "ui/win32/MainWindow.h"

namespace ra3::test {
namespace {

// The random clicks reach no menu: a menu command here is a fault.
class NoDesktop final : public Desktop {
  public:
    void showInfoBox(std::string_view title, std::string_view) override {
        unexpected = "a box \"" + std::string(title) + "\"";
    }
    std::optional<std::string> programFolder() const override { return "C:\\"; }
    void openProgram(std::string_view, std::string_view) override { unexpected = "VO2"; }
    void endProgram() override { unexpected = "the end of the program"; }
    std::string unexpected;
};

// The desktop's colour for a role, by the names Windows gives its system colours.
COLORREF expected(const Colour& colour) {
    if (const auto* rgb = std::get_if<Rgb>(&colour)) return RGB(rgb->red, rgb->green, rgb->blue);
    switch (std::get<SystemColour>(colour)) {
        case SystemColour::windowText: return GetSysColor(COLOR_WINDOWTEXT);
        case SystemColour::highlight: return GetSysColor(COLOR_HIGHLIGHT);
        case SystemColour::highlightText: return GetSysColor(COLOR_HIGHLIGHTTEXT);
        case SystemColour::buttonFace: return GetSysColor(COLOR_BTNFACE);
        case SystemColour::buttonText: return GetSysColor(COLOR_BTNTEXT);
        case SystemColour::highlight3D: return GetSysColor(COLOR_3DHIGHLIGHT);
    }
    return CLR_INVALID;
}

bool sameForms(const Form1& a, const Form1& b) { return FormSnapshot(a) == FormSnapshot(b); }

std::string dateOf(const Form1& form) {
    return dateCaptions(form) + (form.NMese.visible ? " number" : " word");
}

bool hasStyle(HWND window, LONG style) { return (GetWindowLongW(window, GWL_STYLE) & style) != 0; }

std::string textOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return utf8Text(text);
}

struct Painted {
    COLORREF text;
    int backMode;
    COLORREF brush;
};

// What the control's container tells it to paint with, as the control itself asks.
Painted paintedColours(HWND control) {
    HDC dc = CreateCompatibleDC(nullptr);
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkMode(dc, OPAQUE);
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(control), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(control)));
    LOGBRUSH logical{};
    const bool solid = brush && GetObjectW(brush, sizeof(logical), &logical) == sizeof(logical) &&
                       logical.lbStyle == BS_SOLID;
    const Painted painted{GetTextColor(dc), GetBkMode(dc), solid ? logical.lbColor : CLR_INVALID};
    DeleteDC(dc);
    return painted;
}

const Colour& containerBack(std::string_view name) {
    for (const design::Container& container : design::kContainers) {
        if (container.name == name) return container.back;
    }
    static const Colour window{SystemColour::buttonFace};
    return window;
}

std::string controlsDifferingFromTheModel(const MainWindow& window, const Form1& form) {
    std::ostringstream out;
    for (std::size_t i = 0; i < design::kLabels.size(); ++i) {
        const design::Label& label = design::kLabels[i];
        const DisplayElement& element = label.element.of(form);
        HWND control = window.labelControl(i);
        std::string wrong;
        if (textOf(control) != element.caption) wrong += " caption \"" + textOf(control) + "\"";
        if (hasStyle(control, WS_VISIBLE) != element.visible) wrong += " visible";
        const Painted painted = paintedColours(control);
        if (painted.text != expected(element.foreColour)) wrong += " fore colour";
        const bool opaque = element.backStyle == BackStyle::opaque;
        if ((painted.backMode == OPAQUE) != opaque) wrong += " back style";
        const COLORREF back = expected(opaque ? label.back : containerBack(label.parent.name));
        if (painted.brush != back) wrong += " back colour";
        if (!wrong.empty()) out << " " << label.name << ":" << wrong;
    }
    for (std::size_t i = 0; i < design::kContainers.size(); ++i) {
        if (design::kContainers[i].name == "Picture5" &&
            hasStyle(window.containerControl(i), WS_VISIBLE) != form.Picture5.visible) {
            out << " Picture5: visible";
        }
    }
    return out.str();
}

struct Target {
    HWND control;
    std::string_view name;
    Form1::Handler click;
};

std::vector<Target> clickable(const MainWindow& window) {
    std::vector<Target> targets;
    for (std::size_t i = 0; i < design::kButtons.size(); ++i) {
        HWND button = window.buttonControl(i);
        if (IsWindowVisible(button)) {
            targets.push_back({button, design::kButtons[i].name, design::kButtons[i].click});
        }
    }
    for (std::size_t i = 0; i < design::kLabels.size(); ++i) {
        HWND label = window.labelControl(i);
        if (design::kLabels[i].click && IsWindowVisible(label)) {
            targets.push_back({label, design::kLabels[i].name, design::kLabels[i].click});
        }
    }
    return targets;
}

// The part of a control on the screen that its containers do not clip away.
RECT visiblePart(HWND control) {
    RECT visible{};
    GetWindowRect(control, &visible);
    for (HWND parent = GetParent(control); parent; parent = GetParent(parent)) {
        RECT inner{};
        GetClientRect(parent, &inner);
        MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&inner), 2);
        IntersectRect(&visible, &visible, &inner);
    }
    return visible;
}

void pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A press and a release of the left button at a point of the screen, as the mouse gives them.
void click(POINT point) {
    SetCursorPos(point.x, point.y);
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, inputs, sizeof(INPUT));
}

// Handles messages until the window's model has reached `wanted`, or `milliseconds` passed.
bool handleUntil(const Form1& form, const Form1& wanted, DWORD milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    for (;;) {
        pump();
        if (sameForms(form, wanted)) return true;
        if (GetTickCount64() > deadline) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Today for "Ritorna al giorno corrente": every other time a year one "-" away from year 0,
// else the year of the reform or any year, so that the run sees the grid hidden and shown
// again, and October 1582.
CalendarDate someDay(std::mt19937& random) {
    constexpr int kOneStepFromZero[] = {1, 10, 100, 1000};
    const int kind = std::uniform_int_distribution(0, 3)(random);
    int year = std::uniform_int_distribution(1, 9999)(random);
    if (kind <= 1) year = kOneStepFromZero[std::uniform_int_distribution(0, 3)(random)];
    if (kind == 2) year = 1582;
    return {year, std::uniform_int_distribution(1, 12)(random),
            std::uniform_int_distribution(1, 28)(random)};
}

int run() {
    const auto clicks = static_cast<int>(environmentNumber("RA3_WINDOW_CLICKS", 2000));
    const auto seed = static_cast<std::uint32_t>(seedFromEnvironment(std::random_device{}()));
    std::mt19937 random(seed);

    FixedClock clock({2008, 3, 5});
    clock.set(someDay(random));
    NoDesktop desktop, oracleDesktop;
    Form1 form(clock, desktop);
    Form1 oracle(clock, oracleDesktop);
    MainWindow window(form, GetModuleHandleW(nullptr));
    oracle.Form_Load();
    window.show(SW_SHOWNORMAL);
    SetForegroundWindow(window.handle());
    if (!handleUntil(form, oracle, 2000)) {
        std::printf("FAIL the window did not open on the date of its load event\n");
        return 1;
    }

    std::deque<std::string> recent;  // the last clicks, to show how a failure came about
    int doubleClicks = 0;
    int inYearZero = 0;
    std::string previous;
    POINT lastPoint{};
    for (int n = 0; n < clicks; ++n) {
        const std::vector<Target> targets = clickable(window);
        if (targets.empty()) {
            std::printf("FAIL nothing to click after click %d\n", n);
            return 1;
        }
        const Target& target =
            targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random)];
        if (target.name == "Command1") clock.set(someDay(random));
        recent.push_back(std::string(target.name) + " on " + dateOf(form));
        if (recent.size() > 12) recent.pop_front();

        // A point inside, off the outer pixels; on the control clicked just before, every other
        // time the same point again, which makes a double click.
        const RECT box = visiblePart(target.control);
        const bool again = target.name == previous && random() % 2 == 0;
        const POINT point =
            again ? lastPoint
                  : POINT{std::uniform_int_distribution<LONG>(box.left + 2, box.right - 3)(random),
                          std::uniform_int_distribution<LONG>(box.top + 2, box.bottom - 3)(random)};
        lastPoint = point;
        if (again) ++doubleClicks;
        previous = std::string(target.name);
        (oracle.*target.click)();
        click(point);

        std::string failure;
        if (!handleUntil(form, oracle, 5000)) {
            failure = " the window's Form1 is not the one that had the click: " + dateOf(form) +
                      " against " + dateOf(oracle);
        }
        failure += brokenCaptionInvariants(form) + controlsDifferingFromTheModel(window, form);
        if (!form.Picture5.visible) ++inYearZero;
        if (!desktop.unexpected.empty()) failure += " the click started " + desktop.unexpected;
        if (!failure.empty()) {
            std::string history;
            for (const std::string& line : recent) history += "\n  " + line;
            std::printf("FAIL after click %d (RA3_SEED=%u):%s\nlast clicks:%s\n", n, seed,
                        failure.c_str(), history.c_str());
            return 1;
        }
    }
    std::printf(
        "ok   %d random clicks (%d at the point clicked just before, %d ending in year 0), "
        "RA3_SEED=%u\n",
        clicks, doubleClicks, inYearZero, seed);
    return 0;
}

}  // namespace
}  // namespace ra3::test

int main() {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    try {
        const int status = ra3::test::run();
        std::fflush(stdout);
        return status;
    } catch (const std::invalid_argument& error) {  // a setting of the run that is no number
        std::printf("FAIL %s\n", error.what());
        return 1;
    }
}
