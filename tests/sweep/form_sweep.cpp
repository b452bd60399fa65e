// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Prints what the window model shows for every date the digits can compose (year 0 to 9999,
// month 1 to 12, day 0 to 39) and after a long fixed sequence of clicks, in the user's
// locale, as the windows run. Two builds of the calendar behave alike when their outputs are
// equal byte for byte: the Windows build under Wine is compared with the native one, whose
// results the ICU tests check.
//
// Each line gives the digest of many views: every date of one year, or 10000 clicks. A view
// is the text of the elements a refresh writes (for a date) or of every element and the date
// state (after a click).
//
// Usage: ra3_form_sweep [--decimal-separator C] [--part K/N | --year Y]
//   --decimal-separator C  fail unless the user's locale writes fractions with C
//   --part K/N             print part K (0 to N-1) of the lines: the parts in order make the
//                          whole output, and can run at once
//   --year Y               print every view of year Y in full instead of the digests

#include <array>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

#include "core/Form1.h"
#include "tests/support/FormChecks.h"
#include "tests/support/TestDoubles.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace ra3::test {
namespace {

constexpr int kClicks = 300000;
constexpr int kClicksPerLine = 10000;

// A digest of bytes, eight at a time, the same on every little-endian platform.
class Digest {
  public:
    void add(std::string_view bytes) {
        std::size_t i = 0;
        for (; i + 8 <= bytes.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + i, 8);
            mix(word);
        }
        std::uint64_t tail = bytes.size() - i;  // the length of the tail as its top byte
        for (std::size_t shift = 0; i < bytes.size(); ++i, shift += 8)
            tail ^= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << shift;
        mix(tail);
    }
    std::uint64_t value() const { return value_; }

  private:
    void mix(std::uint64_t word) {
        value_ ^= word * 0x9e3779b97f4a7c15u;
        value_ = ((value_ << 29) | (value_ >> 35)) * 0xbf58476d1ce4e5b9u;
    }

    std::uint64_t value_ = 0xcbf29ce484222325u;
};

// A fixed sequence of pseudo-random numbers (SplitMix64), the same on every platform.
class Sequence {
  public:
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }

  private:
    std::uint64_t state_ = 20080305;
};

// An element as its four properties: the caption, then the visible flag, the back style and
// the fore colour in four bytes.
void appendElement(std::string& view, const DisplayElement& element) {
    view += element.caption;
    view += element.visible ? "|v" : "|h";
    view += element.backStyle == BackStyle::opaque ? 'o' : 't';
    if (const Rgb* rgb = std::get_if<Rgb>(&element.foreColour)) {
        view += {'r', static_cast<char>(rgb->red), static_cast<char>(rgb->green),
                 static_cast<char>(rgb->blue)};
    } else {
        view += {'s', static_cast<char>(std::get<SystemColour>(element.foreColour)), '-', '-'};
    }
    view += '\n';
}

// What a refresh of the date writes: the month word, the result, the notes, the grid
// container and every cell of Label2.
void appendDateView(std::string& view, const Form1& form) {
    view += dateCaptions(form);
    view += '\n';
    for (const DisplayElement* element :
         {&form.meseparola, &form.risultato, &form.Label1, &form.Picture5}) {
        appendElement(view, *element);
    }
    for (const DisplayElement& label : form.Label2) appendElement(view, label);
}

// Every element and the date state.
void appendWholeView(std::string& view, const Form1& form) {
    for (const DisplayElement* element :
         {&form.a1, &form.a2, &form.a3, &form.a4, &form.g1, &form.g2, &form.NMese, &form.meseparola,
          &form.risultato, &form.Label1, &form.Picture5}) {
        appendElement(view, *element);
    }
    for (const DisplayElement& label : form.Label2) appendElement(view, label);
    for (int number : {form.anno, form.numeroMese, form.giorno, form.annoEsaminato, form.giorniAnno,
                       form.correzione, form.totaleGiorni}) {
        view += std::to_string(number);
        view += ' ';
    }
    view += form.notaBisestile;
    view += '|';
    view += form.notaCalendario;
    view += '\n';
}

// The digest of every date of one year, or with `out` every view of it in full.
std::uint64_t sweepYear(Form1& form, int year, std::FILE* out) {
    Digest digest;
    std::string view;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 0; day <= 39; ++day) {
            showDate(form, year, month, day);
            if (out) {
                std::fprintf(out, "%s\n", dateCaptions(form).c_str());
                for (const DisplayElement* element :
                     {&form.meseparola, &form.risultato, &form.Label1, &form.Picture5}) {
                    std::fprintf(out, "  %s\n", describe(*element).c_str());
                }
                for (const DisplayElement& label : form.Label2)
                    std::fprintf(out, "  %s\n", describe(label).c_str());
            }
            view.clear();
            appendDateView(view, form);
            digest.add(view);
        }
    }
    return digest.value();
}

// The form starts from where the date before `year` left it: a rejected date keeps the
// weekday of the last accepted one.
void showDateBefore(Form1& form, int year) {
    if (year > 0) showDate(form, year - 1, 12, 39);
}

