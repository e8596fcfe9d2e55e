// The selection cards, earthquake by earthquake: FSELECTIONF and BTSTRP "sel" each list by their own
// dates, the first `count` of them, and leave every earthquake on without the card; the dates of
// the BTSTRP block list the files of the samples' results whichever BTSTRP card comes last; the
// names of an earthquake's files give back the date they were made from, so that a restart, which
// keeps the names alone, selects as the run did.
#include "run/earthquake_selection.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "processing/event_selection.h"
#include "processing/event_state.h"

namespace quelt {
namespace {

bool sameDate(const EventDate& a, const EventDate& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute;
}

// The date-and-minute name that processing gives an earthquake of `date`.
std::string minuteName(const EventDate& date) {
  auto event = std::make_unique<EventWork>();
  event->header.year = date.year;
  event->header.month = date.month;
  event->header.day = date.day;
  event->header.hour = date.hour;
  event->header.minute = date.minute;
  buildDateTexts(*event);
  return event->yearText + "_" + event->monthText + "_" + event->dayText + "_" + event->hourText + "_" +
         event->minuteText;
}

// Every kind of date that an input file may hold: a year from -999 to 9999 (those of one to three
// digits, which the name writes with leading zeros, and negative ones, written with '-' first), a
// day or month 0, an hour and minute unknown (99).
TEST(EarthquakeSelection, TheNamesOfAnEarthquakeGiveBackItsDate) {
  const EventDate dates[] = {{1905, 3, 12, 10, 30}, {7, 1, 1, 0, 0},      {-5, 6, 30, 23, 59},
                             {-999, 12, 31, 1, 2},  {9999, 0, 0, 99, 99}, {-1, 2, 29, 99, 0}};
  for (const EventDate& date : dates) {
    const std::string name = minuteName(date);
    SCOPED_TRACE(name);
    for (const std::string& form : {name, name + "_ev7", name + "_ev7_2"}) {
      const std::optional<EventDate> read = dateOfMinuteName(form);
      ASSERT_TRUE(read.has_value()) << form;
      EXPECT_TRUE(sameDate(*read, date)) << form;
    }
  }
  for (const char* text : {"", "1905_03_12_10", "1905-03-12_10_30", "19a5_03_12_10_30", "--05_03_12_10_30",
                           "1905_03_12_1030_"}) {
    EXPECT_FALSE(dateOfMinuteName(text).has_value()) << text;
  }
}

TEST(EarthquakeSelection, EachCardListsByItsOwnDates) {
  auto run = std::make_unique<RunParameters>();
  const EventDate other{1900, 1, 1, 0, 0};
  EXPECT_TRUE(earthquakeSelection(*run, other) == (EarthquakeSelection{true, true}));  // no card

  const EventDate maps{1905, 3, 12, 10, 30};
  const EventDate samples{1906, 4, 18, 5, 12};
  const EventDate beyondTheCount{1907, 1, 14, 15, 36};
  run->singleEventCount = 1;
  run->singleEventDates[0] = maps;
  run->singleEventDates[1] = beyondTheCount;
  run->bootstrapSelection = "sel";
  run->bootstrapEventCount = 1;
  run->bootstrapEventDates[0] = samples;
  struct Row {
    EventDate date;
    EarthquakeSelection selection;
  };
  const Row rows[] = {{maps, {true, false, false}},
                      {samples, {false, true, true}},
                      {{1905, 3, 12, 10, 31}, {false, false, false}},  // a minute apart
                      {beyondTheCount, {false, false, false}}};
  for (const Row& row : rows) {
    const std::string minute = minuteName(row.date);
    SCOPED_TRACE(minute);
    EXPECT_TRUE(earthquakeSelection(*run, row.date) == row.selection);
    EXPECT_TRUE(earthquakeSelection(*run, EarthquakeNames{"any", minute + "_ev3"}) == row.selection);
  }
  // Names of another shape leave every writer on.
  EXPECT_TRUE(earthquakeSelection(*run, EarthquakeNames{"any", "?"}) == (EarthquakeSelection{true, true}));
  // A later BTSTRP with "all" bootstraps every earthquake, and the dates of the block still keep the
  // files of the samples' results to those they list; a block of no date keeps them to none.
  run->bootstrapSelection = "all";
  EXPECT_TRUE(earthquakeSelection(*run, other) == (EarthquakeSelection{false, true, false}));
  EXPECT_TRUE(earthquakeSelection(*run, maps) == (EarthquakeSelection{true, true, false}));
  EXPECT_TRUE(earthquakeSelection(*run, samples) == (EarthquakeSelection{false, true, true}));
  run->bootstrapEventCount = 0;
  EXPECT_TRUE(earthquakeSelection(*run, other) == (EarthquakeSelection{false, true, true}));
}

}  // namespace
}  // namespace quelt
