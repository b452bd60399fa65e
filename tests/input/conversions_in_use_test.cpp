// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Which conversion each step reads its captions with, seen through captions that the window
// itself never holds: the strict one fails on them or names no month, the lenient one takes
// the leading number. And the clock is read once for each return to today.

#include <gtest/gtest.h>

#include "core/Conversions.h"
#include "core/Form1.h"
#include "tests/support/FormTest.h"
#include "tests/support/ProgramTexts.h"

namespace ra3 {
namespace {

using test::monthWord;

class ConversionsInUse : public test::FormTest {
  protected:
    void SetUp() override { form.Form_Load(); }  // 5 March 2008
};

TEST_F(ConversionsInUse, MonthWordReadsTheNumberStrictly) {
    form.NMese.caption = " 4 ";  // blanks aside, a number
    form.MeseAParola_();
    EXPECT_EQ(form.meseparola.caption, monthWord(4));
    form.NMese.caption = "1.5";  // a number, but no month's
    form.MeseAParola_();
    EXPECT_EQ(form.meseparola.caption, monthWord(4));
    EXPECT_EQ(form.Label2[0].caption, " APRILE 2008");
    form.NMese.caption = "";
    EXPECT_THROW(form.MeseAParola_(), StrictConversionError);
    form.NMese.caption = "5x";
    EXPECT_THROW(form.MeseAParola_(), StrictConversionError);
}

TEST_F(ConversionsInUse, GridReadsTheDateLeniently) {
    form.NMese.caption = "";
    form.a4.caption = "8x";
    form.g2.caption = "";
    EXPECT_NO_THROW(form.CalendarioMese_());
    EXPECT_EQ(form.numeroMese, 0);
    EXPECT_EQ(form.anno, 2008);
    EXPECT_EQ(form.giorno, 0);  // "0" and "" join to "0"
}

TEST_F(ConversionsInUse, SpinnersReadTheirCaptionStrictly) {
    form.NMese.caption = "5x";
    EXPECT_THROW(form.Command2_Click(), StrictConversionError);
    form.NMese.caption = "3";
    form.g2.caption = "";
    EXPECT_THROW(form.Command6_Click(), StrictConversionError);
}

TEST_F(ConversionsInUse, MonthSteppingReadsTheMonthLenientlyThenTestsTheWrapStrictly) {
    form.NMese.caption = "5x";
    form.Command8_Click();
    EXPECT_EQ(form.NMese.caption, "6");
    EXPECT_EQ(form.meseparola.caption, monthWord(6));
}

TEST_F(ConversionsInUse, YearDigitsRefreshTheTitleButNotTheMonthWord) {
    form.meseparola.caption = "sentinella";
    form.a4sopra_Click();
    EXPECT_EQ(form.meseparola.caption, "sentinella");
    EXPECT_EQ(form.Label2[0].caption, " SENTINELLA 2009");
}

class CountingClock final : public Clock {
  public:
    CalendarDate today() const override {
        ++reads;
        return {2008, 3, 5};
    }
    mutable int reads = 0;
};

TEST(TodaysDate, IsReadOnceForEachReturnToToday) {
    CountingClock clock;
    test::RecordingDesktop desktop;
    Form1 form(clock, desktop);
    form.Form_Load();
    EXPECT_EQ(clock.reads, 1);
    form.Command1_Click();
    EXPECT_EQ(clock.reads, 2);
}

}  // namespace
}  // namespace ra3
