/*
 * Checks the longitude helpers where plain arithmetic goes wrong, at the 180th meridian and at the
 * ends of the two ranges. Values of 999 stand for missing and must not be turned by 360.
 */
#include "platform/longitudes.h"

#include <gtest/gtest.h>

#include <vector>

namespace quelt {
namespace {

TEST(Longitudes, AcrossTheDateLineTheShortWayRound) {
  struct Case {
    double a, b, difference;
  };
  // For the first pair 179.9 + 179.9 = 359.8, less a full turn -0.2. Exactly half a turn keeps its
  // sign: 10 - 190 stays -180.
  for (const Case& c : {Case{179.9, -179.9, -0.2}, Case{-179.9, 179.9, 0.2}, Case{13.0, 12.5, 0.5},
                        Case{350.0, 10.0, -20.0}, Case{10.0, 190.0, -180.0}}) {
    EXPECT_NEAR(longitudeDifference(c.a, c.b), c.difference, 1e-12) << c.a << " " << c.b;
  }
  // The second argument is the reference: -179.9 + 360 = 180.1 lies 0.2 from 179.9.
  EXPECT_NEAR(unwrapLongitude(-179.9, 179.9), 180.1, 1e-12);
  EXPECT_NEAR(unwrapLongitude(179.9, -179.9), -180.1, 1e-12);
  EXPECT_EQ(unwrapLongitude(13.7, 13.2), 13.7);    // within 180 degrees: the very same value
  EXPECT_EQ(unwrapLongitude(999.0, 13.0), 999.0);  // missing values pass through
  EXPECT_EQ(unwrapLongitude(13.0, 999.0), 13.0);
  EXPECT_EQ(longitudeDifference(999.0, 13.0), 986.0);

  // A negative value marks the first list as signed, 180.1 the second as positive.
  const std::vector<double> signedInput = {179.9, -179.9}, positiveInput = {179.9, 180.1, 999.0};
  EXPECT_EQ(longitudeRangeOf(signedInput), LongitudeRange::signed180);
  EXPECT_EQ(longitudeRangeOf(positiveInput), LongitudeRange::positive360);
  EXPECT_NEAR(intoLongitudeRange(180.1, LongitudeRange::signed180), -179.9, 1e-12);
  // Both ends of the signed range stay as given, whereas 360 in the positive range becomes 0.
  EXPECT_EQ(intoLongitudeRange(180.0, LongitudeRange::signed180), 180.0);
  EXPECT_EQ(intoLongitudeRange(-180.0, LongitudeRange::signed180), -180.0);
  EXPECT_NEAR(intoLongitudeRange(-0.1, LongitudeRange::positive360), 359.9, 1e-12);
  EXPECT_EQ(intoLongitudeRange(360.0, LongitudeRange::positive360), 0.0);
  EXPECT_EQ(intoLongitudeRange(15.6, LongitudeRange::signed180), 15.6);
  EXPECT_EQ(intoLongitudeRange(999.0, LongitudeRange::signed180), 999.0);
}

}  // namespace
}  // namespace quelt
