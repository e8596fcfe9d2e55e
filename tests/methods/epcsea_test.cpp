#include "methods/epcsea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "methods/diex.h"
#include "methods/distgeo.h"
#include "methods/epcntr.h"
#include "support/angles.h"
#include "support/report_capture.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using quelt::testing::makeSyntheticQuake;
using quelt::testing::ReportCapture;
using quelt::testing::SyntheticOptions;
using quelt::testing::SyntheticQuake;
using quelt::testing::SyntheticSource;

struct Located {
  EpcseaResult result;
  LocationData data;
  std::vector<std::string> report;
};

EpcseaInput inputFor(const SyntheticQuake& q, int method, int likelihood, int level) {
  EpcseaInput in;
  in.settings.method = method;
  in.count = static_cast<int>(q.intensity.size());
  in.latitude = q.latitude;
  in.longitude = q.longitude;
  in.intensity = q.intensity;
  in.names = q.names;
  in.settings.outputLevel = level;
  in.settings.likelihood = likelihood;
  return in;
}

// The relation M = b Ie + a of law S (the default) and of law E.
struct Relation {
  double a = 2.466;
  double b = 1.842;
};
constexpr Relation kLawE{2.270919705558846, 0.42304763516371946};

// Locates q by `method` from the method-0 solution, as the event driver does.
std::unique_ptr<Located> locate(const SyntheticQuake& q, int method, int likelihood = 1, int level = 1,
                                Relation relation = {}) {
  auto out = std::make_unique<Located>();
  ReportCapture report;
  const int n = static_cast<int>(q.intensity.size());
  const EpcntrResult m0 =
      EPCNTR(n, q.latitude, q.longitude, q.intensity, 3, 1, q.names, report.units(), report.unit());
  out->result.latitude = m0.latitude;
  out->result.longitude = m0.longitude;
  out->result.intensity = m0.intensity;
  auto work = std::make_unique<EpcseaWork>();
  EpcseaInput in = inputFor(q, method, likelihood, level);
  in.settings.mIeCoefA = relation.a;
  in.settings.mIeCoefB = relation.b;
  EPCSEA(out->data, *work, in, out->result, report.units(), report.unit());
  out->report = report.lines();
  return out;
}

// The squared distance of the truth from the solution in units of the horizontal error ellipse:
// chi-square with 2 degrees of freedom (mean 2) when the ellipse is the true 1-sigma ellipse.
double ellipseDistance2(const EpcseaResult& r, double lat, double lon) {
  const double north = (lat - r.latitude) * test::kKmPerDegree;
  const double east =
      (lon - r.longitude) * test::kKmPerDegree * std::cos(r.latitude * test::kRadiansPerDegree);
  const double az = r.horizontalMajorAzimuth * test::kRadiansPerDegree;
  // Components along the major axis (azimuth clockwise from north) and across it.
  const double along = north * std::cos(az) + east * std::sin(az);
  const double across = -north * std::sin(az) + east * std::cos(az);
  const double u = along / r.horizontalMajor;
  const double v = across / r.horizontalMinor;
  return u * u + v * v;
}

// Is the truth inside the scaled horizontal error ellipse of the solution?
bool ellipseCovers(const EpcseaResult& r, double lat, double lon, double scale) {
  return ellipseDistance2(r, lat, lon) <= scale * scale;
}

TEST(AzimuthalGap, Table) {
  struct Case {
    std::vector<double> azimuths;
    double gap, begin, end;
  };
  const Case cases[] = {
      {{10, 100, 350}, 250, 100, 350}, {{180, 0}, 180, 0, 180},  // two equal gaps: the first wins
      {{42, 42, 42}, 360, 42, 42},                               // all at one azimuth
      {{359, 1}, 358, 1, 359},         {{90}, 360, 90, 90},
  };
  for (const auto& c : cases) {
    std::vector<double> sorted(c.azimuths.size() + 1);
    double gap = -1, begin = -1, end = -1;
    azimuthalGap(static_cast<int>(c.azimuths.size()), c.azimuths, sorted, gap, begin, end);
    EXPECT_EQ(gap, c.gap);
    EXPECT_EQ(begin, c.begin);
    EXPECT_EQ(end, c.end);
  }
}

// Recovery over a batch of seeds: every method finds the epicentre, the methods that fit Ie find
// it, and the 2-sigma error ellipse covers the truth in most cases.
struct BatchStats {
  double maxMiss = 0.0;
  double maxIntensityError = 0.0;
  int covered = 0;
  double meanDistance2 = 0.0;  // mean of ellipseDistance2 over the seeds
};

BatchStats batch(const SyntheticSource& truth, int count, int method, int likelihood, int seeds) {
  BatchStats stats;
  for (int seed = 1; seed <= seeds; ++seed) {
    SyntheticOptions opt;
    opt.count = count;
    opt.seed = static_cast<std::uint64_t>(seed);
    const SyntheticQuake q = makeSyntheticQuake(truth, opt);
    const auto loc = locate(q, method, likelihood);
    const EpcseaResult& r = loc->result;
    EXPECT_EQ(locationStatusCode(r.status), 2);
    EXPECT_EQ(r.usedCount, count);
    stats.maxMiss =
        std::max(stats.maxMiss, DISTGEO(r.latitude, r.longitude, truth.latitude, truth.longitude));
    stats.maxIntensityError = std::max(stats.maxIntensityError, std::fabs(r.intensity - truth.intensity));
    if (ellipseCovers(r, truth.latitude, truth.longitude, 2.0)) ++stats.covered;
    stats.meanDistance2 += ellipseDistance2(r, truth.latitude, truth.longitude) / seeds;
  }
  return stats;
}

