// The fault azimuth of a data set: the verdicts of the uniformity tests, the estimator's paths to
// the box or the circle, the rejection of uniform bootstrap azimuths and the AZVAR substitution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "processing/result_stages.h"
#include "run/run_context.h"
#include "support/angles.h"
#include "support/chain_stage.h"
#include "support/elongated_field.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using test::ChainStage;
using test::hasLine;
using test::StagePoint;

std::vector<StagePoint> pointsOf(const testing::SyntheticQuake& q) {
  std::vector<StagePoint> points;
  for (std::size_t i = 0; i < q.intensity.size(); ++i)
    points.push_back({q.latitude[i], q.longitude[i], q.intensity[i]});
  return points;
}

// An elongated field along 35 degrees, its epicentre and magnitude set.
void elongated(ChainStage& s, int method) {
  testing::ElongatedFieldOptions options;
  options.count = 80;
  s.finalPass(method, pointsOf(testing::makeElongatedField(options)), 43.0, 13.0, 9.0);
  s.work().dataSet.location.maxIntensity = 9.0;
  s.work().chain.faultLength = 13.0;
  s.work().chain.faultWidth = 8.0;
  dataPointDistances(s.ctx(), s.work());
}

TEST(AzimuthVerdicts, RayleighByBoundsKuiperByLevel) {
  struct Case {
    double value;
    std::string_view rayleighCode, kuiperCode;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Case& c : {Case{0.005, " <0.01 ", "uniform"}, Case{0.01, " <0.025", " <0.01 "},
                        Case{0.025, " <0.05 ", " <0.025"}, Case{0.05, " <0.10 ", " <0.05 "},
                        Case{0.0999, " <0.10 ", "uniform"}, Case{0.10, "uniform", " <0.10 "},
                        Case{1.0, "uniform", "uniform"}, Case{nan, "uniform", "uniform"}}) {
    EXPECT_EQ(rayleighVerdict(c.value).code, c.rayleighCode) << c.value;
    EXPECT_EQ(kuiperVerdict(c.value).code, c.kuiperCode) << c.value;
  }
  EXPECT_EQ(rayleighVerdict(0.001).verdict, "rejected s.l. < 0.01");
  EXPECT_EQ(rayleighVerdict(0.02).verdict, "rejected s.l. <0.025");
  EXPECT_EQ(kuiperVerdict(0.10).verdict, "tent rej s.l. < 0.10");
  EXPECT_EQ(kuiperVerdict(1.0).verdict, "not rejected        ");
}

TEST(FaultAzimuth, FinalPassWithAnAzimuthGetsItsBoxAndCells) {
  ChainStage s("MAPINFO   1100100\n");
  elongated(s, 0);
  ProcessWork& w = s.work();
  ASSERT_TRUE(faultAzimuthAndBox(s.ctx(), w));
  const AzimuthCells& az = w.chain.azimuth;
  EXPECT_EQ(az.azimuthStatus, 0);
  EXPECT_FALSE(w.dataSet.circleFlag);
  EXPECT_NEAR(az.faultAzimuth, 35.0, 15.0);
  EXPECT_EQ(w.results.azim[0], az.faultAzimuth);
  EXPECT_EQ(w.results.naz[0], az.azimuthDataCount);
  EXPECT_EQ(w.results.rayleigh[0].view(), az.rayleighCode);
  EXPECT_EQ(az.boxDip, 45.0);
  // The box is centred on the epicentre, its long side along the azimuth.
  const BoxCorners& b = az.corners;
  EXPECT_NEAR((b.latitude[0] + b.latitude[2]) / 2.0, 43.0, 1e-9);
  EXPECT_NEAR((b.longitude[1] + b.longitude[3]) / 2.0, 13.0, 1e-9);
  const std::vector<std::string> out = s.outfull();
  const auto vertices = std::find_if(out.begin(), out.end(), [](const std::string& l) {
    return l.starts_with(" Box vertices          : ");
  });
  ASSERT_NE(vertices, out.end());
  EXPECT_EQ(*(vertices - 1), "");
  // The second line lists corner 4 before corner 3.
  EXPECT_EQ((vertices + 1)->substr(0, 25), std::string(25, ' '));
  EXPECT_EQ(std::stod((vertices + 1)->substr(25, 9)), std::round(b.latitude[3] * 1e4) / 1e4);
  EXPECT_TRUE(
      hasLine(out, std::string(" Rayleigh Test         : uniformity h0 hypothesis ") + az.rayleighVerdict));
}

