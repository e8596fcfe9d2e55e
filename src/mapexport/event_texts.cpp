/*
 * Makes the date, date-time and locality texts of an earthquake and sorts intensities into
 * classes.
 */
#include "mapexport/event_texts.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/epilocname.h"
#include "platform/fortran_format.h"

namespace quelt {

namespace {

std::string leadingZeros(long long value, int width) {
  std::string out;
  editInteger(out, value, width, width);
  return out;
}

}  // namespace

EventDateTexts eventDateTexts(int year, int month, int day) {
  EventDateTexts t;
  std::string y = leadingZeros(std::llabs(year), 4);
  // The sign overwrites the first digit, so the years -1234 and -234 both give "-234".
  if (year < 0) y[0] = '-';
  t.year = y;
  t.month = leadingZeros(std::llabs(month), 2);
  t.day = leadingZeros(std::llabs(day), 2);
  return t;
}

// The layout fills the 19 characters exactly: 4 for the year, five two-digit fields and five
// separators.
FixedText<19> eventDateTime(int year, int month, int day, int hour, int minute, int seconds) {
  const Format layout("(I4,'-',I2.2,'-',I2.2,1X,I2.2,':',I2.2,',',I2.2)");
  return FixedText<19>(writeText(layout, year, month, day, hour, minute, seconds));
}

// Classes can overlap: 4.6 doubles to 9.2 and so is in class 9 as well as 23, which also takes
// 11.5.
bool inIntensityClass(int c, double intensity) {
  if (c == 0 && intensity <= 0.0) return true;
  if (c == 23 && intensity == 4.6) return true;
  const double twice = 2.0 * intensity;
  // Converting a NaN or a value beyond the range of int is undefined, so this test must precede
  // the cast; a NaN fails both comparisons.
  if (!(twice > -1.0e9 && twice < 1.0e9)) return false;  // not a number, or far outside the classes
  return static_cast<int>(twice) == c;
}

void eventLocalityName(EventNames& names, bool generatedNameRule, int event, const EventDateTexts& date,
                       const FixedText<40>& locality, FixedText<40>& cleaned, int& length) {
  // The cleaning comes first because the form used under the date is worked out from the cleaned
  // name and its length.
  EPILOCNAME(generatedNameRule, locality, cleaned, length);
  eventFolderLocality(names, event, date.year.view(), date.month.view(), date.day.view(), cleaned, length,
                      true);
}

}  // namespace quelt