// Settings compare equal only when every field is equal bit for bit. Each change below flips every
// bit of one field: each makes the settings differ, and together they reach every byte of the
// record, so a field added without a change here leaves bytes unreached and fails the test.
TEST(EpcseaSettings, EveryFieldTakesPartInTheComparison) {
  const auto flip = [](auto& field) {
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, double>) {
      field = std::bit_cast<double>(~std::bit_cast<std::uint64_t>(field));
    } else {
      field = ~field;
    }
  };
  const std::vector<std::function<void(EpcseaSettings&)>> changes = {
      [&](EpcseaSettings& s) { flip(s.mIeCoefA); },     [&](EpcseaSettings& s) { flip(s.mIeCoefB); },
      [&](EpcseaSettings& s) { flip(s.bilinear[0]); },  [&](EpcseaSettings& s) { flip(s.bilinear[1]); },
      [&](EpcseaSettings& s) { flip(s.bilinear[2]); },  [&](EpcseaSettings& s) { flip(s.latHalfRange); },
      [&](EpcseaSettings& s) { flip(s.lonHalfRange); }, [&](EpcseaSettings& s) { flip(s.maxDepth); },
      [&](EpcseaSettings& s) { flip(s.method); },       [&](EpcseaSettings& s) { flip(s.outputLevel); },
      [&](EpcseaSettings& s) { flip(s.minData); },      [&](EpcseaSettings& s) { flip(s.weightIntervals); },
      [&](EpcseaSettings& s) { flip(s.likelihood); },   [&](EpcseaSettings& s) { flip(s.selectionLaw); },
  };
  const EpcseaSettings base;
  std::vector<bool> reached(sizeof(EpcseaSettings), false);
  for (std::size_t k = 0; k < changes.size(); ++k) {
    EpcseaSettings changed = base;
    changes[k](changed);
    EXPECT_FALSE(changed == base) << "change " << k;
    EXPECT_TRUE(changed == changed) << "change " << k;
    unsigned char a[sizeof(EpcseaSettings)];
    unsigned char b[sizeof(EpcseaSettings)];
    std::memcpy(a, &base, sizeof a);
    std::memcpy(b, &changed, sizeof b);
    for (std::size_t i = 0; i < sizeof a; ++i) reached[i] = reached[i] || a[i] != b[i];
  }
  EXPECT_EQ(std::count(reached.begin(), reached.end(), false), 0)
      << "bytes of EpcseaSettings no change reaches";

  // Bit for bit: the same NaN equals itself (a sample fit with a NaN setting is still taken), and
  // -0.0 is not +0.0.
  EpcseaSettings a;
  EpcseaSettings b;
  a.maxDepth = b.maxDepth = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(a == b);
  a.latHalfRange = 0.0;
  b.latHalfRange = -0.0;
  EXPECT_FALSE(a == b);
}

TEST(Epcsea, RecoversTheSourceOf400PointsByEveryMethod) {
  const SyntheticSource truth;  // the default law: h 4.27, a 0.0085, b 1.049
  for (int likelihood : {1, 0}) {
    for (int method = 1; method <= 6; ++method) {
      const BatchStats s = batch(truth, 400, method, likelihood, 10);
      EXPECT_LT(s.maxMiss, 3.0) << "m" << method << " likelihood " << likelihood;
      if (method >= 3) {
        EXPECT_LT(s.maxIntensityError, 0.5) << "m" << method << " likelihood " << likelihood;
      }
      if (likelihood == 1) {
        EXPECT_GE(s.covered, 8) << "m" << method;
        // Neither too wide nor too narrow: an ellipse twice too large (a covariance four times too
        // wide) gives a mean of about 0.5, one twice too small about 8.
        EXPECT_GT(s.meanDistance2, 0.8) << "m" << method;
        EXPECT_LT(s.meanDistance2, 4.0) << "m" << method;
      }
    }
  }
}

TEST(Epcsea, RecoversTheEpicentreOf40Points) {
  const SyntheticSource truth;
  for (int method = 1; method <= 6; ++method) {
    const BatchStats s = batch(truth, 40, method, 1, 10);
    EXPECT_LT(s.maxMiss, 10.0) << "m" << method;
    // With 40 points the depth and Ie trade off against each other (m4 to m6); with the depth
    // fixed, Ie is still found.
    if (method == 3) {
      EXPECT_LT(s.maxIntensityError, 0.5);
    }
  }
}

TEST(Epcsea, SixParameterFitRecoversAnotherLaw) {
  SyntheticSource truth;
  truth.latitude = 38.2;
  truth.longitude = 15.6;
  truth.intensity = 8.0;
  truth.depth = 12.0;
  truth.a = 0.004;
  truth.b = 1.6;
  int covered = 0;
  double depthSum = 0.0;
  for (int seed = 1; seed <= 10; ++seed) {
    SyntheticOptions opt;
    opt.count = 400;
    opt.seed = static_cast<std::uint64_t>(seed);
    const SyntheticQuake q = makeSyntheticQuake(truth, opt);
    const auto loc = locate(q, 6);
    const EpcseaResult& r = loc->result;
    EXPECT_LT(DISTGEO(r.latitude, r.longitude, truth.latitude, truth.longitude), 3.0) << seed;
    EXPECT_NEAR(r.intensity, truth.intensity, 0.5) << seed;
    EXPECT_GT(r.depth, 6.0);
    EXPECT_LT(r.depth, 20.0);
    // a and b trade off, but the fitted law reproduces the decrement.
    EXPECT_NEAR(DIEX6(50.0, r.depth, r.a, r.b), DIEX6(50.0, truth.depth, truth.a, truth.b), 0.3) << seed;
    depthSum += r.depth;
    if (ellipseCovers(r, truth.latitude, truth.longitude, 2.0)) ++covered;
    // The record holds the solution's depth after the Hessian evaluations.
    EXPECT_EQ(loc->data.currentDepth, r.depth);
  }
  EXPECT_NEAR(depthSum / 10.0, truth.depth, 3.0);
  EXPECT_GE(covered, 8);
}

// Five points on a small cross around (43, 13) and more on a ring, all of one intensity law.
// EPCSEA over `in` from a start epicentre and intensity, with fresh work data, and its report.
struct FitFrom {
  EpcseaResult result;
  std::vector<std::string> report;
};
FitFrom fitFrom(const EpcseaInput& in, double latitude, double longitude, double intensity) {
  auto work = std::make_unique<EpcseaWork>();
  auto data = std::make_unique<LocationData>();
  ReportCapture report;
  FitFrom fit;
  fit.result.latitude = latitude;
  fit.result.longitude = longitude;
  fit.result.intensity = intensity;
  EPCSEA(*data, *work, in, fit.result, report.units(), report.unit());
  fit.report = report.lines();
  return fit;
}

