// The regions that SETTING.BAT and the density page's inset give the regional maps: the fixed
// frames while they hold what is drawn, a region of their own elsewhere.
#include "plotscripts/setting_bat.h"

#include <gtest/gtest.h>

#include "platform/geo_extent.h"
#include "plotscripts/map_region.h"
#include "run/run_parameters.h"

namespace quelt {
namespace {

RunParameters runWithExtent(double west, double east, double south, double north) {
  RunParameters run;
  run.geoExtent = {west, east, south, north};
  return run;
}

TEST(SettingBat, RegionalMapsKeepTheirFrameWhileItHoldsWhatTheyDraw) {
  EXPECT_EQ(regionalMapFrame(runWithExtent(12.5, 15.6, 37.9, 43.1), {}).region, "06/20/35/48");
  EXPECT_EQ(regionalMapFrame(runWithExtent(1.0e8, -1.0e8, 1.0e8, -1.0e8), {}).region, "06/20/35/48");  // none
  // A box of an Italian earthquake that reaches beyond the frame.
  GeoExtent box;
  box.add(19.2, 40.0);
  box.add(20.4, 40.9);
  EXPECT_EQ(regionalMapFrame(runWithExtent(12.5, 15.6, 37.9, 43.1), box).region, "0012/0021/0037/0044");
  // Chile and New Zealand: a region of their own, across the 180th meridian the short way.
  EXPECT_EQ(regionalMapFrame(runWithExtent(-71.6, -71.6, -33.0, -33.0), {}).region, "-73/-71/-34/-32");
  EXPECT_EQ(regionalMapFrame(runWithExtent(176.9, 180.1, -39.5, -17.0), {}).region, "0176/0181/-40/-16");
}

TEST(SettingBat, TheInsetShowsTheEpicentreInItsFrameOrInAFrameOfItsOwn) {
  EXPECT_EQ(insetFrame(15.6, 38.2).region, "%limitsr%");
  EXPECT_EQ(insetFrame(-71.6, -33.0).region, "-78/-66/-39/-27");
  EXPECT_EQ(insetFrame(179.99, -17.0).region, "0174/0186/-23/-11");
  EXPECT_EQ(insetFrame(20.5, 40.0).region, "0015/0027/0034/0046");  // Albania, east of the frame
}

// The maps keep their widths (17.8 and 4.5 cm) where they stand in the room their pages leave them:
// the regional maps on the sheet above the legend, the inset in the low frame of the density page.
TEST(SettingBat, MapsNearThePolesAreNarrowedToStandWhereTheirPagesLeaveThemRoom) {
  EXPECT_EQ(regionalMapFrame(runWithExtent(12.5, 15.6, 37.9, 43.1), {}).projection, "M17.8");
  EXPECT_EQ(regionalMapFrame(runWithExtent(-71.6, -71.6, -33.0, -33.0), {}).projection, "M17.8");
  EXPECT_EQ(regionalMapFrame(runWithExtent(-179.0, 179.0, -85.0, 85.0), {}).projection, "M17.8");
  // Svalbard to the north of Greenland: 78 to 86 N.
  const MapFrame arctic = regionalMapFrame(runWithExtent(10.0, 30.0, 78.0, 86.0), {});
  EXPECT_EQ(arctic.region, "0009/0031/0077/0087");
  EXPECT_EQ(arctic.projection, "M06.0");
  const GeoExtent region{9.0, 31.0, 77.0, 87.0};
  EXPECT_LE(mercatorHeight(6.0, region), kSheetLongSide - kRegionalMapOriginY);
  EXPECT_GT(mercatorHeight(6.1, region), kSheetLongSide - kRegionalMapOriginY);

  EXPECT_EQ(insetFrame(15.6, 38.2).projection, "%pror%");
  EXPECT_EQ(insetFrame(-71.6, -33.0).projection, "%pror%");
  const MapFrame north = insetFrame(-40.0, 85.0);
  EXPECT_EQ(north.region, "-46/-34/0079/0088");
  EXPECT_EQ(north.projection, "M0.7");
  EXPECT_LE(mercatorHeight(0.7, {-46.0, -34.0, 79.0, 88.0}), kInsetHeight);
}

}  // namespace
}  // namespace quelt
