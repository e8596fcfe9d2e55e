// Loading the fixed-column hypocentre list "merge2.prn".
#include "calibration/strhyp.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sstream>
#include <string>

#include "calibration/reference_catalogue.h"
#include "platform/console.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/ndays.h"
#include "platform/unit_numbers.h"
#include "run/output_folders.h"
#include "run/zone_table.h"
#include "support/catalogue_load.h"
#include "support/test_support.h"
#include "support/zone_files.h"

namespace quelt {
namespace {

using test::merge2Line;
using test::Merge2Record;

// Blanks columns first..last (1-based) of a line.
std::string blanked(std::string line, int first, int last) {
  for (int c = first; c <= last; ++c) line[c - 1] = ' ';
  return line;
}

class StrhypTest : public ::testing::Test, protected test::CatalogueLoad {
 protected:
  void load(const std::string& merge2) { CatalogueLoad::load(STRHYP, "merge2.prn", merge2); }
};

TEST_F(StrhypTest, ParsesEveryFieldAndWritesTheCopyRecord) {
  const std::string line = merge2Line(Merge2Record{});
  ASSERT_EQ(line.size(), 207u);
  load(line + "\n");
  EXPECT_EQ(catalogue.loadedRecordCount, 1);
  EXPECT_EQ(catalogue.catalogueYear[1], 1980);
  EXPECT_EQ(catalogue.catalogueMonth[1], 11);
  EXPECT_EQ(catalogue.catalogueDay[1], 23);
  EXPECT_EQ(catalogue.catalogueHour[1], 18);
  EXPECT_EQ(catalogue.catalogueMinute[1], 34);
  EXPECT_DOUBLE_EQ(catalogue.catalogueSecond[1], 53.8);
  EXPECT_EQ(catalogue.catalogueLocality[1].view(), "Irpinia" + std::string(23, ' '));
  EXPECT_DOUBLE_EQ(catalogue.catalogueLatitude[1], 40.776);
  EXPECT_DOUBLE_EQ(catalogue.catalogueLongitude[1], 15.309);
  EXPECT_DOUBLE_EQ(catalogue.catalogueDepth[1], 10.0);
  EXPECT_EQ(catalogue.catalogueCode[1].view(), "ISC   ");
  EXPECT_EQ(catalogue.catalogueTag[1].view(), "TAG-1     ");
  EXPECT_DOUBLE_EQ(catalogue.catalogueMagnitudes[1][0].value, 6.9);
  EXPECT_DOUBLE_EQ(catalogue.catalogueMagnitudes[1][4].error, 0.15);
  EXPECT_EQ(catalogue.catalogueMagnitudes[1][3].integer, 4);
  EXPECT_DOUBLE_EQ(catalogue.catalogueExtraReal1[1], 12345.0);
  EXPECT_DOUBLE_EQ(catalogue.catalogueExtraReal2[1], 1.5);
  EXPECT_EQ(catalogue.catalogueExtraInteger[1], 7);
  EXPECT_DOUBLE_EQ(catalogue.catalogueExtraReal3[1], 123.0);
  EXPECT_EQ(catalogue.catalogueMark[1].view(), "M");
  EXPECT_EQ(catalogue.catalogueMagnitudeCount, 5);
  // Day numbers: with the seconds, and with the middle of the minute.
  const double day = NDAYS(23, 11, 1980);
  EXPECT_DOUBLE_EQ(catalogue.catalogueJulianTimeSeconds[1], day + ((53.8 / 60 + 34) / 60 + 18) / 24);
  EXPECT_DOUBLE_EQ(catalogue.catalogueJulianTime[1], day + ((34 + 0.5) / 60 + 18) / 24);
  // Without zones the record is at sea.
  EXPECT_TRUE(catalogue.catalogueAtSea[1]);

  const std::vector<std::string> copy = folder.lines("IN/merge2_test.prn");
  ASSERT_EQ(copy.size(), 1u);
  ASSERT_EQ(copy[0].size(), 207u);
  EXPECT_EQ(copy[0].substr(0, 55), line.substr(0, 55));    // date, second F5.2, locality
  EXPECT_EQ(copy[0].substr(55, 8), " 40.7760");            // latitude F8.4
  EXPECT_EQ(copy[0].substr(73, 8), " 10.0000");            // depth F8.4
  EXPECT_EQ(copy[0].substr(81, 16), line.substr(81, 16));  // code and tag
  EXPECT_EQ(copy[0].substr(97, 15), " 6.90 0.10    1");    // first magnitude triple
  EXPECT_EQ(copy[0].substr(172, 11), "0.12345E+05");       // extra real 1, E11.5
  EXPECT_EQ(copy[0].substr(193, 13), writeText(Format("(F13.7)"), catalogue.catalogueJulianTimeSeconds[1]));
  EXPECT_EQ(copy[0].substr(206, 1), "M");

  EXPECT_EQ(consoleLines,
            (std::vector<std::string>{"", " Instrumental hypocenters read=            1",
                                      "  Source:            0 CPTI  ", "  Source:            1 ISC   "}));
}

TEST_F(StrhypTest, OnlyYLinesLoadNothingAndAreCopied) {
  load("Y header line\nY second\n");
  EXPECT_EQ(catalogue.loadedRecordCount, 0);
  EXPECT_EQ(catalogue.catalogueNameCount, 0);
  EXPECT_EQ(catalogue.catalogueNames[0].view(), "      ");  // never marked
  const std::vector<std::string> copy = folder.lines("IN/merge2_test.prn");
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_EQ(copy[0], "Y header line" + std::string(280 - 13, ' '));  // the 280-column buffer
  EXPECT_EQ(consoleLines, (std::vector<std::string>{"", " Instrumental hypocenters read=            0"}));
}

TEST_F(StrhypTest, ZeroPositionBecomesMissingAndIsNotAtSea) {
  Merge2Record r;
  r.latitude = 0.0;
  r.longitude = 0.0;
  load(merge2Line(r) + "\n");
  EXPECT_EQ(catalogue.catalogueLatitude[1], -999.0);
  EXPECT_EQ(catalogue.catalogueLongitude[1], -999.0);
  EXPECT_FALSE(catalogue.catalogueAtSea[1]);
  EXPECT_EQ(folder.lines("IN/merge2_test.prn")[0].substr(55, 17), "******** ********");
}

TEST_F(StrhypTest, BlankDateAndTimeFields) {
  Merge2Record r;
  r.year = 1950;
  r.month = 3;
  // Blank day: missing, the day number is the first of the month without time of day.
  std::string blankDay = blanked(merge2Line(r), 10, 11);
  // Blank hour and minute: 0, so the origin is 00:00 (00:00:30 for the matching day number).
  std::string blankTime = blanked(merge2Line(r), 13, 17);
  load(blankDay + "\n" + blankTime + "\n");
  EXPECT_EQ(catalogue.catalogueDay[1], 99);
  EXPECT_DOUBLE_EQ(catalogue.catalogueJulianTime[1], NDAYS(1, 3, 1950));
  EXPECT_DOUBLE_EQ(catalogue.catalogueJulianTimeSeconds[1], NDAYS(1, 3, 1950));
  EXPECT_EQ(folder.lines("IN/merge2_test.prn")[0].substr(8, 3), " 99");
  EXPECT_EQ(catalogue.catalogueHour[2], 0);
  EXPECT_EQ(catalogue.catalogueMinute[2], 0);
  EXPECT_DOUBLE_EQ(catalogue.catalogueJulianTime[2], NDAYS(23, 3, 1950) + (0.5 / 60) / 24);
}

// Blank lines (empty, blanks, TABs) before, between and after the records are no records: no
// record of missing values, no remark.
TEST_F(StrhypTest, BlankLinesAreNoRecords) {
  Merge2Record second;
  second.year = 1990;
  load("\n" + merge2Line(Merge2Record{}) + "\n   \n\t \n" + merge2Line(second) + "\n\n  \n");
  EXPECT_EQ(read.records, 2);
  EXPECT_EQ(catalogue.catalogueYear[1], 1980);
  EXPECT_EQ(catalogue.catalogueYear[2], 1990);
  EXPECT_EQ(folder.lines("IN/merge2_test.prn").size(), 2u);
  EXPECT_EQ(consoleLines.at(0), "");
  EXPECT_TRUE(narrativeLines.empty());
}

TEST_F(StrhypTest, SourceCodeListSkipsCptiAndRepeats) {
  std::string text;
  for (const char* code : {"ISC", "CPTI", "CPTI15", "ISC   ", "", "EMSC", "ISC"}) {
    Merge2Record r;
    r.code = code;
    text += merge2Line(r) + "\n";
  }
  load(text);
  EXPECT_EQ(catalogue.loadedRecordCount, 7);
  ASSERT_EQ(catalogue.catalogueNameCount, 3);
  EXPECT_EQ(catalogue.catalogueNames[1].view(), "ISC   ");
  EXPECT_EQ(catalogue.catalogueNames[2].view(), "      ");
  EXPECT_EQ(catalogue.catalogueNames[3].view(), "EMSC  ");
  EXPECT_EQ(catalogue.catalogueNames[0].view().substr(0, 4), "CPTI");
}

TEST_F(StrhypTest, AtSeaFlagComesFromTheFirstZoneGroup) {
  // Group 1 holds the square 10..20 x 35..45 (longitude, latitude), read before the loader as event
  // processing reads it; the loader does not read the zone file again.
  loadZones("> ***\n" + testing::zoneVertexLines(testing::unitSquare(10, 10, 35)) + "> ***\n" +
            testing::zoneVertexLines(testing::unitSquare(10, 30, 35)) + ">\n");
  folders.polyOption = true;
  Merge2Record land;
  Merge2Record sea;
  sea.longitude = 25.0;
  Merge2Record otherGroup;
  otherGroup.longitude = 35.0;
  load(merge2Line(land) + "\n" + merge2Line(sea) + "\n" + merge2Line(otherGroup) + "\n");
  EXPECT_EQ(zones.zoneCount, 2);
  EXPECT_FALSE(catalogue.catalogueAtSea[1]);
  EXPECT_TRUE(catalogue.catalogueAtSea[2]);
  EXPECT_TRUE(catalogue.catalogueAtSea[3]);
  EXPECT_EQ(consoleLines[0], "");  // no zone report: the count of sources comes first
}

TEST_F(StrhypTest, UnreadableLineIsReportedWithFileAndLineAndLeftOut) {
  Merge2Record r;
  std::string bad = merge2Line(r);
  bad.replace(1, 4, "19x0");
  load("Y head\n" + bad + "\n" + merge2Line(r) + "\n");
  EXPECT_EQ(catalogue.loadedRecordCount, 1);
  EXPECT_EQ(read.records, 1);
  EXPECT_EQ(catalogue.catalogueYear[1], 1980);
  EXPECT_EQ(folder.lines("IN/merge2_test.prn").size(), 2u);
  ASSERT_FALSE(consoleLines.empty());
  EXPECT_EQ(consoleLines[0], " Catalogue line not read (\"IN/merge2.prn\", line 2): " + bad);
}

// Dates and times that no calendar has are read errors, in the calendar of the day numbers (Julian
// up to 4 October 1582, Gregorian from 15 October 1582); missing parts (99, a blank day, month or
// year) and a leap second are not.
TEST_F(StrhypTest, ImpossibleDatesAreReportedAndLeftOut) {
  struct Case {
    int year, month, day, hour, minute;
    double second;
    const char* fault;  // "" when the line is loaded
  };
  const Case cases[] = {
      {1901, 13, 1, 0, 0, 0.0, "month 13"},
      {1901, -1, 1, 0, 0, 0.0, "month -1"},
      {1901, 1, 45, 0, 0, 0.0, "day 45 of January 1901"},
      {1901, 4, 31, 0, 0, 0.0, "day 31 of April 1901"},
      {1901, 2, 30, 0, 0, 0.0, "day 30 of February 1901"},
      {1997, 2, 29, 12, 0, 0.0, "day 29 of February 1997"},
      {1900, 2, 29, 0, 0, 0.0, "day 29 of February 1900"},  // a Gregorian century
      {1582, 10, 10, 0, 0, 0.0, "day 10 of October 1582"},  // skipped by the reform
      {1901, 99, 32, 0, 0, 0.0, "day 32"},
      {1901, 1, 1, 27, 0, 0.0, "hour 27"},
      {1901, 1, 1, 24, 0, 0.0, "hour 24"},
      {1901, 1, 1, 0, 60, 0.0, "minute 60"},
      {1901, 1, 1, 0, 0, 75.0, "second 75.0"},
      {2000, 2, 29, 23, 59, 60.5, ""},  // a Gregorian leap year, a leap second
      {1500, 2, 29, 0, 0, 0.0, ""},     // Julian: every fourth year
      {0, 2, 29, 0, 0, 0.0, ""},        // no year: February may have 29 days
      {1582, 10, 4, 0, 0, 0.0, ""},
      {1582, 10, 15, 0, 0, 0.0, ""},
      {1901, 99, 99, 99, 99, 99.99, ""},
      {1901, 0, 0, 0, 0, 0.0, ""},
      {1901, 12, 31, 0, 0, 0.0, ""},
  };
  for (const Case& c : cases) {
    Merge2Record r;
    r.year = c.year;
    r.month = c.month;
    r.day = c.day;
    r.hour = c.hour;
    r.minute = c.minute;
    r.second = c.second;
    const std::string line = merge2Line(r);
    catalogue.loadedRecordCount = 0;
    load(line + "\n");
    const std::string fault = c.fault;
    EXPECT_EQ(read.records, fault.empty() ? 1 : 0) << fault;
    if (fault.empty()) {
      EXPECT_EQ(consoleLines.at(0), "") << c.year << "/" << c.month << "/" << c.day;
      EXPECT_TRUE(narrativeLines.empty());
    } else {
      const std::string remark =
          " Catalogue line not read (\"IN/merge2.prn\", line 1, impossible " + fault + "): " + line;
      ASSERT_FALSE(consoleLines.empty());
      EXPECT_EQ(consoleLines[0], remark);
      EXPECT_EQ(narrativeLines, std::vector<std::string>{remark});  // outfull.dat has it too
    }
  }
}

TEST_F(StrhypTest, MissingFileLoadsNothingAndGivesTheReason) {
  EXPECT_EQ(runLoader(STRHYP), "");
  EXPECT_EQ(read.openError, ENOENT);
  EXPECT_EQ(read.path, "IN\\merge2.prn");
  EXPECT_FALSE(folder.exists("IN/merge2.prn"));
  EXPECT_FALSE(folder.exists("IN/merge2_test.prn"));
  EXPECT_EQ(catalogue.loadedRecordCount, 0);
}

TEST_F(StrhypTest, ACopyThatCannotBeWrittenIsReportedAndTheLoadGoesOn) {
  std::filesystem::create_directories(folder / "IN/merge2_test.prn");
  load(merge2Line(Merge2Record{}) + "\n");
  EXPECT_EQ(read.records, 1);
  EXPECT_EQ(catalogue.catalogueYear[1], 1980);
  ASSERT_FALSE(consoleLines.empty());
  EXPECT_EQ(consoleLines[0],
            " Unable to open file \"IN/merge2_test.prn\": a folder stands in its place; no copy written");
  EXPECT_FALSE(folder.exists("fort." + std::to_string(kCatalogueCopyUnit)));
}

}  // namespace
}  // namespace quelt
