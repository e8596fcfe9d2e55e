#include "methods/magni2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "methods/diex.h"
#include "platform/unit_numbers.h"
#include "support/units_folder.h"

namespace quelt {
namespace {

using test::UnitsFolder;

struct Data {
  std::vector<double> distance, intensity;
  AttenuationMagnitudeInput input(double ie = 8.0, int minData = 10, int option = 2) const {
    AttenuationMagnitudeInput in;
    in.n = static_cast<int>(distance.size());
    in.distances = distance;
    in.intensities = intensity;
    in.epicentralIntensity = ie;
    in.minData = minData;
    in.depth = 10.0;
    in.lawOption = option;
    in.bilinearCoeffs = {0.53, 0.055, 0.022};
    in.mIeCoefA = 2.27;  // a plausible relation: M about 5.7 for Ie 8
    in.mIeCoefB = 0.423;
    return in;
  }
};

Data points(int count, double intensity = 6.0) {
  Data d;
  for (int i = 0; i < count; ++i) {
    d.distance.push_back(5.0 + 3.0 * i);
    d.intensity.push_back(intensity);
  }
  return d;
}

AttenuationMagnitudeResult runMagni2(const AttenuationMagnitudeInput& in, LocationData& loc,
                                     AttenuationMagnitudeResult start = {}, int level = 1,
                                     std::vector<std::string>* lines = nullptr) {
  UnitsFolder folder;
  MAGNI2(in, loc, start, level, folder.units(), kOutfullUnit);
  if (lines) *lines = folder.lines(kOutfullUnit);
  return start;
}

TEST(Magni2Test, CountsAndStatus) {
  LocationData loc;
  AttenuationMagnitudeResult preset;
  preset.magnitude = -7.0;
  preset.dataUsed = -3;

  // N equal to the minimum: status 0, outputs untouched.
  AttenuationMagnitudeResult r = runMagni2(points(10).input(), loc, preset);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.magnitude, -7.0);
  EXPECT_EQ(r.dataUsed, -3);

  // 11 usable points give a magnitude.
  r = runMagni2(points(11).input(), loc, preset);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.dataUsed, 11);

  // 11 offered, one of intensity exactly 2.0: the selection is too small; dataUsed shows it.
  Data d = points(11);
  d.intensity[4] = 2.0;
  r = runMagni2(d.input(), loc, preset);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.dataUsed, 10);
  EXPECT_EQ(r.magnitude, -7.0);

  // An intensity that is not a whole or half degree is never used.
  d = points(11);
  d.intensity[0] = 5.3;
  r = runMagni2(d.input(), loc, preset);
  EXPECT_EQ(r.dataUsed, 10);
  d.intensity[0] = 5.5;
  r = runMagni2(d.input(), loc, preset);
  EXPECT_EQ(r.dataUsed, 11);
}

TEST(Magni2Test, PlainMeanWithOneIntervalAndTheMagnitudeRelation) {
  LocationData loc;
  Data d = points(12);
  for (int i = 0; i < 12; ++i) d.intensity[i] = 5.0 + 0.5 * (i % 4);
  AttenuationMagnitudeInput in = d.input();
  in.weightIntervals = 1;
  const AttenuationMagnitudeResult r = runMagni2(in, loc);
  double sum = 0.0;
  std::vector<double> ie;
  for (int i = 0; i < 12; ++i) {
    ie.push_back(d.intensity[i] + DIEXM6(d.distance[i], 10.0, 0.0085, 1.049, 4.27));
    sum += ie.back();
  }
  const double mean = sum / 12;
  double var = 0.0;
  for (double v : ie) var += (v - mean) * (v - mean) / 12;
  EXPECT_NEAR(r.intensity, mean, 1e-12);
  EXPECT_NEAR(r.magnitude, 0.423 * mean + 2.27, 1e-12);
  EXPECT_NEAR(r.magnitudeError, 0.423 * std::sqrt(var) / std::sqrt(11.0), 1e-12);
  EXPECT_TRUE(std::isfinite(r.trimmedMagnitude));
  EXPECT_TRUE(std::isfinite(r.trimmedError));
}

