// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The window as it is designed, read by every front end: every container, label, push button,
// outline and menu item with its place and size in twips (1440 to the inch, 15 to the pixel at
// 96 dpi), its font, its colours, its name for screen readers, and the element of Form1 that it
// shows or the handler that its click runs. Nothing here changes at run time; what the logic
// changes lives in Form1. Standard library only.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/DisplayElement.h"
#include "core/Form1.h"
#include "ui/BuildSettings.h"

namespace ra3::design {

inline constexpr int kTwipsPerPixel = 15;

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Twips to pixels at 96 dpi. Only Picture5's left edge (100 twips) is not a whole pixel; it
// rounds to 7.
constexpr int pixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
static_assert(pixels(100) == 7 && pixels(4695) == 313 && pixels(8175) == 545);

struct Font {
    std::string_view family;
    int points = 8;
    bool bold = false;

    friend constexpr bool operator==(const Font&, const Font&) = default;
};

inline constexpr Font kDefaultFont{"MS Sans Serif", 8, false};
inline constexpr Font kSansSerif18{"MS Sans Serif", 18, false};
inline constexpr Font kSansSerif18Bold{"MS Sans Serif", 18, true};
inline constexpr Font kArial18{"Arial", 18, false};
inline constexpr Font kArial24{"Arial", 24, false};

inline constexpr std::string_view kWindow = "";  // parent name of elements placed in the window

// Where an element lies: the tables name its parent, and the design, when it is built, turns
// the name into the index of that container in kContainers (of that menu in kMenuItems). The
// name "" stands for the window itself (for the menu bar).
struct Parent {
    static constexpr int kTop = -1;         // the window, or the menu bar
    static constexpr int kUnresolved = -2;  // no container (menu) of that name placed before

    // The tables give the name alone.
    constexpr Parent() = default;
    constexpr Parent(std::string_view designed) : name(designed) {}
    constexpr Parent(const char* designed) : name(designed) {}

    constexpr bool isTop() const { return index == kTop; }
    constexpr std::size_t at() const { return static_cast<std::size_t>(index); }

    std::string_view name;
    int index = kUnresolved;
};

// The index of the entry named `name` among the first `before` of `table`, for a parent.
template <class Table>
constexpr int parentIndex(const Table& table, std::string_view name, std::size_t before) {
    if (name == kWindow) return Parent::kTop;
    for (std::size_t i = 0; i < before && i < table.size(); ++i) {
        if (table[i].name == name) return static_cast<int>(i);
    }
    return Parent::kUnresolved;
}

template <class Table>
constexpr bool everyParentResolved(const Table& table) {
    for (const auto& entry : table) {
        if (entry.parent.index == Parent::kUnresolved) return false;
    }
    return true;
}

// The window's caption, with the version of the build.
inline constexpr std::string_view kTitle = settings::kTitle;
inline constexpr int kClientWidth = 4695;         // 313 pixels
inline constexpr int kClientHeight = 8175;        // 545 pixels, below the menu bar
inline constexpr int kClientLeftOnScreen = 2475;  // 165 pixels
inline constexpr int kClientTopOnScreen = 1470;   // 98 pixels

// The element of Form1 that a label shows: a named member, or Label2 with its index.
struct ElementRef {
    DisplayElement Form1::*member = nullptr;
    int label2 = -1;  // 0 to 44 when member is null

