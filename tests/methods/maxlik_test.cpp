#include "methods/maxlik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "methods/diex.h"
#include "methods/distgeo.h"
#include "methods/wgtdis.h"
#include "platform/bounded_min.h"
#include "support/synthetic_quake.h"

namespace quelt {
namespace {

using quelt::testing::makeSyntheticQuake;
using quelt::testing::SyntheticOptions;
using quelt::testing::SyntheticQuake;
using quelt::testing::SyntheticSource;

// Fills the record as the location driver does, from a start epicentre and start intensity.
void load(LocationData& data, const SyntheticQuake& q, double lat0, double lon0, double ie0) {
  data.mdpCount = static_cast<int>(q.intensity.size());
  data.referenceIntensity = ie0;
  std::array<double, kMaxDataPoints> d{};
  for (int i = 0; i < data.mdpCount; ++i) {
    data.mdpLatitude[i] = q.latitude[i];
    data.mdpLongitude[i] = q.longitude[i];
    data.mdpDecrement[i] = ie0 - q.intensity[i];
    d[i] = DISTGEO(lat0, lon0, q.latitude[i], q.longitude[i]);
  }
  WGTDIS(1, data.mdpCount, d, data.mdpWeight);
  data.currentDepth = data.attenuationDepth;
}

TEST(Maxlik, VariableLayoutAndBounds) {
  SyntheticOptions opt;
  opt.count = 60;
  const SyntheticQuake q = makeSyntheticQuake(SyntheticSource{}, opt);
  struct Case {
    int method, k, flag, nv;
  };
  const Case cases[] = {{1, 2, 1, 3}, {2, 3, 0, 3}, {2, 3, 1, 4}, {3, 3, 1, 4}, {4, 4, 0, 4}, {6, 6, 1, 7}};
  for (const auto& c : cases) {
    LocationData data;
    data.likelihoodFlag = c.flag;
    load(data, q, 43.1, 13.1, 9.0);
    MaxlikStart s;
    s.method = c.method;
    s.k = c.k;
    s.latitude = 43.1;
    s.longitude = 13.1;
    s.intensity = 9.0;
    const MaxlikResult r = MAXLIK(data, s);
    EXPECT_EQ(r.nv, c.nv);
    EXPECT_GE(r.x[0], 41.1);
    EXPECT_LE(r.x[0], 45.1);
    if (c.flag == 1) {  // sigma last, within [0.1, 4]
      EXPECT_GE(r.x[c.nv - 1], 0.1);
      EXPECT_LE(r.x[c.nv - 1], 4.0);
    }
    if (c.method == 2) {
      EXPECT_GE(r.x[2], 1.0);
      EXPECT_LE(r.x[2], 250.0);
    }
    EXPECT_LE(r.functionEvaluations, 800);
    EXPECT_LE(r.gradientEvaluations, 800);
    EXPECT_NEAR(DISTGEO(r.x[0], r.x[1], 43.0, 13.0), 0.0, 25.0) << c.method;
  }
}

TEST(Maxlik, StartIntensityOutsideTheBoundsIsNotAProblem) {
  SyntheticOptions opt;
  opt.count = 80;
  const SyntheticQuake q = makeSyntheticQuake(SyntheticSource{}, opt);
  LocationData data;
  load(data, q, 43.05, 12.95, 16.0);
  MaxlikStart s;
  s.method = 3;
  s.k = 3;
  s.latitude = 43.05;
  s.longitude = 12.95;
  s.intensity = 16.0;
  const MaxlikResult r = MAXLIK(data, s);
  EXPECT_LE(r.x[2], 14.0);
  EXPECT_GE(r.x[2], -1.0);
  EXPECT_TRUE(std::isfinite(r.f));
  EXPECT_LE(r.functionEvaluations, 800);
}

// The box of each method, variable by variable, and what each variable is.
TEST(Maxlik, BoxAndVariablesOfEachMethod) {
  MaxlikStart s{.latitude = 43.0,
                .longitude = 13.0,
                .intensity = 9.0,
                .latHalfRange = 0.5,
                .lonHalfRange = 1.5,
                .maxDepth = 30.0};
  using V = FitVariable;
  struct Case {
    int method, k, flag;
    std::vector<V> variables;
    std::vector<double> lower, upper;
  };
  const Case cases[] = {
      {1, 2, 1, {V::latitude, V::longitude, V::sigma}, {42.5, 11.5, 0.1}, {43.5, 14.5, 4.0}},
      {2, 3, 0, {V::latitude, V::longitude, V::depth}, {42.5, 11.5, 1.0}, {43.5, 14.5, 30.0}},
      {3,
       3,
       1,
       {V::latitude, V::longitude, V::intensity, V::sigma},
       {42.5, 11.5, -1.0, 0.1},
       {43.5, 14.5, 14.0, 4.0}},
      {6,
       6,
       1,
       {V::latitude, V::longitude, V::intensity, V::depth, V::linear, V::logarithmic, V::sigma},
       {42.5, 11.5, -1.0, 1.0, 1e-5, 0.25, 0.1},
       {43.5, 14.5, 14.0, 30.0, 0.15, 4.0, 4.0}},
  };
  for (const Case& c : cases) {
    s.method = c.method;
    s.k = c.k;
    const MaxlikBox box = maxlikBox(s, c.flag);
    ASSERT_EQ(box.nv, static_cast<int>(c.variables.size())) << c.method;
    for (int i = 0; i < box.nv; ++i) {
      const auto ii = static_cast<std::size_t>(i);
      EXPECT_EQ(fitVariable(c.method, c.k, i), c.variables[ii]) << c.method << " " << i;
      EXPECT_DOUBLE_EQ(box.lower[ii], c.lower[ii]) << c.method << " " << i;
      EXPECT_DOUBLE_EQ(box.upper[ii], c.upper[ii]) << c.method << " " << i;
    }
  }
}

// A variable is on its bound within a ten-thousandth of the box's width, on either side; a box
// of width 0 holds nothing.
TEST(Maxlik, BoundsReachedFromTheFinalValues) {
  // Half-ranges of 2 degrees and a largest depth of 250 km, the defaults.
  MaxlikStart s{.method = 4, .k = 4, .latitude = 43.0, .longitude = 13.0, .intensity = 9.0};
  const MaxlikBox box = maxlikBox(s, 1);  // lat, lon, Ie, depth, sigma
  // Latitude 4e-4 inside its upper bound (width 4), longitude 5e-4 inside (not on it), Ie inside,
  // depth on the lower bound, sigma on the upper bound.
  BoundsReached r = boundsReached(4, 4, box, {44.9996, 14.9995, 9.0, 1.0, 4.0, 0.0, 0.0});
  ASSERT_EQ(r.count, 3);
  EXPECT_EQ(r.variable[0].variable, FitVariable::latitude);
  EXPECT_TRUE(r.variable[0].upper);
  EXPECT_DOUBLE_EQ(r.variable[0].bound, 45.0);
  EXPECT_EQ(r.variable[1].variable, FitVariable::depth);
  EXPECT_FALSE(r.variable[1].upper);
  EXPECT_DOUBLE_EQ(r.variable[1].bound, 1.0);
  EXPECT_EQ(r.variable[2].variable, FitVariable::sigma);
  EXPECT_TRUE(r.variable[2].upper);

  r = boundsReached(4, 4, box, {43.1, 12.9, 9.0, 10.0, 1.0, 0.0, 0.0});
  EXPECT_EQ(r.count, 0);

  s.maxDepth = 1.0;  // the depth fixed by its box
  r = boundsReached(4, 4, maxlikBox(s, 0), {43.1, 12.9, 9.0, 1.0, 0.0, 0.0, 0.0});
  EXPECT_EQ(r.count, 0);
}

// A box whose latitudes reach over a pole holds the cap around it: a whole turn of longitude (at
// least 180 degrees either side of the start), its latitudes as the half-range gives them. Its
// longitude bounds and its latitude bound beyond the pole are no edges of the search. A box that
// stops short of the pole (88 N with 1.9 degrees) keeps its longitude half-range and edges.
TEST(Maxlik, ABoxOverAPoleHoldsTheCapAroundIt) {
  struct Case {
    double latitude, latHalfRange, lonHalfRange;
    double south, north, west, east;
  };
  const Case cases[] = {
      {89.0, 2.0, 2.0, 87.0, 91.0, -160.0, 200.0}, {-89.9, 2.0, 2.0, -91.9, -87.9, -160.0, 200.0},
      {88.0, 2.0, 2.0, 86.0, 90.0, -160.0, 200.0}, {89.0, 2.0, 250.0, 87.0, 91.0, -230.0, 270.0},
      {88.0, 1.9, 2.0, 86.1, 89.9, 18.0, 22.0},    {43.0, 2.0, 2.0, 41.0, 45.0, 18.0, 22.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latitude);
    const MaxlikStart s{.method = 4,
                        .k = 4,
                        .latitude = c.latitude,
                        .longitude = 20.0,
                        .intensity = 9.0,
                        .latHalfRange = c.latHalfRange,
                        .lonHalfRange = c.lonHalfRange};
    const MaxlikBox box = maxlikBox(s, 1);
    EXPECT_DOUBLE_EQ(box.lower[0], c.south);
    EXPECT_DOUBLE_EQ(box.upper[0], c.north);
    EXPECT_DOUBLE_EQ(box.lower[1], c.west);
    EXPECT_DOUBLE_EQ(box.upper[1], c.east);
    // On every latitude and longitude bound: only the edges of a search count.
    for (const bool upper : {false, true}) {
      const double lat = upper ? c.north : c.south;
      const double lon = upper ? c.east : c.west;
      const BoundsReached r = boundsReached(4, 4, box, {lat, lon, 9.0, 10.0, 1.0, 0.0, 0.0});
      const bool overPole = std::abs(lat) > 90.0;
      const bool wholeTurn = c.east - c.west >= 360.0;
      ASSERT_EQ(r.count, (overPole ? 0 : 1) + (wholeTurn ? 0 : 1)) << upper;
      if (!overPole) {
        EXPECT_EQ(r.variable[0].variable, FitVariable::latitude);
        EXPECT_EQ(r.variable[0].upper, upper);
      }
    }
  }
}

// The fit with the analytic gradient lands at least as low as a long fit by central differences of
// the values (up to the rounding of the objective), for every method and both objectives, with the
// caller's work space giving the same result bit for bit, and leaves the fitted depth in the
// record.
TEST(Maxlik, ReachesTheOptimumOfEveryMethod) {
  SyntheticOptions opt;
  opt.count = 120;
  opt.seed = 5;
  const SyntheticQuake q = makeSyntheticQuake(SyntheticSource{}, opt);
  auto work = std::make_unique<LocationFitWork>();
  for (int flag : {0, 1}) {
    for (int method = 1; method <= 6; ++method) {
      auto data = std::make_unique<LocationData>();
      data->likelihoodFlag = flag;
      load(*data, q, 43.04, 13.05, 9.0);
      const MaxlikStart s{.method = method,
                          .k = method == 1   ? 2
                               : method == 2 ? 3
                                             : method,
                          .latitude = 43.04,
                          .longitude = 13.05,
                          .intensity = 9.0};
      const MaxlikResult r = MAXLIK(*data, s);
      const double depthAfter = data->currentDepth;
      data->currentDepth = data->attenuationDepth;
      const MaxlikResult again = MAXLIK(*data, s, *work);
      EXPECT_EQ(again.x, r.x);
      EXPECT_EQ(again.f, r.f);
      EXPECT_EQ(again.objectiveCalls, r.objectiveCalls);
      EXPECT_EQ(data->currentDepth, depthAfter);
      if (method == 2 || method >= 4) {
        EXPECT_EQ(depthAfter, r.x[method == 2 ? 2 : 3]);
      }

      const MaxlikBox box = maxlikBox(s, flag);
      ParameterVector x0(box.nv), lo(box.nv), hi(box.nv);
      for (int i = 0; i < box.nv; ++i) {
        x0[i] = box.start[i];
        lo[i] = box.lower[i];
        hi[i] = box.upper[i];
      }
      data->currentDepth = data->attenuationDepth;
      auto f = [&](Eigen::Ref<const Eigen::VectorXd> x) {
        return locationObjective(*data, method, box.nv, std::span<const double>(x.data(), box.nv));
      };
      QuasiNewtonOptions reference;
      reference.limits = {3000, 30000, 30000};
      reference.gradientRule = GradientRule::Central;
      const MinimizerResult best = minimizeBounded(f, x0, lo, hi, reference);
      EXPECT_LE(r.f, best.value + 1e-12 * std::abs(best.value)) << "method " << method << " flag " << flag;
      EXPECT_LT(r.objectiveCalls, best.objectiveCalls / 4) << "method " << method << " flag " << flag;
    }
  }
}

}  // namespace
}  // namespace quelt
