// The summary of the bootstrap samples of a method pass (library): the spreads of every quantity
// into the bootstrap summary and the method's spread cells, the depth of a location that does not
// fit it, the azimuth's axial spread, and a pass without samples.
#include "processing/bootstrap_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "control/init_defaults.h"
#include "methods/angularstd.h"
#include "processing/event_state.h"
#include "support/angles.h"
#include "support/run_fixture.h"

namespace quelt {
namespace {

struct SummaryFixture {
  SummaryFixture() {
    setMainProgramDefaults(f.run(), f.folders());
    setDefaults(f.run(), f.folders(), f.ctx().catalogueCoefficientSets, f.ctx().bilinear);
    f.run().bootstrapEnabled = true;
    f.run().bootstrapActive = true;
    f.run().attenuationDepthCopy = 4.27;
    work.pass.samplesRunning = true;
    work.pass.finalPass = false;
    work.pass.methodIndex = 2;
    work.pass.outputMethod = 2;
    work.pass.methodTag = "m2_";
  }
  // Sample values 1..n of a series.
  static void fill(SampleReplicates::Series& series, const std::vector<double>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) series[i + 1] = values[i];
  }
  test::RunFixture f;
  std::unique_ptr<ProcessWork> owner = std::make_unique<ProcessWork>();
  ProcessWork& work = *owner;
};

double sampleStd(const std::vector<double>& v) {
  double mean = 0.0;
  for (double x : v) mean += x / static_cast<double>(v.size());
  double sum = 0.0;
  for (double x : v) sum += (x - mean) * (x - mean);
  return std::sqrt(sum / static_cast<double>(v.size() - 1));
}

TEST(BootstrapSummary, SpreadsOfEveryQuantity) {
  SummaryFixture fx;
  ProcessWork& w = fx.work;
  SampleReplicates& rep = w.replicates;
  w.pass.sampleNumber = 4;
  w.dataSet.location.depth = 9.5;  // a fitted depth
  SummaryFixture::fill(rep.latitude, {43.00, 43.02, 43.04, 43.06});
  SummaryFixture::fill(rep.longitude, {13.0, 13.0, 13.1, 13.1});
  SummaryFixture::fill(rep.depth, {8.0, 10.0, 12.0, 999.0});
  SummaryFixture::fill(rep.magnitude, {5.5, 5.7, 5.9, 6.1});
  SummaryFixture::fill(rep.momentMagnitude, {5.0, 5.2, 5.4, 0.0});  // 0: not computed in that sample
  SummaryFixture::fill(rep.magnitudeFromI0, {0.0, 0.0, 0.0, 0.0});
  SummaryFixture::fill(rep.faultLength, {10.0, 12.0, 14.0, 16.0});
  SummaryFixture::fill(rep.faultWidth, {5.0, 5.0, 6.0, 999.0});
  SummaryFixture::fill(rep.intensity, {8.0, 8.5, 8.0, 8.5});
  SummaryFixture::fill(rep.azimuth, {10.0, 170.0, 5.0, 200.0});  // 200: no azimuth found
  // The magnitudes of the single data points and of the attenuation function, each series with
  // spreads of its own so that one cell filled from another series shows; a magnitude of 0 or 999
  // (not computed, no sample) takes no part.
  SummaryFixture::fill(rep.meanMagnitude, {5.1, 5.4, 999.0, 5.6});
  SummaryFixture::fill(rep.trimmedMagnitude, {5.0, 5.1, 5.3, 0.0});
  SummaryFixture::fill(rep.ieMagnitude, {6.0, 6.8, 6.1, 6.2});
  SummaryFixture::fill(rep.attenuationMagnitude, {4.0, 0.0, 4.9, 4.4});
  SummaryFixture::fill(rep.attenuationTrimmedMagnitude, {4.2, 4.25, 999.0, 999.0});
  summariseBootstrapSamples(fx.f.ctx(), w);

  const BootstrapSummary& b = w.bootstrap;
  const MethodResults& r = w.results;
  EXPECT_NEAR(r.latBst[2], sampleStd({43.00, 43.02, 43.04, 43.06}) * test::kKmPerDegree, 1e-9);
  EXPECT_NEAR(b.depth.spread, 2.0, 1e-12);
  EXPECT_EQ(b.depth.count, 3);
  EXPECT_EQ(r.depBst[2], b.depth.spread);
  EXPECT_NEAR(r.meBst[2], sampleStd({5.5, 5.7, 5.9, 6.1}), 1e-12);
  EXPECT_NEAR(r.mmBst[2], 0.2, 1e-12);
  EXPECT_EQ(r.mtBst[2], 999.0);   // no sample computed it
  EXPECT_EQ(r.mt2Bst[2], 999.0);  // no sample ever fills it
  EXPECT_NEAR(r.mmaBst[2], sampleStd({5.1, 5.4, 5.6}), 1e-12);
  EXPECT_NEAR(r.mtraBst[2], sampleStd({5.0, 5.1, 5.3}), 1e-12);
  EXPECT_NEAR(r.mtaBst[2], sampleStd({6.0, 6.8, 6.1, 6.2}), 1e-12);
  EXPECT_NEAR(r.mm2Bst[2], sampleStd({4.0, 4.9, 4.4}), 1e-12);
  EXPECT_NEAR(r.mtr2Bst[2], sampleStd({4.2, 4.25}), 1e-12);
  EXPECT_NEAR(r.lenBst[2], sampleStd({10.0, 12.0, 14.0, 16.0}), 1e-12);
  EXPECT_NEAR(r.widBst[2], sampleStd({5.0, 5.0, 6.0}), 1e-12);
  EXPECT_NEAR(r.i0Bst[2], sampleStd({8.0, 8.5, 8.0, 8.5}), 1e-12);
  // The azimuth spread is the axial one (10 and 170 lie 20 degrees apart as axes).
  const std::vector<double> azimuths = {10.0, 170.0, 5.0, 200.0};
  double mean = 999.0;
  double spread = 999.0;
  int used = 0;
  ANGULARSTD(azimuths, 4, 180.01, 999.0, mean, used, spread);
  EXPECT_LT(spread, 20.0);
  EXPECT_DOUBLE_EQ(r.azBst[2], spread);
  EXPECT_EQ(b.azimuth.count, 3);
  EXPECT_EQ(b.solutionCount, 4);  // latitude and longitude: 4 values each
  for (double cell : {r.latBst[0], r.depBst[1], r.azBst[3]}) EXPECT_EQ(cell, 999.0);  // other methods
}

// A location that returned the reference depth did not fit it: no depth spread and a depth count of
// 0 in this pass, whatever an earlier pass left.
TEST(BootstrapSummary, DepthOfAFixedDepthLocationIsNotSummarised) {
  SummaryFixture fx;
  ProcessWork& w = fx.work;
  w.pass.sampleNumber = 3;
  w.dataSet.location.depth = 4.27;
  w.bootstrap.depth.count = 77;
  SummaryFixture::fill(w.replicates.latitude, {43.0, 43.1, 43.2});
  SummaryFixture::fill(w.replicates.longitude, {13.0, 13.1, 13.2});
  SummaryFixture::fill(w.replicates.depth, {4.27, 4.27, 4.27});
  summariseBootstrapSamples(fx.f.ctx(), w);
  EXPECT_EQ(w.bootstrap.depth.count, 0);
  EXPECT_EQ(w.bootstrap.depth.spread, 999.0);
  EXPECT_EQ(w.results.depBst[2], 999.0);
  EXPECT_EQ(w.bootstrap.solutionCount, 3);
}

// A pass whose sample file held no sample: every spread missing, every count 0.
TEST(BootstrapSummary, PassWithoutSamples) {
  SummaryFixture fx;
  ProcessWork& w = fx.work;
  w.pass.sampleNumber = 0;
  w.dataSet.location.depth = 9.0;
  summariseBootstrapSamples(fx.f.ctx(), w);
  const BootstrapSummary& b = w.bootstrap;
  for (const BootstrapQuantity* q : {&b.latitude, &b.longitude, &b.depth, &b.magnitude, &b.faultLength,
                                     &b.faultWidth, &b.intensity, &b.azimuth}) {
    EXPECT_EQ(q->spread, 999.0);
    EXPECT_EQ(q->count, 0);
  }
  EXPECT_EQ(b.solutionCount, 0);
  EXPECT_EQ(w.results.latBst[2], 999.0);
  EXPECT_EQ(w.results.mmBst[2], 999.0);
}

// Entered for a pass that ran no samples (the final pass follows): nothing is summarised.
TEST(BootstrapSummary, NothingWithoutRunningSamples) {
  SummaryFixture fx;
  ProcessWork& w = fx.work;
  w.pass.samplesRunning = false;
  w.pass.sampleNumber = 3;
  SummaryFixture::fill(w.replicates.latitude, {43.0, 43.1, 43.2});
  summariseBootstrapSamples(fx.f.ctx(), w);
  EXPECT_EQ(w.bootstrap.latitude.spread, 999.0);
  EXPECT_EQ(w.results.latBst[2], 999.0);
}

}  // namespace
}  // namespace quelt