SyntheticQuake smallQuake(int count, std::uint64_t seed = 2) {
  SyntheticOptions opt;
  opt.count = count;
  opt.seed = seed;
  return makeSyntheticQuake(SyntheticSource{}, opt);
}

TEST(Epcsea, ReportAtLevelsOneTwoAndFour) {
  const SyntheticQuake q = smallQuake(40);
  {
    const auto loc = locate(q, 4, 1, 1);
    const std::vector<std::string> expected = {" Attenuation function location method ",
                                               " 4 free parameters (lat,lon,Ie,dep) ", ""};
    EXPECT_EQ(loc->report, expected);
  }
  {
    const auto loc = locate(q, 4, 1, 2);
    ASSERT_EQ(loc->report.size(), 6u);
    char aicc[64];
    char bic[64];
    std::snprintf(aicc, sizeof aicc, " AICC                  : %15.4f", loc->result.aicc);
    std::snprintf(bic, sizeof bic, " BIC                   : %15.4f", loc->result.bic);
    EXPECT_EQ(loc->report[3], aicc);
    EXPECT_EQ(loc->report[4], bic);
    EXPECT_EQ(loc->report[5], "");
    // K = 5 variables, N = 40 points.
    const double F = loc->result.objective;
    EXPECT_DOUBLE_EQ(loc->result.aicc, -(F + 5 + 30.0 / 34.0));
    EXPECT_DOUBLE_EQ(loc->result.bic, -(F + 2.5 * std::log(40 / 6.283185307)));
  }
  {
    // Least squares: no AICc or BIC lines.
    const auto loc = locate(q, 4, 0, 2);
    EXPECT_EQ(loc->report.size(), 3u);
  }
  for (int method : {1, 4}) {
    const auto loc = locate(q, method, 1, 4);
    const std::vector<std::string>& lines = loc->report;
    auto count = [&](const std::string& text) { return std::count(lines.begin(), lines.end(), text); };
    EXPECT_EQ(count(" Hessian matrix"), 1);
    EXPECT_EQ(count(" Variance/covariance matrix"), 1);
    EXPECT_EQ(count(" Correlation matrix"), method == 1 ? 1 : 0);
    EXPECT_EQ(count(" Ellipse Variance/covariance matrix"), 2);
    EXPECT_EQ(count(" Data used to locate epi/hypocenter"), 1);
    const auto head =
        std::find(lines.begin(), lines.end(),
                  " Locality                Dist Azi  Lat       Lon       Int  Res   Mag   Wgt");
    ASSERT_NE(head, lines.end());
    // One line per point, the total line and a blank line close the report.
    ASSERT_EQ(lines.end() - head, 1 + 40 + 1 + 1);
    EXPECT_EQ(head[1].substr(0, 22), " " + q.names[0].substr(0, 20) + " ");
    const std::string& total = head[41];
    EXPECT_EQ(total.substr(0, 21), "               Total ");
    EXPECT_EQ(total.size(), 75u);
    EXPECT_EQ(total.substr(21, 35), std::string(35, ' '));
    EXPECT_EQ(total.substr(68), "  1.000");  // the weights sum to 1
    EXPECT_EQ(lines.back(), "");
  }
}

TEST(Epcsea, TooFewPointsAbandonsTheFitAndKeepsTheCallersValues) {
  const SyntheticQuake q = smallQuake(12);
  for (int level : {0, 1, 4}) {
    auto work = std::make_unique<EpcseaWork>();
    auto data = std::make_unique<LocationData>();
    ReportCapture report;
    EpcseaInput in = inputFor(q, 5, 1, level);
    in.settings.minData = 13;
    EpcseaResult r;
    r.latitude = 43.01;
    r.longitude = 13.02;
    r.intensity = 8.5;
    r.latErrorKm = -7.0;  // sentinels the abandoned path must not touch
    r.gap = -7.0;
    r.usedCount = -7;
    r.magnitude = -7.0;
    r.stdDev = 5.0;
    r.depth = 5.0;
    EPCSEA(*data, *work, in, r, report.units(), report.unit());
    EXPECT_EQ(locationStatusCode(r.status), 0);
    EXPECT_EQ(r.depth, 999.0);
    EXPECT_EQ(r.stdDev, 999.0);
    EXPECT_NE(r.intensity, 8.5);  // the starting intensity has been written
    EXPECT_EQ(r.latitude, 43.01);
    EXPECT_EQ(r.longitude, 13.02);
    EXPECT_EQ(r.latErrorKm, -7.0);
    EXPECT_EQ(r.gap, -7.0);
    EXPECT_EQ(r.usedCount, -7);
    EXPECT_EQ(r.magnitude, -7.0);
    const std::vector<std::string> expected = {" Attenuation function location method ",
                                               " 5 free param.(lat,lon,Ie,dep,lin) ",
                                               "",
                                               "",
                                               " N data low            :    12  iteration abandoned",
                                               ""};
    EXPECT_EQ(report.lines(), expected);
  }
  // Exactly the minimum is enough.
  {
    EpcseaInput in = inputFor(q, 3, 1, 1);
    in.settings.minData = 12;
    const EpcseaResult r = fitFrom(in, 43.01, 13.02, 8.5).result;
    EXPECT_EQ(locationStatusCode(r.status), 2);
    EXPECT_EQ(r.usedCount, 12);
  }
}

