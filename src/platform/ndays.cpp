#include "platform/ndays.h"

#include <algorithm>
#include <climits>

namespace quelt {

namespace {

long long floorDiv(long long a, long long b) {
  const long long q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Day of the year counted from 1 March (so the leap day comes last), for month 1..12.
long long daysSinceMarch(long long month, long long day) {
  return (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
}

// Days since 1 March of year 0 in the Gregorian calendar (400-year cycles of 146097 days).
long long gregorianDays(long long year, long long month, long long day) {
  const long long y = year - (month <= 2 ? 1 : 0);
  const long long era = floorDiv(y, 400);
  const long long yoe = y - era * 400;
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + daysSinceMarch(month, day);
}

// The same count for the Julian calendar (4-year cycles of 1461 days), on the Gregorian origin:
// 1 March of year 0 in the Julian calendar is 2 days before that of the Gregorian calendar.
long long julianDays(long long year, long long month, long long day) {
  const long long y = year - (month <= 2 ? 1 : 0);
  const long long era = floorDiv(y, 4);
  const long long yoe = y - era * 4;
  return era * 1461 + yoe * 365 + daysSinceMarch(month, day) - 2;
}

constexpr long long kDaysTo1900 = 693901;  // gregorianDays(1900, 1, 1)

}  // namespace

int monthLength(int month, int year) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month != 2) return kDays[month - 1];
  const long long y = year;
  const bool leap = y <= 1582 ? floorDiv(y, 4) * 4 == y : (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0));
  return leap ? 29 : 28;
}

bool isCalendarDate(int day, int month, int year) {
  if (day < 1 || day > monthLength(month, year)) return false;
  return !(year == 1582 && month == 10 && day >= 5 && day <= 14);
}

int NDAYS(int day, int month, int year) {
  const long long carry = floorDiv(static_cast<long long>(month) - 1, 12);
  const long long m = month - carry * 12;
  const long long y = year + carry;
  const bool gregorian = y != 1582 ? y > 1582 : (m != 10 ? m > 10 : day >= 15);
  const long long days = (gregorian ? gregorianDays(y, m, day) : julianDays(y, m, day)) - kDaysTo1900;
  return static_cast<int>(std::clamp<long long>(days, INT_MIN, INT_MAX));
}

}  // namespace quelt