    constexpr DisplayElement& of(Form1& form) const {
        return member ? form.*member : form.Label2[static_cast<std::size_t>(label2)];
    }
    constexpr const DisplayElement& of(const Form1& form) const {
        return member ? form.*member : form.Label2[static_cast<std::size_t>(label2)];
    }
};

enum class Border { sunken3D, flat, frame };

struct Container {
    std::string_view name;
    Parent parent;
    Twips box;
    Colour back;
    Border border;
    std::string_view caption;                    // frames only
    std::string_view accessibleName;             // what a screen reader calls the group
    DisplayElement Form1::*visibleAs = nullptr;  // shown while this element is visible
    bool drawsDecoration = false;                // the outlines of year 0, beneath its children
};

// Parents come before their children.
// clang-format off
inline constexpr auto kContainers = [] {
    std::array containers{
        Container{"Picture4", kWindow, {120, 0, 4455, 615}, SystemColour::buttonFace, Border::sunken3D, "", "Risultato"},
        Container{"Picture2", kWindow, {120, 1320, 735, 495}, SystemColour::buttonFace, Border::sunken3D, "", "Giorno"},
        Container{"Picture3", kWindow, {1080, 1320, 1815, 495}, SystemColour::buttonFace, Border::sunken3D, "", "Mese"},
        Container{"Picture1", kWindow, {3120, 1320, 1455, 495}, SystemColour::buttonFace, Border::sunken3D, "", "Anno"},
        Container{"Picture8", kWindow, {0, 2400, 4695, 4455}, kWhite, Border::sunken3D, "", "Calendario del mese", nullptr, true},
        Container{"Picture5", "Picture8", {100, 120, 4455, 4095}, kWhite, Border::flat, "", "Mese in griglia", &Form1::Picture5},
        Container{"Frame1", kWindow, {120, 6960, 4455, 1095}, SystemColour::buttonFace, Border::frame, "Note:", "Note"},
    };
    for (std::size_t i = 0; i < containers.size(); ++i) {
        containers[i].parent.index = parentIndex(containers, containers[i].parent.name, i);
    }
    return containers;
}();
// clang-format on
static_assert(everyParentResolved(kContainers),
              "the parent of a container must be the window or a container placed before it");

enum class Alignment { left, centred };

struct Label {
    std::string_view name;  // the widget's name: the element's own, or "Label2_17"
    ElementRef element;
    Parent parent;
    Twips box;
    Font font;
    Alignment alignment;
    Colour back;                   // seen while the element is opaque
    std::string_view description;  // for screen readers, which read the caption as its name
    Form1::Handler click = nullptr;
    std::string_view accessibleName = {};  // read in place of the caption when it is not empty
};

// The labels with a name of their own.
// clang-format off
inline constexpr std::array kNamedLabels{
    Label{"risultato", {&Form1::risultato}, "Picture4", {0, 0, 4455, 615}, kArial24, Alignment::centred, SystemColour::highlightText, "Giorno della settimana"},
    Label{"g1", {&Form1::g1}, "Picture2", {0, 0, 375, 495}, kSansSerif18, Alignment::centred, SystemColour::highlightText, "Decine del giorno"},
    Label{"g2", {&Form1::g2}, "Picture2", {360, 0, 375, 495}, kSansSerif18, Alignment::centred, SystemColour::highlightText, "Unità del giorno"},
    Label{"NMese", {&Form1::NMese}, "Picture3", {0, 0, 1815, 495}, kSansSerif18, Alignment::centred, SystemColour::highlightText, "Mese in numero", &Form1::NMese_Click, "Mostra il mese in parole"},
    Label{"meseparola", {&Form1::meseparola}, "Picture3", {0, 0, 1815, 495}, kArial18, Alignment::centred, SystemColour::highlightText, "Mese in parole", &Form1::meseparola_Click, "Mostra il mese in numero"},
    Label{"a1", {&Form1::a1}, "Picture1", {0, 0, 375, 495}, kSansSerif18, Alignment::centred, SystemColour::highlightText, "Migliaia dell'anno"},
    Label{"a2", {&Form1::a2}, "Picture1", {360, 0, 375, 495}, kSansSerif18, Alignment::centred, SystemColour::highlightText, "Centinaia dell'anno"},
    Label{"a3", {&Form1::a3}, "Picture1", {720, 0, 375, 495}, kSansSerif18, Alignment::centred, SystemColour::highlightText, "Decine dell'anno"},
    Label{"a4", {&Form1::a4}, "Picture1", {1080, 0, 375, 495}, kSansSerif18, Alignment::centred, SystemColour::highlightText, "Unità dell'anno"},
    Label{"Label1", {&Form1::Label1}, "Frame1", {120, 300, 2535, 615}, kDefaultFont, Alignment::left, SystemColour::buttonFace, "Note sulla data"},
};
// clang-format on

// The month grid in Picture5: the title, then the day cells seven to a row from Monday, with
// the weekday headers one row pitch above the first row.
inline constexpr Twips kGridTitleBox{120, 120, 3375, 375};
inline constexpr int kGridLeft = 120;
inline constexpr int kColumnPitch = 600;
inline constexpr int kRowPitch = 480;
inline constexpr int kHeaderTop = 600;
inline constexpr int kFirstRowTop = 1080;
inline constexpr int kCellWidth = 495;
inline constexpr int kCellHeight = 420;

constexpr Twips label2Box(int index) {
    if (index == Form1::kGridTitle) return kGridTitleBox;
    if (index >= Form1::kFirstWeekdayHeader) {
        return {kGridLeft + kColumnPitch * (index - Form1::kFirstWeekdayHeader), kHeaderTop,
                kCellWidth, kCellHeight};
    }
    const int column = (index - 1) % 7;  // [0, 6], Monday first
    const int row = (index - 1) / 7;     // [0, 5]
    return {kGridLeft + kColumnPitch * column, kFirstRowTop + kRowPitch * row, kCellWidth,
            kCellHeight};
}
static_assert(label2Box(37).left == 720 && label2Box(37).top == 3480);  // row 6, Tuesday
static_assert(label2Box(44).left + kCellWidth == 4215);                 // inside Picture5

// What the weekday headers "L" to "D" read as, Monday first.
inline constexpr std::array<std::string_view, 7> kWeekdayNames{
    "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato", "domenica"};

// The day cells' description: what a cell is, and for the chosen one that it is chosen.
inline constexpr std::string_view kDayCellDescription = "Giorno del mese";
inline constexpr std::string_view kChosenDayDescription = "Giorno scelto";

// The widgets' names of the array, "Label2_0" to "Label2_44", made once at compile time.
inline constexpr auto kLabel2Names = [] {
    std::array<std::array<char, 9>, Form1::kLabel2Count> names{};
    for (int i = 0; i < Form1::kLabel2Count; ++i) {
        std::array<char, 9>& name = names[static_cast<std::size_t>(i)];
        const std::string_view prefix = "Label2_";
        std::size_t n = 0;
        for (char c : prefix) name[n++] = c;
        if (i >= 10) name[n++] = static_cast<char>('0' + i / 10);
        name[n] = static_cast<char>('0' + i % 10);
    }
    return names;
}();

constexpr std::string_view label2Name(int index) {
    const auto& name = kLabel2Names[static_cast<std::size_t>(index)];
    return {name.data(), index >= 10 ? 9u : 8u};
}
static_assert(label2Name(0) == "Label2_0" && label2Name(44) == "Label2_44");

constexpr Label label2(int index) {
    Label label{label2Name(index),       {nullptr, index},   "Picture5",
                label2Box(index),        kSansSerif18,       Alignment::centred,
                SystemColour::highlight, kDayCellDescription};
    if (index == Form1::kGridTitle) {
        label.font = kArial18;
        label.alignment = Alignment::left;
        label.description = "Titolo del mese";
    } else if (index >= Form1::kFirstWeekdayHeader) {
        label.description = "Giorno della settimana";
        label.accessibleName =
            kWeekdayNames[static_cast<std::size_t>(index - Form1::kFirstWeekdayHeader)];
    }
    return label;
}

// Every label of the window: the named ones, then Label2(0) to Label2(44).
inline constexpr auto kLabels = [] {
    std::array<Label, kNamedLabels.size() + Form1::kLabel2Count> labels{};
    std::size_t n = 0;
    for (const Label& label : kNamedLabels) labels[n++] = label;
    for (int i = 0; i < Form1::kLabel2Count; ++i) labels[n++] = label2(i);
    for (Label& label : labels) {
        label.parent.index = parentIndex(kContainers, label.parent.name, kContainers.size());
    }
    return labels;
}();
static_assert(everyParentResolved(kLabels),
              "the parent of a label must be the window or a container of kContainers");

struct Button {
    std::string_view name;
    Parent parent;
    Twips box;
    std::string_view caption;
    Font font;
    std::string_view accessibleName;  // read in place of the caption, which is only a sign
    Form1::Handler click;
};

// In reading order, top to bottom and left to right: the order of the keyboard focus.
// clang-format off
inline constexpr auto kButtons = [] {
    std::array buttons{
        Button{"Command7", kWindow, {120, 840, 375, 375}, "+", kSansSerif18, "Aumenta le decine del giorno", &Form1::Command7_Click},
        Button{"Command6", kWindow, {480, 840, 375, 375}, "+", kSansSerif18, "Aumenta le unità del giorno", &Form1::Command6_Click},
        Button{"Command2", kWindow, {1080, 840, 1815, 375}, "+", kSansSerif18, "Aumenta il mese", &Form1::Command2_Click},
        Button{"a1sopra", kWindow, {3120, 840, 375, 375}, "+", kSansSerif18, "Aumenta le migliaia dell'anno", &Form1::a1sopra_Click},
        Button{"a2sopra", kWindow, {3480, 840, 375, 375}, "+", kSansSerif18, "Aumenta le centinaia dell'anno", &Form1::a2sopra_Click},
        Button{"a3sopra", kWindow, {3840, 840, 375, 375}, "+", kSansSerif18, "Aumenta le decine dell'anno", &Form1::a3sopra_Click},
        Button{"a4sopra", kWindow, {4200, 840, 375, 375}, "+", kSansSerif18, "Aumenta le unità dell'anno", &Form1::a4sopra_Click},
        Button{"Command5", kWindow, {120, 1920, 375, 375}, "-", kSansSerif18, "Diminuisci le decine del giorno", &Form1::Command5_Click},
        Button{"Command4", kWindow, {480, 1920, 375, 375}, "-", kSansSerif18, "Diminuisci le unità del giorno", &Form1::Command4_Click},
        Button{"Command3", kWindow, {1080, 1920, 1815, 375}, "-", kSansSerif18, "Diminuisci il mese", &Form1::Command3_Click},
        Button{"a1sotto", kWindow, {3120, 1920, 375, 375}, "-", kSansSerif18, "Diminuisci le migliaia dell'anno", &Form1::a1sotto_Click},
        Button{"a2sotto", kWindow, {3480, 1920, 375, 375}, "-", kSansSerif18, "Diminuisci le centinaia dell'anno", &Form1::a2sotto_Click},
        Button{"a3sotto", kWindow, {3840, 1920, 375, 375}, "-", kSansSerif18, "Diminuisci le decine dell'anno", &Form1::a3sotto_Click},
        Button{"a4sotto", kWindow, {4200, 1920, 375, 375}, "-", kSansSerif18, "Diminuisci le unità dell'anno", &Form1::a4sotto_Click},
        Button{"Command9", "Picture5", {3480, 120, 375, 375}, "<", kSansSerif18Bold, "Mese precedente", &Form1::Command9_Click},
        Button{"Command8", "Picture5", {3840, 120, 375, 375}, ">", kSansSerif18Bold, "Mese successivo", &Form1::Command8_Click},
        Button{"Command1", "Frame1", {2760, 240, 1575, 735}, "Ritorna al giorno corrente", kDefaultFont, "Ritorna al giorno corrente", &Form1::Command1_Click},
    };
    for (Button& button : buttons) {
        button.parent.index = parentIndex(kContainers, button.parent.name, kContainers.size());
    }
    return buttons;
}();
// clang-format on
static_assert(everyParentResolved(kButtons),
              "the parent of a button must be the window or a container of kContainers");

// The month display, NMese or meseparola whichever is shown, takes the keyboard focus right
// after this button; Space and Enter switch it as a click does.
inline constexpr std::string_view kMonthDisplayFocusAfter = "Command3";

// The stops of the keyboard focus in their order: the buttons in the table's order, and right
// after kMonthDisplayFocusAfter the labels that take a click, of which only the shown one is a
// stop.
struct FocusStop {
    enum class Kind { button, label };
    Kind kind = Kind::button;
    std::size_t index = 0;  // in kButtons or in kLabels
};

static_assert(
    [] {
        for (const Button& button : kButtons) {
            if (button.name == kMonthDisplayFocusAfter) return true;
        }
        return false;
    }(),
    "kMonthDisplayFocusAfter must name a button of kButtons");

// Made when first asked for: whether a label takes a click is a comparison of member
// pointers, which not every build can make while it compiles.
inline const std::vector<FocusStop>& focusOrder() {
    static const std::vector<FocusStop> stops = [] {
        std::vector<FocusStop> order;
        for (std::size_t b = 0; b < kButtons.size(); ++b) {
            order.push_back({FocusStop::Kind::button, b});
            if (kButtons[b].name != kMonthDisplayFocusAfter) continue;
            for (std::size_t l = 0; l < kLabels.size(); ++l) {
                if (kLabels[l].click) order.push_back({FocusStop::Kind::label, l});
            }
        }
        return order;
    }();
    return stops;
}

// Outlines drawn on Picture8 in window text, beneath Picture5: they show only in year 0.
struct Line {
    int x1, y1, x2, y2;
};
// clang-format off
inline constexpr std::array kTriangle{
    Line{2160, 840, 3600, 3120},  // Line1
    Line{2160, 840, 840, 3120},   // Line2
    Line{840, 3120, 3600, 3120},  // Line3
};
// clang-format on
inline constexpr Twips kEllipse{1440, 2040, 1575, 855};  // Shape1

struct MenuItem {
    std::string_view name;
    Parent parent;             // "" for a menu of the menu bar
    std::string_view caption;  // "&" marks the access key
    Form1::Handler choose;     // null for a menu, which only opens its items
};

// In menu order; parents come before their items.
// clang-format off
inline constexpr auto kMenuItems = [] {
    std::array items{
        MenuItem{"file", "", "&File", nullptr},
        MenuItem{"cale", "file", "&Calendari", nullptr},
        MenuItem{"calgul", "cale", "Calendario g&iuliano", &Form1::calgul_Click},
        MenuItem{"calgreg", "cale", "Calendario g&regoriano", &Form1::calgreg_Click},
        MenuItem{"VO2", "file", "Programma Dos VO2", &Form1::VO2_Click},
        MenuItem{"esci", "file", "&Esci", &Form1::esci_Click},
        MenuItem{"puntoint", "", "&?", nullptr},
        MenuItem{"versione", "puntoint", "&Versione", &Form1::versione_Click},
        MenuItem{"autore", "puntoint", "&Autore", &Form1::autore_Click},
        MenuItem{"aiuto", "puntoint", "A&iuto", &Form1::aiuto_Click},
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int parent = parentIndex(items, items[i].parent.name, i);
        // Only a menu, which has no command of its own, holds items.
        const bool menu = parent < 0 || items[static_cast<std::size_t>(parent)].choose == nullptr;
        items[i].parent.index = menu ? parent : Parent::kUnresolved;
    }
    return items;
}();
// clang-format on
static_assert(everyParentResolved(kMenuItems),
              "the parent of a menu item must be the menu bar or a menu placed before it");

// --- What the tables must hold together, checked while the program compiles. ---

// Every front end finds a control by its name (widget names, screen readers' look-ups, the
// tests), so containers, labels, push buttons and menu items share one set of names.
static_assert(
    [] {
        std::array<std::string_view,
                   kContainers.size() + kLabels.size() + kButtons.size() + kMenuItems.size()>
            names{};
        std::size_t n = 0;
        for (const Container& container : kContainers) names[n++] = container.name;
        for (const Label& label : kLabels) names[n++] = label.name;
        for (const Button& button : kButtons) names[n++] = button.name;
        for (const MenuItem& item : kMenuItems) names[n++] = item.name;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i].empty()) return false;
            for (std::size_t j = 0; j < i; ++j) {
                if (names[i] == names[j]) return false;
            }
        }
        return true;
    }(),
    "every container, label, push button and menu item needs a name of its own");

