/*
 * Checks the two variants that estimate an axial azimuth from intensity points, ORIENN and ORIENT,
 * on synthetic fields and on small hand-made sets. Both sort the points into cumulative steps of
 * intensity decrement, 0.0, 0.5, 1.0 and so on, and choose the step whose mean distance suits half
 * the fault length. The tests pin down where the variants part: ties between steps, a fault length
 * of zero, and what is left in the result when no step can be used. Points pass through
 * OriennPoints into an AzimuthInput, and the report is read back from the units folder.
 */
#include "methods/orienn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "methods/distgeo.h"
#include "platform/unit_numbers.h"
#include "support/elongated_field.h"
#include "support/units_folder.h"

namespace quelt {
namespace {

using test::UnitsFolder;
using testing::ElongatedFieldOptions;

// Data points as the driver hands them over: distances and axial azimuths from the epicentre.
struct OriennPoints {
  // Parallel vectors, one entry per point; adding through add keeps them and the names in step.
  std::vector<double> distance, azimuth, intensity;
  std::vector<std::string> name;
  void add(double d, double az, double i) {
    distance.push_back(d);
    azimuth.push_back(az);
    intensity.push_back(i);
    // The name is built before it is stored, so the first point is P1. Padding to 20 characters
    // gives the fixed-width locality column that the report test compares exactly.
    std::string n = "P" + std::to_string(name.size() + 1);
    n.resize(20, ' ');
    name.push_back(n);
  }
  // The defaults allow four steps, decrements 0.0 to 1.5, and ask for three points in a step.
  // Output level 1 keeps the step table out of the report.
  AzimuthInput input(double reference, double length, int minPoints = 3, int steps = 4, int level = 1) const {
    AzimuthInput in;
    in.distances = distance;
    in.azimuths = azimuth;
    in.intensities = intensity;
    in.n = static_cast<int>(distance.size());
    in.referenceIntensity = reference;
    in.faultLength = length;
    in.minPoints = minPoints;
    in.maxDecrements = steps;
    in.outputLevel = level;
    in.localities = name;
    return in;
  }
};

// Measures each point from the field's true source, so the estimate carries no error from a
// misplaced epicentre.
OriennPoints fromField(const testing::SyntheticQuake& q) {
  OriennPoints p;
  for (std::size_t i = 0; i < q.latitude.size(); ++i) {
    const double d = DISTGEO(q.source.latitude, q.source.longitude, q.latitude[i], q.longitude[i]);
    // A point on the epicentre itself has no direction; it gets 999, the value for a missing
    // azimuth, and AZIMUT is not called with a zero distance.
    const double az =
        d != 0.0 ? AZIMUT(q.source.latitude, q.source.longitude, q.latitude[i], q.longitude[i], d) : 999.0;
    p.add(d, az, q.intensity[i]);
  }
  return p;
}

// An empty vector gives -1e30. The result serves as reference intensity, so no point of the field
// has a negative decrement.
double maxOf(const std::vector<double>& v) {
  double m = -1e30;
  for (double x : v) m = std::max(m, x);
  return m;
}

// Angle between two axes, 0 to 90 degrees.
double axialDifference(double a, double b) {
  // Axes repeat every 180 degrees: for 175 and 5 the plain difference is 170, and the smaller of
  // 170 and 10 is the angle between them.
  const double d = std::fmod(std::fabs(a - b), 180.0);
  return std::min(d, 180.0 - d);
}

TEST(OriennTest, ElongatedFieldGivesItsStrikeAndASignificantRayleighVerdict) {
  // A strike of 170 tries the wrap at 180: an estimate of 3 is 13 degrees away from it, not 167.
  for (double strike : {35.0, 120.0, 170.0}) {
    ElongatedFieldOptions o;
    o.strike = strike;
    const OriennPoints p = fromField(testing::makeElongatedField(o));
    UnitsFolder folder;
    AzimuthResult r;
    ORIENN(p.input(maxOf(p.intensity), 40.0), r, folder.units(), kOutfullUnit);
    EXPECT_EQ(r.status, 0) << strike;
    EXPECT_LT(axialDifference(r.azimuth, strike), 10.0) << "strike " << strike << " got " << r.azimuth;
    EXPECT_GE(r.azimuth, 0.0);
    EXPECT_LT(r.azimuth, 180.0);
    EXPECT_LT(r.rayleighProbability, 0.05) << strike;
    EXPECT_GE(r.pointCount, 3);
  }
}

TEST(OriennTest, CircularFieldGivesANonSignificantRayleighVerdict) {
  ElongatedFieldOptions o;
  // Equal extent in every direction leaves no axis to find. An azimuth is still returned with
  // status 0, so a caller has to look at the Rayleigh probability to tell such a field from an
  // elongated one.
  o.aspect = 1.0;
  const OriennPoints p = fromField(testing::makeElongatedField(o));
  UnitsFolder folder;
  AzimuthResult r;
  ORIENN(p.input(maxOf(p.intensity), 40.0), r, folder.units(), kOutfullUnit);
  EXPECT_EQ(r.status, 0);
  EXPECT_GE(r.rayleighProbability, 0.10);
}

TEST(OriennTest, OlderVariantAlsoFindsTheStrike) {
  ElongatedFieldOptions o;
  o.strike = 75.0;
  const OriennPoints p = fromField(testing::makeElongatedField(o));
  UnitsFolder folder;
  AzimuthResult r;
  // The reference here is the intensity set in the options, not the largest one among the points.
  ORIENT(p.input(o.intensity, 40.0), r, folder.units(), kOutfullUnit);
  EXPECT_EQ(r.status, 0);
  EXPECT_LT(axialDifference(r.azimuth, 75.0), 10.0);
}

TEST(OriennTest, NoUsablePointsVariantsDiffer) {
  OriennPoints p;
  p.add(10.0, 999.0, 8.0);
  p.add(12.0, 999.0, 8.0);
  p.add(14.0, 999.0, 8.0);
  for (int level : {1, 2}) {
    UnitsFolder folder;
    AzimuthResult n;
    // Marker values: ORIENN must return with these untouched and change the status alone, while
    // ORIENT overwrites its result. A caller of ORIENN therefore has to test the status before
    // using the azimuth.
    n.azimuth = 11.0;
    n.circularError = 12.0;
    n.rayleighProbability = 0.3;
    n.kuiperLevel = 0.05;
    n.pointCount = 7;
    ORIENN(p.input(8.0, 20.0, 3, 4, level), n, folder.units(), kOutfullUnit);
    EXPECT_EQ(n.status, 1);
    EXPECT_EQ(n.azimuth, 11.0);  // left as on entry
    EXPECT_EQ(n.circularError, 12.0);
    EXPECT_EQ(n.rayleighProbability, 0.3);
    EXPECT_EQ(n.kuiperLevel, 0.05);
    EXPECT_EQ(n.pointCount, 7);
    EXPECT_TRUE(folder.lines(kOutfullUnit).empty());

    AzimuthResult t;
    t.azimuth = 11.0;
    // A unit of its own keeps ORIENT's table apart from ORIENN's, which has to stay empty.
    ORIENT(p.input(8.0, 20.0, 3, 4, level), t, folder.units(), kOutfullUnit + 1);
    EXPECT_EQ(t.status, 1);
    // 200 lies outside the 0 to 180 range of a real azimuth, so it can't be taken for one.
    EXPECT_EQ(t.azimuth, 200.0);
    EXPECT_EQ(t.circularError, 0.0);
    EXPECT_EQ(t.rayleighProbability, 0.0);
    EXPECT_EQ(t.kuiperLevel, 0.0);
    EXPECT_EQ(t.pointCount, 0);
    // ORIENT lists its steps at level 2 (no chosen step: nothing after the blank record).
    EXPECT_EQ(folder.lines(kOutfullUnit + 1).size(), level >= 2 ? 7u : 0u);
  }
}

TEST(OriennTest, TooFewPointsListsTheSumOfDistances) {
  OriennPoints p;
  p.add(10.0, 20.0, 8.0);
  p.add(12.0, 30.0, 8.0);
  UnitsFolder folder;
  AzimuthResult t;
  ORIENT(p.input(8.0, 20.0, 3, 2, 2), t, folder.units(), kOutfullUnit);
  EXPECT_EQ(t.status, 1);
  const std::vector<std::string> lines = folder.lines(kOutfullUnit);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "  DI     Dist    N   Azim");
  // The step has two points where three are needed, so the distance column shows the sum 10 + 12 =
  // 22 and no azimuth follows. A step with enough points shows the mean.
  EXPECT_EQ(lines[2], "   0.0   22.0   2");
  EXPECT_EQ(lines[3], "   0.5   22.0   2");
  EXPECT_EQ(lines[4], " ");
}

TEST(OriennTest, ReportLayoutOfAChosenStep) {
  OriennPoints p;
  p.add(10.0, 10.0, 8.0);
  p.add(10.0, 20.0, 8.0);
  p.add(10.0, 30.0, 8.0);
  UnitsFolder folder;
  AzimuthResult r;
  // Both steps hold the same three points at 10 km, exactly half the fault length. ORIENN settles
  // on the later one, hence the decrement of 0.5 in the report although every point used has a
  // decrement of 0.
  ORIENN(p.input(8.0, 20.0, 3, 2, 2), r, folder.units(), kOutfullUnit);
  EXPECT_EQ(r.status, 0);
  EXPECT_NEAR(r.azimuth, 20.0, 1e-9);
  const std::vector<std::string> expected = {
      "",
      "  DI     Dist    N   Azim",
      "   0.0   10.0   3  20.0",
      "   0.5   10.0   3  20.0",
      " ",
      "",
      " Average distance closer to half fault length:    10.0",
      " Maximum intensity decrement                       0.5",
      "",
      " Used data for azimuth:",
      "",
      " Azim   DI   Dist    Wgt  locality",
      "   10.0 0.0   10.0  1.0000 P1                  ",
      "   20.0 0.0   10.0  1.0000 P2                  ",
      "   30.0 0.0   10.0  1.0000 P3                  ",
      " ",
  };
  EXPECT_EQ(folder.lines(kOutfullUnit), expected);

  // Below level 2 only the closing blank record is written.
  UnitsFolder quiet;
  ORIENN(p.input(8.0, 20.0, 3, 2, 1), r, quiet.units(), kOutfullUnit);
  EXPECT_EQ(quiet.lines(kOutfullUnit), std::vector<std::string>{" "});
}

TEST(OriennTest, TiesAndZeroFaultLength) {
  // Steps 1 and 2 have the same mean distance (10 km); L/2 = 5 km lies below it.
  OriennPoints p;
  p.add(10.0, 10.0, 8.0);
  p.add(10.0, 20.0, 8.0);
  p.add(10.0, 30.0, 8.0);
  p.add(10.0, 25.0, 7.5);
  p.add(10.0, 35.0, 7.5);
  p.add(10.0, 45.0, 7.5);
  UnitsFolder folder;
  AzimuthResult n, t;
  ORIENN(p.input(8.0, 10.0, 3, 2), n, folder.units(), kOutfullUnit);
  ORIENT(p.input(8.0, 10.0, 3, 2), t, folder.units(), kOutfullUnit);
  // Both steps miss the 5 km target by the same 5 km. The three points at intensity 7.5 join at
  // the second step, so the count tells which step was chosen.
  EXPECT_EQ(n.pointCount, 6);  // the later, wider step
  EXPECT_EQ(t.pointCount, 3);  // the earlier step stays
  EXPECT_NEAR(t.azimuth, 20.0, 1e-9);

  // L = 0: ORIENT chooses nothing, ORIENN ends on the widest step.
  ORIENN(p.input(8.0, 0.0, 3, 2), n, folder.units(), kOutfullUnit);
  ORIENT(p.input(8.0, 0.0, 3, 2), t, folder.units(), kOutfullUnit);
  EXPECT_EQ(n.status, 0);
  EXPECT_EQ(n.pointCount, 6);
  EXPECT_EQ(t.status, 1);
  EXPECT_EQ(t.azimuth, 200.0);
}

// Steps 1 and 2 hold the three near points, mean 4 km; the far points have a decrement of 1.0 and
// come in at step 3, where the mean is (3 * 4 + 3 * 30) / 6 = 17 km.
TEST(OriennTest, WidestStepIsForcedWhenHalfTheFaultIsLonger) {
  OriennPoints p;
  p.add(4.0, 10.0, 8.0);
  p.add(4.0, 20.0, 8.0);
  p.add(4.0, 30.0, 8.0);
  p.add(30.0, 60.0, 7.0);
  p.add(30.0, 70.0, 7.0);
  p.add(30.0, 80.0, 7.0);
  UnitsFolder folder;
  AzimuthResult n, t;
  // L/2 = 100 km exceeds the widest step's mean distance (17 km).
  ORIENN(p.input(8.0, 200.0, 3, 3), n, folder.units(), kOutfullUnit);
  ORIENT(p.input(8.0, 200.0, 3, 3), t, folder.units(), kOutfullUnit);
  EXPECT_EQ(n.pointCount, 6);
  EXPECT_EQ(t.pointCount, 6);  // also the closest; now make the narrow step the closest for ORIENT
  // Half of 8 km equals the near points' mean of 4 km exactly. Steps 1 and 2 tie here, but they
  // hold the same points, so both variants report three.
  ORIENN(p.input(8.0, 8.0, 3, 3), n, folder.units(), kOutfullUnit);
  ORIENT(p.input(8.0, 8.0, 3, 3), t, folder.units(), kOutfullUnit);
  EXPECT_EQ(n.pointCount, 3);
  EXPECT_EQ(t.pointCount, 3);
}

TEST(OriennTest, SignedDecrementsAndOneStep) {
  // With one decrement step only the points at or above the reference intensity count; a point
  // above the reference (negative decrement) belongs to the step.
  OriennPoints p;
  p.add(10.0, 40.0, 9.0);
  p.add(12.0, 45.0, 8.0);
  p.add(14.0, 50.0, 8.0);
  // Its decrement of 0.5 needs a second step. Let in, it would raise the count to 4 and pull the
  // azimuth away from 45.
  p.add(16.0, -30.0, 7.5);
  UnitsFolder folder;
  AzimuthResult t;
  // The three points that count have a mean distance of 12 km, which is half of the 24 km given.
  ORIENT(p.input(8.0, 24.0, 3, 1), t, folder.units(), kOutfullUnit);
  EXPECT_EQ(t.status, 0);
  EXPECT_EQ(t.pointCount, 3);
  EXPECT_NEAR(t.azimuth, 45.0, 2.0);
}

TEST(OriennTest, MoreThanEightStepsAreReducedToEight) {
  OriennPoints p;
  // Point k has decrement 0.5 k and distance 5 + k. Step 8 reaches decrement 3.5 and holds k = 0
  // to 7, so its mean distance is 5 + 3.5 = 8.5 km with 8 points.
  for (int k = 0; k < 12; ++k) p.add(5.0 + k, 30.0 + k, 8.0 - 0.5 * k);
  UnitsFolder folder;
  AzimuthResult a, b;
  ORIENT(p.input(8.0, 30.0, 3, 12, 2), a, folder.units(), kOutfullUnit);
  const std::vector<std::string> lines = folder.lines(kOutfullUnit);
  ASSERT_GE(lines.size(), 11u);
  EXPECT_EQ(lines[9].substr(0, 17), "   3.5    8.5   8");  // step 8 is the last one listed
  EXPECT_EQ(lines[10], " ");
  // The run that asks for 12 steps must agree exactly with one that asks for 8. The first report
  // was read before this call, which writes to the same unit.
  ORIENT(p.input(8.0, 30.0, 3, 8), b, folder.units(), kOutfullUnit);
  EXPECT_EQ(a.pointCount, b.pointCount);
  EXPECT_EQ(a.azimuth, b.azimuth);
}

TEST(OriennTest, SinglePointKuiperLevelAndTightGroupsCapR) {
  OriennPoints one;
  one.add(10.0, 45.0, 8.0);
  UnitsFolder folder;
  AzimuthResult r;
  // The minimum is lowered to one point; with the default of three this set would give no azimuth.
  ORIENN(one.input(8.0, 20.0, 1, 1), r, folder.units(), kOutfullUnit);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.pointCount, 1);
  EXPECT_EQ(r.kuiperLevel, 1.0);