TEST(Epcsea, AMinimumOfZeroStillNeedsOnePoint) {
  // No point has a whole or half-degree intensity: nothing is selected. A card minimum of 0 or
  // below must not start a fit of no data (whose gap step would stop the run).
  std::vector<double> lat{43.0, 43.1}, lon{13.0, 13.1}, in{6.2, 5.3};
  std::vector<std::string> names(2, std::string(20, ' '));
  for (int minData : {0, -5}) {
    auto work = std::make_unique<EpcseaWork>();
    auto data = std::make_unique<LocationData>();
    ReportCapture report;
    EpcseaInput input;
    input.settings.method = 3;
    input.count = 2;
    input.latitude = lat;
    input.longitude = lon;
    input.intensity = in;
    input.names = names;
    input.settings.minData = minData;
    EpcseaResult r;
    r.latitude = 43.0;
    r.longitude = 13.0;
    r.intensity = 7.0;
    EXPECT_NO_THROW(EPCSEA(*data, *work, input, r, report.units(), report.unit()));
    EXPECT_EQ(locationStatusCode(r.status), 0);
    EXPECT_EQ(r.intensity, 7.0);  // nothing selected: the start intensity stays
    EXPECT_EQ(data->mdpCount, 0);
    EXPECT_EQ(report.lines()[4], " N data low            :     0  iteration abandoned");
  }
}

TEST(Epcsea, SelectionOfWholeAndHalfDegreesAndTheBilinearLaw) {
  // Points at 10 km and 80 km east of the start, with several intensities.
  const double kmPerDegLon = DISTGEO(43.0, 13.0, 43.0, 14.0);
  std::vector<double> lat, lon, in;
  const double km[] = {10, 10, 10, 80, 80};
  const double ints[] = {5.5, 5.3, 5.0, 4.0, 6.5};
  for (int i = 0; i < 5; ++i) {
    lat.push_back(43.0);
    lon.push_back(13.0 + km[i] / kmPerDegLon);
    in.push_back(ints[i]);
  }
  std::vector<std::string> names(5, std::string(20, ' '));
  struct Case {
    int law;
    std::array<double, 3> bilinear;
    double m0Intensity;
    int selected;
  };
  const Case cases[] = {
      {2, {0.53, 0.055, 0.022}, 8.0, 4},  // 5.3 never used; no distance test with law option 2
      {1, {1.0, 0.0, 0.0}, 5.0, 4},       // 5.0 - 1.0 = 4 exactly: used
      {1, {1.0, 0.0, 0.0}, 4.99, 0},      // 3.99: dropped
      {1, {0.0, 0.0, 0.1}, 5.0, 2},       // beyond R = 55 the law predicts less than 4: 80 km dropped
  };
  for (const auto& c : cases) {
    auto work = std::make_unique<EpcseaWork>();
    auto data = std::make_unique<LocationData>();
    ReportCapture report;
    EpcseaInput input;
    input.settings.method = 1;
    input.count = 5;
    input.latitude = lat;
    input.longitude = lon;
    input.intensity = in;
    input.names = names;
    input.settings.minData = 100;  // stop after the selection
    input.settings.selectionLaw = c.law;
    input.settings.bilinear = c.bilinear;
    EpcseaResult r;
    r.latitude = 43.0;
    r.longitude = 13.0;
    r.intensity = c.m0Intensity;
    EPCSEA(*data, *work, input, r, report.units(), report.unit());
    EXPECT_EQ(data->mdpCount, c.selected) << c.law << " " << c.m0Intensity;
    EXPECT_EQ(data->bilinearCoeffs, c.bilinear);
    for (int i = 0; i < data->mdpCount; ++i) EXPECT_NE(in[work->index[i]], 5.3);
    if (c.selected > 0) {
      // Starting intensity: mean of intensity + DIEX over the selected points; the decrements
      // are taken from it.
      double sum = 0.0;
      for (int i = 0; i < data->mdpCount; ++i)
        sum += work->intensity[i] + DIEX(*data, work->distance[i], 4.27);
      EXPECT_NEAR(r.intensity, sum / data->mdpCount, 1e-12);
      EXPECT_EQ(data->referenceIntensity, r.intensity);
      EXPECT_NEAR(data->referenceIntensity - data->mdpDecrement[0], work->intensity[0], 1e-12);
    }
  }
}

TEST(Epcsea, FitStatisticsWithFewPoints) {
  // m1 with the likelihood: K = 3 variables. N = 4: the standard deviation exists, AICc and BIC
  // do not (4 is not above 4) and show as 999 in the report.
  const SyntheticQuake q = smallQuake(4, 9);
  auto work = std::make_unique<EpcseaWork>();
  auto data = std::make_unique<LocationData>();
  ReportCapture report;
  EpcseaInput in = inputFor(q, 1, 1, 2);
  in.settings.minData = 4;
  EpcseaResult r;
  r.latitude = 43.0;
  r.longitude = 13.0;
  r.intensity = 9.0;
  EPCSEA(*data, *work, in, r, report.units(), report.unit());
  ASSERT_EQ(locationStatusCode(r.status), 2);
  EXPECT_LT(r.stdDev, 998.0);
  EXPECT_EQ(r.aicc, 999.0);
  EXPECT_EQ(r.bic, 999.0);
  const std::vector<std::string> lines = report.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), " AICC                  :        999.0000"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), " BIC                   :        999.0000"), lines.end());

  // N = 9: AICc = -(F + 3 + 12 / 5).
  const SyntheticQuake q9 = smallQuake(9, 9);
  in = inputFor(q9, 1, 1, 1);
  in.settings.minData = 9;
  r = EpcseaResult();
  r.latitude = 43.0;
  r.longitude = 13.0;
  r.intensity = 9.0;
  EPCSEA(*data, *work, in, r, report.units(), report.unit());
  ASSERT_EQ(locationStatusCode(r.status), 2);
  EXPECT_DOUBLE_EQ(r.aicc, -(r.objective + 5.4));
  EXPECT_EQ(r.depthError, 999.0);  // m1 reports no depth error
}

