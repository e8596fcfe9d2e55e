// The epicentre spread of the bootstrap samples, the ellipses of the bootstrap solutions and the
// map extent of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "control/run_context.h"
#include "processing/bootstrap_summary.h"
#include "processing/result_stages.h"
#include "support/chain_stage.h"

namespace quelt {
namespace {

using test::ChainStage;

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

// A final pass of method m after five samples scattered around the epicentre.
void afterSamples(ChainStage& s, int method) {
  s.run().bootstrapEnabled = true;
  s.finalPass(method, {}, 43.0, 13.0, 9.0);
  s.work().dataSet.epicentreMissing = false;
  SampleReplicates& rep = s.work().replicates;
  const double lat[5] = {43.01, 42.99, 43.02, 42.98, 43.0};
  const double lon[5] = {13.0, 13.01, 12.99, 13.0, 13.02};
  const double depth[5] = {5.0, 7.0, 6.0, 4.0, 8.0};
  for (std::size_t k = 1; k <= 5; ++k) {
    rep.latitude[k] = lat[k - 1];
    rep.longitude[k] = lon[k - 1];
    rep.depth[k] = depth[k - 1];
  }
  BootstrapSummary& b = s.work().bootstrap;
  b.solutionCount = 5;
  b.latitude.mean = 43.0;
  b.longitude.mean = 13.004;
  b.depth.mean = 6.0;
}

int reports(ChainStage& s) {
  const std::vector<std::string> out = s.outfull();
  return static_cast<int>(std::count_if(
      out.begin(), out.end(), [](const std::string& l) { return l.find("Bootstrap") != std::string::npos; }));
}

TEST(BootstrapCovariance, EllipsoidOnlyForMethodsThatFitTheDepth) {
  for (const int method : {4, 1}) {
    ChainStage s("OUTPUT        2\n");
    afterSamples(s, method);
    bootstrapCovariance(s.ctx(), s.work());
    const BootstrapEllipses& e = s.work().chain.bootstrapEllipses;
    const MethodResults& r = s.work().results;
    const auto m = static_cast<std::size_t>(method);
    EXPECT_LT(e.epiAxisMajor, 998.0) << method;
    EXPECT_GE(e.epiAxisMajor, e.epiAxisMinor) << method;
    EXPECT_EQ(r.e2Baxmx[m], e.epiAxisMajor) << method;
    if (method == 4) {
      EXPECT_LT(e.hypo.axis[0], 998.0);
      EXPECT_EQ(r.elBaxmx[4], e.hypo.axis[0]);
      EXPECT_EQ(reports(s), 4);  // two reports, the ellipsoid first (two title lines each)
    } else {
      EXPECT_EQ(e.hypo.axis[0], 999.0);
      EXPECT_EQ(r.elBaxmx[1], 999.0);
      EXPECT_EQ(reports(s), 2);
    }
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
  bootstrapCovariance(off.ctx(), off.work());
  EXPECT_EQ(off.work().chain.bootstrapEllipses.epiAxisMajor, 999.0);
  EXPECT_EQ(off.work().results.e2Baxmx[4], 999.0);

  ChainStage missing;
  afterSamples(missing, 0);
  missing.work().dataSet.epicentreMissing = true;
  bootstrapCovariance(missing.ctx(), missing.work());
  EXPECT_EQ(missing.work().chain.bootstrapEllipses.epiAxisMajor, 999.0);
}

TEST(MapExtent, GrowsWithEveryEpicentreAndIgnoresMissingOnes) {
  RunParameters run;
  run.geoExtent = {1e8, -1e8, 1e8, -1e8};
  widenMapExtent(run, 43.0, 13.0);
  widenMapExtent(run, 999.0, 999.0);
  widenMapExtent(run, 42.0, 999.0);
  EXPECT_EQ(run.geoExtent, (std::array<double, 4>{13.0, 13.0, 42.0, 43.0}));
}

}  // namespace
}  // namespace quelt
