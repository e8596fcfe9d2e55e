/*
 * Checks the parts of a date and time for impossible values and turns them into a day number with
 * a fraction for the time of day. Both functions accept incomplete dates, in which 0 or a high
 * code stands for a part that is not known.
 */
#include "platform/juliantime.h"

#include <array>
#include <charconv>
#include <string_view>

#include "platform/missing_value.h"
#include "platform/ndays.h"

namespace quelt {

namespace {

// A time part of exactly 98 is neither present nor missing, so both tests are needed.
bool present(double part) { return part < 98.0; }
bool missing(double part) { return part > 98.0; }

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

}  // namespace

// Returns the first impossible part in the order month, day, hour, minute, second, or an empty
// string when there is none. Zero means not given for the date parts, but is a real hour, minute
// or second.
std::string impossibleDateTime(int year, int month, int day, int hour, int minute, double second) {
  const bool monthGiven = month >= 1 && month <= 12;
  if (!monthGiven && month != 0 && month < 99) return "month " + std::to_string(month);
  if (day != 0 && day < 99) {
    const bool yearGiven = year != 0 && year < 9998;
    // Without a month any day up to 31 may be meant; without a year, 29 February (of 2000).
    const bool exists =
        monthGiven ? isCalendarDate(day, month, yearGiven ? year : 2000) : day >= 1 && day <= 31;
    if (!exists) {
      std::string text = "day " + std::to_string(day);
      if (monthGiven) text += " of " + std::string(kMonthNames[static_cast<std::size_t>(month - 1)]);
      if (monthGiven && yearGiven) text += " " + std::to_string(year);
      return text;
    }
  }
  if (hour < 0 || (hour > 23 && hour < 99)) return "hour " + std::to_string(hour);
  if (minute < 0 || (minute > 59 && minute < 99)) return "minute " + std::to_string(minute);
  // Seconds from 60 up to but not including 61 pass, which leaves room for a leap second. The
  // negated comparisons also report a value that is not a number.
  if (!(second >= 0.0 && second < 61.0) && !(second > 98.0)) {
    char shown[40];
    const auto end = std::to_chars(shown, shown + sizeof shown, second, std::chars_format::fixed, 1).ptr;
    return "second " + std::string(shown, end);
  }
  return {};
}

// The date parts are references, so the caller sees each 0 replaced by its missing code.
double JULIANTIME(int& day, int& month, int& year, int hour, int minute, double second) {
  if (day == 0) day = 99;
  if (month == 0) month = 99;
  if (year == 0) year = 9999;

  if (year >= 9998) return kMissingNegative;
  if (day < 99 && month < 99) {
    double result = NDAYS(day, month, year);
    if (present(hour) && present(minute) && present(second)) {
      result += (hour + (minute + second / 60.0) / 60.0) / 24.0;
    } else if (present(hour) && present(minute) && missing(second)) {
      // A missing second counts as the middle of the minute: 12:30 adds (12 + 30.5 / 60) / 24,
      // about 0.5212 of a day.
      result += (hour + (minute + 0.5) / 60.0) / 24.0;
    } else if (present(hour) && missing(minute) && missing(second)) {
      result += hour / 24.0;
    }
    // Other mixes, such as a minute without an hour, add nothing and leave the plain day number.
    return result;
  }
  // An unknown day counts as the first of the month, and an unknown month and day as 1 January.
  if (day > 98 && month < 98) return NDAYS(1, month, year);
  if (day > 98 && month > 98) return NDAYS(1, 1, year);
  // A day without its month cannot be placed within the year.
  return kMissingNegative;
}

}  // namespace quelt
