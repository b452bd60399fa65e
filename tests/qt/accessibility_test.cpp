// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What a screen reader meets in the window, read in-process through the toolkit's
// accessibility: the role, name and description of each element, the press action of the
// month display, and the whole note when the label cuts it.

#include <QAccessible>
#include <QDate>
#include <QGroupBox>

#include "tests/qt/WindowFixture.h"

namespace ra3::test {
namespace {

// Opened on Wednesday 5 March 2008; March 2008 begins on a Saturday, in cell 6.
class Accessibility : public WindowTest {
  protected:
    // Reads the window through Qt's accessible interfaces and compares what they report with the
    // captions, the state of Form1 and a calendar from QDate. Widgets are found by object name,
    // and face() records a failure when one has no interface. The table tests build on the same
    // fixture and walk the month cell by cell; the note tests need just the window and ask the
    // label itself. Tests move the date by clicking buttons, or by setting the fixed clock and
    // then clicking Command1, and read the interfaces afterwards.
    QAccessibleInterface* face(const char* name) {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(widget(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Without an interface this gives an empty string, so the test goes on to its comparison
    // instead of crashing on null; face() has already named the widget.
    QString accessible(const char* name, QAccessible::Text what) {
        QAccessibleInterface* found = face(name);
        return found ? found->text(what) : QString();
    }
    QAccessible::Role role(const char* name) {
        QAccessibleInterface* found = face(name);
        return found ? found->role() : QAccessible::NoRole;
    }
    // An element without an action interface counts as having no actions, which is what lets
    // NoOtherLabelCanBePressed ask this of plain labels.
    QStringList actions(const char* name) {
        QAccessibleInterface* found = face(name);
        QAccessibleActionInterface* action = found ? found->actionInterface() : nullptr;
        return action ? action->actionNames() : QStringList();
    }
    // Does what assistive technology does, with no mouse event. The ASSERT leaves just this
    // helper, so the test that called it runs on.
    void press(const char* name) {
        QAccessibleActionInterface* action = face(name)->actionInterface();
        ASSERT_NE(action, nullptr) << name;
        action->doAction(QAccessibleActionInterface::pressAction());
    }
    // Returns a string by value: a const char* taken from it lasts only as long as the string, so
    // callers keep it in a variable or use it within one expression.
    static std::string cell(int index) { return label2Name(index); }
};

TEST_F(Accessibility, ButtonsHaveItalianNames) {
    const std::pair<const char*, const char*> names[] = {
        {"a4sopra", "Aumenta le unità dell'anno"},
        {"a1sotto", "Diminuisci le migliaia dell'anno"},
        {"Command7", "Aumenta le decine del giorno"},
        {"Command4", "Diminuisci le unità del giorno"},
        {"Command2", "Aumenta il mese"},
        {"Command3", "Diminuisci il mese"},
        {"Command8", "Mese successivo"},
        {"Command9", "Mese precedente"},
        {"Command1", "Ritorna al giorno corrente"}};
    for (const auto& [button, name] : names) {
        EXPECT_EQ(accessible(button, QAccessible::Name), QString::fromUtf8(name)) << button;
    }
    // The table above is a sample with exact wording; this loop asks every push button in the
    // window for some name, so a new button without one fails here.
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->accessibleName().isEmpty()) << button->objectName().toStdString();
    }
}

TEST_F(Accessibility, ContainersAndTheFrameAreNamedGroups) {
    const std::pair<const char*, const char*> groups[] = {{"Picture4", "Risultato"},
                                                          {"Picture2", "Giorno"},
                                                          {"Picture3", "Mese"},
                                                          {"Picture1", "Anno"},
                                                          {"Picture8", "Calendario del mese"},
                                                          {"Picture5", "Mese in griglia"},
                                                          {"Frame1", "Note"}};
    for (const auto& [container, name] : groups) {
        SCOPED_TRACE(container);
        EXPECT_EQ(role(container), QAccessible::Grouping);
        EXPECT_EQ(accessible(container, QAccessible::Name), QString::fromUtf8(name));
    }
    // The frame is the toolkit's own group box, captioned as it is drawn.
    const auto* frame = qobject_cast<QGroupBox*>(widget("Frame1"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), "Note:");
}

TEST_F(Accessibility, LabelsAreReadAsTheirCaptionWithADescription) {
    struct Read {
        const char* element;
        const char* name;  // what a screen reader reads: the caption
        const char* description;
    };
    for (const Read& read :
         {Read{"risultato", "Mercoledì", "Giorno della settimana"},
          Read{"Label1", "Calendario Gregoriano\nAnno bisestile\n", "Note sulla data"},
          Read{"Label2_0", " MARZO 2008", "Titolo del mese"}, Read{"g2", "5", "Unità del giorno"},
          Read{"a1", "2", "Migliaia dell'anno"}}) {
        SCOPED_TRACE(read.element);
        EXPECT_EQ(role(read.element), QAccessible::StaticText);
        EXPECT_EQ(accessible(read.element, QAccessible::Name), QString::fromUtf8(read.name));
        EXPECT_EQ(accessible(read.element, QAccessible::Description),
                  QString::fromUtf8(read.description));
    }
    // The year goes from 2008 to 2009, and 5 March from a Wednesday to a Thursday: the names have
    // to follow the captions and not stay as first set.
    click("a4sopra");
    EXPECT_EQ(accessible("risultato", QAccessible::Name), QString::fromUtf8("Giovedì"));
    EXPECT_EQ(accessible("Label2_0", QAccessible::Name), " MARZO 2009");
}

TEST_F(Accessibility, WeekdayHeadersReadAsTheWeekdaysAndStayLetters) {
    const char* weekdays[] = {"lunedì",  "martedì", "mercoledì", "giovedì",
                              "venerdì", "sabato",  "domenica"};
    const char* letters[] = {"L", "M", "M", "G", "V", "S", "D"};
    for (int column = 0; column < 7; ++column) {
        const std::string header = cell(Form1::kFirstWeekdayHeader + column);
        SCOPED_TRACE(header);
        EXPECT_EQ(role(header.c_str()), QAccessible::ColumnHeader);
        EXPECT_EQ(accessible(header.c_str(), QAccessible::Name),
                  QString::fromUtf8(weekdays[column]));
        // The drawn letter alone cannot tell martedì from mercoledì, both M; the accessible name
        // does.
        EXPECT_EQ(text(header.c_str()), letters[column]);
    }
}

TEST_F(Accessibility, EachCellSaysItsDayAndOnlyTheChosenOneSaysItIsChosen) {
    // The cell of the chosen day is found by what the window shows: the day digits.
    auto chosenCells = [&] {
        // Collects the chosen cells and, on the way, checks the name and description of each day
        // cell. A test that compares the result with a one-element vector thus also rules out a
        // second chosen cell.
        std::vector<int> chosen;
        for (int c = Form1::kFirstDayCell; c <= Form1::kLastDayCell; ++c) {
            const std::string name = cell(c);
            EXPECT_EQ(accessible(name.c_str(), QAccessible::Name), text(name.c_str())) << name;
            const QString description = accessible(name.c_str(), QAccessible::Description);
            EXPECT_TRUE(description == "Giorno del mese" || description == "Giorno scelto")
                << name << ": " << description.toStdString();
            if (description == "Giorno scelto") chosen.push_back(c);
        }
        return chosen;
    };
    auto cellShowing = [&](const QString& day) {
        for (int c = Form1::kFirstDayCell; c <= Form1::kLastDayCell; ++c) {
            if (text(cell(c).c_str()) == day) return c;
        }
        // 0 is the title's index and not a day cell, so a day that is not shown can never match a
        // chosen cell.
        return 0;
    };
    EXPECT_EQ(chosenCells(), std::vector<int>{cellShowing("5")});
    click("Command6");  // 06
    EXPECT_EQ(chosenCells(), std::vector<int>{cellShowing("6")});
    // 1 March is in cell 6 and the 6th in cell 11; 1 April is a Tuesday in cell 2, so the 6th
    // moves to cell 7.
    click("Command8");  // 6 April 2008: the same day, another cell
    EXPECT_EQ(text("meseparola"), "aprile");
    EXPECT_EQ(chosenCells(), std::vector<int>{cellShowing("6")});
    // The tens step down from 0 to 3, which turns 06 into 36.
    click("Command5");  // 36: no such day, no chosen cell
    EXPECT_TRUE(chosenCells().empty());
}

TEST_F(Accessibility, MonthDisplayIsAButtonThatSaysWhatAPressDoes) {
    EXPECT_EQ(role("meseparola"), QAccessible::PushButton);
    EXPECT_EQ(role("NMese"), QAccessible::PushButton);
    // The name tells the action, the opposite of what the label shows, so the shown month has to
    // go into the description.
    EXPECT_EQ(accessible("meseparola", QAccessible::Name), "Mostra il mese in numero");
    EXPECT_EQ(accessible("NMese", QAccessible::Name), "Mostra il mese in parole");
    // What it shows is in the description, and follows the month.
    EXPECT_EQ(accessible("meseparola", QAccessible::Description), "Mese in parole: marzo");
    EXPECT_EQ(accessible("NMese", QAccessible::Description), "Mese in numero: 3");
    click("Command2");
    EXPECT_EQ(accessible("meseparola", QAccessible::Description), "Mese in parole: aprile");
    EXPECT_EQ(accessible("NMese", QAccessible::Description), "Mese in numero: 4");
}

TEST_F(Accessibility, PressingTheMonthDisplayRunsTheHandlerOfAClick) {
    EXPECT_TRUE(actions("meseparola").contains(QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(actions("NMese").contains(QAccessibleActionInterface::pressAction()));
    press("meseparola");
    // The form's flags and the widgets are checked apart: the first shows that the handler ran,
    // the second that the window took over the result.
    EXPECT_TRUE(form.NMese.visible);
    EXPECT_FALSE(form.meseparola.visible);
    EXPECT_TRUE(label("NMese")->isVisible());
    EXPECT_FALSE(label("meseparola")->isVisible());
    EXPECT_EQ(text("Label2_0"), " MARZO 2008");  // nothing else changes
    press("NMese");
    EXPECT_FALSE(form.NMese.visible);
    EXPECT_TRUE(label("meseparola")->isVisible());
    // A press and a click reach the same handler: a click undoes a press.
    press("meseparola");
    // The press has just made NMese visible, so the mouse click lands on a label that is showing.
    QTest::mouseClick(label("NMese"), Qt::LeftButton);
    EXPECT_TRUE(label("meseparola")->isVisible());
    EXPECT_FALSE(label("NMese")->isVisible());
}

TEST_F(Accessibility, NoOtherLabelCanBePressed) {
    for (QLabel* shown : window.findChildren<QLabel*>()) {
        const std::string name = shown->objectName().toStdString();
        if (name == "NMese" || name == "meseparola" || name.empty()) continue;
        EXPECT_FALSE(actions(name.c_str()).contains(QAccessibleActionInterface::pressAction()))
            << name;
    }
}

// The month as a table, read in-process through the toolkit's table interfaces and checked
// against the toolkit's own calendar (QDate), Monday first.
class MonthTable : public Accessibility {
  protected:
    // The table among the children of the grid's inner area.
    QAccessibleInterface* table() {
        QAccessibleInterface* area = face("Picture5_inner");
        // The loop tests area before use, since face() may return null after recording its
        // failure. The first child with the table role is taken.
        for (int i = 0; area && i < area->childCount(); ++i) {
            if (area->child(i)->role() == QAccessible::Table) return area->child(i);
        }
        ADD_FAILURE() << "no table in the grid";
        return nullptr;
    }

    struct Month {
        int first;   // [0, 6]: the column of day 1
        int length;  // [28, 31]
    };
    // QDate counts Monday as 1, so a Saturday gives column 5. Its default calendar is Gregorian at
    // all dates, so this does not fit October 1582, whose test writes its expected cells out.
    static Month month(int year, int month) {
        const QDate first(year, month, 1);
        return {first.dayOfWeek() - 1, first.daysInMonth()};
    }

    // Checks the table against the month of `year` and `monthNumber`, with `chosen` selected.
    void expectTable(int year, int monthNumber, int chosen) {
        SCOPED_TRACE(std::to_string(monthNumber) + "/" + std::to_string(year));
        QAccessibleInterface* found = table();
        ASSERT_NE(found, nullptr);
        QAccessibleTableInterface* grid = found->tableInterface();
        ASSERT_NE(grid, nullptr);
        const auto [first, length] = month(year, monthNumber);
        // Rounds up to whole weeks: March 2008 has (5 + 31 + 6) / 7 = 6 rows, April 2008 has (1 +
        // 30 + 6) / 7 = 5.
        const int rows = (first + length + 6) / 7;
        EXPECT_EQ(found->text(QAccessible::Name), text("Label2_0"));
        EXPECT_EQ(grid->columnCount(), 7);
        EXPECT_EQ(grid->rowCount(), rows);
        // Seven headers and one child for each day; the blank places of the grid are not children.
        EXPECT_EQ(found->childCount(), 7 + length);
        for (int column = 0; column < 7; ++column) {
            EXPECT_EQ(found->child(column)->role(), QAccessible::ColumnHeader);
            EXPECT_EQ(found->child(column)->text(QAccessible::Name),
                      QString::fromUtf8(kWeekdays[column]));
            EXPECT_EQ(grid->columnDescription(column), QString::fromUtf8(kWeekdays[column]));
        }
        for (int place = 0; place < rows * 7; ++place) {
            const int row = place / 7;
            const int column = place % 7;
            // Runs below 1 before the first day and above length after the last. In March 2008
            // place 5 is day 1, and places 0 to 4 give -4 to 0.
            const int day = place - first + 1;
            QAccessibleInterface* cell = grid->cellAt(row, column);
            if (day < 1 || day > length) {
                EXPECT_EQ(cell, nullptr) << "a cell where no day is, at " << row << ", " << column;
                continue;
            }
            ASSERT_NE(cell, nullptr) << "day " << day;
            SCOPED_TRACE("day " + std::to_string(day));
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->text(QAccessible::Name), QString::number(day));
            EXPECT_EQ(cell->parent(), found);
            EXPECT_GE(found->indexOfChild(cell), 7);
            QAccessibleTableCellInterface* place2 = cell->tableCellInterface();
            ASSERT_NE(place2, nullptr);
            EXPECT_EQ(place2->rowIndex(), row);
            EXPECT_EQ(place2->columnIndex(), column);
            EXPECT_EQ(place2->table(), found);
            const QList<QAccessibleInterface*> headers = place2->columnHeaderCells();
            ASSERT_EQ(headers.size(), 1);
            EXPECT_EQ(headers[0]->text(QAccessible::Name), QString::fromUtf8(kWeekdays[column]));
            // Selection is readable in two ways, from the table cell interface and from the state,
            // and both must agree with the chosen day.
            EXPECT_EQ(place2->isSelected(), day == chosen);
            EXPECT_EQ(cell->state().selected, day == chosen);
        }
        // chosen can be a number the month lacks, such as 36; then nothing may be selected.
        const QList<QAccessibleInterface*> selected = grid->selectedCells();
        if (chosen >= 1 && chosen <= length) {
            ASSERT_EQ(selected.size(), 1);
            EXPECT_EQ(selected[0]->text(QAccessible::Name), QString::number(chosen));
        } else {
            EXPECT_TRUE(selected.empty());
        }
    }

    static constexpr const char* kWeekdays[] = {"lunedì",  "martedì", "mercoledì", "giovedì",
                                                "venerdì", "sabato",  "domenica"};
};

TEST_F(MonthTable, HoldsEachDayAtItsRowAndColumnUnderItsWeekday) {
    expectTable(2008, 3, 5);  // begins on a Saturday: six rows
    click("Command6");        // 6 March
    expectTable(2008, 3, 6);
    click("Command8");  // April 2008, a Tuesday
    expectTable(2008, 4, 6);
    click("Command5");  // 36 April: no day chosen
    expectTable(2008, 4, 36);
    click("Command7");      // 06 again
    click("Command2", 10);  // February 2008 (the month wraps inside the year), from a Friday
    expectTable(2008, 2, 6);
}

// October 1582 has no days 5 to 14: Thursday the 4th is followed by Friday the 15th.
TEST_F(MonthTable, HoldsTheReformMonthWithoutItsDroppedDays) {
    // Command1 goes to the date of the clock, so the clock is set before the click.
    clock.set({1582, 10, 15});
    click("Command1");
    QAccessibleTableInterface* grid = table()->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 3);
    // 4 days before the gap and 17 from the 15th to the 31st make 21, three full weeks from a
    // Monday, so the last cell is the 31st.
    EXPECT_EQ(table()->childCount(), 7 + 4 + 17);
    const std::pair<std::pair<int, int>, const char*> golden[] = {
        {{0, 0}, "1"}, {{0, 3}, "4"}, {{0, 4}, "15"}, {{2, 6}, "31"}};
    for (const auto& [place, day] : golden) {
        QAccessibleInterface* cell = grid->cellAt(place.first, place.second);
        ASSERT_NE(cell, nullptr) << day;
        EXPECT_EQ(cell->text(QAccessible::Name), day);
    }
    EXPECT_EQ(grid->cellAt(3, 0), nullptr);
    ASSERT_EQ(grid->selectedCells().size(), 1);
    EXPECT_EQ(grid->selectedCells()[0]->text(QAccessible::Name), "15");
}

TEST_F(MonthTable, InYearZeroHoldsNoDay) {
    for (const char* down : {"a1sotto", "a2sotto", "a3sotto", "a4sotto"}) {
        // Turns each digit down until it shows 0: from 2008 the first needs two clicks, the two
        // zeros none, the last eight. std::string makes == compare the text and not the pointers.
        while (text(down == std::string("a1sotto")   ? "a1"
                    : down == std::string("a2sotto") ? "a2"
                    : down == std::string("a3sotto") ? "a3"
                                                     : "a4") != "0")
            click(down);
    }
    // Year 0 hides the grid, and the rest of the test is about a hidden grid, so it stops here if
    // that does not hold.
    ASSERT_FALSE(form.Picture5.visible);
    QAccessibleInterface* found = table();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->tableInterface()->rowCount(), 0);
    EXPECT_EQ(found->childCount(), 7);  // the headers only
    // The table can still be reached in a hidden grid and has to say that it is not visible.
    EXPECT_TRUE(found->state().invisible);
    EXPECT_TRUE(found->tableInterface()->selectedCells().empty());
}

// The notes label holds three lines. Whether it cuts a note is asked of the label's own
// layout: the height it would need at its width.
class WholeNote : public WindowTest {
  protected:
    QLabel* notes() { return label("Label1"); }
    // With word wrap the needed height depends on the width; more than the label's own height
    // means that lines are cut off.
    bool cut() { return notes()->heightForWidth(notes()->width()) > notes()->height(); }
    QString description() {
        return QAccessible::queryAccessibleInterface(notes())->text(QAccessible::Description);
    }
};

TEST_F(WholeNote, ACutNoteIsWholeInTheTooltipAndTheDescription) {
    // The runs of several spaces belong to the note; the comparisons are exact, so they have to
    // stay.
    const QString reform = QString::fromUtf8(
        "Giorno abolito dalla riforma giuliana. Si  passa   direttamente  dal  giorno "
        "4/10/1582  al giorno   15/10/1582");
    clock.set({1582, 10, 10});  // a day the reform dropped
    click("Command1");
    ASSERT_EQ(text("risultato"), "Giorno inesistente");
    ASSERT_TRUE(cut()) << "the reform note fits: nothing to show whole";
    EXPECT_EQ(notes()->toolTip(), reform);
    EXPECT_EQ(description(), reform);
    EXPECT_EQ(notes()->text(), reform);  // the label still wraps and cuts it as before
}

TEST_F(WholeNote, ANoteThatFitsHasNoTooltipAndTheUsualDescription) {
    ASSERT_FALSE(cut());
    EXPECT_TRUE(notes()->toolTip().isEmpty());
    EXPECT_EQ(description(), "Note sulla data");
    // Passes through a cut note and back, so that the last checks show the tooltip being taken
    // away and not merely never set.
    clock.set({1582, 10, 10});
    click("Command1");
    ASSERT_TRUE(cut());
    click("Command6");  // 11 October 1582, also dropped: the same note
    EXPECT_FALSE(notes()->toolTip().isEmpty());
    clock.set({1582, 10, 15});  // the first Gregorian day: the note fits again
    click("Command1");
    ASSERT_FALSE(cut());
    EXPECT_TRUE(notes()->toolTip().isEmpty());
    EXPECT_EQ(description(), "Note sulla data");
}

}  // namespace
}  // namespace ra3::test