// A container clips what it holds, so whatever sticks out of it would be cut off unseen. The
// box lies within the container's own width and height (the client area's for the window).
template <class Table>
constexpr bool everyBoxInsideItsContainer(const Table& table) {
    for (const auto& entry : table) {
        const Twips outer = entry.parent.isTop() ? Twips{0, 0, kClientWidth, kClientHeight}
                                                 : kContainers[entry.parent.at()].box;
        const Twips& box = entry.box;
        if (box.left < 0 || box.top < 0 || box.width <= 0 || box.height <= 0 ||
            box.left + box.width > outer.width || box.top + box.height > outer.height) {
            return false;
        }
    }
    return true;
}
static_assert(everyBoxInsideItsContainer(kContainers),
              "a container of kContainers sticks out of its parent or the client area");
static_assert(everyBoxInsideItsContainer(kLabels),
              "a label of kLabels sticks out of its container or the client area");
static_assert(everyBoxInsideItsContainer(kButtons),
              "a push button of kButtons sticks out of its container or the client area");

// Each element of Form1 that a label shows has that one label: a second one would show the
// same caption twice, and the one a front end updates would depend on the order of the table.
// Comparing data member pointers is a constant expression in every build (unlike handlers).
static_assert(
    [] {
        int label2Shown = 0;
        for (std::size_t i = 0; i < kLabels.size(); ++i) {
            const ElementRef& element = kLabels[i].element;
            const bool inLabel2 = element.label2 >= 0 && element.label2 < Form1::kLabel2Count;
            if ((element.member != nullptr) == inLabel2) return false;  // exactly one of them
            label2Shown += inLabel2;
            for (std::size_t j = 0; j < i; ++j) {
                const ElementRef& earlier = kLabels[j].element;
                if (earlier.member == element.member && earlier.label2 == element.label2) {
                    return false;
                }
            }
        }
        return label2Shown == Form1::kLabel2Count;
    }(),
    "each label shows one element of Form1, no element has two labels, and every Label2 has "
    "one");

}  // namespace ra3::design
