// The earthquakes of the input file read again as the method-0 pass meets them: blank records
// before a header are passed over, each header is followed by the records it announces, and the
// lines read are counted as LN_REST counts them.
#include "processing/earthquake_scan.h"

#include <gtest/gtest.h>

#include <string>

#include "control/init_defaults.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/unit_numbers.h"
#include "run/run_parameters.h"
#include "support/event_input_file.h"
#include "support/test_support.h"

namespace quelt {
namespace {

struct Scan {
  explicit Scan(const std::string& text) : units(folder.path()) {
    test::writeFile(folder / "input.dat", text);
    EXPECT_EQ(units.open(kInputFileUnit, "input.dat", OpenStatus::Old), 0);
  }
  test::TempFolder folder;
  FileUnits units;
  RunParameters run;
  Format format{kDefaultEventFormat};
  EarthquakeScan scan{units, kInputFileUnit, run, format};
  // The same file read with the formats of a run without FORMATE and FORMATI cards.
  ProcessSetup setup = defaultFormats();
  EarthquakeScan checked{units, kInputFileUnit, run, setup};

 private:
  static ProcessSetup defaultFormats() {
    ProcessSetup formats;
    formats.eventFormat.emplace(kDefaultEventFormat);
    formats.intensityFormat.emplace(kDefaultIntensityFormat);
    return formats;
  }
};

test::InputEvent quake(int year, int points) {
  test::InputEvent event;
  event.year = year;
  for (int i = 0; i < points; ++i) event.points.push_back({42.0, 13.0 + 0.1 * i, 6.0, "Place"});
  return event;
}

TEST(EarthquakeScan, ReadsHeadersAndPassesOverTheirDataPoints) {
  const std::string first = test::inputFileText({quake(1901, 2)});
  const std::string second = test::inputFileText({quake(1902, 0)});
  const std::string third = test::inputFileText({quake(1903, 3)});
  // A byte-order mark before the first header, two blank records (blanks, a TAB and a CR) before
  // the second and two blank lines at the end.
  Scan s("\xEF\xBB\xBF" + first + std::string(60, ' ') + "\n\t \r\n" + second + third + "\n\n");
  EventHeader h;
  ASSERT_TRUE(s.scan.nextHeader(h));
  EXPECT_EQ(h.year, 1901);
  EXPECT_EQ(h.dataCount, 2);
  EXPECT_EQ(s.scan.linesRead(), 1);
  ASSERT_TRUE(s.scan.readPastDataPoints(h.dataCount));
  ASSERT_TRUE(s.scan.nextHeader(h));
  EXPECT_EQ(h.year, 1902);
  EXPECT_EQ(s.scan.linesRead(), 6);  // three lines of the first, the blank records and the header
  ASSERT_TRUE(s.scan.readPastDataPoints(h.dataCount));
  ASSERT_TRUE(s.scan.nextHeader(h));
  EXPECT_EQ(h.year, 1903);
  ASSERT_TRUE(s.scan.readPastDataPoints(h.dataCount));
  EXPECT_EQ(s.scan.linesRead(), 10);
  EXPECT_FALSE(s.scan.nextHeader(h));
  EXPECT_EQ(s.scan.fault(), "");
}

TEST(EarthquakeScan, EndsAtTheEndOfTheFileAndAtAHeaderThatCannotBeRead) {
  test::InputEvent cut = quake(1901, 2);
  cut.announcedCount = 5;  // the file ends inside its data points
  Scan ended(test::inputFileText({cut}));
  EventHeader h;
  ASSERT_TRUE(ended.scan.nextHeader(h));
  EXPECT_FALSE(ended.scan.readPastDataPoints(h.dataCount));
  EXPECT_EQ(ended.scan.linesRead(), 3);

  Scan unreadable(test::inputFileText({quake(1901, 1)}) +
                  "not a header at all, no digits where they belong\n");
  ASSERT_TRUE(unreadable.scan.nextHeader(h));
  ASSERT_TRUE(unreadable.scan.readPastDataPoints(h.dataCount));
  EXPECT_FALSE(unreadable.scan.nextHeader(h));
}

// The scan reads each header as the method-0 pass does, with the same checks: a header that the
// pass refuses (a date that does not exist, a count that is missing) ends the scan with the reason.
TEST(EarthquakeScan, RefusesTheHeadersThatTheMethodZeroPassRefuses) {
  test::InputEvent leap = quake(1997, 1);
  leap.month = 2;
  leap.day = 29;
  Scan impossible(test::inputFileText({quake(1996, 1), leap}));
  EventHeader h;
  ASSERT_TRUE(impossible.scan.nextHeader(h));
  ASSERT_TRUE(impossible.scan.readPastDataPoints(h.dataCount));
  EXPECT_FALSE(impossible.scan.nextHeader(h));
  EXPECT_EQ(impossible.scan.fault(), "impossible date or time: day 29 of February 1997");

  std::string header = test::headerLine(quake(1901, 0));
  header.replace(57, 5, 5, ' ');  // the count of columns 58-62 left out
  Scan noCount(header + "\n");
  EXPECT_FALSE(noCount.scan.nextHeader(h));
  EXPECT_EQ(noCount.scan.fault(),
            "data count (columns 58-62, I5): the field is empty: a header gives the number of data points "
            "that follow it (0 for none)");
}

// A scan with the run's formats takes each data point as the pass that reads it: parsed, a letter
// in a number is refused with its field and why, and the values of a point taken are given; read
// past (an earthquake that the thresholds pass over), it is not, but the header of the next
// earthquake read as a data point is refused either way, and so is a header that reads as a data
// point of the earthquake before, naming it.
TEST(EarthquakeScan, TakesTheDataPointsAsThePassesOfTheRunTakeThem) {
  const std::string text = test::inputFileText({quake(1901, 2)});
  std::vector<std::string> lines = test::splitLines(text);
  lines[2].replace(0, 7, " 4x.000");
  test::InputEvent fewer = quake(1902, 1);
  fewer.announcedCount = 2;
  const std::string input = test::joinLines(lines) + test::inputFileText({fewer, quake(1903, 1)});
  for (const PointCheck check : {PointCheck::parsed, PointCheck::passedOver}) {
    SCOPED_TRACE(check == PointCheck::parsed ? "parsed" : "read past");
    Scan s(input);
    EarthquakeScan& scan = s.checked;
    EventHeader h;
    ASSERT_TRUE(scan.nextHeader(h));
    ASSERT_EQ(scan.nextDataPoint(1, check), PointRead::taken);
    if (check == PointCheck::parsed) {
      EXPECT_EQ(scan.point().latitude, 42.0);
      EXPECT_EQ(scan.point().longitude, 13.0);
      EXPECT_EQ(scan.point().intensity, 6.0);
      ASSERT_EQ(scan.nextDataPoint(2, check), PointRead::refused);
      EXPECT_EQ(scan.linesRead(), 3);
      EXPECT_EQ(scan.fault(), "latitude (columns 1-7, F7.3): \"4x.000\": letters in a number");
      continue;
    }
    ASSERT_EQ(scan.nextDataPoint(2, check), PointRead::taken);
    ASSERT_TRUE(scan.nextHeader(h));
    ASSERT_EQ(scan.nextDataPoint(1, check), PointRead::taken);
    ASSERT_EQ(scan.nextDataPoint(2, check), PointRead::refused);
    EXPECT_EQ(scan.linesRead(), 6);
    EXPECT_TRUE(scan.fault().starts_with("the earthquake of line 4 announces 2 data points but has fewer"))
        << scan.fault();
  }
  // A data point where a header is due: the earthquake before may have more points.
  Scan more(test::inputFileText({quake(1901, 2)}));
  EarthquakeScan& scan = more.checked;
  EventHeader h;
  ASSERT_TRUE(scan.nextHeader(h));
  ASSERT_EQ(scan.nextDataPoint(1, PointCheck::parsed), PointRead::taken);
  EXPECT_FALSE(scan.nextHeader(h));
  EXPECT_TRUE(scan.fault().ends_with(
      "the record has the layout of a data point: the earthquake of line 1, which announces 2 data points, "
      "may have more"))
      << scan.fault();
  EXPECT_EQ(scan.linesRead(), 3);
}

}  // namespace
}  // namespace quelt
