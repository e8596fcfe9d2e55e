#include "methods/likel_sim6.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "methods/diex.h"
#include "support/synthetic_quake.h"

namespace quelt {
namespace {

double phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// One data point at a chosen distance east of the trial epicentre (0, 0), along the equator: at
// distanceKm from it (111.19492664455873 km is one degree of a great circle).
void onePoint(LocationData& data, double intensity, double distanceKm) {
  data.mdpCount = 1;
  data.mdpLatitude[0] = 0.0;
  data.mdpLongitude[0] = distanceKm / 111.19492664455873;
  data.referenceIntensity = 8.0;
  data.mdpDecrement[0] = data.referenceIntensity - intensity;
  data.mdpWeight[0] = 1.0;
}

TEST(ClassProbability, BandOfWidthSigma) {
  EXPECT_NEAR(classProbability(6.0, 6.0, 1.0), 0.38292492254802624, 1e-14);
  // The half width is added to the standardised deviate: a band of width sigma, not of width 1.
  EXPECT_NEAR(classProbability(7.0, 6.0, 2.0), phi(1.0) - phi(0.0), 1e-15);
  EXPECT_EQ(classProbability(12.0, 2.0, 0.1), 0.0);
}

TEST(ClassLikelihood, WholeAndHalfDegrees) {
  LocationData data;
  data.likelihoodFlag = 1;
  const double depth = 4.27;
  const double D = 20.0;
  const std::array<double, 4> x{0.0, 0.0, 9.0, 1.3};  // lat, lon, Ie, sigma: method 3
  const double predicted = 9.0 - DIEX6(D, depth, 0.0085, 1.049);
  const double sigma = 1.3;

  onePoint(data, 6.0, D);  // both classes are 6: ln P(6)
  EXPECT_NEAR(LIKEL_SIM6(data, 4, x), std::log(sigma) - std::log(classProbability(6.0, predicted, sigma)),
              1e-12);

  onePoint(data, 6.5, D);  // classes 7 and 6, half each
  EXPECT_NEAR(LIKEL_SIM6(data, 4, x),
              std::log(sigma) - 0.5 * std::log(classProbability(7.0, predicted, sigma)) -
                  0.5 * std::log(classProbability(6.0, predicted, sigma)),
              1e-12);
  // Method 3 takes depth, a and b from the record; the depth is not touched.
  EXPECT_EQ(data.currentDepth, 4.27);
}

TEST(ClassLikelihood, WeightsPlayNoPart) {
  LocationData data;
  onePoint(data, 6.0, 15.0);
  const std::array<double, 4> x{0.0, 0.0, 8.5, 0.9};
  const double f1 = LIKEL_SIM6(data, 4, x);
  data.mdpWeight[0] = 123.0;
  EXPECT_EQ(LIKEL_SIM6(data, 4, x), f1);
}

TEST(ClassLikelihood, ZeroProbabilityReplacesTheSum) {
  LocationData data;
  data.mdpCount = 3;
  data.referenceIntensity = 8.0;
  for (int i = 0; i < 3; ++i) {
    data.mdpLatitude[i] = 0.0;
    data.mdpLongitude[i] = 0.0;  // at the epicentre: predicted = Ie
  }
  data.mdpDecrement[0] = 8.0 - 11.0;  // intensity 11: far from Ie 2 with sigma 0.1
  data.mdpDecrement[1] = 8.0 - 2.0;   // exact
  data.mdpDecrement[2] = 8.0 - 2.0;
  const std::array<double, 4> x{0.0, 0.0, 2.0, 0.1};
  const double p = classProbability(2.0, 2.0, 0.1);
  // After the first point L is -1e10; the two good points then add ln p each.
  EXPECT_DOUBLE_EQ(LIKEL_SIM6(data, 4, x), 3.0 * std::log(0.1) - (-1e10 + 2.0 * std::log(p)));
}

TEST(LeastSquares, WeightedResidualsAndZeroSum) {
  LocationData data;
  data.likelihoodFlag = 0;
  onePoint(data, 6.0, 30.0);
  data.mdpWeight[0] = 0.5;
  const std::array<double, 3> x{0.0, 0.0, 9.0};  // method 3 without sigma
  const double r = 6.0 - (9.0 - DIEX6(30.0, 4.27, 0.0085, 1.049));
  EXPECT_NEAR(FEPC_SIM6(data, 3, x), 0.5 * r * r, 1e-14);
  EXPECT_NEAR(LIKEL_SIM6(data, 3, x), 0.5 * std::log(0.5 * r * r), 1e-12);
  // All residuals zero: ln 0 (a point on the epicentre with the intensity Ie).
  onePoint(data, 8.0, 0.0);
  const std::array<double, 2> m1{0.0, 0.0};
  EXPECT_EQ(LIKEL_SIMI(data, 2, m1), -std::numeric_limits<double>::infinity());
}

TEST(DepthVariable, WrittenAtEveryEvaluation) {
  LocationData data;
  onePoint(data, 6.0, 25.0);
  struct Case {
    int flag;
    bool ieFree;
    int n;
    std::array<double, 7> x;
    double depthAfter;
  };
  const Case cases[] = {
      {1, false, 3, {0, 0, 1.2}, 4.27},                     // m1 with sigma: x(3) is sigma
      {0, false, 3, {0, 0, 11.0}, 11.0},                    // m2 least squares
      {1, false, 4, {0, 0, 12.0, 1.0}, 12.0},               // m2 with sigma
      {1, true, 4, {0, 0, 8, 1.0}, 4.27},                   // m3 with sigma
      {1, true, 5, {0, 0, 8, 13.0, 1.0}, 13.0},             // m4 with sigma
      {0, true, 4, {0, 0, 8, 14.0}, 14.0},                  // m4 least squares
      {1, true, 7, {0, 0, 8, 15.0, 0.01, 1.2, 1.0}, 15.0},  // m6 with sigma
  };
  for (const auto& c : cases) {
    data.likelihoodFlag = c.flag;
    data.currentDepth = 4.27;
    const double f = c.ieFree ? LIKEL_SIM6(data, c.n, c.x) : LIKEL_SIMI(data, c.n, c.x);
    EXPECT_TRUE(std::isfinite(f));
    EXPECT_EQ(data.currentDepth, c.depthAfter) << c.n << " " << c.flag;
  }
}

TEST(FixedIntensity, SameModelBothForms) {
  // With Ie fixed at referenceIntensity and the record's coefficients, the fixed-Ie objective
  // equals the free-Ie one evaluated at Ie = referenceIntensity.
  LocationData data;
  data.mdpCount = 3;
  data.referenceIntensity = 8.0;
  const double lats[] = {0.1, -0.2, 0.3};
  const double lons[] = {0.2, 0.1, -0.4};
  const double ints[] = {6.5, 6.0, 5.0};
  for (int i = 0; i < 3; ++i) {
    data.mdpLatitude[i] = lats[i];
    data.mdpLongitude[i] = lons[i];
    data.mdpDecrement[i] = 8.0 - ints[i];
    data.mdpWeight[i] = 1.0 / 3;
  }
  for (int flag : {0, 1}) {
    data.likelihoodFlag = flag;
    const std::array<double, 3> xi{0.05, 0.02, 1.1};
    const std::array<double, 4> x6{0.05, 0.02, 8.0, 1.1};
    const int ni = flag == 1 ? 3 : 2;
    EXPECT_NEAR(LIKEL_SIMI(data, ni, xi), LIKEL_SIM6(data, ni + 1, x6), 1e-12) << flag;
  }
}

// A record of n synthetic points (whole and half degrees) around (43, 13), the first one on
// (lat0, lon0), with the reference intensity 9.
void syntheticPoints(LocationData& data, int n, double lat0, double lon0, std::uint64_t seed) {
  testing::SyntheticOptions options;
  options.count = n;
  options.seed = seed;
  const testing::SyntheticQuake q = testing::makeSyntheticQuake(testing::SyntheticSource{}, options);
  data.mdpCount = n;
  data.referenceIntensity = 9.0;
  for (int i = 0; i < n; ++i) {
    data.mdpLatitude[i] = i == 0 ? lat0 : q.latitude[i];
    data.mdpLongitude[i] = i == 0 ? lon0 : q.longitude[i];
    data.mdpDecrement[i] = 9.0 - q.intensity[i];
    data.mdpWeight[i] = (1.0 + i % 3) / n;
  }
}

// Derivative of the objective along variable i by central differences extrapolated to step 0
// (Richardson: error of order h^4).
double centralDerivative(LocationData& data, int method, int n, std::array<double, 7> x, int i) {
  const double h = 1e-5 * std::max(std::abs(x[i]), 1.0);
  auto difference = [&](double step) {
    std::array<double, 7> up = x, down = x;
    up[i] += step;
    down[i] -= step;
    return (locationObjective(data, method, n, up) - locationObjective(data, method, n, down)) /
           ((x[i] + step) - (x[i] - step));
  };
  return (4.0 * difference(0.5 * h) - difference(h)) / 3.0;
}

// The analytic gradient against differences of the values, for every method, both objectives and
// many random trial points, one data point on the trial epicentre (zero distance), with and
// without the kept values of the points; the value is the objective's own.
TEST(LocationGradient, AgreesWithDifferencesOfTheValues) {
  testing::SeededRandom random(20261215);
  const int k[7] = {0, 2, 3, 3, 4, 5, 6};
  auto data = std::make_unique<LocationData>();
  auto work = std::make_unique<LocationFitWork>();
  double worst = 0.0;
  for (int trial = 0; trial < 40; ++trial) {
    const double lat = 43.0 + 0.6 * (random.uniform() - 0.5);
    const double lon = 13.0 + 0.6 * (random.uniform() - 0.5);
    syntheticPoints(*data, 60 + 5 * trial, lat, lon, 100 + trial);
    bindLocationFit(*work, *data);
    const std::array<double, 5> model{7.0 + 3.0 * random.uniform(),     // Ie
                                      2.0 + 28.0 * random.uniform(),    // depth
                                      0.001 + 0.02 * random.uniform(),  // a
                                      0.5 + 1.5 * random.uniform(),     // b
                                      0.3 + 1.2 * random.uniform()};    // sigma
    for (int method = 1; method <= 6; ++method) {
      for (int flag : {0, 1}) {
        data->likelihoodFlag = flag;
        const int n = flag == 1 ? k[method] + 1 : k[method];
        std::array<double, 7> x{lat, lon};
        if (method >= 3) {
          for (int i = 2; i < k[method]; ++i) x[i] = model[i - 2];
        } else if (method == 2) {
          x[2] = model[1];
        }
        if (flag == 1) x[n - 1] = model[4];
        std::array<double, 7> gradient{}, kept{};
        data->currentDepth = 4.27;
        const double value = locationObjectiveGradient(*data, method, n, x, gradient);
        data->currentDepth = 4.27;
        EXPECT_EQ(value, locationObjective(*data, method, n, x));
        data->currentDepth = 4.27;
        EXPECT_EQ(locationObjectiveGradient(*data, *work, method, n, x, kept), value);
        EXPECT_EQ(kept, gradient);
        double scale = 0.0;  // the largest term g_i max(|x_i|, 1) sets the scale of the errors
        for (int i = 0; i < n; ++i)
          scale = std::max(scale, std::abs(gradient[i]) * std::max(std::abs(x[i]), 1.0));
        for (int i = 0; i < n; ++i) {
          data->currentDepth = 4.27;
          const double expected = centralDerivative(*data, method, n, x, i);
          const double size = std::max(std::abs(x[i]), 1.0);
          const double error = std::abs(gradient[i] - expected) * size / scale;
          worst = std::max(worst, error);
          EXPECT_LT(std::abs(gradient[i] - expected), 1e-6 * std::max(std::abs(expected), scale / size))
              << "method " << method << " flag " << flag << " variable " << i << " trial " << trial;
        }
      }
    }
  }
  std::printf("largest error of the analytic gradient, relative to the largest term: %.2e\n", worst);
}

// A point many sigma from its class: the gradient stays finite and right, also where the class
// probability is below 1e-300 (the slope of ln P from the tail's asymptotic form there).
TEST(LocationGradient, FarFromTheClass) {
  LocationData data;
  data.likelihoodFlag = 1;
  onePoint(data, 6.0, 0.0);  // at the epicentre: predicted = Ie
  for (const double deviates : {-37.8, -30.0, -8.0, 8.0, 30.0, 37.8}) {
    // sigma 0.2 and Ie = 6 - 0.2 z: the class 6 lies z sigma from the prediction.
    const std::array<double, 4> x{0.0, 0.0, 6.0 - 0.2 * deviates, 0.2};
    std::array<double, 4> gradient{};
    const double value = locationObjectiveGradient(data, 3, 4, x, gradient);
    ASSERT_TRUE(std::isfinite(value)) << deviates;
    for (int i = 2; i < 4; ++i) {
      const double expected = centralDerivative(data, 3, 4, {x[0], x[1], x[2], x[3]}, i);
      EXPECT_NEAR(gradient[i], expected, 1e-5 * std::abs(expected)) << deviates << " variable " << i;
    }
  }
}

// Points before the last one with a class probability of 0 count neither in the value (it is
// replaced by -1e10) nor in the gradient; the gradient of the rest is that of the points after.
TEST(LocationGradient, ZeroProbabilityDropsTheEarlierPoints) {
  auto data = std::make_unique<LocationData>();
  syntheticPoints(*data, 40, 43.0, 13.0, 7);
  data->likelihoodFlag = 1;
  const std::array<double, 7> x{43.01, 13.02, 9.0, 6.0, 0.008, 1.1, 0.25};
  std::array<double, 7> tail{}, whole{};
  auto rest = std::make_unique<LocationData>(*data);
  rest->mdpCount = 40 - 11;
  for (int i = 0; i < rest->mdpCount; ++i) {
    rest->mdpLatitude[i] = data->mdpLatitude[i + 11];
    rest->mdpLongitude[i] = data->mdpLongitude[i + 11];
    rest->mdpDecrement[i] = data->mdpDecrement[i + 11];
  }
  const double restValue = locationObjectiveGradient(*rest, 6, 7, x, tail);
  data->mdpDecrement[10] = 9.0 - 30.0;  // intensity 30: a class probability of 0
  data->mdpDecrement[3] = 9.0 - 30.0;
  const double value = locationObjectiveGradient(*data, 6, 7, x, whole);
  // n ln sigma - (-1e10 + L(rest)) with L(rest) = 29 ln sigma - f(rest).
  EXPECT_DOUBLE_EQ(value, 40 * std::log(0.25) + 1e10 + (restValue - 29 * std::log(0.25)));
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(whole[i], tail[i], 1e-9 * std::abs(tail[i])) << i;
  EXPECT_NEAR(whole[6], tail[6] + 11 / 0.25, 1e-9 * std::abs(tail[6]));
}

}  // namespace
}  // namespace quelt
