#pragma once
// Day number of a date and time of day, any part of which may be missing.
//
// Returns the days from 1 January 1900 (day 0; earlier dates negative, counted as NDAYS counts
// them) plus the fraction of the day, or -999 when no day number can be given.
//
// Missing parts carry the codes 99 (day, month, hour, minute; 99.0 for the second) and 9999
// (year). A day, month or year of 0 also means missing: it is replaced by 99 / 99 / 9999 in the
// caller's variables before anything else, and the caller keeps the replaced values.
// A date part is present below 99 (day, month) or 9998 (year). A time part is present below 98
// and missing above 98; a time part of exactly 98 is neither.
//
//  - year, day and month present: NDAYS(day, month, year) plus
//      hour, minute, second present:            (hour + (minute + second / 60) / 60) / 24
//      hour, minute present, second missing:    (hour + (minute + 0.5) / 60) / 24
//      hour present, minute and second missing: hour / 24
//      anything else (every missing hour):      nothing;
//  - year present, day missing, month below 98: NDAYS(1, month, year), no fraction;
//  - year present, day and month missing: NDAYS(1, 1, year), no fraction;
//  - anything else (missing year, present day with missing month, month of exactly 98 with a
//    missing day): -999.
// A day or month of exactly 98 counts as present in the first rule; NDAYS gives such dates by
// arithmetic continuation.

#include <string>

namespace quelt {

double JULIANTIME(int& day, int& month, int& year, int hour, int minute, double second);

// The first part of a date and time that no calendar day or clock holds, for a report: "month 13",
// "day 31 of April 1997", "day 29 of February 1997", "day 10 of October 1582", "hour 24",
// "minute 60", "second 75.0"; empty when there is none. JULIANTIME would count such a date on
// into another day (29 February 1997 as 1 March). The calendar is that of NDAYS (Julian up to
// 4 October 1582, Gregorian from 15 October 1582). Missing parts pass: a day or month of 0 or of
// 99 and more, a year of 0 or of 9998 and more (February then may have 29 days), an hour or
// minute of 99 and more, a second above 98. A second may reach 60.x (a leap second).
std::string impossibleDateTime(int year, int month, int day, int hour, int minute, double second);

}  // namespace quelt
