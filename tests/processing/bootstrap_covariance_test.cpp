// The epicentre spread of the bootstrap samples, the ellipses of the bootstrap solutions and the
// map extent of the run.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "processing/bootstrap_summary.h"
#include "processing/location_stage.h"
#include "processing/result_stages.h"
#include "run/run_context.h"
#include "support/angles.h"
#include "support/chain_stage.h"

namespace quelt {
namespace {

using test::ChainStage;
using test::kRadiansPerDegree;

TEST(BootstrapEpicentres, SpreadsInKmAtTheMeanLatitude) {
  ChainStage s;
  s.finalPass(4, {}, 60.0, 13.0, 9.0);
  s.makeSample(2);  // two samples have run
  SampleReplicates& rep = s.work().replicates;
  const double a = 0.1 / std::sqrt(2.0);  // two values with a standard deviation of 0.1
  rep.latitude[1] = 60.0 - a;
  rep.latitude[2] = 60.0 + a;
  rep.longitude[1] = 13.0 - a;
  rep.longitude[2] = 13.0 + a;
  summariseBootstrapSamples(s.ctx(), s.work());
  const BootstrapSummary& b = s.work().bootstrap;
  EXPECT_NEAR(b.latitude.mean, 60.0, 1e-12);
  EXPECT_NEAR(b.latitude.spread, 11.1195, 1e-9);
  EXPECT_NEAR(b.longitude.spread, 5.55975, 1e-9);
  EXPECT_NEAR(s.work().results.latBst[4], 11.1195, 1e-9);
  EXPECT_NEAR(s.work().results.lonBst[4], 5.55975, 1e-9);
  EXPECT_EQ(b.solutionCount, 2);
}

TEST(BootstrapEpicentres, SamplesAcrossTheDateLineHaveTheirMeanAndSpreadThere) {
  // Samples at 179.95 E and 179.95 W: mean on the meridian (180, in the range -180 to 180 of the
  // samples), spread 0.058 degrees, not 180 degrees around the world.
  ChainStage s;
  s.finalPass(4, {}, -17.0, 180.0, 9.0);
  s.makeSample(4);
  SampleReplicates& rep = s.work().replicates;
  const double lon[4] = {179.95, -179.95, 179.95, -179.95};
  for (std::size_t k = 1; k <= 4; ++k) {
    rep.latitude[k] = -17.0;
    rep.longitude[k] = lon[k - 1];
  }
  summariseBootstrapSamples(s.ctx(), s.work());
  const BootstrapSummary& b = s.work().bootstrap;
  EXPECT_NEAR(std::fabs(b.longitude.mean), 180.0, 1e-9);
  EXPECT_LE(b.longitude.mean, 180.0);
  EXPECT_NEAR(b.longitude.spread,
              std::sqrt(4 * 0.05 * 0.05 / 3.0) * test::kKmPerDegree * std::cos(17.0 * kRadiansPerDegree),
              1e-9);
  // On one side only the mean stays on that side.
  for (std::size_t k = 1; k <= 4; ++k) rep.longitude[k] = -179.9 - 0.01 * static_cast<double>(k);
  summariseBootstrapSamples(s.ctx(), s.work());
  EXPECT_NEAR(s.work().bootstrap.longitude.mean, -179.925, 1e-9);
}

TEST(BootstrapEpicentres, TooFewSamplesWithASolutionLeaveTheCells) {
  ChainStage s;
  s.finalPass(4, {}, 43.0, 13.0, 9.0);
  s.makeSample(5);  // one sample of five with a solution: a share of 20 %
  s.work().replicates.latitude[3] = 43.0;
  s.work().replicates.longitude[3] = 13.0;
  summariseBootstrapSamples(s.ctx(), s.work());
  EXPECT_EQ(s.work().bootstrap.latitude.spread, 999.0);
  EXPECT_EQ(s.work().results.latBst[4], 999.0);
  EXPECT_EQ(s.work().results.lonBst[4], 999.0);

  ChainStage none;  // a method pass without samples makes no summary
  none.finalPass(4, {}, 43.0, 13.0, 9.0);
  summariseBootstrapSamples(none.ctx(), none.work());
  EXPECT_EQ(none.work().bootstrap.solutionCount, 0);
  EXPECT_FALSE(none.work().chain.bootstrapSummaryMade);
}

// Ellipse scale factors of a 95 % confidence (2.4477 for the ellipse, 2.7955 for the ellipsoid), so
// that an axis left unscaled or scaled by the other factor shows.
void confidence95(ChainStage& s) {
  ellipseScaleFactors(0.95, s.work().setup.chiSquare, s.work().setup.ellipseScale2D,
                      s.work().setup.ellipseScale3D);
}

struct Sample {
  double latitude, longitude, depth;
};
const std::vector<Sample> kFiveSamples = {
    {43.01, 13.0, 5.0}, {42.99, 13.01, 7.0}, {43.02, 12.99, 6.0}, {42.98, 13.0, 4.0}, {43.0, 13.02, 8.0}};

// A final pass of method m after the given samples (999 for a sample without a solution), with the
// summary of the end of the samples.
void afterSamples(ChainStage& s, int method, const std::vector<Sample>& samples = kFiveSamples) {
  s.run().bootstrapEnabled = true;
  confidence95(s);
  s.finalPass(method, {}, 43.0, 13.0, 9.0);
  s.work().dataSet.epicentreMissing = false;
  SampleReplicates& rep = s.work().replicates;
  int solved = 0;
  for (std::size_t k = 1; k <= samples.size(); ++k) {
    rep.latitude[k] = samples[k - 1].latitude;
    rep.longitude[k] = samples[k - 1].longitude;
    rep.depth[k] = samples[k - 1].depth;
    solved += samples[k - 1].latitude < 998.0 ? 1 : 0;
  }
  BootstrapSummary& b = s.work().bootstrap;
  b.sampleCount = static_cast<int>(samples.size());
  b.solutionCount = solved;
  b.latitude.mean = 43.0;
  b.longitude.mean = 13.004;
  b.depth.mean = 6.0;
}

// The semi-axes (km, largest first) of the covariance of the solved samples about the centre
// (43, 13.004, 6), at the latitude 43 of the final pass: horizontal (2) or with the depth (3),
// computed here with a symmetric eigen-solver of its own.
std::vector<double> expectedAxes(const std::vector<Sample>& samples, int dimensions = 2) {
  const double c = test::kKmPerDegree;
  const double g = std::cos(43.0 * std::numbers::pi / 180.0);
  Eigen::Matrix3d v = Eigen::Matrix3d::Zero();
  int n = 0;
  for (const Sample& x : samples) {
    if (x.latitude > 998.0 || (dimensions == 3 && x.depth > 998.0)) continue;
    const Eigen::Vector3d d(c * (x.latitude - 43.0), c * g * (x.longitude - 13.004), x.depth - 6.0);
    v += d * d.transpose();
    ++n;
  }
  v /= n - 1;
  const Eigen::MatrixXd block = v.topLeftCorner(dimensions, dimensions);
  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eig(block);
  std::vector<double> axes;
  for (int i = dimensions - 1; i >= 0; --i) axes.push_back(std::sqrt(eig.eigenvalues()[i]));
  return axes;
}

int reports(ChainStage& s) {
  const std::vector<std::string> out = s.outfull();
  return static_cast<int>(std::count_if(
      out.begin(), out.end(), [](const std::string& l) { return l.find("Bootstrap") != std::string::npos; }));
}

TEST(BootstrapCovariance, EllipsoidOnlyForMethodsThatFitTheDepth) {
  const std::vector<double> axes = expectedAxes(kFiveSamples);
  const std::vector<double> axes3 = expectedAxes(kFiveSamples, 3);
  for (const int method : {4, 1}) {
    ChainStage s("OUTPUT        2\n");
    afterSamples(s, method);
    bootstrapCovariance(s.ctx(), s.work());
    const BootstrapEllipses& e = s.work().chain.bootstrapEllipses;
    const MethodResults& r = s.work().results;
    const auto m = static_cast<std::size_t>(method);
    // The ellipse takes the 2-D factor, whatever the method.
    EXPECT_NEAR(e.epiAxisMajor, 2.4477 * axes[0], 1e-3 * axes[0]) << method;
    EXPECT_NEAR(e.epiAxisMinor, 2.4477 * axes[1], 1e-3 * axes[1]) << method;
    EXPECT_EQ(r.e2Baxmx[m], e.epiAxisMajor) << method;
    EXPECT_EQ(r.e2Baxmi[m], e.epiAxisMinor) << method;
    if (method == 4) {
      // The ellipsoid takes the 3-D factor.
      for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(e.hypo.axis[i], 2.7955 * axes3[i], 1e-3 * axes3[i]) << i;
      EXPECT_EQ(r.elBaxmx[4], e.hypo.axis[0]);
      EXPECT_EQ(reports(s), 4);  // two reports, the ellipsoid first (two title lines each)
    } else {
      EXPECT_EQ(e.hypo.axis[0], 999.0);
      EXPECT_EQ(r.elBaxmx[1], 999.0);
      EXPECT_EQ(reports(s), 2);
    }
  }
}

TEST(BootstrapCovariance, AFailedSampleLeavesTheOthersTheirEllipse) {
  // Six samples, sample 3 without a solution: the ellipse of the five solved ones, the sixth
  // included, as if the failed sample had never been drawn.
  std::vector<Sample> six = kFiveSamples;
  six.insert(six.begin() + 2, Sample{999.0, 999.0, 999.0});
  ChainStage failed;
  afterSamples(failed, 4, six);
  bootstrapCovariance(failed.ctx(), failed.work());
  ChainStage five;
  afterSamples(five, 4);
  bootstrapCovariance(five.ctx(), five.work());

  const BootstrapEllipses& e = failed.work().chain.bootstrapEllipses;
  const std::vector<double> axes = expectedAxes(six);
  EXPECT_NEAR(e.epiAxisMajor, 2.4477 * axes[0], 1e-3 * axes[0]);
  EXPECT_NEAR(e.epiAxisMinor, 2.4477 * axes[1], 1e-3 * axes[1]);
  EXPECT_EQ(e.epiAxisMajor, five.work().chain.bootstrapEllipses.epiAxisMajor);
  EXPECT_EQ(e.epiAzimuthMinor, five.work().chain.bootstrapEllipses.epiAzimuthMinor);
  EXPECT_EQ(e.hypo.axis, five.work().chain.bootstrapEllipses.hypo.axis);
  EXPECT_EQ(failed.work().results.e2Baxmx[4], e.epiAxisMajor);

  // A located sample without a depth takes part in the ellipse but not in the ellipsoid.
  std::vector<Sample> noDepth = kFiveSamples;
  noDepth.push_back({43.03, 13.03, 999.0});
  ChainStage partly;
  afterSamples(partly, 4, noDepth);
  bootstrapCovariance(partly.ctx(), partly.work());
  const BootstrapEllipses& p = partly.work().chain.bootstrapEllipses;
  EXPECT_NEAR(p.epiAxisMajor, 2.4477 * expectedAxes(noDepth)[0], 1e-3);
  EXPECT_NEAR(p.hypo.axis[0], 2.7955 * expectedAxes(noDepth, 3)[0], 1e-3);
  EXPECT_EQ(p.hypo.axis, five.work().chain.bootstrapEllipses.hypo.axis);

  // One solved sample is no covariance: everything stays missing.
  ChainStage single;
  afterSamples(single, 4, {{43.01, 13.0, 5.0}, {999.0, 999.0, 999.0}});
  bootstrapCovariance(single.ctx(), single.work());
  EXPECT_EQ(single.work().chain.bootstrapEllipses.epiAxisMajor, 999.0);
  EXPECT_EQ(single.work().chain.bootstrapEllipses.hypo.axis[0], 999.0);
}

// The deviations are taken about the mean of the same samples: an ellipse of 2 coordinates needs 3
// solved samples and an ellipsoid of 3 needs 4, or one axis shrinks to 0 km. With fewer they stay
// missing, and the narrative says why.
TEST(BootstrapCovariance, MoreSolvedSamplesThanCoordinates) {
  const std::string ellipsoidLine = " Btstrp ellipsoid (3D) : not computed, ";
  const std::string ellipseLine = " Btstrp ellipse (2D)   : not computed, ";
  struct Case {
    int method;
    std::size_t samples;
    bool ellipse, ellipsoid;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {4,
       2,
       false,
       false,
       {ellipsoidLine + "2 solved samples for 3 coordinates",
        ellipseLine + "2 solved samples for 2 coordinates"}},
      {4, 3, true, false, {ellipsoidLine + "3 solved samples for 3 coordinates"}},
      {4, 4, true, true, {}},
      {1, 2, false, false, {ellipseLine + "2 solved samples for 2 coordinates"}},
      {1, 3, true, false, {}},
  };
  for (const Case& c : cases) {
    ChainStage s;
    afterSamples(s, c.method, std::vector<Sample>(kFiveSamples.begin(), kFiveSamples.begin() + c.samples));
    bootstrapCovariance(s.ctx(), s.work());
    const BootstrapEllipses& e = s.work().chain.bootstrapEllipses;
    const MethodResults& r = s.work().results;
    const auto m = static_cast<std::size_t>(c.method);
    const std::string what = "m" + std::to_string(c.method) + ", " + std::to_string(c.samples) + " samples";
    EXPECT_EQ(e.epiAxisMinor != 999.0, c.ellipse) << what;
    EXPECT_EQ(r.e2Baxmi[m] != 999.0, c.ellipse) << what;
    EXPECT_EQ(e.hypo.axis[2] != 999.0, c.ellipsoid) << what;
    EXPECT_EQ(r.elBaxmi[m] != 999.0, c.ellipsoid) << what;
    if (c.ellipse) {
      EXPECT_GT(e.epiAxisMinor, 0.0) << what;
    }
    if (c.ellipsoid) {
      EXPECT_GT(e.hypo.axis[2], 0.0) << what;
    }
    std::vector<std::string> lines;
    for (const std::string& line : s.outfull())
      if (line.find(": not computed, ") != std::string::npos) lines.push_back(line);
    EXPECT_EQ(lines, c.lines) << what;
  }
}

TEST(BootstrapCovariance, NoEllipsesInSamplesWithoutBootstrapOrWithoutSolution) {
  ChainStage sample;
  afterSamples(sample, 4);
  sample.makeSample(3);
  bootstrapCovariance(sample.ctx(), sample.work());
  EXPECT_EQ(sample.work().chain.bootstrapEllipses.epiAxisMajor, 999.0);

  ChainStage off;
  afterSamples(off, 4);
  off.run().bootstrapEnabled = false;
  off.work().bootstrap.solutionCount = 0;
  off.work().bootstrap.sampleCount = 0;
  bootstrapCovariance(off.ctx(), off.work());
  EXPECT_EQ(off.work().chain.bootstrapEllipses.epiAxisMajor, 999.0);
  EXPECT_EQ(off.work().results.e2Baxmx[4], 999.0);
  for (const std::string& line : off.outfull()) {
    EXPECT_EQ(line.find("not computed"), std::string::npos) << line;  // no samples ran: nothing to say
  }

  ChainStage missing;
  afterSamples(missing, 0);
  missing.work().dataSet.epicentreMissing = true;
  bootstrapCovariance(missing.ctx(), missing.work());
  EXPECT_EQ(missing.work().chain.bootstrapEllipses.epiAxisMajor, 999.0);
}

TEST(MapExtent, EpicentresOnBothSidesOfTheDateLineGiveANarrowExtentAcrossIt) {
  RunParameters run;
  run.geoExtent = {1e8, -1e8, 1e8, -1e8};
  widenMapExtent(run, -17.0, 179.8);
  widenMapExtent(run, -18.0, -179.7);
  widenMapExtent(run, -17.5, 179.9);
  EXPECT_EQ(run.geoExtent.west, 179.8);
  EXPECT_NEAR(run.geoExtent.east, 180.3, 1e-12);
}

// An epicentre without its longitude (or its latitude) is not located: it widens no side of the
// extent, as it adds nothing to any other extent of the maps.
TEST(MapExtent, GrowsWithEveryEpicentreAndIgnoresMissingOnes) {
  RunParameters run;
  run.geoExtent = {1e8, -1e8, 1e8, -1e8};
  widenMapExtent(run, 43.0, 13.0);
  widenMapExtent(run, 999.0, 999.0);
  widenMapExtent(run, 42.0, 999.0);
  widenMapExtent(run, -999.0, 14.0);
  widenMapExtent(run, 44.0, 12.5);
  EXPECT_EQ(run.geoExtent.west, 12.5);
  EXPECT_EQ(run.geoExtent.east, 13.0);
  EXPECT_EQ(run.geoExtent.south, 43.0);
  EXPECT_EQ(run.geoExtent.north, 44.0);
}

}  // namespace
}  // namespace quelt
