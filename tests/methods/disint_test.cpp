#include "methods/disint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "methods/distgeo.h"
#include "platform/unit_numbers.h"
#include "support/angles.h"
#include "support/units_folder.h"

namespace quelt {
namespace {

using test::UnitsFolder;

struct Offered {
  std::vector<double> lat, lon, intensity;
  std::vector<std::string> names;
  // A point `km` north of (40, 10).
  void north(double km, double i) {
    lat.push_back(40.0 + km / test::kKmPerDegreeOfArc);
    lon.push_back(10.0);
    intensity.push_back(i);
    std::string n = "LOC" + std::to_string(names.size() + 1);
    n.resize(20, ' ');
    names.push_back(n);
  }
};

struct DisIntRun {
  DisIntSelection selection;
  RegressionLine fit;
  std::vector<std::string> lines;
};

DisIntRun disint(const Offered& o, const DisIntSettings& s, int method = 3) {
  DisIntRun r;
  UnitsFolder folder;
  DISINT(method, static_cast<int>(o.lat.size()), 40.0, 10.0, o.lat, o.lon, o.intensity, o.names, s,
         r.selection, r.fit, folder.units(), kOutfullUnit);
  r.lines = folder.lines(kOutfullUnit);
  return r;
}

TEST(DisIntTest, WindowBoundsAndMinimumPoints) {
  Offered o;
  o.north(0.0, 8.0);  // at the centre: distance 0 = minimum, selected
  o.north(10.0, 7.5);
  o.north(20.0, 7.0);
  o.north(60.0, 5.0);  // beyond the window
  DisIntSettings s;
  s.minPoints = 3;
  s.maxDistance = DISTGEO(40.0, 10.0, o.lat[2], o.lon[2]);  // the third point sits on the maximum
  DisIntRun r = disint(o, s);
  EXPECT_EQ(r.selection.count, 2);
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(r.lines[0], " Not enought MDPs for Depth Regr.:   2");
  EXPECT_EQ(r.fit.slope, 999.0);
  EXPECT_EQ(r.fit.statistics[4], 999.0);
  EXPECT_LT(r.selection.distance[0], 1e-3);

  s.minPoints = 2;  // exactly the minimum is fitted; two points give the line through both
  r = disint(o, s, 7);
  EXPECT_NEAR(r.fit.slope, -0.05, 1e-5);
  EXPECT_NEAR(r.fit.intercept, 8.0, 1e-4);
  EXPECT_EQ(r.lines.back(), " Regression std       : NO RESULTS   2");
  EXPECT_EQ(r.lines[6], " Depth Regr. results for Mth:  7");
}

TEST(DisIntTest, ReportOfAWindowFit) {
  Offered o;
  o.north(5.0, 8.0);
  o.north(15.0, 7.5);
  o.north(25.0, 7.0);
  o.north(35.0, 6.5);
  DisIntSettings s;
  s.minPoints = 4;
  const DisIntRun r = disint(o, s);
  const std::vector<std::string> expected = {
      "",
      " MDPs selected for Depth Regr.:   4",
      "",
      "   10.0000   40.0450   8.0 LOC1                    5.000000",
      "   10.0000   40.1349   7.5 LOC2                   15.000000",
      "   10.0000   40.2248   7.0 LOC3                   25.000000",
      "   10.0000   40.3148   6.5 LOC4                   35.000000",
      "",
      " Depth Regr. results for Mth:  3",
      "",
      " Coefficient          : -0.0500",
      " Coefficient std      :  0.0000",
      " Intercept            :  8.2500",
      " Intercept std        :  0.0000",
      " R2                   :  1.0000",
      " Regression std       :  0.0000",
  };
  EXPECT_EQ(r.lines, expected);
}

DisIntSelection selection(const std::vector<double>& distance, const std::vector<double>& intensity) {
  DisIntSelection s;
  s.count = static_cast<int>(distance.size());
  s.distance = distance;
  s.intensity = intensity;
  s.longitude.assign(distance.size(), 10.0);
  s.latitude.assign(distance.size(), 40.0);
  s.locality.assign(distance.size(), std::string(20, ' '));
  return s;
}

struct RingRun {
  DisIntRings rings;
  RegressionLine central, mean;
  std::vector<std::string> lines;
};

RingRun rings(const DisIntSelection& sel, const DisIntSettings& s) {
  RingRun r;
  UnitsFolder folder;
  DISINTM(0, sel, s, r.rings, r.central, r.mean, folder.units(), kOutfullUnit);
  r.lines = folder.lines(kOutfullUnit);
  return r;
}

// Two points (rings) fix the line and leave nothing to measure its scatter by: the slope and the
// intercept stand, their errors and R2 are not computed (999) and the report says "NO RESULTS"
// with the count, as for the regression standard deviation. Below two there is no line at all.
TEST(DisIntTest, ValuesWithoutFreedomAreNotComputed) {
  Offered o;
  o.north(10.0, 7.5);
  o.north(20.0, 7.0);
  DisIntSettings s;
  s.minPoints = 2;
  const DisIntRun two = disint(o, s);
  EXPECT_NEAR(two.fit.slope, -0.05, 1e-5);
  EXPECT_NEAR(two.fit.intercept, 8.0, 1e-4);
  for (std::size_t i : {4, 5, 6}) EXPECT_EQ(two.fit.statistics[i], 999.0) << i;
  const std::vector<std::string> twoBlock(two.lines.end() - 6, two.lines.end());
  EXPECT_EQ(twoBlock, (std::vector<std::string>{
                          " Coefficient          : -0.0500",
                          " Coefficient std      : NO RESULTS   2",
                          " Intercept            :  8.0000",
                          " Intercept std        : NO RESULTS   2",
                          " R2                   : NO RESULTS   2",
                          " Regression std       : NO RESULTS   2",
                      }));

  // One point near the centre lies in the first default ring only: one ring, no line.
  const RingRun one = rings(selection({1.0}, {7.0}), DisIntSettings{});
  ASSERT_EQ(one.rings.count, 1);
  EXPECT_EQ(one.central.slope, 999.0);
  EXPECT_EQ(one.mean.statistics[6], 999.0);
  const std::vector<std::string> oneBlock(one.lines.end() - 6, one.lines.end());
  EXPECT_EQ(oneBlock, (std::vector<std::string>{
                          " Coefficient          : NO RESULTS   1",
                          " Coefficient std      : NO RESULTS   1",
                          " Intercept            : NO RESULTS   1",
                          " Intercept std        : NO RESULTS   1",
                          " R2                   : NO RESULTS   1",
                          " Regression std       : NO RESULTS   1",
                      }));
}

TEST(DisIntTest, DefaultRingsUpToTheCentreAtTheMaximum) {
  // One point in every 2.5 km: every one of the 19 default rings holds points.
  std::vector<double> d, i;
  for (double x = 0.5; x < 55.0; x += 2.5) {
    d.push_back(x);
    i.push_back(8.0 - 0.05 * x);
  }
  const RingRun r = rings(selection(d, i), DisIntSettings{});
  EXPECT_EQ(r.rings.count, 19);
  EXPECT_EQ(r.rings.centreDistance.front(), 5.0);
  EXPECT_EQ(r.rings.centreDistance.back(), 50.0);
  EXPECT_EQ(r.rings.points.front(), 4);
  EXPECT_EQ(r.lines[1], "  Regression Distance-Intensity");
  EXPECT_EQ(r.lines[3], "     Rdist  Mint    N     Mdist     np");
  EXPECT_EQ(r.lines[5], "    5.0000   7.8     4    4.2500     1");
  EXPECT_LT(r.central.slope, 0.0);
  EXPECT_LT(r.mean.slope, 0.0);
}

TEST(DisIntTest, RoundingEmptyRingsAndListingThreshold) {
  // Rings of width 10 every 10 km (step parameter 10): [0,10), [10,20), [20,30), [30,40), [40,50).
  DisIntSettings s;
  s.ringWidth = 10.0;
  s.ringStep = 10.0;
  s.maxDistance = 45.0;
  s.ringMinPoints = 3;
  const DisIntSelection sel =
      selection({1, 2, 3, 4, 25, 26, 27, 35, 44, 45}, {6.2, 6.2, 6.3, 6.26, 6.0, 6.26, 6.52, 5.0, 4.5, 4.5});
  const RingRun r = rings(sel, s);
  // Ring 2 is empty and dropped; ring numbers keep counting. Ring 4 (one point) is fitted, not listed.
  ASSERT_EQ(r.rings.count, 4);
  EXPECT_EQ(r.rings.centreDistance, (std::vector<double>{5.0, 25.0, 35.0, 45.0}));
  EXPECT_EQ(r.rings.points, (std::vector<int>{4, 3, 1, 2}));
  EXPECT_NEAR(r.rings.meanIntensity[0], 6.2, 1e-12);  // mean 6.24
  EXPECT_NEAR(r.rings.meanIntensity[1], 6.3, 1e-12);  // mean 6.26
  EXPECT_NEAR(r.rings.meanIntensity[3], 4.5, 1e-12);
  int ringLines = 0;
  for (const std::string& l : r.lines) ringLines += l.size() == 38 && l[0] == ' ' && l[5] == '.';
  EXPECT_EQ(ringLines, 2);
  EXPECT_NE(std::find(r.lines.begin(), r.lines.end(), "   25.0000   6.3     3   26.0000     3"),
            r.lines.end());
}

TEST(DisIntTest, TooFewRingsKeepThePresets) {
  const RingRun r = rings(selection({3.0}, {7.0}), DisIntSettings{});
  EXPECT_EQ(r.rings.count, 2);  // [0, 10) and [2.5, 12.5) hold the point
  EXPECT_EQ(r.central.slope, 0.0);
  EXPECT_EQ(r.lines.back(), " Regression std       : NO RESULTS   2");
  const RingRun none = rings(selection({}, {}), DisIntSettings{});
  EXPECT_EQ(none.rings.count, 0);
  EXPECT_EQ(none.central.slope, 999.0);
  EXPECT_EQ(none.mean.intercept, 999.0);
  EXPECT_EQ(none.lines.back(), " Regression std       : NO RESULTS   0");
}

TEST(DisIntTest, RingCountIsBounded) {
  DisIntSettings s;
  s.ringStep = 0.0;  // every ring starts at the minimum: the loop would never end
  const RingRun r = rings(selection({3.0, 4.0}, {7.0, 6.5}), s);
  EXPECT_EQ(r.rings.count, kMaxDisIntRings);
}

}  // namespace
}  // namespace quelt
