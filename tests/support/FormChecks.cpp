// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "tests/support/FormChecks.h"

#include <ostream>
#include <stdexcept>

namespace ra3 {

// Turns the window model into text, copies and pass-or-fail results for tests. describe() builds
// on printable(), backStyleName() and colourName(), and GoogleTest reaches it through PrintTo when
// it prints an element. FormSnapshot copies a form in elementNames() order, so one index means the
// same element in two snapshots and in the name list. writeDateCaptions() and showDate() change a
// form, while the checks take it as const and report a mismatch together with the date its
// captions show.
void PrintTo(const DisplayElement& element, std::ostream* out) { *out << test::describe(element); }

}  // namespace ra3

namespace ra3::test {
namespace {

std::span<const std::string> names() { return elementNames(); }

// Runs parallel to numbers_ in FormSnapshot: entry i names the value that the constructor stores
// at i. Reordering one without the other makes differencesFrom() report the wrong variable.
constexpr std::array<const char*, 7> kNumberNames{
    "anno", "numeroMese", "giorno", "annoEsaminato", "giorniAnno", "correzione", "totaleGiorni"};

}  // namespace

std::string colourName(const Colour& colour) {
    if (const Rgb* rgb = std::get_if<Rgb>(&colour)) {
        if (*rgb == kBlue) return "blue";
        if (*rgb == kRed) return "red";
        if (*rgb == kWhite) return "white";
        return "rgb(" + std::to_string(rgb->red) + "," + std::to_string(rgb->green) + "," +
               std::to_string(rgb->blue) + ")";
    }
    switch (std::get<SystemColour>(colour)) {
        case SystemColour::windowText: return "window text";
        case SystemColour::highlight: return "highlight";
        case SystemColour::highlightText: return "highlight text";
        case SystemColour::buttonFace: return "button face";
        case SystemColour::buttonText: return "button text";
        case SystemColour::highlight3D: return "3-D highlight";
    }
    // Reached for a system colour without a case above, so a failure message still shows its
    // number instead of failing itself.
    return "system colour " + std::to_string(static_cast<int>(std::get<SystemColour>(colour)));
}

std::string backStyleName(BackStyle style) {
    return style == BackStyle::opaque ? "opaque" : "transparent";
}

// Only line feeds are escaped, which keeps a caption of several lines on one line of a message.
// Quotes and backslashes inside the text stay as they are.
std::string printable(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string describe(const DisplayElement& element) {
    return printable(element.caption) + (element.visible ? " visible " : " hidden ") +
           backStyleName(element.backStyle) + " " + colourName(element.foreColour);
}

FormSnapshot::FormSnapshot(const Form1& form)
    : numbers_{form.anno,       form.numeroMese, form.giorno,      form.annoEsaminato,
               form.giorniAnno, form.correzione, form.totaleGiorni},
      notaBisestile_(form.notaBisestile),
      notaCalendario_(form.notaCalendario) {
    // Dereferencing without a null check relies on elementNames() and element() walking the same
    // design tables with the same visibleAs condition, so each listed name is found.
    for (std::size_t i = 0; i < kElementCount; ++i)
        elements_.at(i) = *test::element(form, names()[i]);
}

const DisplayElement& FormSnapshot::element(std::string_view name) const {
    for (std::size_t i = 0; i < kElementCount; ++i) {
        if (names()[i] == name) return elements_[i];
    }
    // Throwing rather than returning a default element makes a mistyped name fail the test at
    // once.
    throw std::out_of_range("no element " + std::string(name));
}

// Compares element by element at the same index, then the numbers, then the two notes, so the
// result has a fixed order. Equal snapshots give an empty vector. One element can add up to four
// entries, one per property.
std::vector<std::string> FormSnapshot::differencesFrom(const FormSnapshot& other) const {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < kElementCount; ++i) {
        const DisplayElement& mine = elements_[i];
        const DisplayElement& theirs = other.elements_[i];
        if (mine.caption != theirs.caption) found.push_back(names()[i] + ".caption");
        if (mine.visible != theirs.visible) found.push_back(names()[i] + ".visible");
        if (mine.backStyle != theirs.backStyle) found.push_back(names()[i] + ".backStyle");
        if (mine.foreColour != theirs.foreColour) found.push_back(names()[i] + ".foreColour");
    }
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        if (numbers_[i] != other.numbers_[i]) found.emplace_back(kNumberNames[i]);
    }
    if (notaBisestile_ != other.notaBisestile_) found.emplace_back("notaBisestile");
    if (notaCalendario_ != other.notaCalendario_) found.emplace_back("notaCalendario");
    return found;
}

namespace {

std::string fourDigits(int year) {
    std::string digits = std::to_string(year);
    // The size test also protects the subtraction, which is unsigned and would wrap for five
    // digits or more. Year 33 becomes "0033", and 2008 is left alone.
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return digits;
}

}  // namespace

void writeDateCaptions(Form1& form, int year, int month, int day) {
    form.writeYear(year);
    form.NMese.caption = std::to_string(month);
    // Integer division splits the day into its two captions: 5 gives "0" and "5", 39 gives "3" and
    // "9". A day of 100 or more would put two characters into g1.
    form.g1.caption = std::to_string(day / 10);
    form.g2.caption = std::to_string(day % 10);
}

