// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The conversions and the refresh in the user's locale, which the windows take on start-up:
// a locale that writes fractions with a comma changes nothing the calendar shows.
//
// RA3_DECIMAL_SEPARATOR, when set, is the separator that the user's locale must have, so
// that a run in a named locale cannot pass in the C locale by mistake.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/Conversions.h"
#include "core/Form1.h"
#include "tests/support/FormChecks.h"
#include "tests/support/TestDoubles.h"

namespace ra3 {
namespace {

class UserLocale : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr)
            << "the locale that the environment names is not installed";
        if (const char* expected = std::getenv("RA3_DECIMAL_SEPARATOR")) {
            ASSERT_STREQ(std::localeconv()->decimal_point, expected)
                << "in the locale " << std::setlocale(LC_ALL, nullptr);
        }
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

    void inCLocale() { std::setlocale(LC_ALL, "C"); }
    void inUserLocale() { std::setlocale(LC_ALL, ""); }

  private:
    std::string saved_;
};

// The C library writes the fraction in the locale's way; the strict conversion reads it.
TEST_F(UserLocale, StrictNumberReadsFractionsAsTheLocaleWritesThem) {
    for (double number : {2.25, -0.5, 1582.75}) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", number);
        SCOPED_TRACE(std::string("text \"") + text + "\" in the locale " +
                     std::setlocale(LC_ALL, nullptr));
        const std::optional<double> read = strictNumber(text);
        ASSERT_TRUE(read.has_value());
        EXPECT_DOUBLE_EQ(*read, number);
    }
}

TEST_F(UserLocale, WholeNumberCaptionsReadAsInTheCLocale) {
    for (long number = -10; number <= 10000; ++number) {
        const std::string caption = numberToText(number);
        ASSERT_EQ(strictWholeNumber(caption), number) << "caption \"" << caption << "\"";
        ASSERT_EQ(lenientNumber(caption), number) << "caption \"" << caption << "\"";
    }
    EXPECT_EQ(strictWholeNumber(" 7 "), 7);
    EXPECT_EQ(strictWholeNumber("+12"), 12);
}

// The same dates and clicks leave the same form in the C locale and in the user's.
TEST_F(UserLocale, FormShowsWhatItShowsInTheCLocale) {
    struct Date {
        int year, month, day;
    };
    const std::vector<Date> dates{{1, 1, 1},      {4, 2, 29},     {1582, 10, 4}, {1582, 10, 5},
                                  {1582, 10, 15}, {1582, 10, 39}, {1900, 2, 29}, {2000, 2, 29},
                                  {2008, 3, 5},   {9999, 12, 31}, {0, 6, 15},    {2008, 4, 31},
                                  {2008, 5, 0},   {999, 12, 31},  {1000, 1, 1},  {1582, 9, 30}};
    const Form1::Handler clicks[] = {nullptr,  // the date alone
                                     &Form1::Command2_Click,
                                     &Form1::Command3_Click,
                                     &Form1::Command4_Click,
                                     &Form1::Command5_Click,
                                     &Form1::Command6_Click,
                                     &Form1::Command7_Click,
                                     &Form1::Command8_Click,
                                     &Form1::Command9_Click,
                                     &Form1::a1sopra_Click,
                                     &Form1::a2sotto_Click,
                                     &Form1::a3sopra_Click,
                                     &Form1::a4sotto_Click,
                                     &Form1::Command1_Click,
                                     &Form1::meseparola_Click};
    const auto formAfter = [](const Date& date, Form1::Handler click) {
        test::FixedClock clock{{2008, 3, 5}};
        test::RecordingDesktop desktop;
        Form1 form{clock, desktop};
        form.Form_Load();
        test::showDate(form, date.year, date.month, date.day);
        if (click && (form.Picture5.visible ||
                      (click != &Form1::Command8_Click && click != &Form1::Command9_Click))) {
            (form.*click)();
        }
        return test::FormSnapshot(form);
    };
    for (const Date& date : dates) {
        for (std::size_t c = 0; c < std::size(clicks); ++c) {
            SCOPED_TRACE(test::dateCaptions(date.year, date.month, date.day) + ", click " +
                         std::to_string(c));
            inCLocale();
            const test::FormSnapshot inC = formAfter(date, clicks[c]);
            inUserLocale();
            const test::FormSnapshot inUsers = formAfter(date, clicks[c]);
            EXPECT_EQ(inUsers.differencesFrom(inC), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace ra3
