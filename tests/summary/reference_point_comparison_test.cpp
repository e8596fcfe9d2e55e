// Methods against the reference locations, and the grid-search solution.
#include "summary/reference_point_comparison.h"

#include <gtest/gtest.h>

#include "methods/distgeo.h"

namespace quelt {
namespace {

// Compares the located methods with the Inst, Macr and Cntr reference points, and the bew solution
// with Inst, Cntr and two reference magnitudes. The fixture puts the methods at 40.0 N, 15.0 E and
// 10 km depth, and Inst on the same parallel half a degree further east at 8 km. Each test changes
// single inputs and then calls compare(), which fills points and also writes the Inst distances
// back into results. Missing inputs leave 999 in the number cells.
class ReferencePointComparisonTest : public ::testing::Test {
 protected:
  ReferencePointComparisonTest() {
    for (int k = 0; k < kResultMethodCount; ++k) {
      results.lat[k] = 40.0;
      results.lon[k] = 15.0;
      results.depth[k] = 10.0;
      enabled[k] = true;
    }
    locations.instLatitude = 40.0;
    locations.instLongitude = 15.5;
    locations.instDepth = 8.0;
    locations.instInSea = false;
  }
  void compare() { compareReferencePoints(points, results, enabled, locations, bew, magnitudes); }

  MethodResults results;
  MethodFlags enabled{};
  ReferenceLocations locations;
  BeWSolution bew;
  ReferenceMagnitudes magnitudes;
  ReferencePointComparison points;
};

TEST_F(ReferencePointComparisonTest, DistancesComponentsAndDepthOfInst) {
  results.depth[1] = 0.9;    // shallow method against a deeper reference
  // 100 / 8 = 12.5 exceeds the limit of 10.99, so the percentage stays missing.
  results.depth[2] = 100.0;  // more than 10.99 times the reference depth
  enabled[6] = false;
  compare();
  EXPECT_DOUBLE_EQ(points.pointDistance[kInst][0], DISTGEO(40.0, 15.0, 40.0, 15.5));
  EXPECT_EQ(results.instDistances[0], points.pointDistance[kInst][0]);
  EXPECT_NEAR(points.pointNorthSouthDistance[kInst][0], 0.0, 5e-4);  // same parallel: 0.000
  EXPECT_DOUBLE_EQ(points.pointEastWestDistance[kInst][0], DISTGEO(40.0, 15.0, 40.0, 15.5));
  // Relative to the reference depth: (10 - 8) / 8 * 100 = 25.
  EXPECT_DOUBLE_EQ(points.pointDepthPercent[kInst][0], 25.0);
  EXPECT_EQ(points.pointDepthPercent[kInst][1], 999.0);
  EXPECT_EQ(points.pointDepthPercent[kInst][2], 999.0);
  EXPECT_TRUE(points.sameAtSeaFlag[kInst][0]);
  // Missing Macr and Cntr: no distances, but the flags still compare (false and false).
  EXPECT_EQ(points.pointDistance[kMacr][0], 999.0);
  EXPECT_EQ(points.pointDistance[kCntr][0], 999.0);
  EXPECT_TRUE(points.sameAtSeaFlag[kCntr][0]);
  // A method that is not enabled keeps every preset.
  EXPECT_EQ(points.pointDistance[kInst][6], 999.0);
  EXPECT_FALSE(points.sameAtSeaFlag[kMacr][6]);
  EXPECT_EQ(results.instDistances[6], 999.0);
}

TEST_F(ReferencePointComparisonTest, ZeroCoordinatesCountAsMissingForInstOnly) {
  // Longitude 0 is a real meridian, yet it makes the Inst distance missing; Macr and Cntr accept
  // it.
  results.lon[0] = 0.0;
  locations.macrLatitude = 40.0;
  locations.macrLongitude = 0.0;
  locations.cntrLatitude = 41.0;
  locations.cntrLongitude = 0.5;
  compare();
  EXPECT_EQ(points.pointDistance[kInst][0], 999.0);
  EXPECT_NEAR(points.pointDistance[kMacr][0], 0.0, 5e-4);
  // The components are taken through the middle of the two points: east-west along latitude 40.5,
  // north-south along longitude 0.25.
  EXPECT_EQ(points.pointEastWestDistance[kCntr][0], DISTGEO(40.5, 0.0, 40.5, 0.5));
  EXPECT_DOUBLE_EQ(points.pointNorthSouthDistance[kCntr][0], DISTGEO(40.0, 0.25, 41.0, 0.25));
}

TEST_F(ReferencePointComparisonTest, GridSearchSolution) {
  bew.bewLatitude = 40.1;
  bew.bewLongitude = 15.1;
  locations.cntrLatitude = 41.0;
  locations.cntrLongitude = 15.0;
  magnitudes.firstMagnitude = 5.5;
  // A magnitude of 12 is refused by the guard, so its difference stays 999 while the first gives
  // 5.7 - 5.5 = 0.2.
  magnitudes.secondMagnitude = 12.0;
  bew.bewMagnitude = 5.7;
  compare();
  EXPECT_DOUBLE_EQ(points.bewInstDistance, DISTGEO(40.1, 15.1, 40.0, 15.5));
  EXPECT_DOUBLE_EQ(points.bewCntrDistance, DISTGEO(40.1, 15.1, 41.0, 15.0));
  EXPECT_DOUBLE_EQ(points.instCntrDistance, DISTGEO(40.0, 15.5, 41.0, 15.0));
  EXPECT_NEAR(points.bewMinusFirstMagnitude, 0.2, 1e-12);
  EXPECT_EQ(points.bewMinusSecondMagnitude, 999.0);

  bew = BeWSolution{};  // zero: absent
  // The same points object is used again, so the comparison itself has to put the missing codes
  // back over the values of the first call.
  compare();
  EXPECT_EQ(points.bewInstDistance, 999.0);
  EXPECT_EQ(points.bewMinusFirstMagnitude, 999.0);
}

}  // namespace
}  // namespace quelt