  // Identical azimuths: R = 1 is capped at 0.999999, so errors and probabilities stay finite.
  OriennPoints same;
  for (int k = 0; k < 5; ++k) same.add(10.0, -60.0, 8.0);
  AzimuthResult t, n;
  ORIENT(same.input(8.0, 20.0, 3, 1), t, folder.units(), kOutfullUnit);
  ORIENN(same.input(8.0, 20.0, 3, 1), n, folder.units(), kOutfullUnit);
  EXPECT_NEAR(t.azimuth, 120.0, 1e-9);  // negative azimuths are reported plus 180
  EXPECT_TRUE(std::isfinite(t.circularError));
  EXPECT_GT(t.circularError, 0.0);
  EXPECT_LT(t.circularError, 1.0);
  // The expected probability is worked out again here for n = 5 and the capped R: z is just under
  // 10, and the divisors 20 and 7200 are 4n and 288 n squared. The bracket comes to about 0.74, so
  // the probability is near 3.4e-5.
  const double z = 2.0 * 5.0 * 0.999999 * 0.999999;
  const double p = std::exp(-z) * (1.0 + (2 * z - z * z) / 20.0 -
                                   (24 * z - 132 * z * z + 76 * z * z * z - 9 * z * z * z * z) / 7200.0);
  EXPECT_NEAR(t.rayleighProbability, p, 1e-12);
  EXPECT_GE(n.rayleighProbability, 0.0);
  EXPECT_EQ(n.kuiperLevel, 0.01);  // all five values at one angle
}

}  // namespace
}  // namespace quelt