void showDate(Form1& form, int year, int month, int day) {
    // The captions are written first, so both handlers run with the new date already in place.
    writeDateCaptions(form, year, month, day);
    form.MeseAParola_();
    form.CalendarioMese_();
}

std::string dateCaptions(const Form1& form) {
    return form.joinedYearDigits() + "/" + form.NMese.caption + "/" + form.g1.caption +
           form.g2.caption;
}

// Each check appends its own fragment and none returns early, so one message can list several
// broken rules. Fragments begin with a blank, ready to follow other text.
std::string brokenCaptionInvariants(const Form1& form) {
    const auto isDigit = [](const std::string& caption, char largest) {
        return caption.size() == 1 && caption[0] >= '0' && caption[0] <= largest;
    };
    std::string broken;
    for (DisplayElement Form1::*digit : Form1::kYearDigits) {
        if (!isDigit((form.*digit).caption, '9'))
            broken += " year digit " + printable((form.*digit).caption);
    }
    if (!isDigit(form.g2.caption, '9')) broken += " day units " + printable(form.g2.caption);
    if (!isDigit(form.g1.caption, '3')) broken += " day tens " + printable(form.g1.caption);
    const std::string& month = form.NMese.caption;
    // Accepts "1" to "9" and "10" to "12". A leading zero as in "07", a bare "0", "13" and an
    // empty caption are all refused, and the size tests come before the indexing.
    const bool monthIsDecimal =
        (month.size() == 1 && month[0] >= '1' && month[0] <= '9') ||
        (month.size() == 2 && month[0] == '1' && month[1] >= '0' && month[1] <= '2');
    if (!monthIsDecimal) broken += " month number " + printable(month);
    // Exactly one of the two must be visible, so equal flags mean that both or neither are shown.
    if (form.NMese.visible == form.meseparola.visible) broken += " both or neither month shown";
    const bool yearZero = form.joinedYearDigits() == "0000";
    // Equality is the fault here: a visible grid with year "0000" and a hidden grid with any other
    // year both make the two flags equal.
    if (form.Picture5.visible == yearZero) broken += " grid visible in year 0 or hidden otherwise";
    return broken;
}

std::string dateCaptions(int year, int month, int day) {
    return fourDigits(year) + "/" + std::to_string(month) + "/" + std::to_string(day / 10) +
           std::to_string(day % 10);
}

std::string dateCaptions(const Date& date) { return dateCaptions(date.year, date.month, date.day); }

::testing::AssertionResult gridShows(const Form1& form, const ExpectedGrid& expected) {
    // Used in two ways: with a null message it just compares, with a string it also appends a line
    // for a wrong cell. The return value is the same either way.
    const auto cellLooksWrong = [&](int c, std::string* message) {
        const DisplayElement& cell = form.Label2.at(static_cast<std::size_t>(c));
        const std::string& caption = expected.captions.at(static_cast<std::size_t>(c));
        const bool marked = c == expected.markedCell;
        const BackStyle back = marked ? BackStyle::opaque : BackStyle::transparent;
        // Colour holds either an Rgb or a SystemColour, and two different alternatives never
        // compare equal, so an Rgb that looks the same on screen still counts as wrong.
        const Colour fore =
            marked ? Colour{SystemColour::highlight3D} : Colour{SystemColour::buttonText};
        const bool wrong =
            cell.caption != caption || cell.backStyle != back || cell.foreColour != fore;
        if (wrong && message) {
            *message += "\n  cell " + std::to_string(c) + ": " + describe(cell) + ", expected " +
                        printable(caption) + " " + backStyleName(back) + " " + colourName(fore);
        }
        return wrong;
    };
    bool wrong = false;
    // The first pass stops at the first wrong cell and builds no message text, which keeps the
    // passing case cheap when many months are checked.
    for (int c = Form1::kFirstDayCell; c <= Form1::kLastDayCell && !wrong; ++c)
        wrong = cellLooksWrong(c, nullptr);
    if (!wrong) return ::testing::AssertionSuccess();
    std::string message;
    // The second pass runs over all day cells without stopping, so the failure lists each wrong
    // one. The returned flag is not needed, since failure is already certain.
    for (int c = Form1::kFirstDayCell; c <= Form1::kLastDayCell; ++c) cellLooksWrong(c, &message);
    return ::testing::AssertionFailure() << "grid of " << dateCaptions(form) << ":" << message;
}

::testing::AssertionResult resultShows(const Form1& form, const ExpectedResult& expected) {
    // Caption, colour and notes must all match. On failure the message shows all three with their
    // expected values, not just the one that differs.
    if (form.risultato.caption == expected.headline &&
        form.risultato.foreColour == expected.colour && form.Label1.caption == expected.notes) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "for " << dateCaptions(form) << ": risultato " << printable(form.risultato.caption)
           << " " << colourName(form.risultato.foreColour) << ", Label1 "
           << printable(form.Label1.caption) << "; expected " << printable(expected.headline) << " "
           << colourName(expected.colour) << ", " << printable(expected.notes);
}

int opaqueDayCells(const Form1& form) {
    int count = 0;
    for (int c = Form1::kFirstDayCell; c <= Form1::kLastDayCell; ++c) {
        if (form.Label2.at(static_cast<std::size_t>(c)).backStyle == BackStyle::opaque) ++count;
    }
    return count;
}

}  // namespace ra3::test
