/*
 * Checks what a run leaves behind when it ends, on a bad input record or after going through. Each
 * test builds a RunFixture, brings its context to the wanted state by reading cards or by setting
 * parameters and units directly, calls one ending function, then compares the console text or the
 * files in the fixture's folder. The last test also hooks the file removals, so it checks the
 * order of the clean-up as well as its result.
 */
#include "control/run_end.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/unit_numbers.h"
#include "support/run_fixture.h"

namespace quelt {
namespace {

// The input file is named as the file system sees it (not as its blank-padded field).
TEST(RunEnd, InputRecordErrorNamesTheInputFile) {
  test::RunFixture f;
  f.readCards("OUTPUT    1\n");
  // The message must show this name without the leading ".\" and with "/" for each backslash:
  // ".\DATA\input.dat" becomes "DATA/input.dat".
  f.run().inputFileName = ".\\DATA\\input.dat";
  EXPECT_NE(inputRecordErrorEnd(f.ctx()), 0);
  const std::string line = " Input file format error \"DATA/input.dat\"";
  EXPECT_NE(f.consoleText().find(line + "\n"), std::string::npos);
  // The unit of outfull.dat is still open here, so its last line may be buffered; without the
  // flush the file could be read too early.
  f.ctx().units.flushAll();
  EXPECT_EQ(test::readLines(f.path("outfull.dat")).back(), line);
}

TEST(RunEnd, GeneralRecordWithoutLocationsIsAsterisks) {
  test::RunFixture f;
  f.readCards("");
  ASSERT_EQ(f.ctx().units.open(kTempResultUnit, "OUT_TEMP.DAT", OpenStatus::Unknown), 0);
  // The test opens the file itself, so it also has to enter the unit as the current temporary
  // result unit.
  f.ctx().resultUnits.tempResultUnit = kTempResultUnit;
  appendGeneralRecord(f.ctx());
  f.ctx().units.close(kTempResultUnit);
  EXPECT_EQ(test::readLines(f.path("OUT_TEMP.DAT")),
            (std::vector<std::string>{"***** GENERAL *****", " ********* ********* ********* *********"}));
}

TEST(RunEnd, ClosingMessagesOfACalibrationRun) {
  test::RunFixture f;
  f.readCards("OUTFOLDER OUTPUT\nCOMPCOEF\nCOMPCATT\n");
  closingMessages(f.ctx());
  const std::string console = f.consoleText();
  EXPECT_NE(console.find("\n\n Program completed successfully\n Full results in outfull.dat\n"),
            std::string::npos);
  // OUTFOLDER shows up in the path of outparm.dat, while the two result files are named without
  // their folder.
  EXPECT_NE(console.find(
                " Summary of results in outsummary_new.xls\n New parameters cards in OUTPUT/outparm.dat\n"),
            std::string::npos);
}

// The complete end of a run: every file closed, RESTART.DAT gone, and then the scratch files: the
// temporary result files and the calibration stores unless TEMPFILE keeps them, the narrative of the
// bootstrap samples always.
TEST(RunEnd, RemovesTheScratchFilesUnlessKeptAndTheRestartFile) {
  for (bool keep : {false, true}) {
    test::RunFixture f;
    RunContext& ctx = f.ctx();
    ctx.params.tempFileOption = keep;
    ctx.params.secondaryBootstrap = true;
    test::writeFile(f.path("RESTART.DAT"), "restart\n");
    test::writeFile(f.path("RESTART_STATE.DAT"), "state\n");
    test::writeFile(f.path("RESTART_LISTINGS.DAT"), "listings\n");
    ASSERT_EQ(ctx.units.open(kTempResultUnit, "OUT_TEMP.DAT"), 0);
    ASSERT_EQ(ctx.units.open(kTempBootstrapUnit, "OUT_TEMP_BOOTSTRAP.DAT"), 0);
    ASSERT_EQ(ctx.units.open(kCalibrationStoreUnit, "OUT_TEMP_CALIBRATION.DAT"), 0);
    ASSERT_EQ(ctx.units.open(kOutfullBootstrapUnit, "outfull_bootstrap.dat", OpenStatus::Scratch), 0);
    ASSERT_EQ(ctx.units.open(kOutsummaryNewUnit, "outsummary_new.dat"), 0);
    // This row may wait in the unit's buffer, so finding it on disk inside the hook shows that the
    // unit was written out before the removal.
    ctx.units.writeLine(kOutsummaryNewUnit, "row");
    ctx.resultUnits.tempResultUnit = kTempResultUnit;
    ctx.resultUnits.tempBootstrapUnit = kTempBootstrapUnit;
    std::vector<std::string> removed;
    ctx.units.setRemovalHook([&](std::string_view name) {
      removed.emplace_back(name);
      // Each removal comes after every output is on file.
      EXPECT_EQ(test::readFile(f.path("outsummary_new.dat")), "row\n");
      EXPECT_FALSE(ctx.units.isOpen(kOutsummaryNewUnit));
    });
    endOfRun(ctx);
    // Order counts: RESTART.DAT goes first, so a clean-up cut short after that leaves no restart
    // file pointing at scratch files already removed.
    const std::vector<std::string> expected =
        keep ? std::vector<std::string>{"RESTART.DAT", "RESTART_LISTINGS.DAT", "RESTART_STATE.DAT",
                                        "outfull_bootstrap.dat"}
             : std::vector<std::string>{
                   "RESTART.DAT",          "RESTART_LISTINGS.DAT",   "RESTART_STATE.DAT",
                   "OUT_TEMP.DAT",         "OUT_TEMP_BOOTSTRAP.DAT", "OUT_TEMP_CALIBRATION.DAT",
                   "outfull_bootstrap.dat"};
    // Comparing whole vectors makes a missing, extra, repeated or reordered removal fail.
    EXPECT_EQ(removed, expected);
    for (const char* name : {"OUT_TEMP.DAT", "OUT_TEMP_BOOTSTRAP.DAT", "OUT_TEMP_CALIBRATION.DAT"}) {
      EXPECT_EQ(std::filesystem::exists(f.path(name)), keep) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(f.path("outfull_bootstrap.dat")));
    EXPECT_FALSE(std::filesystem::exists(f.path("RESTART.DAT")));
    EXPECT_FALSE(std::filesystem::exists(f.path("RESTART_STATE.DAT")));
    EXPECT_FALSE(std::filesystem::exists(f.path("RESTART_LISTINGS.DAT")));
  }
}

}  // namespace
}  // namespace quelt