TEST(FaultAzimuth, TooFewPointsGiveTheMessageAndTheSquare) {
  // With or without a map card, and in a bootstrap sample: the circle's square is its own, never
  // the box of the data set before.
  for (const char* cards : {"MAPINFO   1100100\n", ""}) {
    for (const bool sample : {false, true}) {
      ChainStage s(cards);
      s.finalPass(0, {{43.1, 13.0, 7.0}, {42.9, 13.0, 7.0}}, 43.0, 13.0, 8.0);
      if (sample) s.makeSample(3);
      s.work().chain.faultLength = 10.0;
      s.work().chain.azimuth.corners.latitude = {1, 2, 3, 4};  // the box of an earlier data set
      dataPointDistances(s.ctx(), s.work());
      EXPECT_FALSE(faultAzimuthAndBox(s.ctx(), s.work()));
      const AzimuthCells& az = s.work().chain.azimuth;
      EXPECT_EQ(az.azimuthStatus, 1);
      EXPECT_TRUE(s.work().dataSet.circleFlag);
      // The square of side L around the epicentre (north-west corner first).
      EXPECT_NEAR(az.corners.latitude[0], 43.0 + 5.0 / test::kKmPerDegree, 1e-9) << cards << sample;
      EXPECT_NEAR(az.corners.latitude[2], 43.0 - 5.0 / test::kKmPerDegree, 1e-9) << cards << sample;
      EXPECT_TRUE(hasLine(s.outfull(), " Insufficient data to compute azimuth           1"));
    }
  }
}

TEST(FaultAzimuth, WithoutEpicentreOrPermissionNothingIsEstimatedAndNothingSaid) {
  for (const bool attenuationLocation : {false, true}) {
    ChainStage s(attenuationLocation ? "ATTLOC\n" : "");
    elongated(s, 4);
    ProcessWork& w = s.work();
    if (attenuationLocation) {
      w.dataSet.attenuationPermitted = false;  // the location of the method was not permitted
    } else {
      w.dataSet.epicentreMissing = true;  // no epicentre: the distances are not this data set's
    }
    w.chain.azimuth.corners.latitude = {1, 2, 3, 4};
    EXPECT_FALSE(faultAzimuthAndBox(s.ctx(), w));
    EXPECT_EQ(w.chain.azimuth.azimuthStatus, -1);
    EXPECT_EQ(w.chain.azimuth.faultAzimuth, 999.0);
    // Without an epicentre there is no square; with one (the method not permitted) its square.
    if (attenuationLocation) {
      EXPECT_NEAR(w.chain.azimuth.corners.latitude[0], 43.0 + w.chain.faultLength / 2.0 / test::kKmPerDegree,
                  1e-9);
    } else {
      EXPECT_EQ(w.chain.azimuth.corners.latitude[0], 1.0);
    }
    const std::vector<std::string> out = s.outfull();
    EXPECT_FALSE(std::any_of(out.begin(), out.end(), [](const std::string& l) {
      return l.starts_with(" Fault azimuth") || l.find("Insufficient data to compute azimuth") != l.npos;
    }));
  }
}

