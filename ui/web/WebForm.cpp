// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The calendar in the browser: Form1 and the design, behind a small C interface that the page
// (page.js) calls. The page asks once for the design, delivers each event of the user by the
// index of its control in the design, and after each asks for what the elements show; it
// keeps no copy of the date and computes none. The browser gives the clock, the boxes and the
// end of the page.

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/Clock.h"
#include "core/Desktop.h"
#include "core/Form1.h"
#include "ui/Accessibility.h"
#include "ui/Design.h"
#include "ui/web/Json.h"

// The browser's side, in page.js: today's local date, a modal box, the end of the program.
// clang-format off
EM_JS(void, ra3_browser_today, (int* date), {
    const today = Module.ra3Today();
    HEAP32[date >> 2] = today.year;
    HEAP32[(date >> 2) + 1] = today.month;
    HEAP32[(date >> 2) + 2] = today.day;
});
EM_JS(void, ra3_browser_show_box, (const char* title, const char* text), {
    Module.ra3ShowBox(UTF8ToString(title), UTF8ToString(text));
});
EM_JS(void, ra3_browser_end, (), { Module.ra3End(); });
// clang-format on

namespace ra3::web {
namespace {

class BrowserClock final : public Clock {
  public:
    CalendarDate today() const override {
        int date[3] = {1, 1, 1};
        ra3_browser_today(date);
        return {date[0], date[1], date[2]};
    }
};

// A page cannot know a folder of the computer or start a program there: VO2_Click finds no
// program folder and does nothing, and the page shows the command unavailable.
class BrowserDesktop final : public Desktop {
  public:
    void showInfoBox(std::string_view title, std::string_view text) override {
        ra3_browser_show_box(std::string(title).c_str(), std::string(text).c_str());
    }
    std::optional<std::string> programFolder() const override { return std::nullopt; }
    void openProgram(std::string_view, std::string_view) override {}
    void endProgram() override { ra3_browser_end(); }
};

// Why a command is unavailable in a page, for the user and for screen readers; empty when it
// is available.
std::string_view unavailableReason(Form1::Handler handler) {
    if (handler == &Form1::VO2_Click) {
        return "Una pagina web non può avviare programmi del computer: il programma DOS VO2 si "
               "avvia dall'edizione per Windows o per Linux.";
    }
    return {};
}

// The CSS colour of a colour of the design. A system colour is the page's variable of its
// role (page.css): the values the desktop editions show with the toolkit's own scheme, and the
// system's colours of that role in a high-contrast scheme. A browser tells a page nothing of
// the desktop's scheme otherwise: its 3-D colours are all black or all button face.
std::string cssColour(const Colour& colour) {
    if (const auto* rgb = std::get_if<Rgb>(&colour)) {
        return "rgb(" + std::to_string(rgb->red) + ", " + std::to_string(rgb->green) + ", " +
               std::to_string(rgb->blue) + ")";
    }
    switch (std::get<SystemColour>(colour)) {
        case SystemColour::windowText: return "var(--window-text)";
        case SystemColour::highlight: return "var(--highlight)";
        case SystemColour::highlightText: return "var(--highlight-text)";
        case SystemColour::buttonFace: return "var(--button-face)";
        case SystemColour::buttonText: return "var(--button-text)";
        case SystemColour::highlight3D: return "var(--highlight-3d)";
    }
    return "var(--window-text)";
}

std::string_view roleName(accessibility::Role role) {
    switch (role) {
        case accessibility::Role::staticText: return "text";
        case accessibility::Role::columnHeader: return "columnheader";
        case accessibility::Role::tableCell: return "gridcell";
        case accessibility::Role::pushButton: return "button";
        case accessibility::Role::grouping: return "group";
    }
    return "text";
}

std::string_view borderName(design::Border border) {
    switch (border) {
        case design::Border::sunken3D: return "sunken";
        case design::Border::flat: return "flat";
        case design::Border::frame: return "frame";
    }
    return "flat";
}

void writeBox(JsonWriter& json, const design::Twips& box) {
    json.beginObject();
    json.field("left", design::pixels(box.left));
    json.field("top", design::pixels(box.top));
    json.field("width", design::pixels(box.width));
    json.field("height", design::pixels(box.height));
    json.endObject();
}

// A font in CSS pixels at 96 dpi, as the desktop editions size it.
void writeFont(JsonWriter& json, const design::Font& font) {
    json.beginObject();
    json.field("family", font.family);
    json.field("pixels", (font.points * 96 + 36) / 72);
    json.field("bold", font.bold);
    json.endObject();
}

std::string makeDesign() {
    JsonWriter json;
    json.beginObject();
    json.field("title", design::kTitle);
    json.field("width", design::pixels(design::kClientWidth));
    json.field("height", design::pixels(design::kClientHeight));
    json.key("containers");
    json.beginArray();
    for (const design::Container& container : design::kContainers) {
        json.beginObject();
        json.field("name", container.name);
        json.field("parent", container.parent.index);
        json.key("box");
        writeBox(json, container.box);
        json.field("back", cssColour(container.back));
        json.field("border", borderName(container.border));
        json.field("caption", container.caption);
        json.field("accessibleName", container.accessibleName);
        json.field("decoration", container.drawsDecoration);
        json.endObject();
    }
    json.endArray();
    json.key("labels");
    json.beginArray();
    for (const design::Label& label : design::kLabels) {
        json.beginObject();
        json.field("name", label.name);
        json.field("parent", label.parent.index);
        json.key("box");
        writeBox(json, label.box);
        json.key("font");
        writeFont(json, label.font);
        json.field("centred", label.alignment == design::Alignment::centred);
        json.field("back", cssColour(label.back));
        json.field("clickable", label.click != nullptr);
        json.field("role", roleName(accessibility::labelRole(label)));
        const int label2 = label.element.label2;
        json.field("label2", label2);
        json.field("title", label2 == Form1::kGridTitle);
        if (accessibility::isDayCell(label2)) {
            json.field("row", accessibility::monthCellPlace(label2).row);
            json.field("column", accessibility::monthCellPlace(label2).column);
        } else if (label2 >= Form1::kFirstWeekdayHeader) {
            json.field("column", label2 - accessibility::monthColumnHeader(0));
        }
        // The weekday and the notes are read out when they change.
        json.field("announced", label.element.member == &Form1::risultato ||
                                    label.element.member == &Form1::Label1);
        json.endObject();
    }
    json.endArray();
    json.key("buttons");
    json.beginArray();
    for (const design::Button& button : design::kButtons) {
        json.beginObject();
        json.field("name", button.name);
        json.field("parent", button.parent.index);
        json.key("box");
        writeBox(json, button.box);
        json.field("caption", button.caption);
        json.key("font");
        writeFont(json, button.font);
        json.field("accessibleName", button.accessibleName);
        json.endObject();
    }
    json.endArray();
    json.key("focusOrder");
    json.beginArray();
    for (const design::FocusStop& stop : design::focusOrder()) {
        json.beginObject();
        json.field("button", stop.kind == design::FocusStop::Kind::button);
        json.field("index", static_cast<int>(stop.index));
        json.endObject();
    }
    json.endArray();
    json.key("lines");
    json.beginArray();
    for (const design::Line& line : design::kTriangle) {
        json.beginArray();
        for (int end : {line.x1, line.y1, line.x2, line.y2}) json.value(design::pixels(end));
        json.endArray();
    }
    json.endArray();
    json.key("ellipse");
    writeBox(json, design::kEllipse);
    json.key("menu");
    json.beginArray();
    for (const design::MenuItem& item : design::kMenuItems) {
        json.beginObject();
        json.field("name", item.name);
        json.field("parent", item.parent.index);
        json.field("caption", item.caption);
        json.field("command", item.choose != nullptr);
        json.field("unavailable", unavailableReason(item.choose));
        json.endObject();
    }
    json.endArray();
    json.key("weekdays");
    json.beginArray();
    for (std::string_view name : design::kWeekdayNames) json.value(name);
    json.endArray();
    json.endObject();
    return json.text();
}

struct Page {
    BrowserClock clock;
    BrowserDesktop desktop;
    Form1 form{clock, desktop};
    std::string design = makeDesign();
    std::string state;
};

Page& page() {
    static Page* const made = new Page;  // lives as long as the page
    return *made;
}

void writeState(JsonWriter& json, const Form1& form) {
    json.beginObject();
    json.key("labels");
    json.beginArray();
    for (const design::Label& label : design::kLabels) {
        const DisplayElement& element = label.element.of(form);
        json.beginObject();
        json.field("caption", element.caption);
        json.field("visible", element.visible);
        json.field("opaque", element.backStyle == BackStyle::opaque);
        json.field("fore", cssColour(element.foreColour));
        json.field("name", accessibility::labelName(label, element));
        json.field("description", accessibility::labelDescription(label, element, false));
        json.field("descriptionCut", accessibility::labelDescription(label, element, true));
        json.endObject();
    }
    json.endArray();
    json.key("containers");
    json.beginArray();
    for (const design::Container& container : design::kContainers) {
        json.value(!container.visibleAs || (form.*container.visibleAs).visible);
    }
    json.endArray();
    json.key("month");
    json.beginObject();
    json.field("name", accessibility::monthTableName(form));
    json.key("headers");
    json.beginArray();
    for (int column = 0; column < accessibility::kMonthColumns; ++column) {
        json.value(accessibility::monthColumnHeader(column));
    }
    json.endArray();
    json.key("rows");
    json.beginArray();
    for (int row = 0; row < accessibility::monthTableRows(form); ++row) {
        json.beginArray();
        for (int column = 0; column < accessibility::kMonthColumns; ++column) {
            json.value(accessibility::monthCellAt(form, row, column).value_or(-1));
        }
        json.endArray();
    }
    json.endArray();
    json.field("selected", accessibility::monthSelectedCell(form).value_or(-1));
    json.endObject();
    json.endObject();
}

template <class Table>
bool inTable(const Table& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < table.size();
}

}  // namespace
}  // namespace ra3::web

