#pragma once
// The selection cards, earthquake by earthquake: the one rule of which writers of an earthquake's
// own files the run runs for it, which event processing (the bootstrap it draws, the per-earthquake
// map switches it turns on and off), the name forms of the earthquake's files
// (export/earthquake_name_forms.h) and the removal of what an earlier run left under them
// (control/restart_earthquake_files.h) all ask, so that they cannot part.
// - FSELECTIONF keeps the files of each earthquake's own in the MapInfo and GMT INDIVIDUAL\ folders
//   (the per-earthquake switches of the MAPINFO and GMT cards, digits 4 to 7 and 16 to 23) to the
//   earthquakes it lists.
// - BTSTRP with "sel" keeps the bootstrap, with every file of it, to those its selection block lists.
//   The last BTSTRP card decides: one with "all" after it bootstraps every earthquake.
// - The dates of the selection block keep the files of the results of each earthquake's samples in
//   the MapInfo and GMT INDIVIDUAL\BOOTSTRAP\ folders (the per-earthquake switches of the BMAPINFO
//   and BGMT cards, digits 4 to 7 and 12 to 15) to the earthquakes they list, whatever the last
//   BTSTRP card says: after a later BTSTRP with "all", the earthquakes that the block does not list
//   are bootstrapped without those files.
// An earthquake is listed when its year, month, day, hour and minute all equal those of one of the
// first `count` dates of the list.
//
// For the other earthquakes the run leaves those writers off, as a run without them does: the
// files that an earlier run gave such an earthquake under those writers stay.

#include <optional>
#include <span>
#include <string_view>

#include "run/restart_state_data.h"
#include "run/run_parameters.h"

namespace quelt {

// The writers that the selection cards leave on for one earthquake.
struct EarthquakeSelection {
  bool mapFiles = true;   // its files of the MapInfo and GMT INDIVIDUAL\ folders (FSELECTIONF)
  bool bootstrap = true;  // its bootstrap samples, and the files of them (BTSTRP "sel")
  // Where it has `bootstrap`: its files of the results of its samples in the BOOTSTRAP\ folders of
  // the MapInfo and GMT INDIVIDUAL\ folders (the dates of the BTSTRP selection block).
  bool sampleMapFiles = true;
  bool operator==(const EarthquakeSelection&) const = default;
};

// Whether element `digit` of RunParameters::mapinfoSwitches or gmtSwitches (digit d of the card's
// switch numbers) is one of the per-earthquake switches that FSELECTIONF narrows.
constexpr bool perEarthquakeMapSwitch(int digit) {
  return (digit >= 4 && digit <= 7) || (digit >= 16 && digit <= 23);
}

// Whether element `digit` of RunParameters::bootstrapMapinfoSwitches or bootstrapGmtSwitches is one
// of the per-earthquake switches that the dates of the BTSTRP selection block narrow.
constexpr bool perEarthquakeSampleMapSwitch(int digit) {
  return (digit >= 4 && digit <= 7) || (digit >= 12 && digit <= 15);
}

// Whether `date` is one of the first `count` dates of `dates` (none for a count of 0 or less).
bool listedDate(std::span<const EventDate> dates, int count, const EventDate& date);

// The writers that the run leaves on for an earthquake that no selection card lists: every writer
// that no card narrows (FSELECTIONF with a count above 0, BTSTRP "sel", a selection block with a
// count above 0). A writer off here is one that the run runs for the listed earthquakes alone.
EarthquakeSelection unlistedSelection(const RunParameters& run);

// The writers that the run leaves on for the earthquake of `date`.
EarthquakeSelection earthquakeSelection(const RunParameters& run, const EventDate& date);

// The date and minute that the names of an earthquake's files are made from: the first 16
// characters of the date-and-minute name, "YYYY_MM_DD_HH_MM" as processing writes it (the year
// I4.4 of its absolute value with '-' first for a negative one, the other parts I2.2). Every date
// that an input file may hold (a year from -999 to 9999, the other parts from 0 to 99) has a text of
// its own, so the name gives back the date. None for a text of another shape.
std::optional<EventDate> dateOfMinuteName(std::string_view minute);

// The selection of the earthquake whose files bear `names`, by the date of its date-and-minute name;
// every writer on for names of another shape.
EarthquakeSelection earthquakeSelection(const RunParameters& run, const EarthquakeNames& names);

}  // namespace quelt
