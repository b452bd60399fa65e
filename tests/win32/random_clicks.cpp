// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The Windows window under a long run of random real clicks: mouse input through the system
// (SendInput) at random points of the push buttons and the month display. After each click
//   - the window's Form1 equals a second Form1 that was given the same click directly, so
//     every click reached exactly its own handler once, double clicks included;
//   - the calendar keeps its invariants;
//   - every label shows its element: the caption and the visible flag as a screen reader reads
//     them (the label is a child of its container's accessible object), and on the window's
//     pixels its back colour all round its text, the fore colour in the text, and nothing but
//     the back colour where its caption is blank.
// RA3_WINDOW_CLICKS sets the number of clicks (2000), RA3_SEED the seed (random).

#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Form1.h"
#include "tests/support/Environment.h"
#include "tests/support/FormChecks.h"
#include "tests/support/TestDoubles.h"
#include "tests/win32/PaintedLabel.h"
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

// The pixels of the window's client area, as painted.
class Pixels {
  public:
    explicit Pixels(HWND window) : window_(window) {
        GetClientRect(window, &client_);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = client_.right;
        info.bmiHeader.biHeight = -client_.bottom;  // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        HDC source = GetDC(window);
        HDC copy = CreateCompatibleDC(source);
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(copy, bitmap);
        BitBlt(copy, 0, 0, client_.right, client_.bottom, source, 0, 0, SRCCOPY);
        GdiFlush();
        const auto* words = static_cast<const std::uint32_t*>(bits);
        pixels_.assign(words, words + static_cast<std::size_t>(client_.right) *
                                          static_cast<std::size_t>(client_.bottom));
        SelectObject(copy, old);
        DeleteObject(bitmap);
        DeleteDC(copy);
        ReleaseDC(window, source);
    }

    // The colour at a point of the screen.
    COLORREF at(LONG x, LONG y) const {
        POINT point{x, y};
        ScreenToClient(window_, &point);
        const std::uint32_t word =
            pixels_[static_cast<std::size_t>(point.y) * static_cast<std::size_t>(client_.right) +
                    static_cast<std::size_t>(point.x)];
        return RGB((word >> 16) & 0xff, (word >> 8) & 0xff, word & 0xff);
    }

  private:
    HWND window_;
    RECT client_{};
    std::vector<std::uint32_t> pixels_;
};

const Colour& containerBack(std::string_view name) {
    for (const design::Container& container : design::kContainers) {
        if (container.name == name) return container.back;
    }
    static const Colour window{SystemColour::buttonFace};
    return window;
}

// Whether the model shows the label: it and every container it lies in are visible.
bool shownByModel(const Form1& form, const design::Label& label) {
    if (!label.element.of(form).visible) return false;
    for (design::Parent parent = label.parent; !parent.isTop();
         parent = design::kContainers[parent.at()].parent) {
        const auto visibleAs = design::kContainers[parent.at()].visibleAs;
        if (visibleAs && !(form.*visibleAs).visible) return false;
    }
    return true;
}

// A label as a screen reader reads it.
struct ReadLabel {
    probe::LabelFacts facts;
    bool visible = false;
    RECT shown{};  // the part of it on the screen
};

// The accessible objects of the window's containers, by index, asked for once.
class Containers {
  public:
    explicit Containers(const MainWindow& window) {
        for (std::size_t i = 0; i < design::kContainers.size(); ++i) {
            windows_.push_back(window.containerControl(i));
            objects_.push_back(probe::accessibleOf(windows_.back()));
        }
    }
    ~Containers() {
        for (IAccessible* object : objects_) {
            if (object) object->Release();
        }
    }
    Containers(const Containers&) = delete;
    Containers& operator=(const Containers&) = delete;

    ReadLabel read(std::size_t index) const {
        ReadLabel label;
        const std::size_t at = design::kLabels[index].parent.at();
        label.facts = probe::labelFacts(objects_[at], probe::childNumber(index));
        label.visible = label.facts.found && IsWindowVisible(windows_[at]) &&
                        (label.facts.state & STATE_SYSTEM_INVISIBLE) == 0;
        label.shown = probe::clipped(label.facts.box, windows_[at]);
        return label;
    }

  private:
    std::vector<HWND> windows_;
    std::vector<IAccessible*> objects_;
};

// What the pixels of a shown label say against its element's look: its back colour must be
// the colour seen most, and the fore colour must be in the text; a blank caption shows only the
// back colour.
std::string paintedWrongly(const Pixels& pixels, const RECT& shown, COLORREF back, COLORREF fore,
                           bool blank) {
    std::map<COLORREF, int> seen;
    for (LONG y = shown.top; y < shown.bottom; ++y) {
        for (LONG x = shown.left; x < shown.right; ++x) ++seen[pixels.at(x, y)];
    }
    if (seen.empty()) return {};
    const auto most = std::max_element(
        seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::string wrong;
    if (most->first != back) wrong += " back colour";
    if (blank && seen.size() > 1) wrong += " something painted on a blank caption";
    if (!blank && !seen.count(fore)) wrong += " fore colour";
    return wrong;
}

std::string controlsDifferingFromTheModel(const MainWindow& window, const Form1& form) {
    std::ostringstream out;
    UpdateWindow(window.handle());
    const Pixels pixels(window.handle());
    const Containers containers(window);
    for (std::size_t i = 0; i < design::kLabels.size(); ++i) {
        const design::Label& label = design::kLabels[i];
        const DisplayElement& element = label.element.of(form);
        const ReadLabel read = containers.read(i);
        std::string wrong;
        if (!read.facts.found) wrong += " not found";
        if (read.facts.caption != element.caption)
            wrong += " caption \"" + read.facts.caption + "\"";
        if (((read.facts.state & STATE_SYSTEM_INVISIBLE) == 0) != shownByModel(form, label))
            wrong += " visible";
        if (read.visible && !IsRectEmpty(&read.shown)) {
            const bool opaque = element.backStyle == BackStyle::opaque;
            const bool blank = element.caption.find_first_not_of(" \n") == std::string::npos;
            wrong +=
                paintedWrongly(pixels, read.shown,
                               expected(opaque ? label.back : containerBack(label.parent.name)),
                               expected(element.foreColour), blank);
        }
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
    RECT visible;  // on the screen
    std::string_view name;
    Form1::Handler click;
};

std::vector<Target> clickable(const MainWindow& window) {
    std::vector<Target> targets;
    for (std::size_t i = 0; i < design::kButtons.size(); ++i) {
        HWND button = window.buttonControl(i);
        if (IsWindowVisible(button)) {
            RECT box{};
            GetWindowRect(button, &box);
            targets.push_back({probe::clipped(box, GetParent(button)), design::kButtons[i].name,
                               design::kButtons[i].click});
        }
    }
    const Containers containers(window);
    for (std::size_t i = 0; i < design::kLabels.size(); ++i) {
        if (!design::kLabels[i].click) continue;
        const ReadLabel label = containers.read(i);
        if (label.visible) {
            targets.push_back({label.shown, design::kLabels[i].name, design::kLabels[i].click});
        }
    }
    return targets;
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
        const RECT box = target.visible;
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
    CoInitialize(nullptr);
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
