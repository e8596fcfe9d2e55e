// Reading the zone file: polygons, groups, the report, and faulty files.
#include "calibration/initreg_mod.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "calibration/inout.h"
#include "support/test_support.h"
#include "support/zone_files.h"

namespace quelt {
namespace {

using test::TempFolder;
using testing::unitSquare;
using testing::zoneVertexLines;

struct ZoneRead {
  ZoneTable zones;
  std::vector<std::string> console;
  std::vector<std::string> narrative;  // what went to outfull.dat
};

void readInto(const TempFolder& folder, const std::string& text, ZoneRead& read) {
  folder.write("zones.txt", text);
  testing::ZoneFileRead result = testing::readZoneFile(folder.path(), "zones.txt", read.zones);
  read.console = test::splitLines(result.console);
  read.narrative = std::move(result.narrative);
}

TEST(InitregModTest, GroupMarkersSetTheBoundsAndTheReportListsThem) {
  // Eleven ">" lines, markers on the first, fifth and ninth: ten zones in groups 1-4, 5-8, 9-10.
  std::string text;
  for (int i = 1; i <= 10; ++i) {
    text += (i == 1 || i == 5 || i == 9) ? "> ***\n" : ">\n";
    text += zoneVertexLines(unitSquare(1.0, 2.0 * i, 0.0));
  }
  text += ">\n";
  TempFolder folder;
  ZoneRead read;
  readInto(folder, text, read);
  EXPECT_EQ(read.zones.zoneCount, 10);
  EXPECT_EQ(read.zones.zoneGroupBounds, (std::array<int, 4>{0, 4, 8, 10}));
  EXPECT_EQ(read.console, (std::vector<std::string>{
                              "  Search offshore epicenters and inner areas on n=          10  zones",
                              " Details:            4  EU Nations           0           4",
                              " Details:            4  IT areas           4           8",
                              " Details:            2  CPTI area           8          10",
                          }));
  EXPECT_EQ(read.zones.zones[3].vertexCount, 4);  // the repeated first vertex is dropped
  EXPECT_FALSE(INOUT(read.zones, 3, 0.5, 6.5));
  EXPECT_TRUE(INOUT(read.zones, 3, 0.5, 8.5));
}

TEST(InitregModTest, VertexLinesAfterTheLastMarkerLineAreNotUsed) {
  TempFolder folder;
  ZoneRead read;
  // No closing ">": the second polygon is lost, and the report says where it begins.
  readInto(folder, ">\n" + zoneVertexLines(unitSquare()) + ">\n" + zoneVertexLines(unitSquare(10, 20)), read);
  EXPECT_EQ(read.zones.zoneCount, 1);
  EXPECT_FALSE(INOUT(read.zones, 1, 5, 5));
  EXPECT_TRUE(INOUT(read.zones, 2, 5, 25));
  ASSERT_FALSE(read.console.empty());
  EXPECT_EQ(
      read.console[0],
      " Zone file \"zones.txt\", line 7: the polygon opened here has no closing \">\" line and is not used");
  // Without markers every group is empty and none shows a negative count.
  EXPECT_EQ(read.zones.zoneGroupBounds, (std::array<int, 4>{1, 1, 1, 1}));
  EXPECT_EQ(read.console[2], " Details:            0  EU Nations           1           1");
}

TEST(InitregModTest, ReadingAgainReplacesTheZonesAndEmptiesTheGroupsItDoesNotOpen) {
  TempFolder folder;
  ZoneRead read;
  readInto(folder,
           "> ***\n" + zoneVertexLines(unitSquare()) + "> ***\n" + zoneVertexLines(unitSquare(10, 20)) +
               "> ***\n" + zoneVertexLines(unitSquare(10, 40)) + ">\n",
           read);
  EXPECT_EQ(read.zones.zoneGroupBounds, (std::array<int, 4>{0, 1, 2, 3}));
  readInto(
      folder,
      "> ***\n" + zoneVertexLines(unitSquare(10, 40)) + "> ***\n" + zoneVertexLines(unitSquare()) + ">\n",
      read);
  EXPECT_EQ(read.zones.zoneCount, 2);
  EXPECT_EQ(read.zones.zoneGroupBounds, (std::array<int, 4>{0, 1, 2, 2}));
  EXPECT_FALSE(INOUT(read.zones, 1, 5, 45));
  EXPECT_EQ(read.console.back(), " Details:            0  CPTI area           2           2");
}

// Each small mistake of a zone file is reported once, with the file and the line, and the other
// polygons still work.
TEST(InitregModTest, MistakesAreReportedWithTheirLineAndTheOtherPolygonsWork) {
  TempFolder folder;
  ZoneRead read;
  const std::string square = zoneVertexLines(unitSquare(10, 20));         // lines of 5 vertices
  std::string text = "    1.0000      1.0000\n    2.0000      2.0000\n";  // lines 1-2: before any ">"
  text += "> ***\n" + square;                                             // lines 3-8: zone 1
  text += ">\n   40.0000      0.0000\n   50.0000      0.0000\n";          // lines 9-11: zone 2, ...
  text += "   50.0000     10.0000\n   40.0000     10.0000\n";             // ... not closed (lines 12-13)
  text += ">\n" + zoneVertexLines(unitSquare(10, 60));                    // lines 14-19: zone 3
  text += ">\n   ten           0.0\n";                                    // lines 20-21: zone 4
  text += "12 45\n";                                                      // line 22: not 1245
  text += "   70.0000     95.0000\n\n";                                   // lines 23-24: latitude 95, blank
  text += square;                                                         // lines 25-29
  text += "> ***\n" + square;                                             // lines 30-35: zone 5
  text += "\t \n";                                                        // line 36: blank, no remark
  readInto(folder, text, read);
  const std::vector<std::string> reports = {
      " Zone file \"zones.txt\", line 1: vertex lines before the first \">\" line are not used",
      " Zone file \"zones.txt\", line 13: polygon not closed: its last vertex does not repeat the first, and "
      "is"
      " dropped",
      " Zone file line not read (\"zones.txt\", line 21):    ten           0.0",
      " longitude (columns 1-10, F10.0): \"ten\": letters in a number",
      " Zone file line not read (\"zones.txt\", line 22): 12 45",
      " longitude (columns 1-10, F10.0): \"12 45\": a blank between two of its characters, which a number "
      "field would leave out (reading \"1245\")",
      " Zone file line not read (\"zones.txt\", line 23, outside -90..90 latitude or -360..360 longitude):"
      "    70.0000     95.0000",
      " Zone file \"zones.txt\", line 30: the polygon opened here has no closing \">\" line and is not used",
  };
  ASSERT_GE(read.console.size(), reports.size());
  EXPECT_EQ(std::vector<std::string>(read.console.begin(), read.console.begin() + 8), reports);
  EXPECT_EQ(read.narrative, reports);  // the same remarks in outfull.dat, without the zone counts
  EXPECT_EQ(read.zones.zoneCount, 4);
  EXPECT_EQ(read.zones.zoneGroupBounds, (std::array<int, 4>{0, 4, 4, 4}));
  // The unclosed polygon lost its last vertex: a triangle, south-east of its side from (40,0) to
  // (50,10).
  EXPECT_EQ(read.zones.zones[2].vertexCount, 3);
  EXPECT_FALSE(INOUT(read.zones, 2, 2, 48));
  EXPECT_TRUE(INOUT(read.zones, 2, 8, 42));
  for (int zone : {1, 3}) {
    EXPECT_FALSE(INOUT(read.zones, zone, 5, zone == 1 ? 25 : 65)) << zone;
    EXPECT_TRUE(INOUT(read.zones, zone, 5, 35)) << zone;
  }
  // Zone 4 kept only the readable vertices in range (the square, whose lines follow the faulty ones).
  EXPECT_EQ(read.zones.zones[4].vertexCount, 4);
  EXPECT_FALSE(INOUT(read.zones, 4, 5, 25));
  EXPECT_TRUE(insideZoneGroup(read.zones, 1, 5, 62));
}

TEST(InitregModTest, FaultyLinesAndZonesAreReportedAndLeftOut) {
  TempFolder folder;
  ZoneRead read;
  // A line longer than 40 characters (cut: its tail is not read), and an empty polygon.
  readInto(folder,
           ">\n" + std::string("    0.0000      0.0000\n") +
               "   10.0000      0.0000            this tail is beyond column 40 1234567\n" +
               "   10.0000     10.0000\n    0.0000     10.0000\n    0.0000      0.0000\n>\n>\n",
           read);
  EXPECT_EQ(read.zones.zoneCount, 2);
  EXPECT_EQ(read.zones.zones[1].vertexCount, 4);
  EXPECT_FALSE(INOUT(read.zones, 1, 5, 5));
  EXPECT_EQ(read.zones.zones[2].slabCount, 0);
  const std::string remark =
      "             preparazione della poligonale abortita (\"zones.txt\", zone 2 opened at line 7): its "
      "vertices span no latitude band (fewer than two distinct latitudes)";
  ASSERT_GE(read.console.size(), 1u);
  EXPECT_EQ(read.console[0], remark);
  EXPECT_EQ(read.narrative, std::vector<std::string>{remark});
}

// A zone with more edges in one latitude band than the zone test holds (a comb of 18 teeth: 36
// edges cross the band between latitudes 1 and 3) is reported once, with the file and the zone,
// and is never inside; the zones around it work.
TEST(InitregModTest, ZoneWithTooManyEdgesInABandIsReportedOnce) {
  std::vector<testing::ZoneVertex> comb = {{0.0, 0.0}, {40.0, 0.0}, {40.0, 3.0}};
  for (int tooth = 17; tooth >= 0; --tooth) {
    const double west = 2.0 * tooth;
    comb.insert(comb.end(), {{west + 1.5, 3.0}, {west + 1.5, 1.0}, {west + 0.5, 1.0}, {west + 0.5, 3.0}});
  }
  comb.push_back({0.0, 3.0});
  TempFolder folder;
  ZoneRead read;
  readInto(folder,
           "> ***\n" + zoneVertexLines(unitSquare(10, 60)) + ">\n" + zoneVertexLines(comb) + ">\n" +
               zoneVertexLines(unitSquare(10, 80)) + ">\n",
           read);
  const std::string remark =
      "             preparazione della poligonale abortita (\"zones.txt\", zone 2 opened at line 7): more "
      "than 34 edges cross latitude band 1, more than the zone test holds";
  EXPECT_EQ(test::countLines(test::joinLines(read.console), remark), 1);
  EXPECT_EQ(read.narrative, std::vector<std::string>{remark});
  EXPECT_EQ(read.zones.zoneCount, 3);
  EXPECT_EQ(read.zones.zones[2].slabCount, 0);
  EXPECT_TRUE(INOUT(read.zones, 2, 0.5, 20.0));
  EXPECT_FALSE(INOUT(read.zones, 1, 5, 65));
  EXPECT_FALSE(INOUT(read.zones, 3, 5, 85));
}

TEST(InitregModTest, MissingFileGivesItsErrorAndLeavesNoZones) {
  TempFolder folder;
  ZoneTable zones;
  const testing::ZoneFileRead result = testing::readZoneFile(folder.path(), "nowhere.txt", zones);
  EXPECT_EQ(result.read.openError, ENOENT);
  EXPECT_EQ(result.read.path, "nowhere.txt");
  EXPECT_EQ(zones.zoneCount, 0);
  EXPECT_EQ(result.console, "");
  EXPECT_FALSE(folder.exists("nowhere.txt"));
  EXPECT_FALSE(insideZoneGroup(zones, 1, 5, 5));
}

}  // namespace
}  // namespace quelt
