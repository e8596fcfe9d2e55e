// The gates of the result chain: what a bootstrap sample and a final pass each write and keep.
#include "processing/result_chain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "control/run_context.h"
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

constexpr std::string_view kCards = "SECBTSTRP\nBEW\nRELDEP\nOUTLOOK       3\n";

void prepare(ChainStage& s) {
  s.run().resumeSwitches[kResumeF] = true;
  s.run().bootstrapEnabled = true;
  s.finalPass(0, field(), 43.0, 13.0, 9.0, 7);
  s.work().dataSet.epicentreMissing = false;
  s.work().event.header.magnitude = 5.8;
}

TEST(ResultChain, BootstrapSampleWritesItsTwinsAndKeepsItsValues) {
  ChainStage s(kCards);
  prepare(s);
  s.makeSample(3);
  runResultChain(s.ctx(), s.work(), ResultChainEntry::located);
  const SampleReplicates& rep = s.work().replicates;
  EXPECT_LT(rep.momentMagnitude[3], 998.0);
  EXPECT_LT(rep.faultLength[3], 998.0);
  EXPECT_EQ(s.work().chain.tempResultUnit, 130);
  EXPECT_EQ(lineCount(s, 130), 7U);
  EXPECT_EQ(lineCount(s, 120), 0U);
  EXPECT_EQ(lineCount(s, 7), 1U);  // the sample row (the unit switch of the driver makes it the twin)
  EXPECT_EQ(lineCount(s, 3), 2U);
  EXPECT_EQ(lineCount(s, 108), 0U);                   // outsummary.dat: never a sample
  EXPECT_EQ(lineCount(s, 199), 0U);                   // no DEPREL row
  EXPECT_FALSE(fs::exists(s.fixture().path("BeW")));  // no grid search
  EXPECT_EQ(s.work().identity.id, 0);                 // no summary tables
  EXPECT_EQ(s.work().results.length[0], 999.0);       // the cells are the final pass's
}

TEST(ResultChain, FinalPassWritesTheNormalTablesAndHandsOver) {
  ChainStage s(kCards);
  prepare(s);
  runResultChain(s.ctx(), s.work(), ResultChainEntry::located);
  EXPECT_EQ(s.work().chain.tempResultUnit, 120);
  EXPECT_EQ(lineCount(s, 120), 10U + 60U);
  EXPECT_EQ(lineCount(s, 7), 1U);
  EXPECT_EQ(lineCount(s, 109), 2U);  // outlook.dat of method 0
  EXPECT_EQ(lineCount(s, 199), 1U);  // DEPREL
  EXPECT_TRUE(fs::exists(s.fixture().path("BeW/BeW_outsummary.txt")));
  EXPECT_LT(s.work().bew.bewMagnitude, 998.0);
  EXPECT_EQ(s.work().identity.id, 7);
  EXPECT_LT(s.work().results.length[0], 998.0);
  EXPECT_EQ(s.work().pass.methodIndex, 0);
}

}  // namespace
}  // namespace quelt