TEST(Magni2Test, MagnitudeCeilingAtTen) {
  LocationData loc;
  Data d = points(11);
  AttenuationMagnitudeInput in = d.input();
  // Choose a so that M is exactly 10 for these points, then a little more.
  const AttenuationMagnitudeResult base = runMagni2(in, loc);
  in.mIeCoefA = 2.27 + (10.0 - base.magnitude);
  AttenuationMagnitudeResult r = runMagni2(in, loc);
  EXPECT_NEAR(r.magnitude, 10.0, 1e-9);
  in.mIeCoefA += 0.01;
  std::vector<std::string> lines;
  r = runMagni2(in, loc, {}, 5, &lines);
  EXPECT_EQ(r.status, 1);
  // Both magnitudes are missing: 0, the missing value of a magnitude cell, with errors 999.
  EXPECT_EQ(r.magnitude, 0.0);
  EXPECT_EQ(r.magnitudeError, 999.0);
  EXPECT_EQ(r.trimmedMagnitude, 0.0);
  EXPECT_EQ(r.trimmedError, 999.0);
  EXPECT_NEAR(r.intensity, base.intensity, 1e-12);
  // The point list shows no magnitude above 10 (0.00 in its place) and no residual against the
  // missing M (999.00).
  ASSERT_EQ(lines.size(), 5u + 11u);
  int missing = 0;
  for (std::size_t i = 5; i < lines.size(); ++i) {
    const double m = std::stod(lines[i].substr(19, 5));
    EXPECT_LE(m, 10.0) << lines[i];
    missing += m == 0.0;
    EXPECT_EQ(lines[i].substr(24, 6), "999.00") << lines[i];
  }
  EXPECT_GT(missing, 0);
}

// The trimmed mean is a magnitude of its own: above 10 it is missing, beside a mean that is not.
TEST(Magni2Test, TrimmedMagnitudeAboveTenAlone) {
  LocationData loc;
  // Eleven points of intensity 6 spread over 5 to 55 km, nine of intensity 9 together at 30 km: the
  // nine share one distance interval in the weighted mean but count one by one in the trimmed mean.
  Data d;
  for (int i = 0; i < 11; ++i) {
    d.distance.push_back(5.0 + 5.0 * i);
    d.intensity.push_back(6.0);
  }
  for (int i = 0; i < 9; ++i) {
    d.distance.push_back(30.0);
    d.intensity.push_back(9.0);
  }
  AttenuationMagnitudeInput in = d.input();
  in.weightIntervals = 10;
  const AttenuationMagnitudeResult base = runMagni2(in, loc);
  ASSERT_GT(base.trimmedMagnitude, base.magnitude);
  in.mIeCoefA = 2.27 + (10.0 - (base.magnitude + base.trimmedMagnitude) / 2.0);
  const AttenuationMagnitudeResult r = runMagni2(in, loc);
  EXPECT_LE(r.magnitude, 10.0);
  EXPECT_GT(r.magnitude, 9.0);
  EXPECT_LT(r.magnitudeError, 998.0);
  EXPECT_EQ(r.trimmedMagnitude, 0.0);
  EXPECT_EQ(r.trimmedError, 999.0);
}

TEST(Magni2Test, RelationAboveTenOnTheIntensityScale) {
  EXPECT_TRUE(ieRelationExceedsCeiling(2.466, 1.842));                             // law S: 24.57 at XII
  EXPECT_FALSE(ieRelationExceedsCeiling(2.270919705558846, 0.42304763516371946));  // law E: 7.35
  EXPECT_FALSE(ieRelationExceedsCeiling(4.0, 0.5));                                // exactly 10 at XII stands
  EXPECT_TRUE(ieRelationExceedsCeiling(10.5, -0.2));  // a falling relation, 10.3 at I
  EXPECT_TRUE(ieRelationExceedsCeiling(std::nan(""), 1.0));
}

TEST(Magni2Test, BilinearSelectionAndCoefficientsRewrittenOnEveryCall) {
  LocationData loc;
  loc.bilinearCoeffs = {9.0, 9.0, 9.0};
  Data d = points(20);
  d.distance[19] = 400.0;  // far point: Ie - DIEX_BILI is far below 4
  AttenuationMagnitudeInput in = d.input(8.0, 25);
  in.bilinearCoeffs = {0.5, 0.05, 0.02};
  runMagni2(in, loc);  // status 0 at the first test, still rewrites the coefficients
  EXPECT_EQ(loc.bilinearCoeffs, (std::array<double, 3>{0.5, 0.05, 0.02}));

  in = d.input(8.0, 10, 2);
  EXPECT_EQ(runMagni2(in, loc).dataUsed, 20);  // option 2: no bilinear test
  in = d.input(12.0, 10, 1);
  const AttenuationMagnitudeResult r = runMagni2(in, loc);
  int expected = 0;
  for (double dist : d.distance) expected += 12.0 - DIEX_BILI(in.bilinearCoeffs, dist) >= 4.0;
  EXPECT_EQ(r.dataUsed, expected);
  EXPECT_LT(expected, 20);
}

TEST(Magni2Test, PointListAtLevelFive) {
  LocationData loc;
  std::vector<std::string> lines;
  runMagni2(points(11).input(), loc, {}, 4, &lines);
  EXPECT_TRUE(lines.empty());
  runMagni2(points(11).input(), loc, {}, 5, &lines);
  ASSERT_EQ(lines.size(), 5u + 11u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "Data used to compute magnitude (ATN)");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "    I    Dist    Ie    M   Res    Wgt");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5].substr(0, 13), "   6.0    5.0");
  EXPECT_EQ(lines[5].substr(lines[5].size() - 7), "  0.091");  // weight 1/11
}

}  // namespace
}  // namespace quelt
