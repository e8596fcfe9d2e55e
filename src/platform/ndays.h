#pragma once
// Day count of a calendar date.
//
// NDAYS(day, month, year) is the number of days from 1 January 1900 (day 0) to the date,
// negative before it. Dates before 15 October 1582 are counted in the Julian calendar, dates from
// then on in the Gregorian one, so 4 and 15 October 1582 are consecutive days. Years are numbered
// astronomically (0 is 1 BC, -1 is 2 BC).
//
// Dates that do not exist are counted by plain arithmetic continuation, never rejected:
//  - the month is first carried into the year (13 is January of the next year, 0 December of
//    the previous one, 98 February eight years on);
//  - the day is then an offset from the first of that month: day 0 is the last day of the month
//    before, day 31 of a 30-day month the first of the next month, day 98 the 98th day counted
//    from the first (1 + 97 days);
//  - the calendar is chosen by comparing (year, month, day) with 15 October 1582 after the
//    month is carried, so the ten days 5..14 October 1582, skipped by the calendar reform, are
//    counted on from 4 October in the Julian calendar: 5 October has the number of 15 October,
//    14 October that of 24 October.
// Results beyond the int range (years beyond about +-5.8 million) saturate at INT_MIN / INT_MAX.

namespace quelt {

int NDAYS(int day, int month, int year);

// Days of `month` (1..12) in `year` as NDAYS counts them: February has 29 days in the leap years of
// the Julian calendar (every fourth year) up to 1582 and in those of the Gregorian calendar (every
// fourth year, but of the centuries only every fourth) from 1583 on. 0 for any other month.
int monthLength(int month, int year);

// True when day.month.year exists in the calendar NDAYS counts by: month 1..12, day 1 to the
// length of the month, and not one of the ten days 5..14 October 1582 skipped by the reform.
bool isCalendarDate(int day, int month, int year);

}  // namespace quelt