// A fit whose used points are not above its variables (the model parameters, and sigma with the
// class-probability likelihood) passes through its data: no errors, no ellipses, no matrices in the
// report; one point more and they are computed.
TEST(Epcsea, NoErrorsWithoutMoreDataThanVariables) {
  struct Case {
    int method, likelihood, points, variables;
    bool withoutFreedom;
  };
  const Case cases[] = {
      {1, 1, 3, 3, true},  {1, 1, 4, 3, false}, {1, 0, 3, 2, false}, {2, 1, 4, 4, true},
      {3, 1, 5, 4, false}, {4, 1, 5, 5, true},  {4, 0, 5, 4, false}, {5, 1, 6, 6, true},
      {5, 0, 6, 5, false}, {6, 1, 7, 7, true},  {6, 1, 8, 7, false}, {6, 0, 7, 6, false},
  };
  for (const Case& c : cases) {
    const SyntheticQuake q = smallQuake(c.points, 9);
    EpcseaInput in = inputFor(q, c.method, c.likelihood, 4);
    in.settings.minData = 3;
    const FitFrom fit = fitFrom(in, 43.0, 13.0, 9.0);
    const EpcseaResult& r = fit.result;
    const std::string what = "m" + std::to_string(c.method) + " likelihood " + std::to_string(c.likelihood) +
                             ", " + std::to_string(c.points) + " points";
    ASSERT_EQ(locationStatusCode(r.status), 2) << what;
    EXPECT_EQ(r.usedCount, c.points) << what;
    EXPECT_EQ(r.fitVariables, c.variables) << what;
    EXPECT_EQ(r.withoutFreedom, c.withoutFreedom) << what;
    const bool matrices =
        std::find(fit.report.begin(), fit.report.end(), " Variance/covariance matrix") != fit.report.end();
    EXPECT_EQ(matrices, !c.withoutFreedom) << what;
    if (c.withoutFreedom) {
      for (double e : {r.latErrorKm, r.lonErrorKm, r.intensityError, r.depthError})
        EXPECT_EQ(e, 999.0) << what;
      if (c.method >= 5) {
        EXPECT_EQ(r.aError, 999.0) << what;
      }
      if (c.method == 6) {
        EXPECT_EQ(r.bError, 999.0) << what;
      }
      EXPECT_EQ(r.ellipse.axis, (std::array<double, 3>{-1.0, -1.0, -1.0})) << what;
      EXPECT_EQ(r.horizontalMajor, 999.0) << what;
      EXPECT_EQ(r.horizontalMinor, 999.0) << what;
      EXPECT_EQ(r.eccentricity, 999.0) << what;
      EXPECT_EQ(r.horizontalEccentricity, 999.0) << what;
    } else {
      EXPECT_LT(r.latErrorKm, 998.0) << what;
      EXPECT_LT(r.lonErrorKm, 998.0) << what;
    }
  }
}

TEST(Epcsea, LeastSquaresDeviationIsTheRmsOfItsOwnResiduals) {
  // Residuals of about 0.44 intensity degrees: the least-squares fit (one distance interval, so
  // equal weights) reports sqrt(sum of squared residuals / (N - k)), computed here from the fitted
  // solution, and about the figure of the likelihood fit on the same data.
  SyntheticOptions opt;
  opt.count = 120;
  opt.noise = 0.4;
  opt.seed = 11;
  const SyntheticQuake q = makeSyntheticQuake(SyntheticSource{}, opt);
  for (const int method : {1, 3, 4}) {
    const auto lsq = locate(q, method, 0);
    const EpcseaResult& r = lsq->result;
    ASSERT_EQ(locationStatusCode(r.status), 2);
    const auto n = static_cast<double>(q.intensity.size());
    double squares = 0.0;
    for (std::size_t i = 0; i < q.intensity.size(); ++i) {
      const double d = DISTGEO(r.latitude, r.longitude, q.latitude[i], q.longitude[i]);
      const double residual = q.intensity[i] - (r.intensity - DIEX6(d, r.depth, r.a, r.b));
      squares += residual * residual;
    }
    EXPECT_NEAR(r.stdDev, std::sqrt(squares / (n - r.k)), 1e-6) << method;
    EXPECT_GT(r.stdDev, 0.3) << method;
    EXPECT_LT(r.stdDev, 0.6) << method;
    const auto likelihood = locate(q, method, 1);
    // The likelihood's sigma is that of the intensities before their rounding to classes, a little
    // larger; a deviation divided by the square root of N (0.04 here) would be far from it.
    EXPECT_NEAR(r.stdDev, likelihood->result.stdDev, 0.3 * likelihood->result.stdDev) << method;
  }
}

// M(i) = mIeCoefB * Ie(i) + mIeCoefA from the back-projected intensities, which scatter around Ie
// when the depth is the law's own; the listing shows them, and the missing value where the relation
// gives more than 10.
TEST(Epcsea, MagnitudesOfTheDataPoints) {
  const SyntheticQuake q = smallQuake(60);
  for (int method : {1, 3}) {
    const auto loc = locate(q, method, 1, 4, kLawE);
    const EpcseaResult& r = loc->result;
    ASSERT_EQ(locationStatusCode(r.status), 2);
    EXPECT_NEAR(r.magnitude, kLawE.b * r.intensity + kLawE.a, kLawE.b * 0.3);
    EXPECT_LT(r.magnitude, 10.0);
    EXPECT_LT(r.magnitudeStd, 1.0);
    EXPECT_NEAR(r.trimmedMagnitude, r.magnitude, 0.2);
    EXPECT_LT(r.trimmedMagnitudeStd, r.magnitudeStd + 1e-9);
  }
  // A relation that passes 10 inside the data: the points above it list 0.00, the others their
  // magnitude (column "Mag", columns 65 to 70 of a point line).
  const auto loc = locate(q, 1, 1, 4, Relation{1.0, 1.0});
  const int head = test::findLine(
      loc->report, " Locality                Dist Azi  Lat       Lon       Int  Res   Mag   Wgt");
  ASSERT_GE(head, 0);
  int missing = 0;
  int present = 0;
  for (int i = head + 1; i <= head + loc->data.mdpCount; ++i) {
    const double m = std::stod(loc->report[static_cast<std::size_t>(i)].substr(64, 6));
    if (m == 0.0) {
      ++missing;
    } else {
      EXPECT_LE(m, 10.0);
      ++present;
    }
  }
  EXPECT_GT(missing, 0);
  EXPECT_GT(present, 0);
}