TEST(FaultAzimuth, UniformBootstrapAzimuthIsRejectedButKeepsTheBoxBranch) {
  // An isotropic field: both tests find the azimuths uniform.
  testing::SyntheticOptions options;
  options.count = 40;
  options.seed = 3;
  ChainStage s;
  s.finalPass(0, pointsOf(testing::makeSyntheticQuake({}, options)), 43.0, 13.0, 9.0);
  s.work().dataSet.location.maxIntensity = 9.0;
  s.work().chain.faultLength = 13.0;
  s.work().chain.faultWidth = 8.0;
  dataPointDistances(s.ctx(), s.work());
  s.makeSample(5);
  ASSERT_TRUE(faultAzimuthAndBox(s.ctx(), s.work()));
  const AzimuthCells& az = s.work().chain.azimuth;
  ASSERT_EQ(az.rayleighCode, "uniform");
  ASSERT_EQ(az.kuiperCode, "uniform");
  EXPECT_TRUE(s.work().dataSet.circleFlag);
  EXPECT_EQ(az.faultAzimuth, 999.0);
  EXPECT_EQ(s.work().replicates.azimuth[5], 999.0);
  EXPECT_EQ(s.work().results.azim[0], 999.0);  // a sample stores nothing for the method
  EXPECT_TRUE(hasLine(s.outfull(), " WARNING:              : Unreliable fault azimuth"));
}

// Card AZVAR: method 0's azimuth of the elongated field (returned), then the final pass of method 4
// over a field of strike 120 moved `north` km to the north, its location at the field's centre.
double methodZeroThenMethodFour(ChainStage& s, double north) {
  s.run().azimuthVariant = true;  // card AZVAR with its default distance
  s.run().azimuthVariantValue = 1.0;
  elongated(s, 0);
  EXPECT_TRUE(faultAzimuthAndBox(s.ctx(), s.work()));
  const double m0Azimuth = s.work().chain.azimuth.faultAzimuth;
  testing::ElongatedFieldOptions other;
  other.count = 80;
  other.strike = 120.0;
  std::vector<StagePoint> points = pointsOf(testing::makeElongatedField(other));
  for (StagePoint& p : points) p.latitude += north / test::kKmPerDegree;
  s.finalPass(4, points, 43.0 + north / test::kKmPerDegree, 13.0, 9.0);
  s.work().dataSet.location.maxIntensity = 9.0;
  s.work().chain.faultLength = 13.0;
  return m0Azimuth;
}

TEST(FaultAzimuth, AzvarTakesMethodZerosAzimuthInTheSeaOrBeyondTheDistance) {
  struct Case {
    bool inSea;
    double distance;
    bool substituted;
  };
  for (const Case& c : {Case{true, 0.0, true}, Case{false, 1.0, false}, Case{false, 1.5, true}}) {
    ChainStage s;
    const double m0Azimuth = methodZeroThenMethodFour(s, 0.0);
    dataPointDistances(s.ctx(), s.work());
    s.work().dataSet.zones.inSea = c.inSea;
    s.work().chain.methodZero.distance = c.distance;
    faultAzimuthAndBox(s.ctx(), s.work());
    const double azimuth = s.work().chain.azimuth.faultAzimuth;
    EXPECT_EQ(azimuth == m0Azimuth, c.substituted) << c.inSea << " " << c.distance;
    const std::vector<std::string> out = s.outfull();
    const bool line = std::any_of(out.begin(), out.end(), [](const std::string& l) {
      return l.starts_with(" azimuth from method 0 : ");
    });
    EXPECT_EQ(line, c.substituted);
  }
}

TEST(FaultAzimuth, AzvarMeasuresTheDistanceToMethodZeroAtEveryOutputLevel) {
  // Method 4 located 50 km north of method 0: its location report measures the distance whatever
  // the output level, so AZVAR substitutes method 0's azimuth at OUTPUT 1 as at OUTPUT 4.
  for (const char* cards : {"OUTPUT        1\n", "OUTPUT        4\n"}) {
    ChainStage s(cards);
    const double m0Azimuth = methodZeroThenMethodFour(s, 50.0);
    s.work().dataSet.location.status = 2;
    finishLocationReport(s.ctx(), s.work());
    EXPECT_NEAR(s.work().chain.methodZero.distance, 50.0, 0.1) << cards;
    dataPointDistances(s.ctx(), s.work());
    faultAzimuthAndBox(s.ctx(), s.work());
    EXPECT_EQ(s.work().chain.azimuth.faultAzimuth, m0Azimuth) << cards;
  }
}

}  // namespace
}  // namespace quelt
