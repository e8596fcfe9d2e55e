// Reading the zone file: polygons, groups, the report, and faulty files.
#include "calibration/initreg_mod.h"

#include <gtest/gtest.h>

#include <sstream>

#include "calibration/inout.h"
#include "platform/console.h"
#include "platform/file_units.h"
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
};

void readInto(const TempFolder& folder, const std::string& text, ZoneRead& read) {
  folder.write("zones.txt", text);
  read.zones.zoneFileName = "zones.txt";
  read.zones.zoneFileNameLength = 9;
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  FileUnits units(folder.path(), folder.path());
  INITREG_MOD(read.zones, units, console);
  std::istringstream lines(out.str());
  read.console.clear();
  for (std::string line; std::getline(lines, line);) read.console.push_back(line);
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
  // No closing ">": the second polygon is lost.
  readInto(folder, ">\n" + zoneVertexLines(unitSquare()) + ">\n" + zoneVertexLines(unitSquare(10, 20)), read);
  EXPECT_EQ(read.zones.zoneCount, 1);
  EXPECT_FALSE(INOUT(read.zones, 1, 5, 5));
  EXPECT_TRUE(INOUT(read.zones, 2, 5, 25));
  // Without markers every group is empty but the first bound counts the zones.
  EXPECT_EQ(read.zones.zoneGroupBounds, (std::array<int, 4>{1, 0, 0, 0}));
}

TEST(InitregModTest, ReadingAgainReplacesTheZonesButKeepsUnsetBounds) {
  TempFolder folder;
  ZoneRead read;
  readInto(folder,
           "> ***\n" + zoneVertexLines(unitSquare()) + "> ***\n" + zoneVertexLines(unitSquare(10, 20)) +
               "> ***\n" + zoneVertexLines(unitSquare(10, 40)) + ">\n",
           read);
  EXPECT_EQ(read.zones.zoneGroupBounds, (std::array<int, 4>{0, 1, 2, 3}));
  readInto(folder, ">\n" + zoneVertexLines(unitSquare(10, 40)) + ">\n", read);
  EXPECT_EQ(read.zones.zoneCount, 1);
  EXPECT_EQ(read.zones.zoneGroupBounds, (std::array<int, 4>{1, 1, 2, 3}));
  EXPECT_FALSE(INOUT(read.zones, 1, 5, 45));
}

TEST(InitregModTest, FaultyLinesAndZonesAreReportedAndLeftOut) {
  TempFolder folder;
  ZoneRead read;
  // A vertex before the first ">" line, a line that holds no numbers, a line longer than 40
  // characters (cut: its tail is not read), and an empty polygon.
  readInto(folder,
           "    1.0000      1.0000\n>\n" + std::string("    0.0000      0.0000\n") +
               "   ten           0.0\n" +
               "   10.0000      0.0000            this tail is beyond column 40 1234567\n" +
               "   10.0000     10.0000\n    0.0000     10.0000\n    0.0000      0.0000\n>\n>\n",
           read);
  EXPECT_EQ(read.zones.zoneCount, 2);
  EXPECT_EQ(read.zones.zones[1].vertexCount, 4);
  EXPECT_FALSE(INOUT(read.zones, 1, 5, 5));
  EXPECT_EQ(read.zones.zones[2].slabCount, 0);
  ASSERT_GE(read.console.size(), 2u);
  EXPECT_EQ(read.console[0], " Zone file line not read:    ten           0.0");
  EXPECT_EQ(read.console[1], "             preparazione della poligonale abortita");
}

TEST(InitregModTest, MissingFileLeavesNoZones) {
  TempFolder folder;
  ZoneTable zones;
  zones.zoneFileName = "nowhere.txt";
  zones.zoneFileNameLength = 11;
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  FileUnits units(folder.path(), folder.path());
  INITREG_MOD(zones, units, console);
  EXPECT_EQ(zones.zoneCount, 0);
  EXPECT_EQ(out.str(), "Unable to open file \"nowhere.txt\"\n");
  EXPECT_FALSE(folder.exists("nowhere.txt"));
  EXPECT_FALSE(insideZoneGroup(zones, 1, 5, 5));
}

}  // namespace
}  // namespace quelt