TEST(Epcsea, ResultsAfterTheFit) {
  const SyntheticQuake q = smallQuake(60);
  for (int method : {1, 2, 3, 4, 5, 6}) {
    const auto loc = locate(q, method);
    const EpcseaResult& r = loc->result;
    ASSERT_EQ(locationStatusCode(r.status), 2);
    EXPECT_EQ(r.k, method == 1 ? 2 : method == 2 ? 3 : method);
    // m1 and m3 keep the law's depth and report no depth error; the rest fit it.
    if (method == 1 || method == 3) {
      EXPECT_EQ(r.depth, 4.27);
      EXPECT_EQ(r.depthError, 999.0);
    } else {
      EXPECT_LT(r.depthError, 998.0);
    }
    EXPECT_EQ(loc->data.currentDepth, r.depth);
    if (method < 5) {
      EXPECT_EQ(r.a, 0.0085);
    }
    if (method < 6) {
      EXPECT_EQ(r.b, 1.049);
    }
    // Weights from the fitted epicentre sum to 1.
    double sum = 0.0;
    for (int i = 0; i < loc->data.mdpCount; ++i) sum += loc->data.mdpWeight[i];
    EXPECT_NEAR(sum, 1.0, 1e-12);
    // Nearest point, gap and magnitudes are filled in.
    double nearest = 1e9;
    for (size_t i = 0; i < q.intensity.size(); ++i)
      nearest = std::min(nearest, DISTGEO(r.latitude, r.longitude, q.latitude[i], q.longitude[i]));
    EXPECT_DOUBLE_EQ(r.nearestDistance, nearest);
    EXPECT_GT(r.gap, 0.0);
    EXPECT_LT(r.gap, 360.0);
    // M(i) = 1.842 Ie(i) + 2.466 (law S) is about 19 for these points: neither the mean nor the
    // trimmed mean is a magnitude (0, with spreads 999).
    EXPECT_EQ(r.magnitude, 0.0);
    EXPECT_EQ(r.magnitudeStd, 999.0);
    EXPECT_EQ(r.trimmedMagnitude, 0.0);
    EXPECT_EQ(r.trimmedMagnitudeStd, 999.0);
    // The ellipses exist; the horizontal one is an ellipse.
    EXPECT_GT(r.horizontalMajor, 0.0);
    EXPECT_GE(r.horizontalMajor, r.horizontalMinor);
    EXPECT_NEAR(
        r.horizontalEccentricity,
        std::sqrt(1.0 - r.horizontalMinor * r.horizontalMinor / (r.horizontalMajor * r.horizontalMajor)),
        1e-12);
    if (method == 1 || method == 3) {
      EXPECT_EQ(r.ellipse.axis[1], -1.0);
    } else {
      EXPECT_GT(r.ellipse.axis[1], 0.0);
    }
  }
}

// Twenty points within 2 km of one place 120 km north of the start, of intensities 5.5 and 6: m1
// (Ie held) tells their distance from the epicentre, hardly its direction. The error ellipse is a
// few km across that distance and more than 998 km along the arc: both semi-axes computed, so its
// eccentricity is computed too (999 would say the axes are missing).
TEST(Epcsea, EccentricityOfAnEllipseWithASemiAxisBeyond998Km) {
  testing::SeededRandom random(5);
  SyntheticQuake q;
  const double kmPerDegreeLon = test::kKmPerDegree * std::cos(43.0 * test::kRadiansPerDegree);
  for (int i = 0; i < 20; ++i) {
    const double angle = 6.283185307 * random.uniform();
    const double r = 2.0 * std::sqrt(random.uniform());
    q.latitude.push_back(43.0 + (120.0 + r * std::cos(angle)) / test::kKmPerDegree);
    q.longitude.push_back(13.0 + r * std::sin(angle) / kmPerDegreeLon);
    q.intensity.push_back(i % 2 ? 6.0 : 5.5);
    q.names.push_back("Place               ");
  }
  EpcseaInput in = inputFor(q, 1, 1, 1);
  in.settings.minData = 3;
  const EpcseaResult r = fitFrom(in, 43.0, 13.0, 8.0).result;
  ASSERT_EQ(locationStatusCode(r.status), 2);
  const auto eccentricity = [](double major, double minor) {
    return std::sqrt(1.0 - minor * minor / (major * major));
  };
  EXPECT_GT(r.ellipse.axis[0], 998.0);
  EXPECT_GT(r.ellipse.axis[2], 0.0);
  EXPECT_LT(r.ellipse.axis[2], 10.0);
  EXPECT_DOUBLE_EQ(r.eccentricity, eccentricity(r.ellipse.axis[0], r.ellipse.axis[2]));
  EXPECT_LT(r.eccentricity, 1.0);
  EXPECT_GT(r.horizontalMajor, 998.0);
  EXPECT_DOUBLE_EQ(r.horizontalEccentricity, eccentricity(r.horizontalMajor, r.horizontalMinor));
}

