#include "control/cumulative_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/output_tree.h"
#include "control/restart_step.h"
#include "platform/unit_numbers.h"
#include "support/event_input_file.h"
#include "support/run_fixture.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using Lines = std::vector<std::string>;
using test::contains;
using test::RunFixture;

// Cards read, folders settled, files opened.
void openFiles(RunFixture& f, std::string_view cards) {
  f.readCards(cards);
  ASSERT_EQ(f.run().Ierrmod, 0);
  settleOutputTree(f.ctx());
  openCumulativeFiles(f.ctx());
  openTemporaryResultFiles(f.ctx());
  connectIdleUnits(f.ctx());
}

TEST(CumulativeFiles, DefaultSwitchesOpenTheSummarySetAndSinksForTheOutlookSet) {
  RunFixture f;
  openFiles(f, "OUTPUT    1\n");
  EXPECT_TRUE(f.ctx().units.isOpen(kOutlookNewUnit));
  EXPECT_TRUE(f.ctx().units.isOpen(kOutlookUnit));
  EXPECT_EQ(f.ctx().units.name(kOutlookNewUnit), "");  // a sink, not a file
  EXPECT_FALSE(contains(f.consoleText(), "outlook"));
  EXPECT_TRUE(std::filesystem::exists(f.path("outsummary_new.xls")));
  EXPECT_EQ(f.ctx().resultUnits.tempResultUnit, kTempResultUnit);
  EXPECT_TRUE(std::filesystem::exists(f.path("OUT_TEMP.DAT")));
  // Units written through by later stages are all connected, to sinks when switched off.
  for (int unit : {kOutlookNewUnit, kOutfullUnit, kOutsummaryNewUnit, kOutsummaryXlsUnit,
                   kOutsummaryXlsBootstrapUnit, kOutfullBootstrapUnit, kOutlookNewBootstrapUnit,
                   kOutsummaryNewBootstrapUnit, kOutsummaryUnit, kOutlookUnit, kTempResultUnit})
    EXPECT_TRUE(f.ctx().units.isOpen(unit)) << unit;
  EXPECT_FALSE(std::filesystem::exists(f.path("fort." + std::to_string(kOutlookNewBootstrapUnit))));
}

TEST(CumulativeFiles, FormatChoicesOfTheTables) {
  RunFixture f;
  openFiles(f, "OUTLOOK       2\nOUTSUMM       1\n");
  EXPECT_EQ(f.run().unitWords.outlook, 0);  // format 2: no old-format outlook file at all
  EXPECT_TRUE(std::filesystem::exists(f.path("outlook_new.dat")));
  EXPECT_FALSE(std::filesystem::exists(f.path("outlook.dat")));
  // Format 1: only the old-format summary file; the other two units are sinks.
  EXPECT_TRUE(std::filesystem::exists(f.path("outsummary.dat")));
  EXPECT_FALSE(std::filesystem::exists(f.path("outsummary_new.dat")));
  EXPECT_FALSE(std::filesystem::exists(f.path("outsummary_new.xls")));
  EXPECT_TRUE(f.ctx().units.isOpen(kOutsummaryNewUnit));
  EXPECT_TRUE(f.ctx().units.isOpen(kOutsummaryXlsUnit));
}

TEST(CumulativeFiles, SwitchedTablesGoToTheirFolders) {
  RunFixture f;
  openFiles(f, "MATLAB\nRELDEP\nMONDRIAN\nSECBTSTRP\n");
  EXPECT_TRUE(std::filesystem::exists(f.path("MATLAB/MATLAB_PQ.DAT")));
  for (const char* name : {"DEPREL.xls", "ROSETTAh.xls", "ROSETTAm.xls"}) {
    EXPECT_TRUE(std::filesystem::exists(f.path("DISINT") / name)) << name;
  }
  EXPECT_TRUE(std::filesystem::is_directory(f.path("DISINT/INDIVIDUAL")));
  EXPECT_TRUE(std::filesystem::exists(f.path("FAULT/ROSE.xls")));
  EXPECT_TRUE(std::filesystem::exists(f.path("FAULT/MONDRIAN.xls")));
  EXPECT_TRUE(std::filesystem::exists(f.path("OUT_TEMP_BOOTSTRAP.DAT")));
  // Without bootstrap the bootstrap tables are sinks; no file of theirs is made.
  EXPECT_FALSE(std::filesystem::exists(f.path("outsummary_new_bootstrap.dat")));
  EXPECT_FALSE(std::filesystem::exists(f.path("DEPREL_b.xls")));
  EXPECT_TRUE(f.ctx().units.isOpen(kOutsummaryNewBootstrapUnit));
  EXPECT_TRUE(f.ctx().units.isOpen(kDeprelBootstrapFileUnit));
}

// A restarted run with bootstrap files on: the share of the bootstrap tables.
TEST(CumulativeFiles, RestartShareOfTheBootstrapTables) {
  RunFixture f("y\n");
  RestartCounters c{};
  c[RestartFile::N_EVENT] = 2;
  c[RestartFile::LN_REST] = 8;  // two earthquakes of three data points in the input file
  c[RestartFile::N_DATA] = 3;
  c[RestartFile::N_BTSTR] = 3;
  c[RestartFile::N_PROGB] = 2;
  c[RestartFile::N_METH] = 1;
  c[RestartFile::METHODS] = 3;  // methods 0 and 1 begun
  c[RestartFile::N_USED] = 4;
  c[RestartFile::NL_SUMB] = 100;
  c[RestartFile::NL_OUT] = 100;
  c[RestartFile::NL_OUTB] = 100;
  test::writeFile(f.path("RESTART.DAT"), "    2.\\\n    2.\\\nH\n" + formatRestartCounters(c) + "\n");
  Lines sumb = {"head"};
  for (int i = 0; i < 3; ++i) sumb.push_back("000001 s");
  for (int i = 0; i < 6; ++i) sumb.push_back("000002 s");
  test::writeFile(f.path("outsummary_new_bootstrap.dat"), test::joinLines(sumb));
  test::writeFile(f.path("input.dat"), test::earthquakesOfEqualSize(2, 3));

  f.readCards("SECBTSTRP\n");
  ASSERT_TRUE(f.run().restartMode);
  f.run().bootstrapEnabled = true;  // as the bootstrap card gives it
  f.run().bootstrapFilesWanted = true;
  settleOutputTree(f.ctx());
  openCumulativeFiles(f.ctx());
  openTemporaryResultFiles(f.ctx());
  cutCumulativeFiles(f.ctx());
  f.ctx().units.closeAll();

  // The samples of the passes begun: N_BTSTR of method 0 and N_PROGB of method 1, all of them with
  // the number of earthquake 2 (the last 5 lines).
  Lines keptSumb(sumb.begin(), sumb.end() - 5);
  EXPECT_EQ(test::readLines(f.path("outsummary_new_bootstrap.dat")), keptSumb);
  // (The temporary result files keep their whole blocks before the earthquake: filout_test.)
  // The restart notice also went into the narrative sink of the bootstrap samples, which is gone.
  EXPECT_FALSE(std::filesystem::exists(f.path("outfull_bootstrap.dat")));
}

}  // namespace
}  // namespace quelt
