/*
 * Checks EPCNTR, which takes an epicentre and its intensity from the points of highest intensity,
 * against hand-worked selections, means, errors and report lines. Tests build a Points record,
 * usually through make, replace coordinates where the geometry matters, and pass it to run with a
 * fresh or reused ReportCapture. The expected figures are worked out in the tests from the input,
 * so changing a coordinate or intensity means reworking them.
 */
#include "methods/epcntr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/angles.h"
#include "support/report_capture.h"

namespace quelt {
namespace {

using quelt::testing::ReportCapture;

struct Points {
  // Parallel vectors: index i is one data point in all four, so a test that replaces lat or lon
  // must supply as many values as there are intensities.
  std::vector<double> lat, lon, in;
  std::vector<std::string> names;
};

Points make(const std::vector<double>& intensities) {
  Points p;
  for (size_t i = 0; i < intensities.size(); ++i) {
    p.lat.push_back(43.0 + 0.1 * i);
    // The offsets run 0, 0.21, 0.07, 0.28, 0.14 and then repeat, so longitude does not simply rise
    // with latitude.
    p.lon.push_back(13.0 + 0.07 * static_cast<double>((i * 3) % 5));
    p.in.push_back(intensities[i]);
    std::string name = "LOC" + std::to_string(i + 1);
    // Names are blank-padded to 20 characters, and those trailing blanks reappear in the expected
    // report lines.
    name.resize(20, ' ');
    p.names.push_back(name);
  }
  return p;
}

EpcntrResult run(const Points& p, int minPoints, int level, ReportCapture& report) {
  // The point count comes from the intensities alone.
  return EPCNTR(static_cast<int>(p.in.size()), p.lat, p.lon, p.in, minPoints, level, p.names, report.units(),
                report.unit());
}

TEST(Epcntr, TopClassWideningAndEpicentralIntensity) {
  struct Case {
    const char* name;
    std::vector<double> intensities;
    int minPoints;
    int selected;
    double ie;
    double maxIntensity;
  };
  // In the first row only the 8 is in the top class, fewer than 3 points, so the class is widened
  // one degree to 7 and takes four points; Ie is then the next value, 7.5. Where a lone maximum is
  // the only point selected out of several, Ie is one degree below it: 8 gives 7, 9 gives 8.
  const Case cases[] = {
      {"widened once", {8, 7.5, 7, 7, 6}, 3, 4, 7.5, 8},
      {"half-degree top class, no widening", {7.5, 7, 7, 6.5}, 3, 3, 7, 7.5},
      {"lone maximum, nothing near", {8, 4}, 3, 1, 7, 8},
      {"two points at the maximum", {8, 8, 6, 5}, 3, 2, 8, 8},
      {"single data point keeps its intensity", {6.5}, 3, 1, 6.5, 6.5},
      {"no second widening", {9, 7, 7, 7}, 3, 1, 8, 9},
      {"without widening the band below stays out", {9, 7.5, 8.5}, 1, 1, 8, 9},
  };
  for (const auto& c : cases) {
    ReportCapture report;
    const EpcntrResult r = run(make(c.intensities), c.minPoints, 1, report);
    EXPECT_EQ(r.selectedCount, c.selected) << c.name;
    EXPECT_EQ(r.intensity, c.ie) << c.name;
    EXPECT_EQ(r.maxIntensity, c.maxIntensity) << c.name;
  }
}

TEST(Epcntr, LoneMaximumIsTheLocationWithMissingErrors) {
  ReportCapture report;
  const Points p = make({8, 4});
  const EpcntrResult r = run(p, 3, 1, report);
  EXPECT_EQ(r.latitude, p.lat[0]);
  EXPECT_EQ(r.longitude, p.lon[0]);
  // One selected point has no spread to take an error from, so all four errors hold the missing
  // value 999.
  EXPECT_EQ(r.latErrorDeg, 999.0);
  EXPECT_EQ(r.lonErrorDeg, 999.0);
  EXPECT_EQ(r.latErrorKm, 999.0);
  EXPECT_EQ(r.lonErrorKm, 999.0);
}

TEST(Epcntr, FourPointsArePlainFivePointsAreTrimmedPerCoordinate) {
  ReportCapture report;
  Points p = make({7, 7, 7, 7});
  p.lat = {43.0, 43.1, 43.2, 43.5};
  p.lon = {13.0, 13.4, 13.1, 13.3};
  EpcntrResult r = run(p, 3, 1, report);
  const double mean = (43.0 + 43.1 + 43.2 + 43.5) / 4;
  double ss = 0.0;
  for (double v : p.lat) ss += (v - mean) * (v - mean);
  EXPECT_NEAR(r.latitude, mean, 1e-12);
  // The sample deviation divides by N - 1 = 3, and the further division by 2 is the square root of
  // N = 4, giving the error of the mean.
  EXPECT_NEAR(r.latErrorDeg, std::sqrt(ss / 3) / 2, 1e-12);
  EXPECT_NEAR(r.latErrorKm, test::kKmPerDegree * std::sqrt(ss / 3) / 2, 1e-10);

  // Five points: the lowest and highest latitude, and independently the lowest and highest
  // longitude, are left out.
  p = make({7, 7, 7, 7, 7});
  p.lat = {43.0, 44.0, 43.2, 43.1, 43.3};
  p.lon = {13.9, 13.0, 13.2, 13.1, 13.3};
  r = run(p, 3, 1, report);
  // Without trimming the mean latitude would be 43.32 instead of 43.2.
  EXPECT_NEAR(r.latitude, (43.1 + 43.2 + 43.3) / 3, 1e-12);
  EXPECT_NEAR(r.longitude, (13.1 + 13.2 + 13.3) / 3, 1e-12);
  EXPECT_NEAR(r.latErrorDeg, 0.1 / std::sqrt(3.0), 1e-12);  // sqrt(0.02 / 2) / sqrt(3)
}

TEST(Epcntr, LongitudeErrorInKmShrinksWithLatitude) {
  ReportCapture report;
  Points p = make({7, 7, 7});
  p.lon = {10.0, 10.2, 10.4};
  p.lat = {-0.1, 0.0, 0.1};
  const EpcntrResult equator = run(p, 3, 1, report);
  // The mean latitude moves from 0 to 60 with the longitudes unchanged; cos 60 = 0.5 gives the
  // halved kilometres expected below.
  p.lat = {59.9, 60.0, 60.1};
  const EpcntrResult north = run(p, 3, 1, report);
  EXPECT_NEAR(north.lonErrorDeg, equator.lonErrorDeg, 1e-12);
  EXPECT_NEAR(north.lonErrorKm, 0.5 * equator.lonErrorKm, 1e-9);
}

TEST(Epcntr, LongitudesAcrossTheDateLineAverageThere) {
  // 60 points of the top class around the 180th meridian, half at 179.9 E and half at 179.9 W: the
  // barycentre lies on the meridian (not at 0, nor at 59.9 after trimming), with the spread of
  // 0.1 degrees about it, in the range the input uses.
  struct Case {
    double east, west;  // the two longitudes as the input gives them
    double expected;
  };
  // In the last case -179.85 is 180.15 east, so the mean is 180.05, written -179.95.
  for (const Case& c :
       {Case{179.9, -179.9, 180.0}, Case{179.9, 180.1, 180.0}, Case{179.95, -179.85, -179.95}}) {
    Points p;
    for (int i = 0; i < 60; ++i) {
      p.lat.push_back(-17.0);
      p.lon.push_back(i % 2 ? c.west : c.east);
      p.in.push_back(8.0);
      p.names.push_back(std::string(20, ' '));
    }
    ReportCapture report;
    const EpcntrResult r = run(p, 3, 1, report);
    // Absolute values are compared because 180 and -180 name the same meridian.
    EXPECT_NEAR(std::fabs(r.longitude), std::fabs(c.expected), 1e-9) << c.east << " " << c.west;
    // A west value above 180 marks input given as 0 to 360, and the result must stay in that
    // convention.
    EXPECT_GE(r.longitude, c.west > 180.0 ? 0.0 : -180.0) << c.east << " " << c.west;
    EXPECT_LE(r.longitude, c.west > 180.0 ? 360.0 : 180.0) << c.east << " " << c.west;
    // Points 0.2 degrees apart: an error of hundredths of a degree, a km or two.
    EXPECT_LT(r.lonErrorDeg, 0.05) << c.east << " " << c.west;
    // With all 60 points kept, 0.1 / sqrt(60) is about 0.013 degrees, or 1.4 km at 17 S.
    EXPECT_LT(r.lonErrorKm, 2.0) << c.east << " " << c.west;
  }
}

TEST(Epcntr, ReportAtLevelTwoAndSilenceAtLevelOne) {
  {
    ReportCapture report;
    run(make({8, 7.5, 7, 7, 6}), 3, 1, report);
    EXPECT_TRUE(report.lines().empty());
  }
  ReportCapture report;
  const Points p = make({8, 7.5, 7, 7, 6});
  run(p, 3, 2, report);
  // LOC5, of intensity 6, is absent because the listing holds just the four selected points. The
  // comparison is exact, down to the single blank in the closing line.
  const std::vector<std::string> expected = {
      "",
      " Used data to compute epicenter:",
      "",
      "     Lat     Lon    I  locality",
      "   43.0000  13.0000   8.0 LOC1                ",
      "   43.1000  13.2100   7.5 LOC2                ",
      "   43.2000  13.0700   7.0 LOC3                ",
      "   43.3000  13.2800   7.0 LOC4                ",
      " ",
  };
  EXPECT_EQ(report.lines(), expected);
}

}  // namespace
}  // namespace quelt
