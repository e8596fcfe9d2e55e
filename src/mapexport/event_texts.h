#pragma once
// Texts that the per-earthquake writers make from an earthquake block.
//
// Date texts of file and folder names: the year as 4 digits with leading zeros from its absolute
// value, "-" in the first position for a negative year (-856 gives "-856", -1234 gives "-234");
// the month and day as 2 digits with leading zeros from their absolute values.
//
// Date-time text of plot records and MID rows (19 characters): the year right-aligned in 4
// characters, "-", month, "-", day, blank, hour, ":", minute, ",", seconds, the last five as two
// digits with leading zeros ("1905-03-12 06:52,00"; year 856 gives " 856-...").
//
// Intensity classes 0 to 30 of the intensity points: a point of intensity I is in class c when
// c = INT(2 I) (truncated toward zero), and also in class 0 when I <= 0 and in class 23 when I is
// the intensity code 4.6. Each class has a fill and an outline colour slot. Every class has both
// (a symbol without a colour is not read by a MapInfo reader): class 1 (0.5 to below 1) takes the
// fill of class 0 and the outline of class 2, as every half step takes the outline of the next
// whole intensity, and classes 24 to 30 (12 and more) take the black of class 22.

#include <array>

#include "platform/fixed_text.h"
#include "run/event_names.h"

namespace quelt {

struct ExportEvent;

struct EventDateTexts {
  FixedText<4> year;
  FixedText<2> month;
  FixedText<2> day;
};

EventDateTexts eventDateTexts(int year, int month, int day);
FixedText<19> eventDateTime(int year, int month, int day, int hour, int minute, int seconds);

inline constexpr int kIntensityClassCount = 31;

struct IntensityClassSlots {
  int fill = 0;  // colour slot 1 to 19
  int outline = 0;
};

inline constexpr std::array<IntensityClassSlots, kIntensityClassCount> kIntensityClassSlots = {{
    {9, 9}, {9, 16}, {16, 16}, {16, 16}, {16, 16}, {16, 16}, {16, 16}, {16, 5},  {5, 5},   {5, 3},   {3, 3},
    {3, 6}, {6, 6},  {6, 15},  {15, 15}, {15, 2},  {2, 2},   {2, 17},  {17, 17}, {17, 18}, {18, 18}, {18, 1},
    {1, 1}, {19, 5}, {1, 1},   {1, 1},   {1, 1},   {1, 1},   {1, 1},   {1, 1},   {1, 1},
}};

// True when a point of intensity I belongs to class c (0 to 30).
bool inIntensityClass(int c, double intensity);

// The locality under which the export files the names of earthquake `event`: EPILOCNAME of the
// locality (with or without its generated-name rule), then the form that the earthquake uses under
// its date (eventFolderLocality of run/event_names.h; claimed when no earthquake uses it yet, in
// the order the export meets the earthquakes).
void eventLocalityName(EventNames& names, bool generatedNameRule, int event, const EventDateTexts& date,
                       const FixedText<40>& locality, FixedText<40>& cleaned, int& length);

}  // namespace quelt
