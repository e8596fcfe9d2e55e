#include "platform/juliantime.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ndays.h"

namespace quelt {
namespace {

struct DateCase {
  int day, month, year, hour, minute;
  double second;
  double expected;
};

TEST(Juliantime, DayNumberAndFractionOfTheDay) {
  const double d = NDAYS(14, 7, 1950);
  const DateCase cases[] = {
      {1, 1, 1900, 0, 0, 0.0, 0.0},
      {2, 1, 1900, 12, 0, 0.0, 1.5},
      {14, 7, 1950, 12, 30, 99.0, d + (12 + 30.5 / 60) / 24},  // middle of the minute
      {14, 7, 1950, 12, 30, 30.0, d + (12 + 30.5 / 60) / 24},
      {14, 7, 1950, 12, 30, 15.0, d + (12 + (30 + 15.0 / 60) / 60) / 24},
      {14, 7, 1950, 6, 99, 99.0, d + 0.25},
      {14, 7, 1950, 99, 99, 0.0, d},
      {14, 7, 1950, 99, 99, 99.0, d},
      {14, 7, 1950, 12, 99, 0.0, d},
      {14, 7, 1950, 99, 30, 15.0, d},
      // A part of exactly 98 is neither present nor missing.
      {14, 7, 1950, 12, 30, 98.0, d},
      {14, 7, 1950, 12, 98, 99.0, d},
      {14, 7, 1950, 98, 0, 0.0, d},
      {14, 7, 1950, 12, 30, 97.5, d + (12 + (30 + 97.5 / 60) / 60) / 24},
      // Missing day: the first of the month; missing day and month: the first of January.
      {99, 7, 1950, 12, 30, 0.0, double(NDAYS(1, 7, 1950))},
      {99, 99, 1950, 12, 30, 0.0, double(NDAYS(1, 1, 1950))},
      {150, 200, 1950, 12, 30, 0.0, double(NDAYS(1, 1, 1950))},
      // No day number.
      {15, 99, 1950, 12, 30, 0.0, -999.0},
      {99, 98, 1950, 12, 30, 0.0, -999.0},
      {14, 7, 9998, 12, 30, 0.0, -999.0},
      {14, 7, 9999, 12, 30, 0.0, -999.0},
      {14, 7, 9997, 0, 0, 0.0, double(NDAYS(14, 7, 9997))},
      // Day and month of 98 count as present and go to the day count as they are.
      {98, 1, 1900, 99, 99, 99.0, 97.0},
      {1, 98, 1900, 99, 99, 99.0, double(NDAYS(1, 98, 1900))},
      // Before the reform the Julian calendar counts.
      {1, 1, 1000, 99, 99, 99.0, -328713.0},
      {4, 10, 1582, 18, 99, 99.0, -115861.0 + 0.75},
  };
  for (DateCase k : cases) {
    EXPECT_DOUBLE_EQ(JULIANTIME(k.day, k.month, k.year, k.hour, k.minute, k.second), k.expected)
        << k.day << "." << k.month << "." << k.year << " " << k.hour << ":" << k.minute << ":" << k.second;
  }
}

TEST(Juliantime, ZerosBecomeMissingInTheCallersVariables) {
  struct ZeroCase {
    int day, month, year;
    int dayAfter, monthAfter, yearAfter;
    double expected;
  };
  const ZeroCase cases[] = {
      {0, 5, 1950, 99, 5, 1950, double(NDAYS(1, 5, 1950))},
      {0, 0, 1950, 99, 99, 1950, double(NDAYS(1, 1, 1950))},
      {15, 0, 1950, 15, 99, 1950, -999.0},
      {15, 5, 0, 15, 5, 9999, -999.0},
      {0, 0, 0, 99, 99, 9999, -999.0},
      {15, 5, 1950, 15, 5, 1950, double(NDAYS(15, 5, 1950))},
  };
  for (ZeroCase k : cases) {
    int day = k.day, month = k.month, year = k.year;
    EXPECT_DOUBLE_EQ(JULIANTIME(day, month, year, 99, 99, 99.0), k.expected)
        << k.day << "." << k.month << "." << k.year;
    EXPECT_EQ(day, k.dayAfter);
    EXPECT_EQ(month, k.monthAfter);
    EXPECT_EQ(year, k.yearAfter);
  }
}

// A catalogue record and an earthquake on the same calendar day before the reform get the same
// number, whatever the parts they miss.
TEST(Juliantime, SameDayMatchesBeforeTheReform) {
  int day1 = 10, month1 = 6, year1 = 1456;
  int day2 = 10, month2 = 6, year2 = 1456;
  const double event = JULIANTIME(day1, month1, year1, 99, 99, 99.0);
  const double record = JULIANTIME(day2, month2, year2, 5, 99, 99.0);
  EXPECT_LT(event, 0.0);
  EXPECT_NEAR(record - event, 5.0 / 24.0, 1e-9);
}

// The parts of a date and time that JULIANTIME would count on into another day; missing parts
// pass. The whole list of the catalogue loaders is in their tests.
TEST(Juliantime, ImpossibleDatesAndTimesAreNamed) {
  struct Parts {
    int year, month, day, hour, minute;
    double second;
    const char* named;
  };
  for (const Parts& p :
       {Parts{1997, 2, 29, 12, 0, 0.0, "day 29 of February 1997"},
        Parts{1997, 4, 31, 99, 99, 99.0, "day 31 of April 1997"},
        Parts{9999, 4, 31, 99, 99, 99.0, "day 31 of April"}, Parts{9999, 2, 29, 99, 99, 99.0, ""},
        Parts{1996, 2, 29, 12, 0, 0.0, ""}, Parts{1582, 10, 5, 99, 99, 99.0, "day 5 of October 1582"},
        Parts{1997, 99, 31, 99, 99, 99.0, ""}, Parts{1997, 0, 0, 0, 0, 0.0, ""},
        Parts{1997, 13, 1, 0, 0, 0.0, "month 13"}, Parts{1997, 1, 98, 0, 0, 0.0, "day 98 of January 1997"},
        Parts{1997, 1, 1, 24, 0, 0.0, "hour 24"}, Parts{1997, 1, 1, 98, 0, 0.0, "hour 98"},
        Parts{1997, 1, 1, 12, 60, 0.0, "minute 60"}, Parts{1997, 1, 1, 12, 0, 60.9, ""},
        Parts{1997, 1, 1, 12, 0, 61.0, "second 61.0"}, Parts{1997, 1, 1, 12, 0, -0.5, "second -0.5"}}) {
    EXPECT_EQ(impossibleDateTime(p.year, p.month, p.day, p.hour, p.minute, p.second), p.named)
        << p.year << "-" << p.month << "-" << p.day;
  }
}

}  // namespace
}  // namespace quelt
