// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The commands of the menu bar: five information boxes, the start of the DOS edition and the
// end of the program. None of them reads or changes the date.

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/Form1.h"
#include "ui/BuildSettings.h"

namespace ra3 {
namespace {

constexpr std::string_view kDosEdition = "VO2.exe";

// The lines of a box joined by single line feeds, with none at the end.
std::string joinLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    bool first = true;
    for (std::string_view line : lines) {
        if (!first) text += '\n';  // also after an empty line: the author line may be one
        text += line;
        first = false;
    }
    return text;
}

}  // namespace

void Form1::calgul_Click() {
    desktop_.showInfoBox("Calendario giuliano",
                         "Istituito da Giulio Cesare, rimasto in vigore fino al 4 ottobre 1582");
}

void Form1::calgreg_Click() {
    desktop_.showInfoBox(
        "Calendario gregoriano",
        "Istituito da papa Gregorio XIII. Oltre a riformare il calcolo degl'anni bisestili fece "
        "seguire al 4 ottobre 1582 il 15 ottobre 1582");
}

void Form1::versione_Click() {
    desktop_.showInfoBox(
        "Versione",
        joinLines({
            "RA3 - Rovudedoze rivaruze",
            "Versione del  1994  ritrascritta nel  2003  da 16 a 32 bit e riveduta e corretta "
            "nel   2008.",
            "La versione RA3 deriva direttamente delle versioni VA1 del 1986 per il COMMODORE 64",
            "e dalla versione VO2 per ambiente DOS del 1992",
            "La versione DOS VO2 è presente nella cartella del programma Windows",
        }));
}

void Form1::autore_Click() {
    const std::string download = std::string("Download programmi   ") + settings::kDownloadUrl;
    const std::string email = std::string("E-mail: ") + settings::kEmail;
    desktop_.showInfoBox("Autore", joinLines({settings::kAuthorLine, download, email}));
}

void Form1::aiuto_Click() {
    desktop_.showInfoBox(
        "Aiuto",
        joinLines({
            "Questo calendario perpetuo permette di calcolare il giorno della settimana "
            "corrispondente a qualsiasi data dall' 1 gennaio 1 al 31 dicembre 9999",
            "Cliccando  sulla  scritta  del  mese  si  potrà  scegliere  se  visualizzare  "
            "questo  a parole o a numeri",
        }));
}

void Form1::VO2_Click() {
    // Only the program's own folder will do: when it cannot be known, no other folder, which
    // may hold another VO2.exe, is tried in its place.
    const std::optional<std::string> folder = desktop_.programFolder();
    if (!folder) return;
    // The bare file name is looked up in the working directory: the program's own folder.
    desktop_.openProgram(kDosEdition, *folder);
}

void Form1::esci_Click() { desktop_.endProgram(); }

}  // namespace ra3