// The 14 points of a real set (West Java, 1834), located by methods 4 and 5 from their barycentre
// with at least 5 points. Method 5's covariance has a negative longitude variance ("Hessian matrix
// error") and a negative eigenvalue in the middle of its ellipsoid: the medium axis is not
// computed, so the ellipsoid has no eccentricity, although its major and minor axes are there.
// Method 4 on the same points computes all three axes and its eccentricity. The horizontal ellipses
// of both follow their own two axes.
TEST(Epcsea, AnEllipsoidWithoutItsMediumAxisHasNoEccentricity) {
  SyntheticQuake q;
  for (const auto& p : quelt::testing::kWestJava1834) {
    q.latitude.push_back(p[0]);
    q.longitude.push_back(p[1]);
    q.intensity.push_back(p[2]);
    q.names.push_back("Place               ");
  }
  const auto eccentricity = [](double major, double minor) {
    return std::sqrt(1.0 - minor * minor / (major * major));
  };
  for (int method : {4, 5}) {
    SCOPED_TRACE(method);
    ReportCapture report;
    const EpcntrResult m0 =
        EPCNTR(14, q.latitude, q.longitude, q.intensity, 3, 1, q.names, report.units(), report.unit());
    EpcseaResult r;
    r.latitude = m0.latitude;
    r.longitude = m0.longitude;
    r.intensity = m0.intensity;
    EpcseaInput in = inputFor(q, method, 1, 2);
    in.settings.minData = 5;
    in.settings.selectionLaw = 1;  // the law S of a run without cards
    auto work = std::make_unique<EpcseaWork>();
    auto data = std::make_unique<LocationData>();
    EPCSEA(*data, *work, in, r, report.units(), report.unit());
    ASSERT_EQ(locationStatusCode(r.status), 2);
    EXPECT_GT(r.ellipse.axis[0], 0.0);
    EXPECT_GT(r.ellipse.axis[2], 0.0);
    const bool hessianError = test::findLine(report.lines(), " Hessian matrix error  : ") >= 0;
    if (method == 5) {
      EXPECT_TRUE(hessianError);
      EXPECT_EQ(r.ellipse.axis[1], -1.0);
      EXPECT_EQ(r.eccentricity, 999.0);
    } else {
      EXPECT_FALSE(hessianError);
      EXPECT_GT(r.ellipse.axis[1], 0.0);
      EXPECT_DOUBLE_EQ(r.eccentricity, eccentricity(r.ellipse.axis[0], r.ellipse.axis[2]));
      EXPECT_LT(r.eccentricity, 1.0);
    }
    if (r.horizontalMajor > 0.0 && r.horizontalMinor > 0.0) {
      EXPECT_DOUBLE_EQ(r.horizontalEccentricity, eccentricity(r.horizontalMajor, r.horizontalMinor));
    } else {
      EXPECT_EQ(r.horizontalEccentricity, 999.0);
    }
  }
}

// A latitude beyond a pole is the same angle from it on the meridian opposite.
TEST(Epcsea, FoldOverPole) {
  struct Case {
    double latitude, longitude, foldedLatitude, foldedLongitude;
  };
  const Case cases[] = {{90.0191, 20.0, 89.9809, 200.0}, {-91.5, -170.0, -88.5, 10.0},
                        {90.0, 20.0, 90.0, 20.0},        {-90.0, 20.0, -90.0, 20.0},
                        {89.9, 350.0, 89.9, 350.0},      {43.0, 13.0, 43.0, 13.0}};
  for (const Case& c : cases) {
    double lat = c.latitude, lon = c.longitude;
    foldOverPole(lat, lon);
    EXPECT_NEAR(lat, c.foldedLatitude, 1e-12) << c.latitude;
    EXPECT_NEAR(lon, c.foldedLongitude, 1e-12) << c.latitude;
  }
}

// Earthquakes of 120 points near the poles (their places along great circles), located by every
// method from the barycentre, and from a start on the meridian opposite, across the pole (as the
// barycentre of points that surround the pole may give): every solution lies on the sphere and
// near the source, with Ie and the depth of the source. Held to the start's meridian a fit could
// reach the source only over the pole, and gave latitudes beyond 90 and, where it could not reach
// it, Ie and depths far from the source's.
TEST(Epcsea, LocationsNearThePolesStayOnTheSphere) {
  for (const double latitude : {89.0, 89.9, -89.0, 89.99}) {
    SyntheticSource source;
    source.latitude = latitude;
    source.longitude = 20.0;
    SyntheticOptions options;
    options.count = 120;
    options.greatCircles = true;
    const SyntheticQuake q = makeSyntheticQuake(source, options);
    ReportCapture report;
    const EpcntrResult m0 = EPCNTR(static_cast<int>(q.intensity.size()), q.latitude, q.longitude, q.intensity,
                                   3, 1, q.names, report.units(), report.unit());
    for (const double turn : {0.0, 180.0}) {
      if (turn != 0.0 && std::abs(latitude) < 89.5) continue;  // 2 degrees from the source: too far
      for (int method = 1; method <= 6; ++method) {
        SCOPED_TRACE(std::to_string(latitude) + " N, start turned by " + std::to_string(turn) + ", m" +
                     std::to_string(method));
        EpcseaResult r;
        r.latitude = m0.latitude;
        r.longitude = m0.longitude + turn;
        r.intensity = m0.intensity;
        EpcseaInput in = inputFor(q, method, 1, 1);
        in.settings.selectionLaw = 1;
        auto work = std::make_unique<EpcseaWork>();
        auto data = std::make_unique<LocationData>();
        EPCSEA(*data, *work, in, r, report.units(), report.unit());
        ASSERT_EQ(locationStatusCode(r.status), 2);
        EXPECT_LE(std::abs(r.latitude), 90.0);
        EXPECT_LE(std::abs(r.longitude), 360.0);
        EXPECT_LT(DISTGEO(latitude, 20.0, r.latitude, r.longitude), 5.0);
        EXPECT_NEAR(r.intensity, 9.0, 0.5);
        EXPECT_LT(r.depth, 15.0);
      }
    }
  }
}

// Where a place lies from an earthquake's source: km north and east along the great circle to it,
// in the directions of the source's north and east (as the synthetic points are laid out).
struct FromSource {
  double north, east;
};
FromSource fromSource(const SyntheticSource& s, double lat, double lon) {
  const double d = DISTGEO(s.latitude, s.longitude, lat, lon);
  const double az = AZIMU1(s.latitude, s.longitude, lat, lon, d) * test::kRadiansPerDegree;
  return {d * std::cos(az), d * std::sin(az)};
}

// The azimuth from the source's north of the line of azimuth `azimuth` through (lat, lon): the
// azimuth, seen from the source, of the step of 1 km along it.
double azimuthFromSource(const SyntheticSource& s, double lat, double lon, double azimuth) {
  const double a = azimuth * test::kRadiansPerDegree;
  const double delta = 1.0 / test::kEarthRadiusKm;
  const double phi = lat * test::kRadiansPerDegree;
  const double sinPhi = std::sin(phi) * std::cos(delta) + std::cos(phi) * std::sin(delta) * std::cos(a);
  const double dLon =
      std::atan2(std::sin(a) * std::sin(delta) * std::cos(phi), std::cos(delta) - std::sin(phi) * sinPhi);
  const FromSource from = fromSource(s, lat, lon);
  const FromSource to =
      fromSource(s, std::asin(sinPhi) / test::kRadiansPerDegree, lon + dLon / test::kRadiansPerDegree);
  return std::atan2(to.east - from.east, to.north - from.north) / test::kRadiansPerDegree;
}

