#include "methods/maxlik.h"

#include <gtest/gtest.h>

#include <cmath>

#include "methods/diex.h"
#include "methods/distgeo.h"
#include "methods/wgtdis.h"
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

}  // namespace
}  // namespace quelt