// Years first to last - 1. One thread: under Wine, threads that allocate wait for each other;
// parts of the sweep run as processes of their own.
void sweepDates(Form1& form, int first, int last) {
    showDateBefore(form, first);
    for (int year = first; year < last; ++year) {
        std::printf("dates %04d %016llx\n", year,
                    static_cast<unsigned long long>(sweepYear(form, year, nullptr)));
    }
}

// Clicks anywhere a user can click, from dates all over the calendar; "Ritorna al giorno
// corrente" on all sorts of days.
void sweepClicks() {
    using Handler = Form1::Handler;
    static constexpr std::array<Handler, 18> kHandlers{
        &Form1::Command7_Click, &Form1::Command5_Click, &Form1::Command6_Click,
        &Form1::Command4_Click, &Form1::Command2_Click, &Form1::Command3_Click,
        &Form1::a1sopra_Click,  &Form1::a1sotto_Click,  &Form1::a2sopra_Click,
        &Form1::a2sotto_Click,  &Form1::a3sopra_Click,  &Form1::a3sotto_Click,
        &Form1::a4sopra_Click,  &Form1::a4sotto_Click,  &Form1::Command8_Click,
        &Form1::Command9_Click, &Form1::Command1_Click, nullptr};  // the month display
    Sequence sequence;
    FixedClock clock{{2008, 3, 5}};
    RecordingDesktop desktop;
    Form1 form{clock, desktop};
    form.Form_Load();
    Digest digest;
    std::string view;
    for (int click = 0; click < kClicks; ++click) {
        if (sequence.below(500) == 0) {
            // One draw after the other: the order of a call's arguments is the compiler's.
            const int year = sequence.below(10000);
            const int month = 1 + sequence.below(12);
            const int day = sequence.below(40);
            showDate(form, year, month, day);
        }
        const Handler handler = kHandlers[static_cast<std::size_t>(sequence.below(18))];
        const bool isStep = handler == &Form1::Command8_Click || handler == &Form1::Command9_Click;
        if (isStep && !form.Picture5.visible) continue;  // hidden with the grid in year 0
        if (handler == &Form1::Command1_Click) {
            const int year = 1 + sequence.below(9999);
            const int month = 1 + sequence.below(12);
            const int day = 1 + sequence.below(28);
            clock.set({year, month, day});
        }
        if (handler) {
            (form.*handler)();
        } else if (form.NMese.visible) {
            form.NMese_Click();
        } else {
            form.meseparola_Click();
        }
        view.clear();
        appendWholeView(view, form);
        digest.add(view);
        if ((click + 1) % kClicksPerLine == 0) {
            std::printf("clicks %06d %016llx\n", click + 1,
                        static_cast<unsigned long long>(digest.value()));
            digest = Digest{};
        }
    }
}

// The boxes of the menu commands that do not depend on the platform's folders.
void printBoxes(Form1& form, RecordingDesktop& desktop) {
    for (Form1::Handler handler :
         {&Form1::calgul_Click, &Form1::calgreg_Click, &Form1::versione_Click, &Form1::autore_Click,
          &Form1::aiuto_Click}) {
        (form.*handler)();
    }
    for (const RecordingDesktop::InfoBox& box : desktop.boxes) {
        std::printf("box %s %s\n", printable(box.title).c_str(), printable(box.text).c_str());
    }
}

int run(int argc, char* argv[]) {
    // The windows take the user's locale, as Qt does on start-up.
    std::setlocale(LC_ALL, "");
    const char* point = std::localeconv()->decimal_point;
    std::fprintf(stderr, "locale %s, decimal separator \"%s\"\n", std::setlocale(LC_ALL, nullptr),
                 point);
    int onlyYear = -1;
    int part = 0;
    int parts = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--decimal-separator" && i + 1 < argc) {
            if (std::strcmp(point, argv[++i]) != 0) {
                std::fprintf(stderr, "the locale's decimal separator is not \"%s\"\n", argv[i]);
                return 1;
            }
        } else if (arg == "--year" && i + 1 < argc) {
            onlyYear = std::atoi(argv[++i]);
        } else if (arg == "--part" && i + 1 < argc &&
                   std::sscanf(argv[++i], "%d/%d", &part, &parts) == 2 && part >= 0 &&
                   part < parts) {
            continue;
        } else {
            std::fprintf(stderr, "usage: %s [--decimal-separator C] [--part K/N | --year Y]\n",
                         argv[0]);
            return 2;
        }
    }
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);  // line feeds as they are, no carriage returns
#endif
    FixedClock clock{{2008, 3, 5}};
    RecordingDesktop desktop;
    Form1 form{clock, desktop};
    form.Form_Load();
    constexpr int kYears = 10000;
    if (onlyYear >= 0) {
        showDateBefore(form, onlyYear);
        sweepYear(form, onlyYear, stdout);
    } else {
        sweepDates(form, kYears * part / parts, kYears * (part + 1) / parts);
        if (part == parts - 1) {
            sweepClicks();
            printBoxes(form, desktop);
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace
}  // namespace ra3::test

int main(int argc, char* argv[]) { return ra3::test::run(argc, argv); }
