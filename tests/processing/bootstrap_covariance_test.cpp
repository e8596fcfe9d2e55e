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

// The place `distance` km from (latitude, longitude) at `azimuth` degrees, along a great circle.
void placeAt(double latitude, double longitude, double distance, double azimuth, double& toLatitude,
             double& toLongitude) {
  const double phi = latitude * kRadiansPerDegree;
  const double a = azimuth * kRadiansPerDegree;
  const double delta = distance / test::kEarthRadiusKm;
  const double sinPhi = std::sin(phi) * std::cos(delta) + std::cos(phi) * std::sin(delta) * std::cos(a);
  const double dLon =
      std::atan2(std::sin(a) * std::sin(delta) * std::cos(phi), std::cos(delta) - std::sin(phi) * sinPhi);
  toLatitude = std::asin(sinPhi) / kRadiansPerDegree;
  toLongitude = std::remainder(longitude + dLon / kRadiansPerDegree, 360.0);
}

struct SampleFigures {
  double north, east;          // spreads, km
  BootstrapEllipses ellipses;  // ellipse and ellipsoid (scaled)
  bool turned;                 // outfull.dat says that the ellipse was taken in a turned frame
};

// The bootstrap summaries of method m over 24 samples about an epicentre at `latitude` (20 E): each
// the same distance (1 to 6 km, longer along azimuth 30) and azimuth from it, in pairs half a turn
// apart (so that their mean place is the epicentre), with depths of 5 to 10 km.
SampleFigures samplesAbout(int method, double latitude) {
  ChainStage s("OUTPUT        2\n");
  confidence95(s);
  s.finalPass(method, {}, latitude, 20.0, 9.0);
  constexpr int kSamples = 24;
  s.makeSample(kSamples);
  SampleReplicates& rep = s.work().replicates;
  for (int k = 0; k < kSamples; ++k) {
    const double azimuth = 37.0 + 29.0 * (k / 2) + 180.0 * (k % 2);
    const double distance =
        (1.0 + 0.4 * (k / 2)) * (1.0 + 0.5 * std::cos(2.0 * (azimuth - 30.0) * kRadiansPerDegree));
    const auto i = static_cast<std::size_t>(k + 1);
    placeAt(latitude, 20.0, distance, azimuth, rep.latitude[i], rep.longitude[i]);
    rep.depth[i] = 5.0 + 0.5 * (k % 11);
  }
  summariseBootstrapSamples(s.ctx(), s.work());
  PassState& pass = s.work().pass;
  pass.finalPass = true;
  pass.samplesRunning = false;
  bootstrapCovariance(s.ctx(), s.work());
  const std::vector<std::string> out = s.outfull();
  const bool turned =
      std::find(
          out.begin(), out.end(),
          " Btstrp ellipse near a pole: in a frame turned off the pole, north and east at the epicentre") !=
      out.end();
  return {s.work().results.latBst[static_cast<std::size_t>(method)],
          s.work().results.lonBst[static_cast<std::size_t>(method)], s.work().chain.bootstrapEllipses,
          turned};
}

// The same samples near a pole as at 45 N: within a degree of a pole the spreads and the ellipses are
// taken in the frame turned off it (about the samples' mean place, and the epicentre), north and east
// at the epicentre, so that their figures are those at 45 N to a part in a thousand and their
// azimuths to a tenth of a degree; at 89.999 S the samples stand all round the pole. Taken in degrees
// of latitude and longitude, at 89.99 N and 89.999 S, the latitude spread was 0.58 to 0.60 times the
// one at 45 N, the longitude spread 2.7 times, and the ellipse's axes 0.10 to 0.86 times.
TEST(BootstrapCovariance, SamplesNearAPoleHaveTheFiguresOfTheSameSamplesElsewhere) {
  for (const int method : {1, 4}) {
    const SampleFigures at45 = samplesAbout(method, 45.0);
    ASSERT_LT(at45.ellipses.epiAxisMinor, 0.7 * at45.ellipses.epiAxisMajor);  // an ellipse with a direction
    EXPECT_FALSE(at45.turned);
    for (const double latitude : {60.0, 89.5, 89.99, -89.9, -89.999}) {
      SCOPED_TRACE("m" + std::to_string(method) + " at " + std::to_string(latitude));
      const SampleFigures near = samplesAbout(method, latitude);
      EXPECT_EQ(near.turned, std::abs(latitude) > 89.0);
      const auto same = [](double value, double expected) { EXPECT_NEAR(value, expected, 1e-3 * expected); };
      same(near.north, at45.north);
      same(near.east, at45.east);
      same(near.ellipses.epiAxisMajor, at45.ellipses.epiAxisMajor);
      same(near.ellipses.epiAxisMinor, at45.ellipses.epiAxisMinor);
      EXPECT_NEAR(near.ellipses.epiAzimuthMajor, at45.ellipses.epiAzimuthMajor, 0.1);
      if (method == 4) {
        for (std::size_t i = 0; i < 3; ++i) {
          same(near.ellipses.hypo.axis[i], at45.ellipses.hypo.axis[i]);
          EXPECT_NEAR(near.ellipses.hypo.azimuth[i], at45.ellipses.hypo.azimuth[i], 0.1);
          EXPECT_NEAR(near.ellipses.hypo.plunge[i], at45.ellipses.hypo.plunge[i], 0.1);
        }
      }
    }
  }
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
