// The heads of the per-earthquake tables: which files get which head under which cards (library),
// and what a fresh run and a restarted run leave in the files (the real binary).
#include "processing/table_heads.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "control/init_defaults.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "processing/event_state.h"
#include "processing/row_layouts.h"
#include "support/process_run.h"
#include "support/restart_run.h"
#include "support/run_fixture.h"

namespace quelt {
namespace {

using Lines = std::vector<std::string>;

const Lines kNarrativeHead = {"", "", std::string(44, '*'), "", "", " Event summary"};

// The head writer with every table file open on its unit.
struct HeadFixture {
  HeadFixture() {
    setMainProgramDefaults(f.run(), f.folders());
    setDefaults(f.run(), f.folders(), f.ctx().catalogueCoefficientSets, f.ctx().bilinear);
    RunParameters& run = f.run();
    run.unitWords.outfull = kOutfullUnit;
    run.unitWords.outsummaryNew = kOutsummaryNewUnit;
    run.unitWords.outsummary = kOutsummaryUnit;
    run.unitWords.outsummaryXls = kOutsummaryXlsUnit;
    run.relDepUnits[kDeprelUnit] = kDeprelFileUnit;
    run.relDepUnits[kRosettaHUnit] = kRosettaHFileUnit;
    run.relDepUnits[kRosettaMUnit] = kRosettaMFileUnit;
    for (int unit : units) EXPECT_EQ(f.ctx().units.open(unit, "unit" + std::to_string(unit) + ".txt"), 0);
  }
  // What each unit received.
  std::map<int, Lines> written() {
    writeTableHeads(f.ctx(), *work);
    std::map<int, Lines> out;
    for (int unit : units) {
      f.ctx().units.close(unit);
      out[unit] = test::readLines(f.path("unit" + std::to_string(unit) + ".txt"));
    }
    return out;
  }
  test::RunFixture f;
  std::unique_ptr<ProcessWork> work = std::make_unique<ProcessWork>();
  const std::vector<int> units = {kOutfullUnit,
                                  kOutsummaryNewUnit,
                                  kOutsummaryUnit,
                                  kOutsummaryXlsUnit,
                                  kDeprelFileUnit,
                                  kRosettaHFileUnit,
                                  kRosettaMFileUnit,
                                  kOutfullBootstrapUnit,
                                  kOutsummaryNewBootstrapUnit,
                                  kOutsummaryXlsBootstrapUnit};
};

TEST(TableHeads, FreshRunWithoutBootstrap) {
  HeadFixture fx;
  auto& f = fx.f;
  RunParameters& run = f.run();
  run.summaryFormat = 3;
  run.xlsOutput = true;
  std::map<int, Lines> out = fx.written();
  EXPECT_EQ(out[kOutfullUnit], kNarrativeHead);
  EXPECT_EQ(out[kOutsummaryNewUnit], Lines{summaryNewHead()});
  EXPECT_EQ(out[kOutsummaryUnit], Lines{std::string(kSummaryOldHead)});
  EXPECT_EQ(out[kOutsummaryXlsUnit], Lines{summaryXlsHead()});
  for (int unit : {kDeprelFileUnit, kRosettaHFileUnit, kRosettaMFileUnit, kOutfullBootstrapUnit,
                   kOutsummaryNewBootstrapUnit, kOutsummaryXlsBootstrapUnit})
    EXPECT_TRUE(out[unit].empty()) << unit;
  EXPECT_EQ(run.unitWords.outfull, kOutfullUnit);
  EXPECT_EQ(run.unitWords.outsummaryNew, kOutsummaryNewUnit);
}

TEST(TableHeads, RestartWritesTheNarrativeHeadOnly) {
  HeadFixture fx;
  auto& f = fx.f;
  f.run().restartMode = true;
  f.run().restartCounters[RestartFile::N_EVENT] = 3;  // the interrupted run had begun processing
  f.run().bootstrapEnabled = true;
  f.run().secondaryBootstrap = true;
  f.run().relDep = true;
  std::map<int, Lines> out = fx.written();
  EXPECT_EQ(out[kOutfullUnit], kNarrativeHead);
  for (int unit :
       {kOutsummaryNewUnit, kOutsummaryUnit, kOutsummaryXlsUnit, kDeprelFileUnit, kRosettaHFileUnit,
        kRosettaMFileUnit, kOutfullBootstrapUnit, kOutsummaryNewBootstrapUnit, kOutsummaryXlsBootstrapUnit})
    EXPECT_TRUE(out[unit].empty()) << unit;
}

// A restart of a run stopped before its first data set (zero counters) has no table to continue:
// it writes every head, as a new run does.
TEST(TableHeads, RestartOfARunStoppedBeforeItsFirstDataSetWritesTheHeads) {
  HeadFixture fx;
  auto& f = fx.f;
  f.run().restartMode = true;
  f.run().relDep = true;
  std::map<int, Lines> out = fx.written();
  for (int unit : {kOutsummaryNewUnit, kOutsummaryUnit, kOutsummaryXlsUnit, kDeprelFileUnit,
                   kRosettaHFileUnit, kRosettaMFileUnit})
    EXPECT_EQ(out[unit].size(), 1U) << unit;
}

TEST(TableHeads, OldSummaryHeadOnlyWhereItsTableIsWritten) {
  struct Case {
    int format;
    int unit;
    bool head;
  };
  for (const Case c : {Case{1, kOutsummaryUnit, true}, Case{2, 0, false}, Case{3, kOutsummaryUnit, true},
                       Case{3, 0, false}}) {
    HeadFixture fixture;
    fixture.f.run().summaryFormat = c.format;
    fixture.f.run().unitWords.outsummary = c.unit;
    std::map<int, Lines> out = fixture.written();
    EXPECT_EQ(out[kOutsummaryUnit].size(), c.head ? 1U : 0U) << c.format << " " << c.unit;
  }
}

TEST(TableHeads, RelationTablesGetTheirFormsInOrder) {
  HeadFixture fx;
  auto& f = fx.f;
  RunParameters& run = f.run();
  run.relDep = true;
  run.computeAttCoefficients = true;  // without COMPCOEF: form A, then form B
  std::map<int, Lines> out = fx.written();
  EXPECT_EQ(out[kDeprelFileUnit], (Lines{deprelHead(false), deprelHead(true)}));
  EXPECT_EQ(out[kRosettaHFileUnit], (Lines{rosettaHead(false), rosettaHead(true)}));
  EXPECT_EQ(out[kRosettaMFileUnit], (Lines{rosettaHead(false), rosettaHead(true)}));

  HeadFixture coefficients;
  coefficients.f.run().relDep = true;
  coefficients.f.run().computeMagCoefficients = true;  // form A needs COMPCOEF off, form B COMPCATT on
  std::map<int, Lines> none = coefficients.written();
  EXPECT_TRUE(none[kDeprelFileUnit].empty());
}

TEST(TableHeads, BootstrapTwinsAndTheirUnitWords) {
  HeadFixture fx;
  auto& f = fx.f;
  RunParameters& run = f.run();
  run.bootstrapEnabled = true;
  run.secondaryBootstrap = true;
  run.xlsOutput = true;
  std::map<int, Lines> out = fx.written();
  EXPECT_EQ(out[kOutfullBootstrapUnit], (Lines{"", "", std::string(44, '*'), "", "", " Events summary"}));
  ASSERT_EQ(out[kOutsummaryNewBootstrapUnit].size(), 1U);
  EXPECT_EQ(out[kOutsummaryNewBootstrapUnit][0], summaryNewSampleHead());
  EXPECT_EQ(out[kOutsummaryNewBootstrapUnit][0].size(), 483U);
  EXPECT_EQ(out[kOutsummaryXlsBootstrapUnit], Lines{summaryXlsSampleHead()});
  EXPECT_EQ(test::tabFields(out[kOutsummaryXlsBootstrapUnit][0]).size(),
            62U);  // 61 labels, each followed by a TAB
  EXPECT_EQ(run.unitWords.outfull, kOutfullBootstrapUnit);
  EXPECT_EQ(run.unitWords.outsummaryNew, kOutsummaryNewBootstrapUnit);
  EXPECT_EQ(run.unitWords.outsummaryXls, kOutsummaryXlsBootstrapUnit);

  HeadFixture noTwins;
  noTwins.f.run().bootstrapEnabled = true;
  std::map<int, Lines> only = noTwins.written();
  EXPECT_EQ(only[kOutfullBootstrapUnit].size(), 6U);
  EXPECT_TRUE(only[kOutsummaryNewBootstrapUnit].empty());
  EXPECT_EQ(noTwins.f.run().unitWords.outsummaryNew, kOutsummaryNewUnit);
}

// The real program: a fresh run writes the heads at the top of its tables; a restarted run adds
// its narrative head to "outfull.dat" and no head to the tables.
TEST(TableHeadsE2E, FreshRunThenRestart) {
  std::vector<test::InputEvent> events;
  for (int day = 1; day <= 4; ++day) {
    test::InputEvent quake = test::fivePointEvent();
    quake.day = day;
    quake.locality = "Quake" + std::to_string(day);
    events.push_back(quake);
  }
  test::ProcessRun run("OUTPUT    1\n", events);
  // Killed as it reads the header of the fourth earthquake, after the rows of the other three.
  std::string missed;
  ASSERT_TRUE(test::runSeededKilledAt(run.folder().path(), "",
                                      {1, "Quake4", test::KillPoint::Kind::consoleLine}, &missed))
      << missed;

  const Lines summary = run.lines("outsummary_new.dat");
  ASSERT_GE(summary.size(), 1U);
  EXPECT_EQ(summary[0].size(), 703U);
  EXPECT_EQ(summary[0].substr(145, 8), "LOCALITY");
  const Lines xls = run.lines("outsummary_new.xls");
  ASSERT_GE(xls.size(), 1U);
  const std::vector<std::string> labels = test::tabFields(xls[0]);
  ASSERT_EQ(labels.size(), 88U);  // 87 labels, each followed by a TAB
  EXPECT_EQ(labels.front(), " ID");
  EXPECT_EQ(labels[86], "Ie");
  EXPECT_EQ(labels[87], "");
  EXPECT_EQ(run.lines("outsummary.dat").front(), kSummaryOldHead);

  // The interrupted run resumed: no table gets a second head.
  ASSERT_EQ(run.runBinary("y\n").exitStatus, 0) << run.result().out;
  auto heads = [&](std::string_view file, std::string_view head) {
    int count = 0;
    for (const std::string& line : run.lines(file)) count += line == head ? 1 : 0;
    return count;
  };
  EXPECT_EQ(heads("outsummary_new.dat", summaryNewHead()), 1);
  EXPECT_EQ(heads("outsummary_new.xls", summaryXlsHead()), 1);
  EXPECT_EQ(heads("outsummary.dat", kSummaryOldHead), 1);
  EXPECT_EQ(run.lines("outsummary_new.dat")[0], summaryNewHead());
  EXPECT_EQ(heads("outfull.dat", " Event summary"), 2);  // the narrative head comes on every run
  EXPECT_EQ(run.lines("outsummary_new.dat").back().substr(145, 6), "Quake4");
}

}  // namespace
}  // namespace quelt
