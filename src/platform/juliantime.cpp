#include "platform/juliantime.h"

#include "platform/missing_value.h"
#include "platform/ndays.h"

namespace quelt {

namespace {

// A time part of exactly 98 is neither present nor missing, so both tests are needed.
bool present(double part) { return part < 98.0; }
bool missing(double part) { return part > 98.0; }

}  // namespace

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
      result += (hour + (minute + 0.5) / 60.0) / 24.0;
    } else if (present(hour) && missing(minute) && missing(second)) {
      result += hour / 24.0;
    }
    return result;
  }
  if (day > 98 && month < 98) return NDAYS(1, month, year);
  if (day > 98 && month > 98) return NDAYS(1, 1, year);
  return kMissingNegative;
}

}  // namespace quelt
