#include "platform/ndays.h"

#include <gtest/gtest.h>

#include <climits>

namespace quelt {
namespace {

struct Date {
  int day;
  int month;
  int year;
};

// Julian Day Numbers written independently of the code under test, both with truncating
// division as the classic formulas use it (valid for years after -4712).
long long julianCalendarJdn(const Date& d) {
  const long long y = d.year, m = d.month;
  return 367 * y - (7 * (y + 5001 + (m - 9) / 7)) / 4 + (275 * m) / 9 + d.day + 1729777;
}
long long gregorianCalendarJdn(const Date& d) {
  const long long y = d.year, m = d.month;
  return (1461 * (y + 4800 + (m - 14) / 12)) / 4 + (367 * (m - 2 - 12 * ((m - 14) / 12))) / 12 -
         (3 * ((y + 4900 + (m - 14) / 12) / 100)) / 4 + d.day - 32075;
}
constexpr long long kJdn1900 = 2415021;

TEST(Ndays, AroundTheOrigin) {
  EXPECT_EQ(NDAYS(1, 1, 1900), 0);
  EXPECT_EQ(NDAYS(2, 1, 1900), 1);
  EXPECT_EQ(NDAYS(31, 12, 1899), -1);
}

TEST(Ndays, CalendarReformDaysAreConsecutive) {
  EXPECT_EQ(NDAYS(15, 10, 1582) - NDAYS(4, 10, 1582), 1);
  EXPECT_EQ(NDAYS(15, 10, 1582), -115860);
}

// Day counts from the standard library's proleptic Gregorian calendar (Python's date.toordinal
// minus that of 1 January 1900).
TEST(Ndays, GregorianDatesAgainstReferenceValues) {
  struct Case {
    Date date;
    int expected;
  };
  for (const Case k : {Case{{1, 1, 2000}, 36524}, Case{{1, 1, 1970}, 25567}, Case{{1, 3, 1600}, -109513},
                       Case{{29, 2, 2400}, 182680}, Case{{31, 12, 9997}, 2957733}, Case{{1, 3, 1900}, 59},
                       Case{{1, 3, 1700}, -72989}}) {
    EXPECT_EQ(NDAYS(k.date.day, k.date.month, k.date.year), k.expected)
        << k.date.day << "." << k.date.month << "." << k.date.year;
  }
}

TEST(Ndays, JulianDatesAgainstJulianDayNumbers) {
  for (const Date d :
       {Date{1, 1, 1000}, Date{4, 10, 1582}, Date{28, 2, 1582}, Date{1, 3, 1582}, Date{29, 2, 1500},
        Date{1, 1, 1}, Date{31, 12, -1}, Date{1, 3, -44}, Date{1, 1, -4712}}) {
    EXPECT_EQ(NDAYS(d.day, d.month, d.year), julianCalendarJdn(d) - kJdn1900)
        << d.day << "." << d.month << "." << d.year;
  }
  EXPECT_EQ(NDAYS(1, 1, 1000), -328713);
  EXPECT_EQ(NDAYS(1, 1, -4712), -kJdn1900);  // Julian Day 0
}

// Walks the calendar day by day from 1 January 1000 to 31 December 2400 with month lengths of
// its own, through the reform, and checks every day against the Julian Day Number formulas and
// that successive days have successive numbers.
TEST(Ndays, EveryDayFrom1000To2400) {
  auto monthLength = [](int month, int year, bool gregorian) {
    static constexpr int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = gregorian ? (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) : year % 4 == 0;
    return kLength[month - 1] + (month == 2 && leap ? 1 : 0);
  };
  Date d{1, 1, 1000};
  long long previous = NDAYS(1, 1, 1000) - 1;
  int checked = 0;
  while (d.year <= 2400) {
    const bool gregorian =
        d.year > 1582 || (d.year == 1582 && (d.month > 10 || (d.month == 10 && d.day >= 15)));
    const long long expected = (gregorian ? gregorianCalendarJdn(d) : julianCalendarJdn(d)) - kJdn1900;
    const int got = NDAYS(d.day, d.month, d.year);
    if (got != expected || got != previous + 1) {
      ADD_FAILURE() << d.day << "." << d.month << "." << d.year << ": " << got << ", expected " << expected
                    << " after " << previous;
      return;
    }
    previous = got;
    ++checked;
    if (d.year == 1582 && d.month == 10 && d.day == 4) {
      d.day = 15;
    } else if (++d.day > monthLength(d.month, d.year, gregorian)) {
      d.day = 1;
      if (++d.month > 12) {
        d.month = 1;
        ++d.year;
      }
    }
  }
  EXPECT_GT(checked, 500000);
}

// Dates that do not exist continue the arithmetic.
TEST(Ndays, DatesThatDoNotExist) {
  EXPECT_EQ(NDAYS(98, 1, 1900), 97);
  EXPECT_EQ(NDAYS(0, 3, 1900), NDAYS(28, 2, 1900));
  EXPECT_EQ(NDAYS(31, 4, 2001), NDAYS(1, 5, 2001));
  EXPECT_EQ(NDAYS(30, 2, 2000), NDAYS(1, 3, 2000));
  EXPECT_EQ(NDAYS(-1, 1, 1900), -2);
  EXPECT_EQ(NDAYS(1, 13, 1899), 0);
  EXPECT_EQ(NDAYS(31, 0, 1900), -1);
  EXPECT_EQ(NDAYS(1, 98, 1900), NDAYS(1, 2, 1908));
  EXPECT_EQ(NDAYS(98, 98, 1900), NDAYS(1, 2, 1908) + 97);
  EXPECT_EQ(NDAYS(1, -11, 1901), 0);
  for (int skipped = 5; skipped <= 14; ++skipped) {
    EXPECT_EQ(NDAYS(skipped, 10, 1582), NDAYS(skipped + 10, 10, 1582)) << skipped << " October";
  }
  EXPECT_EQ(NDAYS(1, 1, 1) - NDAYS(31, 12, 0), 1);  // year 0 is 1 BC
}

// The month lengths of the date checks are those NDAYS counts by: the days from the first of a month
// to the first of the next, in both calendars (October 1582 lost ten days to the reform).
TEST(Ndays, MonthLengthsAndCalendarDatesFollowTheDayCount) {
  for (int year = -100; year <= 2500; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const int counted = NDAYS(1, month + 1, year) - NDAYS(1, month, year);
      const int reform = year == 1582 && month == 10 ? 10 : 0;
      ASSERT_EQ(monthLength(month, year), counted + reform) << month << "/" << year;
      ASSERT_TRUE(isCalendarDate(counted + reform, month, year));
      ASSERT_FALSE(isCalendarDate(counted + reform + 1, month, year));
    }
  }
  EXPECT_EQ(monthLength(2, 1500), 29);  // Julian: every fourth year
  EXPECT_EQ(monthLength(2, 1700), 28);  // Gregorian: not the centuries other than every fourth
  EXPECT_EQ(monthLength(2, 2000), 29);
  EXPECT_EQ(monthLength(2, 1997), 28);
  EXPECT_EQ(monthLength(2, 0), 29);  // 1 BC
  EXPECT_EQ(monthLength(13, 1997), 0);
  EXPECT_FALSE(isCalendarDate(29, 2, 1997));
  EXPECT_FALSE(isCalendarDate(0, 3, 1997));
  EXPECT_TRUE(isCalendarDate(4, 10, 1582));
  EXPECT_FALSE(isCalendarDate(5, 10, 1582));
  EXPECT_FALSE(isCalendarDate(14, 10, 1582));
  EXPECT_TRUE(isCalendarDate(15, 10, 1582));
  EXPECT_FALSE(isCalendarDate(1, 0, 1997));
}

TEST(Ndays, SaturatesBeyondTheIntRange) {
  EXPECT_EQ(NDAYS(1, 1, INT_MAX), INT_MAX);
  EXPECT_EQ(NDAYS(1, 1, INT_MIN), INT_MIN);
  EXPECT_EQ(NDAYS(INT_MAX, INT_MAX, INT_MAX), INT_MAX);
  EXPECT_EQ(NDAYS(INT_MIN, INT_MIN, INT_MIN), INT_MIN);
}

}  // namespace
}  // namespace quelt
