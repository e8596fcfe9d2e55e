/*
 * Checks the depth estimated from the radii at which intensity classes were felt. Most tests build
 * radii from a known depth or set a few by hand, pass them as a DepthInput through DEPTHCOMPUTE,
 * and compare the result, the stored DepthData and the printed report. The tests of MINDEPR and
 * MINDEPS fill DepthData themselves, so they must set the class count as well as the classes.
 * Missing results are 999.
 */
#include "methods/depthcompute.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/unit_numbers.h"
#include "support/units_folder.h"

namespace quelt {
namespace {

using test::UnitsFolder;

// kA and kB reach the tested code through DepthInput; kC is used only in this file's own formulas,
// which must follow the same law as DEPTHCOMPUTE for the depths to agree.
constexpr double kA = 0.0061, kB = 3.2761, kC = 0.4342944819032518;

// Isoseismal radius at which intensity I is reached for depth h (the law solved for R).
double radiusFor(double ie, double i, double h) {
  auto decrement = [h](double r2) {
    const double r = std::sqrt(h * h + r2 * r2);
    return kB * (std::log10(r / h) + kA * kC * (r - h));
  };
  double lo = 0.0, hi = 2000.0;
  // Bisection works because the decrement is 0 at the epicentre and grows with distance. For ie 9,
  // i 8 and h 10 it settles near 16.3 km, where the decrement is 1. An intensity not below ie ends
  // at about 0, and one not reached within 2000 km ends at 2000.
  for (int k = 0; k < 200; ++k) {
    const double mid = 0.5 * (lo + hi);
    (decrement(mid) < ie - i ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

// Slots left at radius 0 count as unused. A count of 0 does not exclude a class, as the noisy test
// relies on.
struct Classes {
  std::array<double, 22> intensity{}, radius{};
  std::array<int, 22> count{};
  DepthInput input(double ie) const {
    DepthInput in;
    in.epicentralIntensity = ie;
    in.classIntensity = intensity;
    in.classRadius = radius;
    in.classCount = count;
    in.coefA = kA;
    in.coefB = kB;
    return in;
  }
};

struct DepthRun {
  DepthData data;
  DepthResult result;
  std::vector<std::string> lines;
};

DepthRun depth(const DepthInput& in, int level = 2) {
  DepthRun r;
  UnitsFolder folder;
  DEPTHCOMPUTE(r.data, in, r.result, level, folder.units(), kOutfullUnit);
  // The report is read back while the folder still exists; it is local to this call.
  r.lines = folder.lines(kOutfullUnit);
  return r;
}

TEST(DepthComputeTest, FourClassesRecoverTheDepthOfTheirRadii) {
  for (double h : {5.0, 12.0, 30.0}) {
    Classes c;
    const double ie = 9.0;
    int slot = 0;
    for (double i : {8.0, 7.0, 6.0, 5.0, 4.0}) {
      c.intensity[slot + 3] = i;  // slots out of order with gaps before them are fine
      c.radius[slot + 3] = radiusFor(ie, i, h);
      c.count[slot + 3] = 10 + slot;
      ++slot;
    }
    const DepthRun r = depth(c.input(ie));
    EXPECT_NEAR(r.result.depth, h, 0.01 * h) << h;
    EXPECT_LT(r.result.rms, 1e-3) << h;
    EXPECT_EQ(r.data.depthClassCount, 5);
    EXPECT_EQ(r.data.depthClassIntensity[0], 8.0);
    // Heading (4 lines), 5 class lines, summary, closing blank.
    ASSERT_EQ(r.lines.size(), 11u);
    EXPECT_EQ(r.lines[1], " Used data to compute depth by Musson (1996) method:");
    EXPECT_EQ(r.lines[3], "   I      R      N   Depth    Res");
    EXPECT_EQ(r.lines[4].substr(0, 6), "   8.0");
    EXPECT_EQ(r.lines[4].substr(13, 6), "   10 ");
    EXPECT_EQ(r.lines[9].substr(0, 19), std::string(19, ' '));
    EXPECT_EQ(r.lines[10], " ");
  }
}

TEST(DepthComputeTest, NoisyRadiiStayWithinBoundsWithAnUncertainty) {
  Classes c;
  const double ie = 8.5;
  const double factors[4] = {1.3, 0.8, 1.2, 0.85};
  int k = 0;
  for (double i : {7.5, 6.5, 5.5, 4.5}) {
    c.intensity[k] = i;
    // Scaling the radii unevenly means no single depth fits all four, so the rms and the
    // uncertainty cannot vanish.
    c.radius[k] = radiusFor(ie, i, 10.0) * factors[k];
    ++k;
  }
  const DepthRun r = depth(c.input(ie));
  EXPECT_GE(r.result.depth, 0.1);
  EXPECT_LE(r.result.depth, 250.0);
  EXPECT_GT(r.result.rms, 0.01);
  EXPECT_GT(r.result.uncertainty, 0.0);
  EXPECT_LT(r.result.uncertainty, 998.0);
  // rms = sqrt(S / (NCL - 1)) of the residuals at the returned depth.
  double s = 0.0;
  for (int j = 0; j < 4; ++j) {
    const double rr = std::sqrt(r.result.depth * r.result.depth + c.radius[j] * c.radius[j]);
    const double e =
        (c.intensity[j] - ie) + kB * (std::log10(rr / r.result.depth) + kC * kA * (rr - r.result.depth));
    s += e * e;
  }
  // Four classes give a divisor of 4 - 1 = 3.
  EXPECT_NEAR(r.result.rms, std::sqrt(s / 3.0), 1e-9);
}

TEST(DepthComputeTest, FewClassesLeaveTheMissingValue) {
  Classes c;
  c.intensity[0] = 7.0;
  c.radius[0] = 15.0;
  DepthRun r = depth(c.input(8.0));
  EXPECT_EQ(r.result.depth, 999.0);
  EXPECT_EQ(r.result.uncertainty, 999.0);
  EXPECT_EQ(r.result.rms, 999.0);
  ASSERT_EQ(r.lines.size(), 7u);
  // One class: its depth is the mean, with a spread of 0; the error of the mean needs a second
  // class and is not computed.
  EXPECT_EQ(r.lines[5].substr(19), r.lines[4].substr(19, 7) + "   0.00 999.00") << r.lines[5];

  // Three classes are still too few for a result; the noisy test shows that four are enough.
  for (int k = 1; k < 3; ++k) {
    c.intensity[k] = 7.0 - k;
    c.radius[k] = 15.0 + 10 * k;
  }
  r = depth(c.input(8.0));
  EXPECT_EQ(r.result.depth, 999.0);

  Classes none;
  // A negative radius and a NaN are both skipped like an empty slot, so no class line or summary
  // is printed.
  none.radius[2] = -5.0;
  none.radius[3] = std::nan("");
  r = depth(none.input(8.0));
  EXPECT_EQ(r.result.depth, 999.0);
  EXPECT_EQ(r.lines.size(), 5u);  // heading and the closing blank only
  r = depth(none.input(8.0), 1);
  EXPECT_TRUE(r.lines.empty());
}

TEST(DepthComputeTest, OneClassDepthsGoToTheBoundsWhenUnsolvable) {
  DepthData data;
  data.depthCoefA = kA;
  data.depthCoefB = kB;
  data.depthIe = 7.0;
  data.depthClassCount = 1;
  data.depthClassIntensity[0] = 7.5;  // not below I0: no root, the objective falls with h
  data.depthClassRadius[0] = 20.0;
  // With the class 0.5 above I0 the residual is 0.5 plus the decrement, which shrinks as h grows,
  // so the search runs to its deep end.
  EXPECT_GT(MINDEPR(data), 240.0);
  data.depthClassIntensity[0] = 2.0;  // a decrement of 5 degrees at 1 km
  data.depthClassRadius[0] = 1.0;
  // An exact fit would need r / h of about 33, a depth near 0.03 km, so the search stops at its
  // shallow end instead.
  EXPECT_LT(MINDEPR(data), 0.2);
}

TEST(DepthComputeTest, ComputeFlagOffStoresCoefficientsOnly) {
  Classes c;
  c.radius[0] = 10.0;
  DepthInput in = c.input(7.5);
  in.compute = false;
  in.coefA = 0.01;
  DepthRun r;
  // An arbitrary marker: it must survive, since with compute off the result is not written, not
  // even with 999.
  r.result.depth = 123.0;
  UnitsFolder folder;
  DEPTHCOMPUTE(r.data, in, r.result, 2, folder.units(), kOutfullUnit);
  EXPECT_EQ(r.result.depth, 123.0);
  EXPECT_EQ(r.data.depthCoefA, 0.01);
  EXPECT_EQ(r.data.depthIe, 7.5);
  EXPECT_EQ(r.data.depthClassCount, 0);
  EXPECT_EQ(folder.lines(kOutfullUnit), std::vector<std::string>{" "});
}

TEST(DepthComputeTest, VariantWithFreeIntensityStaysInItsBounds) {
  DepthData data;
  data.depthIe = 9.0;
  const double h = 8.0;
  int k = 0;
  for (double i : {8.0, 7.0, 6.0, 5.0}) {
    data.depthClassIntensity[k] = i;
    data.depthClassRadius[k] = radiusFor(9.0, i, h);
    ++k;
  }
  data.depthClassCount = 4;
  double depthOut = 0, depthErr = 0, ie = 0, ieErr = 0, rms = 0;
  // No coefficients are set above, so recovering 8 km relies on those MINDEPS works with by
  // default agreeing with kA and kB. The epicentral intensity is fitted too, but only within 0.01
  // of depthIe.
  MINDEPS(data, depthOut, depthErr, ie, ieErr, rms);
  EXPECT_NEAR(depthOut, h, 0.1);
  EXPECT_GE(ie, 8.99);
  EXPECT_LE(ie, 9.01);
}

}  // namespace
}  // namespace quelt
