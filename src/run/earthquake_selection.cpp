/*
 * Works out which writers stay on for one earthquake, starting from the answer for an unlisted one
 * and searching the date lists only for writers that are off there. A listing can therefore turn a
 * writer on but never off. The overload that takes file names reads the date back from the minute
 * name, then follows the same path.
 */
#include "run/earthquake_selection.h"

#include <algorithm>
#include <cctype>

namespace quelt {

bool listedDate(std::span<const EventDate> dates, int count, const EventDate& date) {
  // Clamping keeps the search inside the array: a negative count gives an empty range, one above
  // dates.size() the whole list.
  const auto listed = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(dates.size())));
  const auto end = dates.begin() + static_cast<std::ptrdiff_t>(listed);
  return std::find(dates.begin(), end, date) != end;
}

EarthquakeSelection unlistedSelection(const RunParameters& run) {
  return {.mapFiles = run.singleEventCount <= 0,
          .bootstrap = run.bootstrapSelection.view() != "sel",
          .sampleMapFiles = run.bootstrapEventCount <= 0};
}

EarthquakeSelection earthquakeSelection(const RunParameters& run, const EventDate& date) {
  EarthquakeSelection selection = unlistedSelection(run);
  if (!selection.mapFiles) selection.mapFiles = listedDate(run.singleEventDates, run.singleEventCount, date);
  if (!selection.bootstrap || !selection.sampleMapFiles) {
    // One search serves both writers, as they share the list. With "sel" and a count of 0,
    // bootstrap starts off and nothing is listed, so it stays off.
    const bool listed = listedDate(run.bootstrapEventDates, run.bootstrapEventCount, date);
    selection.bootstrap = selection.bootstrap || listed;
    selection.sampleMapFiles = selection.sampleMapFiles || listed;
  }
  return selection;
}

namespace {

// The value of a text of digits alone, or nothing.
std::optional<int> digitsValue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = 10 * value + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<EventDate> dateOfMinuteName(std::string_view minute) {
  constexpr std::size_t kLength = 16;  // "YYYY_MM_DD_HH_MM"
  // Characters after the sixteenth are ignored, so a suffix such as "_ev12" does not prevent the
  // reading.
  if (minute.size() < kLength || minute[4] != '_' || minute[7] != '_' || minute[10] != '_' ||
      minute[13] != '_')
    return std::nullopt;
  const bool negative = minute[0] == '-';
  // A '-' takes one of the four year columns: "-217" is read as 217 and negated at the return.
  const std::optional<int> year = digitsValue(minute.substr(negative ? 1 : 0, negative ? 3 : 4));
  const std::optional<int> month = digitsValue(minute.substr(5, 2));
  const std::optional<int> day = digitsValue(minute.substr(8, 2));
  const std::optional<int> hour = digitsValue(minute.substr(11, 2));
  const std::optional<int> minuteOfHour = digitsValue(minute.substr(14, 2));
  if (!year || !month || !day || !hour || !minuteOfHour) return std::nullopt;
  return EventDate{negative ? -*year : *year, *month, *day, *hour, *minuteOfHour};
}

EarthquakeSelection earthquakeSelection(const RunParameters& run, const EarthquakeNames& names) {
  const std::optional<EventDate> date = dateOfMinuteName(names.minute);
  return date ? earthquakeSelection(run, *date) : EarthquakeSelection{};
}

}  // namespace quelt
