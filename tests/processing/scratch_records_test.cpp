// The values of the input file that the program's own records hold: every value the checks accept
// goes through the scratch copy and the temporary result file and reads back as it was; one step
// beyond is refused (it would be written as asterisks).
#include "processing/scratch_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_units.h"
#include "processing/temp_record_formats.h"
#include "support/test_support.h"

namespace quelt {
namespace {

// A header that passes the checks in every field. The tests change one field of a fresh copy at a
// time, so a refusal can only come from the field that was changed.
EventHeader validHeader() {
  EventHeader h;
  h.year = 1997;
  h.month = 3;
  h.day = 1;
  h.hour = 12;
  h.minute = 0;
  h.second = 0;
  h.magnitude = 5.5;
  h.magnitudeError = 0.2;
  h.epicentralIntensity = 8.0;
  h.instLatitude = 43.0;
  h.instLongitude = 13.0;
  h.instDepth = 10.0;
  return h;
}

// The header as the scratch copy and the header record of a block write it and read it back.
void expectHeaderReadsBack(const EventHeader& h, const std::string& what) {
  // Declared before the units, so it is destroyed after them: the folder outlives the object that
  // was given its path.
  test::TempFolder folder;
  FileUnits units(folder.path(), folder.path());
  units.openCapture(7);
  const ScratchFormats formats;
  writeDataSetHeader(units, 7, formats, 1, h, 3);
  const std::vector<std::string> records = units.takeRecords(7);
  // The header has to come back as a single record, since only records[0] is parsed below. A
  // failed ASSERT leaves this function only; the calling loop goes on to its next value, which is
  // why `what` is in every message.
  ASSERT_EQ(records.size(), 1u) << what;
  int id = 0;
  EventHeader back;
  ASSERT_TRUE(readDataSetHeader(records[0], formats, id, back)) << what << ": " << records[0];
  // Compared as one list, so that a failure shows all six date and time fields together.
  EXPECT_EQ(std::vector<int>({back.year, back.month, back.day, back.hour, back.minute, back.second}),
            std::vector<int>({h.year, h.month, h.day, h.hour, h.minute, h.second}))
      << what;
  // The values pass through decimal text, hence a tolerance. At 1e-9 it is far below the 0.01 step
  // of a value such as 999.99, so a lost or rounded digit still fails.
  EXPECT_NEAR(back.magnitude, h.magnitude, 1e-9) << what;
  EXPECT_NEAR(back.magnitudeError, h.magnitudeError, 1e-9) << what;
  EXPECT_NEAR(back.epicentralIntensity, h.epicentralIntensity, 1e-9) << what;

  const TempRecordParsers parsers;
  // The second way through: the same values copied into the header record of a block, written as
  // text and parsed again, independently of the scratch copy above.
  TempHeaderRecord block;
  block.year = h.year;
  block.month = h.month;
  block.day = h.day;
  block.hour = h.hour;
  block.minute = h.minute;
  block.second = h.second;
  block.magnitude = h.magnitude;
  block.magnitudeError = h.magnitudeError;
  block.epicentralIntensity = h.epicentralIntensity;
  block.instLatitude = h.instLatitude;
  block.instLongitude = h.instLongitude;
  block.instDepth = h.instDepth;
  TempHeaderRecord blockBack;
  ASSERT_TRUE(tempRecordRead(readTempHeaderRecord(parsers, writeTempHeaderRecord(parsers, block), blockBack)))
      << what;
  EXPECT_EQ(blockBack.year, h.year) << what;
  // The instrumental hypocentre is compared on this path only; the checks of the scratch copy
  // above stop at the epicentral intensity.
  EXPECT_NEAR(blockBack.instLatitude, h.instLatitude, 1e-9) << what;
  EXPECT_NEAR(blockBack.instLongitude, h.instLongitude, 1e-9) << what;
  EXPECT_NEAR(blockBack.instDepth, h.instDepth, 1e-9) << what;
}

TEST(ScratchRecords, HeaderValuesUpToWhatTheRecordsHold) {
  struct Field {
    const char* name;
    // Takes a double for every field, so that one table serves them all; the setters of the date
    // and time fields cast it to int.
    std::function<void(EventHeader&, double)> set;
    std::vector<double> accepted;
    std::vector<double> refused;
  };
  // The accepted lists hold the ends of each range. A minus sign takes a place of its own, so the
  // ranges are lopsided: -999 and 9999 both fill four characters, -99.99 and 999.99 both fill six.
  const Field fields[] = {
      {"year",
       [](EventHeader& h, double v) { h.year = static_cast<int>(v); },
       {-999, 9999},
       {-1000, 10000, 99999}},
      // 0 and 99 are the missing month; -1 to -9 are impossible, 100 does not fit.
      {"month", [](EventHeader& h, double v) { h.month = static_cast<int>(v); }, {0, 12, 99}, {-1, 13, 100}},
      {"day", [](EventHeader& h, double v) { h.day = static_cast<int>(v); }, {0, 31, 99}, {-1, 32, 100}},
      {"hour", [](EventHeader& h, double v) { h.hour = static_cast<int>(v); }, {0, 23, 99}, {-1, 24, 100}},
      {"minute",
       [](EventHeader& h, double v) { h.minute = static_cast<int>(v); },
       {0, 59, 99},
       {-1, 60, 100}},
      {"second",
       [](EventHeader& h, double v) { h.second = static_cast<int>(v); },
       {0, 60, 99},
       {-1, 61, 100}},
      {"magnitude",
       [](EventHeader& h, double v) { h.magnitude = v; },
       {-99.99, 999.99},
       {-100.0, 999.995, 1000.0}},
      {"magnitude error",
       [](EventHeader& h, double v) { h.magnitudeError = v; },
       {-99.99, 999.99},
       {-100.0, 1000.0}},
      {"epicentral intensity",
       [](EventHeader& h, double v) { h.epicentralIntensity = v; },
       {-99.99, 999.99},
       {-100.0, 1000.0}},
      {"instrumental latitude",
       [](EventHeader& h, double v) { h.instLatitude = v; },
       {-999.9999, 9999.9999},
       {-1000.0, 10000.0}},
      {"instrumental longitude",
       [](EventHeader& h, double v) { h.instLongitude = v; },
       {-999.9999, 9999.9999},
       {-1000.0, 10000.0}},
      {"instrumental depth",
       [](EventHeader& h, double v) { h.instDepth = v; },
       {-999.999, 9999.999},
       {-1000.0, 10000.0}},
  };
  for (const Field& field : fields) {
    for (double value : field.accepted) {
      EventHeader h = validHeader();
      field.set(h, value);
      const std::string what = std::string(field.name) + " " + std::to_string(value);
      // With true the instrumental hypocentre is checked as well; with false its three rows of the
      // table would never be refused.
      EXPECT_EQ(headerValueFault(h, true), "") << what;
      expectHeaderReadsBack(h, what);
    }
    // Any message counts as a refusal here; the exact wording is pinned by the single cases after
    // the loop. Refused values are not written, as they have no faithful record to read back.
    for (double value : field.refused) {
      EventHeader h = validHeader();
      field.set(h, value);
      EXPECT_NE(headerValueFault(h, true), "") << field.name << " " << value;
    }
  }
  // The instrumental hypocentre counts only when it was read.
  EventHeader h = validHeader();
  h.instDepth = 99999.0;
  EXPECT_EQ(headerValueFault(h, false), "");
  EXPECT_EQ(headerValueFault(h, true),
            "instrumental depth 99999 is beyond what the program's records hold (-999.999 to 9999.999)");
  h = validHeader();
  h.year = 99999;
  EXPECT_EQ(headerValueFault(h, false),
            "year 99999 is beyond what the program's records hold (-999 to 9999)");
  h = validHeader();
  // Day 29 is within the range of the day field, so this refusal comes from the calendar: 1997,
  // the year of validHeader, is not a leap year, while 1996 below is.
  h.month = 2;
  h.day = 29;
  EXPECT_EQ(headerValueFault(h, false), "impossible date or time: day 29 of February 1997");
  h.year = 1996;
  EXPECT_EQ(headerValueFault(h, false), "");
}

TEST(ScratchRecords, DataPointValuesUpToWhatTheRecordsHold) {
  const ScratchFormats formats;
  const TempRecordParsers parsers;
  struct Point {
    double latitude, longitude, intensity;
  };
  // The first two points cross the extremes, lowest latitude with highest longitude and the
  // reverse, so each coordinate is tried at both ends of its range; the third is an ordinary
  // point.
  for (const Point& p :
       {Point{-999.9999, 9999.9999, -99.9}, Point{9999.9999, -999.9999, 999.9}, Point{43.0, 13.0, 7.5}}) {
    EXPECT_EQ(dataPointValueFault(p.latitude, p.longitude, p.intensity), "");
    DataPoints back;
    // Parsed from the first of the point's records into slot 0 of `back`, where the comparisons
    // below look for it.
    ASSERT_TRUE(readDataPoint(dataPointRecords(formats, p.latitude, p.longitude, p.intensity, "Place")[0],
                              formats, back, 0));
    EXPECT_NEAR(back.latitude[0], p.latitude, 1e-9);
    EXPECT_NEAR(back.longitude[0], p.longitude, 1e-9);
    EXPECT_NEAR(back.intensity[0], p.intensity, 1e-9);
    TempMdpRecord mdp{p.latitude, p.longitude, p.intensity, std::string(20, ' ')};
    TempMdpRecord mdpBack;
    ASSERT_TRUE(tempRecordRead(readTempMdpRecord(parsers, writeTempMdpRecord(parsers, mdp), mdpBack)));
    // The coordinates were compared after the scratch copy; for the temporary record only the
    // intensity is.
    EXPECT_NEAR(mdpBack.intensity, p.intensity, 1e-9);
  }
  // One step of 0.1 past each end: 999.9 becomes 1000.0 and -99.9 becomes -100.0, each a character
  // longer than the five that the limits take.
  EXPECT_EQ(dataPointValueFault(43.0, 13.0, 1000.0),
            "intensity 1000 is beyond what the program's records hold (-99.9 to 999.9)");
  EXPECT_EQ(dataPointValueFault(43.0, 13.0, -100.0),
            "intensity -100 is beyond what the program's records hold (-99.9 to 999.9)");
  EXPECT_NE(dataPointValueFault(43.0, 13.0, 999.95), "");  // written as 1000.0
  // A coordinate out of range is refused even when the other coordinate and the intensity are
  // ordinary: latitude past its upper end here, longitude past its lower end in the next line.
  EXPECT_NE(dataPointValueFault(10000.0, 13.0, 7.0), "");
  EXPECT_NE(dataPointValueFault(43.0, -1000.0, 7.0), "");
}

}  // namespace
}  // namespace quelt
