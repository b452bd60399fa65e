// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The window as it is designed: every container, label, push button, outline and menu item
// with its place and size in twips (1440 to the inch, 15 to the pixel at 96 dpi), its font and
// its colours. Nothing here changes at run time; what the logic changes lives in Form1.
#pragma once

#include <array>
#include <string_view>

#include "core/DisplayElement.h"
#include "core/Form1.h"

namespace ra3::layout {

inline constexpr int kTwipsPerPixel = 15;

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Font {
    std::string_view family;
    int points = 8;
    bool bold = false;
};

inline constexpr Font kDefaultFont{"MS Sans Serif", 8, false};
inline constexpr Font kSansSerif18{"MS Sans Serif", 18, false};
inline constexpr Font kSansSerif18Bold{"MS Sans Serif", 18, true};
inline constexpr Font kArial18{"Arial", 18, false};
inline constexpr Font kArial24{"Arial", 24, false};

inline constexpr std::string_view kWindow = "";  // parent name of elements placed in the window

inline constexpr std::string_view kTitle = "RA3 - Rovudedoze rivaruze - V 3.02";
inline constexpr int kClientWidth = 4695;         // 313 pixels
inline constexpr int kClientHeight = 8175;        // 545 pixels, below the menu bar
inline constexpr int kClientLeftOnScreen = 2475;  // 165 pixels
inline constexpr int kClientTopOnScreen = 1470;   // 98 pixels

enum class Border { sunken3D, flat, frame };

struct Container {
    std::string_view name;
    std::string_view parent;
    Twips box;
    Colour back;
    Border border;
    std::string_view caption;  // frames only
};

// Parents come before their children.
// clang-format off
inline constexpr std::array kContainers{
    Container{"Picture4", kWindow, {120, 0, 4455, 615}, SystemColour::buttonFace, Border::sunken3D, ""},
    Container{"Picture2", kWindow, {120, 1320, 735, 495}, SystemColour::buttonFace, Border::sunken3D, ""},
    Container{"Picture3", kWindow, {1080, 1320, 1815, 495}, SystemColour::buttonFace, Border::sunken3D, ""},
    Container{"Picture1", kWindow, {3120, 1320, 1455, 495}, SystemColour::buttonFace, Border::sunken3D, ""},
    Container{"Picture8", kWindow, {0, 2400, 4695, 4455}, kWhite, Border::sunken3D, ""},
    Container{"Picture5", "Picture8", {100, 120, 4455, 4095}, kWhite, Border::flat, ""},
    Container{"Frame1", kWindow, {120, 6960, 4455, 1095}, SystemColour::buttonFace, Border::frame, "Note:"},
};
// clang-format on

enum class Alignment { left, centred };

struct Label {
    std::string_view name;  // the element of Form1 that it shows
    std::string_view parent;
    Twips box;
    Font font;
    Alignment alignment;
    Colour back;                   // seen while the element is opaque
    std::string_view description;  // for screen readers, which read the caption as its name
};

// clang-format off
inline constexpr std::array kLabels{
    Label{"risultato", "Picture4", {0, 0, 4455, 615}, kArial24, Alignment::centred, SystemColour::highlightText, "Giorno della settimana"},
    Label{"g1", "Picture2", {0, 0, 375, 495}, kSansSerif18, Alignment::centred, SystemColour::highlightText, "Decine del giorno"},
    Label{"g2", "Picture2", {360, 0, 375, 495}, kSansSerif18, Alignment::centred, SystemColour::highlightText, "Unità del giorno"},
    Label{"NMese", "Picture3", {0, 0, 1815, 495}, kSansSerif18, Alignment::centred, SystemColour::highlightText, "Mese in numero"},
    Label{"meseparola", "Picture3", {0, 0, 1815, 495}, kArial18, Alignment::centred, SystemColour::highlightText, "Mese in parole"},
    Label{"a1", "Picture1", {0, 0, 375, 495}, kSansSerif18, Alignment::centred, SystemColour::highlightText, "Migliaia dell'anno"},
    Label{"a2", "Picture1", {360, 0, 375, 495}, kSansSerif18, Alignment::centred, SystemColour::highlightText, "Centinaia dell'anno"},
    Label{"a3", "Picture1", {720, 0, 375, 495}, kSansSerif18, Alignment::centred, SystemColour::highlightText, "Decine dell'anno"},
    Label{"a4", "Picture1", {1080, 0, 375, 495}, kSansSerif18, Alignment::centred, SystemColour::highlightText, "Unità dell'anno"},
    Label{"Label1", "Frame1", {120, 300, 2535, 615}, kDefaultFont, Alignment::left, SystemColour::buttonFace, "Note sulla data"},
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

inline constexpr std::array<std::string_view, 7> kWeekdayNames{
    "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato", "Domenica"};

// Label2(index) of the grid, under the name its widget gets ("Label2_17").
constexpr Label label2(int index, std::string_view name) {
    if (index == Form1::kGridTitle) {
        return {name,
                "Picture5",
                kGridTitleBox,
                kArial18,
                Alignment::left,
                SystemColour::highlight,
                "Titolo del mese"};
    }
    const std::string_view description =
        index >= Form1::kFirstWeekdayHeader
            ? kWeekdayNames[static_cast<std::size_t>(index - Form1::kFirstWeekdayHeader)]
            : std::string_view{"Giorno del mese"};
    return {name,         "Picture5",         label2Box(index),
            kSansSerif18, Alignment::centred, SystemColour::highlight,
            description};
}

struct Button {
    std::string_view name;  // also the element whose click handler it runs
    std::string_view parent;
    Twips box;
    std::string_view caption;
    Font font;
    std::string_view accessibleName;  // read in place of the caption, which is only a sign
};

// In reading order, top to bottom and left to right: the order of the keyboard focus.
// clang-format off
inline constexpr std::array kButtons{
    Button{"Command7", kWindow, {120, 840, 375, 375}, "+", kSansSerif18, "Aumenta le decine del giorno"},
    Button{"Command6", kWindow, {480, 840, 375, 375}, "+", kSansSerif18, "Aumenta le unità del giorno"},
    Button{"Command2", kWindow, {1080, 840, 1815, 375}, "+", kSansSerif18, "Aumenta il mese"},
    Button{"a1sopra", kWindow, {3120, 840, 375, 375}, "+", kSansSerif18, "Aumenta le migliaia dell'anno"},
    Button{"a2sopra", kWindow, {3480, 840, 375, 375}, "+", kSansSerif18, "Aumenta le centinaia dell'anno"},
    Button{"a3sopra", kWindow, {3840, 840, 375, 375}, "+", kSansSerif18, "Aumenta le decine dell'anno"},
    Button{"a4sopra", kWindow, {4200, 840, 375, 375}, "+", kSansSerif18, "Aumenta le unità dell'anno"},
    Button{"Command5", kWindow, {120, 1920, 375, 375}, "-", kSansSerif18, "Diminuisci le decine del giorno"},
    Button{"Command4", kWindow, {480, 1920, 375, 375}, "-", kSansSerif18, "Diminuisci le unità del giorno"},
    Button{"Command3", kWindow, {1080, 1920, 1815, 375}, "-", kSansSerif18, "Diminuisci il mese"},
    Button{"a1sotto", kWindow, {3120, 1920, 375, 375}, "-", kSansSerif18, "Diminuisci le migliaia dell'anno"},
    Button{"a2sotto", kWindow, {3480, 1920, 375, 375}, "-", kSansSerif18, "Diminuisci le centinaia dell'anno"},
    Button{"a3sotto", kWindow, {3840, 1920, 375, 375}, "-", kSansSerif18, "Diminuisci le decine dell'anno"},
    Button{"a4sotto", kWindow, {4200, 1920, 375, 375}, "-", kSansSerif18, "Diminuisci le unità dell'anno"},
    Button{"Command9", "Picture5", {3480, 120, 375, 375}, "<", kSansSerif18Bold, "Mese precedente"},
    Button{"Command8", "Picture5", {3840, 120, 375, 375}, ">", kSansSerif18Bold, "Mese successivo"},
    Button{"Command1", "Frame1", {2760, 240, 1575, 735}, "Ritorna al giorno corrente", kDefaultFont, "Ritorna al giorno corrente"},
};
// clang-format on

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
    std::string_view name;     // the handler of Form1 by this element name, if it has one
    std::string_view parent;   // "" for a menu of the menu bar
    std::string_view caption;  // "&" marks the access key
};

// In menu order; parents come before their items.
// clang-format off
inline constexpr std::array kMenuItems{
    MenuItem{"file", "", "&File"},
    MenuItem{"cale", "file", "&Calendari"},
    MenuItem{"calgul", "cale", "Calendario g&iuliano"},
    MenuItem{"calgreg", "cale", "Calendario g&regoriano"},
    MenuItem{"VO2", "file", "Programma Dos VO2"},
    MenuItem{"esci", "file", "&Esci"},
    MenuItem{"puntoint", "", "&?"},
    MenuItem{"versione", "puntoint", "&Versione"},
    MenuItem{"autore", "puntoint", "&Autore"},
    MenuItem{"aiuto", "puntoint", "A&iuto"},
};
// clang-format on

}  // namespace ra3::layout
