// The gates of the result chain: what a bootstrap sample and a final pass each write and keep.
#include "processing/result_chain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/unit_numbers.h"
#include "processing/bootstrap_summary.h"
#include "processing/result_stages.h"
#include "run/run_context.h"
#include "support/chain_stage.h"
#include "support/elongated_field.h"

namespace quelt {
namespace {

using test::ChainStage;
using test::StagePoint;

namespace fs = std::filesystem;

std::vector<StagePoint> field() {
  testing::ElongatedFieldOptions options;
  options.count = 60;
  const testing::SyntheticQuake q = testing::makeElongatedField(options);
  std::vector<StagePoint> points;
  for (std::size_t i = 0; i < q.intensity.size(); ++i)
    points.push_back({q.latitude[i], q.longitude[i], q.intensity[i]});
  return points;
}

std::size_t lineCount(ChainStage& s, int unit) {
  if (!fs::exists(s.fixture().path("fort." + std::to_string(unit)))) return 0;
  return s.unitLines(unit).size();
}

constexpr std::string_view kChainCards = "SECBTSTRP\nBEW\nRELDEP\nOUTLOOK       3\n";

void prepare(ChainStage& s) {
  s.run().resumeSwitches[kResumeF] = true;
  s.run().bootstrapEnabled = true;
  s.finalPass(0, field(), 43.0, 13.0, 9.0, 7);
  s.work().dataSet.epicentreMissing = false;
  s.work().event.header.magnitude = 5.8;
}

TEST(ResultChain, BootstrapSampleWritesItsTwinsAndKeepsItsValues) {
  ChainStage s(kChainCards);
  prepare(s);
  s.makeSample(3);
  runResultChain(s.ctx(), s.work(), ResultChainEntry::located);
  const SampleReplicates& rep = s.work().replicates;
  EXPECT_LT(rep.momentMagnitude[3], 998.0);
  EXPECT_LT(rep.faultLength[3], 998.0);
  EXPECT_EQ(s.work().chain.tempResultUnit, kTempBootstrapUnit);
  EXPECT_EQ(lineCount(s, kTempBootstrapUnit), 7U);
  EXPECT_EQ(lineCount(s, kTempResultUnit), 0U);
  EXPECT_EQ(lineCount(s, kOutsummaryNewUnit),
            1U);  // the sample row (the unit switch of the driver makes it the twin)
  EXPECT_EQ(lineCount(s, kOutlookNewUnit), 2U);
  EXPECT_EQ(lineCount(s, kOutsummaryUnit), 0U);       // outsummary.dat: never a sample
  EXPECT_EQ(lineCount(s, kDeprelFileUnit), 0U);       // no DEPREL row
  EXPECT_FALSE(fs::exists(s.fixture().path("BeW")));  // no grid search
  EXPECT_EQ(s.work().identity.id, 0);                 // no summary tables
  EXPECT_EQ(s.work().results.length[0], 999.0);       // the cells are the final pass's
}

TEST(ResultChain, FinalPassWritesTheNormalTablesAndHandsOver) {
  ChainStage s(kChainCards);
  prepare(s);
  runResultChain(s.ctx(), s.work(), ResultChainEntry::located);
  EXPECT_EQ(s.work().chain.tempResultUnit, kTempResultUnit);
  EXPECT_EQ(lineCount(s, kTempResultUnit), 10U + 60U);
  EXPECT_EQ(lineCount(s, kOutsummaryNewUnit), 1U);
  EXPECT_EQ(lineCount(s, kOutlookUnit), 2U);     // outlook.dat of method 0
  EXPECT_EQ(lineCount(s, kDeprelFileUnit), 1U);  // DEPREL
  EXPECT_TRUE(fs::exists(s.fixture().path("BeW/BeW_outsummary.txt")));
  EXPECT_LT(s.work().bew.bewMagnitude, 998.0);
  EXPECT_EQ(s.work().identity.id, 7);
  EXPECT_LT(s.work().results.length[0], 998.0);
  EXPECT_EQ(s.work().pass.methodIndex, 0);
}

// A data set of method 4: located at (43, 13) with Ie `intensity`, or, with `located` false, a
// location that was discarded (what the location stage leaves: no epicentre, not permitted).
void method4(ChainStage& s, bool located, double intensity) {
  s.finalPass(4, field(), 43.0, 13.0, intensity, 7);
  s.work().event.header.magnitude = 5.8;
  DataSetState& set = s.work().dataSet;
  set.location.status = located ? 2 : 0;
  set.epicentreMissing = !located;
  set.attenuationPermitted = located;
  if (!located) {
    set.location.latitude = 999.0;
    set.location.longitude = 999.0;
    set.location.intensity = 0.0;
  }
}

TEST(ResultChain, ADataSetWithoutSolutionHasNoMagnitudeOfAnEarlierOne) {
  ChainStage s("ATTLOC\n");
  s.run().bootstrapEnabled = true;
  // Sample 1 solved: its magnitude (from Ie) and fault size.
  method4(s, true, 9.0);
  s.makeSample(1);
  runResultChain(s.ctx(), s.work(), ResultChainEntry::attenuationLocated);
  const double m1 = s.work().chain.magnitudes.magnitudeUsed;
  ASSERT_GT(m1, 0.1);
  ASSERT_GT(s.work().chain.faultLength, 0.0);
  // Sample 2 without a solution: magnitude 0, no fault, nothing in the series.
  method4(s, false, 9.0);
  s.makeSample(2);
  runResultChain(s.ctx(), s.work(), ResultChainEntry::attenuationLocated);
  const MagnitudeCells& mag = s.work().chain.magnitudes;
  EXPECT_EQ(mag.magnitudeUsed, 0.0);
  EXPECT_EQ(mag.magnitudeUsedError, 999.0);
  EXPECT_EQ(mag.magnitudeCode, ' ');
  EXPECT_EQ(s.work().chain.faultLength, 0.0);
  EXPECT_EQ(s.work().chain.faultWidth, 0.0);
  const SampleReplicates& rep = s.work().replicates;
  EXPECT_EQ(rep.magnitude[2], 999.0);
  EXPECT_EQ(rep.faultLength[2], 999.0);
  EXPECT_EQ(rep.faultWidth[2], 999.0);
  // Sample 3 solved again, with another Ie.
  method4(s, true, 8.0);
  s.makeSample(3);
  runResultChain(s.ctx(), s.work(), ResultChainEntry::attenuationLocated);
  const double m3 = s.work().chain.magnitudes.magnitudeUsed;
  const double l3 = s.work().chain.faultLength;
  ASSERT_GT(m3, 0.1);
  ASSERT_NE(m3, m1);

  // The spreads of the three samples come from samples 1 and 3.
  summariseBootstrapSamples(s.ctx(), s.work());
  const MethodResults& r = s.work().results;
  EXPECT_NEAR(r.meBst[4], std::fabs(m1 - m3) / std::sqrt(2.0), 1e-9);
  EXPECT_EQ(s.work().bootstrap.magnitude.count, 2);
  EXPECT_NEAR(r.lenBst[4], std::fabs(rep.faultLength[1] - l3) / std::sqrt(2.0), 1e-9);
  EXPECT_EQ(s.work().bootstrap.faultLength.count, 2);

  // A final pass without a solution after them: magnitude 0 and no fault size in its cells too.
  method4(s, false, 9.0);
  s.work().pass.sampleNumber = 7;
  runResultChain(s.ctx(), s.work(), ResultChainEntry::attenuationLocated);
  EXPECT_EQ(s.work().chain.magnitudes.magnitudeUsed, 0.0);
  EXPECT_EQ(r.me[4], 0.0);
  EXPECT_EQ(r.meErh[4], 999.0);
  EXPECT_EQ(r.mt[4], 0.0);
  EXPECT_EQ(r.length[4], 0.0);
  EXPECT_EQ(r.width[4], 0.0);
  EXPECT_EQ(r.meBst[4], 999.0);  // no spread for a magnitude that is not there
}

}  // namespace
}  // namespace quelt