// The same local pattern of 150 points (the same distances and azimuths from the source, along great
// circles, out to 300 km) at 45 N and at 89.5 and 89.9 N and S, located as the event driver does
// (the barycentre, then each method from it): within a degree of a pole every method finds the
// epicentre within 1 km of where it lies from the source at 45 N, the depth within 2 km, Ie within
// 0.05, and the same error ellipse, its major axis along the same line seen from the source. At
// 89.9 the data surround the pole, whose latitudes and longitudes are no frame to fit in: the
// barycentre stood 2.6 km and the fits up to 10 km from their 45 N places, with depths of hundreds
// of km in other patterns. Every fit of this pattern at other latitudes, 0 to 80, finds the same
// minimum of its objective (a pattern whose objective has two minima may give either, wherever it
// lies).
TEST(Epcsea, APatternNearAPoleLocatesAsAt45Degrees) {
  struct Located {
    FromSource place;
    double depth, intensity, major, minor, majorAzimuth;
  };
  auto locateAt = [](double latitude, int method) {
    const SyntheticSource source{.latitude = latitude, .longitude = 20.0, .intensity = 8.0, .depth = 10.0};
    const SyntheticQuake q = makeSyntheticQuake(
        source, SyntheticOptions{.count = 150, .maxDistance = 300.0, .seed = 4, .greatCircles = true});
    ReportCapture report;
    const EpcntrResult m0 = EPCNTR(static_cast<int>(q.intensity.size()), q.latitude, q.longitude, q.intensity,
                                   3, 1, q.names, report.units(), report.unit());
    EXPECT_EQ(m0.nearPole, std::abs(latitude) > 89.0);
    // The barycentre's errors north and east of it, whose north is not the source's near a pole:
    // the length of the two together.
    const double m0Error = std::hypot(m0.latErrorKm, m0.lonErrorKm);
    if (method == 0)
      return Located{fromSource(source, m0.latitude, m0.longitude), 0.0, m0.intensity, m0Error, m0Error, 0.0};
    EpcseaResult r;
    r.latitude = m0.latitude;
    r.longitude = m0.longitude;
    r.intensity = m0.intensity;
    auto work = std::make_unique<EpcseaWork>();
    auto data = std::make_unique<LocationData>();
    EPCSEA(*data, *work, inputFor(q, method, 1, 1), r, report.units(), report.unit());
    EXPECT_EQ(locationStatusCode(r.status), 2);
    EXPECT_EQ(r.bounds.count, 0);
    EXPECT_EQ(r.bounds.offsetsFromStart, std::abs(latitude) > 87.0);
    EXPECT_LE(std::abs(r.latitude), 90.0);
    return Located{fromSource(source, r.latitude, r.longitude),
                   r.depth,
                   r.intensity,
                   r.horizontalMajor,
                   r.horizontalMinor,
                   azimuthFromSource(source, r.latitude, r.longitude, r.horizontalMajorAzimuth)};
  };
  for (int method = 0; method <= 6; ++method) {
    const Located at45 = locateAt(45.0, method);
    for (const double latitude : {89.5, 89.9, -89.5, -89.9}) {
      SCOPED_TRACE("m" + std::to_string(method) + " at " + std::to_string(latitude));
      const Located near = locateAt(latitude, method);
      EXPECT_LT(std::hypot(near.place.north - at45.place.north, near.place.east - at45.place.east), 1.0);
      EXPECT_NEAR(near.depth, at45.depth, 2.0);
      EXPECT_NEAR(near.intensity, at45.intensity, 0.05);
      // The barycentre's errors, the fits' horizontal ellipse.
      EXPECT_NEAR(near.major, at45.major, 0.05 * at45.major);
      EXPECT_NEAR(near.minor, at45.minor, 0.05 * at45.minor);
      if (method > 0) {
        EXPECT_NEAR(std::remainder(near.majorAzimuth - at45.majorAzimuth, 180.0), 0.0, 2.0);
      }
    }
  }
}

// How the fit ended travels with the solution. A data point whose latitude is not a number makes
// the least-squares objective undefined at the start: the minimiser stops there at once, and the
// location still counts as made (status code 2, the start as the epicentre) but says why its fit
// ended. The same data set without that point ends converged.
TEST(Epcsea, HowTheFitEndedReachesTheResult) {
  const SyntheticQuake q = smallQuake(30);
  const SyntheticQuake broken = [&q] {
    SyntheticQuake b = q;
    b.latitude[7] = std::nan("");
    return b;
  }();
  for (const SyntheticQuake* quake : {&q, &broken}) {
    for (int method : {1, 4}) {
      auto work = std::make_unique<EpcseaWork>();
      auto data = std::make_unique<LocationData>();
      ReportCapture report;
      EpcseaResult r;
      r.latitude = 43.05;
      r.longitude = 13.05;
      r.intensity = 9.0;
      EPCSEA(*data, *work, inputFor(*quake, method, 0, 1), r, report.units(), report.unit());
      EXPECT_EQ(r.status, EpcseaStatus::located) << method;
      EXPECT_EQ(locationStatusCode(r.status), 2) << method;
      if (quake == &broken) {
        EXPECT_EQ(r.fitStatus, MinimizerStatus::NonFiniteValue) << method;
        EXPECT_EQ(r.latitude, 43.05) << method;
        EXPECT_EQ(r.longitude, 13.05) << method;
      } else {
        EXPECT_TRUE(r.fitStatus == MinimizerStatus::Converged || r.fitStatus == MinimizerStatus::SmallStep)
            << method << ": " << minimizerStatusName(r.fitStatus);
        EXPECT_NE(r.latitude, 43.05) << method;
      }
    }
  }
}

}  // namespace
}  // namespace quelt