extern "C" {

// The design as JSON: pixels at 96 dpi, CSS colours, the roles of the labels for screen
// readers, the focus order and the menu tree. The text lives as long as the page.
EMSCRIPTEN_KEEPALIVE const char* ra3_design() { return ra3::web::page().design.c_str(); }

// What every element shows now, and the month as a table, as JSON; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* ra3_state() {
    ra3::web::Page& page = ra3::web::page();
    ra3::web::JsonWriter json;
    ra3::web::writeState(json, page.form);
    page.state = json.text();
    return page.state.c_str();
}

// The load event, once, before the page shows the window.
EMSCRIPTEN_KEEPALIVE void ra3_load() { ra3::web::page().form.Form_Load(); }

// A click of the button `index` of the design's buttons.
EMSCRIPTEN_KEEPALIVE void ra3_click_button(int index) {
    using ra3::design::kButtons;
    if (!ra3::web::inTable(kButtons, index)) return;
    (ra3::web::page().form.*kButtons[static_cast<std::size_t>(index)].click)();
}

// A click of the label `index` of the design's labels; only the month display takes one.
EMSCRIPTEN_KEEPALIVE void ra3_click_label(int index) {
    using ra3::design::kLabels;
    if (!ra3::web::inTable(kLabels, index)) return;
    const ra3::Form1::Handler click = kLabels[static_cast<std::size_t>(index)].click;
    if (click) (ra3::web::page().form.*click)();
}

// The choice of the menu item `index`; a menu or an unavailable command does nothing.
EMSCRIPTEN_KEEPALIVE void ra3_choose(int index) {
    using ra3::design::kMenuItems;
    if (!ra3::web::inTable(kMenuItems, index)) return;
    const ra3::Form1::Handler choose = kMenuItems[static_cast<std::size_t>(index)].choose;
    if (choose && ra3::web::unavailableReason(choose).empty()) {
        (ra3::web::page().form.*choose)();
    }
}

}  // extern "C"
