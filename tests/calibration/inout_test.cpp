// Point-in-zone tests on polygons read from small zone files.
#include "calibration/inout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calibration/initreg_mod.h"
#include "support/test_support.h"
#include "support/zone_files.h"

namespace quelt {
namespace {

using test::TempFolder;
using testing::unitSquare;
using testing::zoneVertexLines;

ZoneTable readZones(const TempFolder& folder, const std::string& text) {
  folder.write("zones.txt", text);
  ZoneTable zones;
  testing::readZoneFile(folder.path(), "zones.txt", zones);
  return zones;
}

struct PointCase {
  double longitude;
  double latitude;
  bool outside;
};

TEST(InoutTest, SquareInsideOutsideEdgesAndVertexLatitudes) {
  TempFolder folder;
  const ZoneTable zones = readZones(folder, ">\n" + zoneVertexLines(unitSquare()) + ">\n");
  ASSERT_EQ(zones.zoneCount, 1);
  const PointCase cases[] = {
      {5, 5, false},   // inside
      {15, 5, true},   // east
      {-5, 5, true},   // west
      {5, 12, true},   // north
      {5, -1, true},   // south
      {0, 5, true},    // on the western edge
      {10, 5, false},  // on the eastern edge
      {5, 10, true},   // at the highest vertex latitude
      {5, 0, false},   // at the lowest vertex latitude: last slab
      {0, 0, true},    // south-western corner: on the western edge
      {10, 0, false},  // south-eastern corner
      {10.0001, 0, true},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(INOUT(zones, 1, c.latitude, c.longitude), c.outside) << c.longitude << ", " << c.latitude;
  }
}

TEST(InoutTest, NotchGivesInsideAndOutsideAlternatelyFromWestToEast) {
  // A U open to the north: the notch between longitudes 10 and 20 reaches down to latitude 5.
  TempFolder folder;
  const ZoneTable zones = readZones(
      folder,
      ">\n" + zoneVertexLines({{0, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 5}, {10, 5}, {10, 10}, {0, 10}}) +
          ">\n");
  ASSERT_EQ(zones.zoneCount, 1);
  EXPECT_EQ(zones.zones[1].slabCount, 2);
  EXPECT_EQ(zones.zones[1].slabEdges[1][0], 4);  // the upper slab is crossed by four edges
  const PointCase cases[] = {
      {5, 7.5, false},
      {15, 7.5, true},
      {25, 7.5, false},
      {35, 7.5, true},
      {-1, 7.5, true},
      {15, 2.5, false},
      {15, 5.0, true} /* the notch bottom belongs to the upper slab */,
      {29.9, 2.5, false},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(INOUT(zones, 1, c.latitude, c.longitude), c.outside) << c.longitude << ", " << c.latitude;
  }
}

TEST(InoutTest, SlopedEdgesOfATriangle) {
  TempFolder folder;
  const ZoneTable zones = readZones(folder, ">\n" + zoneVertexLines({{0, 0}, {10, 0}, {5, 10}}) + ">\n");
  const PointCase cases[] = {
      {5, 5, false}, {2.4, 5, true}, {2.6, 5, false}, {7.4, 5, false}, {7.6, 5, true}, {5, 9.9, false},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(INOUT(zones, 1, c.latitude, c.longitude), c.outside) << c.longitude << ", " << c.latitude;
  }
}

TEST(InoutTest, UnusableZonesAndPointsAreOutside) {
  TempFolder folder;
  // Zone 1 is empty (">" directly after ">"), zone 2 a flat line (one distinct latitude).
  const ZoneTable zones = readZones(folder, ">\n>\n" + zoneVertexLines({{0, 0}, {10, 0}, {5, 0}}) + ">\n" +
                                                zoneVertexLines(unitSquare()) + ">\n");
  ASSERT_EQ(zones.zoneCount, 3);
  EXPECT_TRUE(INOUT(zones, 1, 5, 5));
  EXPECT_TRUE(INOUT(zones, 2, 0, 5));
  EXPECT_FALSE(INOUT(zones, 3, 5, 5));
  EXPECT_TRUE(INOUT(zones, 0, 5, 5));  // zone numbers outside 1..zoneCount
  EXPECT_TRUE(INOUT(zones, 4, 5, 5));
  EXPECT_TRUE(INOUT(zones, 3, std::nan(""), 5));
  EXPECT_TRUE(INOUT(zones, 3, 5, std::nan("")));
}

TEST(InoutTest, GroupMembershipUsesTheGroupBounds) {
  TempFolder folder;
  // Group 1: the square at 0..10; group 2: the square at 20..30.
  const ZoneTable zones = readZones(folder, "> ***\n" + zoneVertexLines(unitSquare()) + "> ***\n" +
                                                zoneVertexLines(unitSquare(10, 20, 0)) + ">\n");
  EXPECT_TRUE(insideZoneGroup(zones, 1, 5, 5));
  EXPECT_FALSE(insideZoneGroup(zones, 2, 5, 5));
  EXPECT_TRUE(insideZoneGroup(zones, 2, 5, 25));
  EXPECT_FALSE(insideZoneGroup(zones, 3, 5, 25));
}

}  // namespace
}  // namespace quelt
