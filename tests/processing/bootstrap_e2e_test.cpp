// Bootstrap runs of the whole program: sample size and progress, the sample blocks of the
// temporary bootstrap file, the bootstrap lines of the final pass, identical files for a fixed
// seed, the spread of method 4 against its fit errors, an earthquake left out by "sel" after a
// bootstrapped one, and bootstrap on and off with one, two and seven methods.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fortran_format.h"
#include "processing/temp_record_formats.h"
#include "support/process_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using Lines = std::vector<std::string>;
using test::countLines;
using test::linesStartingWith;
using test::ProcessRun;

constexpr std::string_view kBootstrapCards = "OUTPUT    1\nTEMPFILE\nOUTLOOK       3\nOUTSUMM       3\n";
constexpr std::string_view kMethodsZeroAndFour = "ATTLOC       10    0    0    0    1    0    0\n";
constexpr std::string_view kAllMethods = "ATTLOC       10    1    1    1    1    1    1\n";

test::InputEvent synthetic(int points, std::uint64_t seed, std::string_view locality = "Synthetic",
                           int year = 1900) {
  const testing::SyntheticQuake quake =
      testing::makeSyntheticQuake({}, {.count = points, .maxDistance = 80.0, .noise = 0.4, .seed = seed});
  return test::syntheticEvent(quake, locality, year);
}

// BTSTRP with base 50 and factor 0.5 on an earthquake of 25 usable points: 62 samples per pass,
// a progress line after every sixth, one block of 7 records per sample in the temporary bootstrap
// file, and the bootstrap lines of the final passes in "outfull.dat".
TEST(BootstrapE2E, SampleSizeProgressBlocksAndFinalLines) {
  ProcessRun run(std::string(kBootstrapCards) + std::string(kMethodsZeroAndFour) +
                     "BTSTRP       10   50  0.5\nSECBTSTRP\n",
                 {synthetic(25, 4)});
  ASSERT_EQ(run.runSeeded(17).exitStatus, 0) << run.result().out;

  const Lines out = run.lines("outfull.dat");
  EXPECT_EQ(countLines(out, " Bootstrap sample size :    62"), 2);  // methods 0 and 4

  const Lines console = test::splitLines(run.result().out);
  Lines expectedProgress;
  for (int n = 6; n <= 60; n += 6) {
    expectedProgress.push_back(writeText(Format("(2(A,I5),A,I4,A)"), " Bootstrap in progress: n. ", n, "/",
                                         62, " ", n * 100 / 62, " %"));
  }
  Lines progress = linesStartingWith(console, " Bootstrap in progress");
  ASSERT_EQ(progress.size(), 20U);
  EXPECT_EQ(Lines(progress.begin(), progress.begin() + 10), expectedProgress);
  EXPECT_EQ(Lines(progress.begin() + 10, progress.end()), expectedProgress);

  const Lines samples = run.lines("TEMP/OUT_TEMP_BOOTSTRAP.DAT");
  ASSERT_EQ(samples.size(), 2U * 62U * 7U);
  const TempRecordParsers p;
  for (std::size_t b = 0; b < 124; ++b) {
    TempIdRecord id;
    ASSERT_TRUE(tempRecordRead(readTempIdRecord(p, samples[7 * b + 1], id)));
    EXPECT_EQ(id.sampleNumber, static_cast<int>(b % 62) + 1);
    EXPECT_EQ(id.methodIndex, b < 62 ? 0 : 4);
    TempFlagRecord1 flags;
    ASSERT_TRUE(tempRecordRead(readTempFlagRecord1(p, samples[7 * b + 4], flags)));
    EXPECT_FALSE(flags.finalPass);
    EXPECT_TRUE(flags.bootstrapActive);
    EXPECT_TRUE(flags.samplesRunning);
  }

  const Lines epicentre = linesStartingWith(out, " Epic. Btstrp std (km) : ");
  const Lines hypocentre = linesStartingWith(out, " Hypo. Btstrp std (km) : ");
  ASSERT_EQ(epicentre.size(), 1U);
  ASSERT_EQ(hypocentre.size(), 1U);
  EXPECT_EQ(linesStartingWith(out, " Epic. I0 Btstrp std   : ").size(), 2U);
  double lat = 999.0;
  double lon = 999.0;
  ASSERT_NE(readRecord(Format("(25X,2F9.4)"), epicentre[0], lat, lon), ReadStatus::error);
  EXPECT_GT(lat, 0.0);
  EXPECT_LT(lat, 20.0);
  // The final rows carry the sample count and the spreads.
  const Lines summary = run.lines("outsummary_new.dat");
  ASSERT_EQ(summary.size(), 3U);
  EXPECT_EQ(summary[1].substr(199, 5), "   62");
  EXPECT_EQ(summary[2].substr(199, 5), "   62");
  // The final blocks: one per method.
  const test::TempBlocks finals = test::readFinalBlocks(run.lines("TEMP/OUT_TEMP.DAT"));
  ASSERT_TRUE(finals.error.empty()) << finals.error;
  EXPECT_EQ(finals.ids.size(), 2U);
}

// A fixed seed gives the same samples, so two runs leave the same files; another seed does not.
TEST(BootstrapE2E, FixedSeedGivesIdenticalFiles) {
  const std::string cards = std::string(kBootstrapCards) + std::string(kMethodsZeroAndFour) +
                            "BTSTRP       10   20  0.0\nSECBTSTRP\nMATLAB\n";
  const std::vector<test::InputEvent> events = {synthetic(30, 5)};
  ProcessRun first(cards, events);
  ProcessRun second(cards, events);
  ProcessRun other(cards, events);
  ASSERT_EQ(first.runSeeded(99).exitStatus, 0) << first.result().out;
  ASSERT_EQ(second.runSeeded(99).exitStatus, 0);
  ASSERT_EQ(other.runSeeded(100).exitStatus, 0);
  EXPECT_EQ(first.result().out, second.result().out);
  const auto files = first.files();
  ASSERT_EQ(files, second.files());
  EXPECT_GT(files.size(), 10U);
  for (const auto& file : files) {
    EXPECT_EQ(test::readFile(first.path(file.string())), test::readFile(second.path(file.string()))) << file;
  }
  EXPECT_NE(test::readFile(first.path("TEMP/OUT_TEMP_BOOTSTRAP.DAT")),
            test::readFile(other.path("TEMP/OUT_TEMP_BOOTSTRAP.DAT")));
}

// On a synthetic earthquake of 100 points the bootstrap spread of the method-4 epicentre is of the
// size of the errors of its fit.
TEST(BootstrapE2E, SpreadOfMethodFourMatchesItsFitErrors) {
  ProcessRun run(
      std::string(kBootstrapCards) + std::string(kMethodsZeroAndFour) + "BTSTRP       10   50  0.5\n",
      {synthetic(100, 8)});
  ASSERT_EQ(run.runSeeded(3).exitStatus, 0) << run.result().out;
  const Lines xls = run.lines("outsummary_new.xls");
  ASSERT_EQ(xls.size(), 3U);
  const std::vector<std::string> cells = test::tabFields(xls[2]);
  ASSERT_EQ(cells[1], " 4");
  ASSERT_EQ(cells[26], "  100");  // NBSTR: 50 + 0.5 x 100
  const double latFit = std::stod(cells[10]);
  const double latSpread = std::stod(cells[11]);
  const double lonFit = std::stod(cells[13]);
  const double lonSpread = std::stod(cells[14]);
  EXPECT_GT(latSpread, latFit / 2.0);
  EXPECT_LT(latSpread, latFit * 2.0);
  EXPECT_GT(lonSpread, lonFit / 2.0);
  EXPECT_LT(lonSpread, lonFit * 2.0);
}

// Bootstrap for selected earthquakes only: the earthquake after a bootstrapped one is not selected
// and goes through each method once, as a final pass, with its event block written once.
TEST(BootstrapE2E, UnselectedEarthquakeAfterABootstrappedOne) {
  test::InputEvent chosen = synthetic(30, 6, "Chosen", 1900);
  test::InputEvent other = synthetic(30, 7, "Other", 1901);
  const std::string selection = "BTSTRP       20  0.0  abc       0.0   10  sel\nBSELECTIONB%    1    1\n" +
                                std::string(46, ' ') + "1900 05 12 10 30\n";
  ProcessRun run(std::string(kBootstrapCards) + std::string(kMethodsZeroAndFour) + selection + "SECBTSTRP\n",
                 {chosen, other});
  ASSERT_EQ(run.runSeeded(21).exitStatus, 0) << run.result().out;

  const Lines out = run.lines("outfull.dat");
  EXPECT_EQ(countLines(out, " Event #               :    1"), 1);  // its samples write to the scratch twin
  EXPECT_EQ(countLines(out, " Event #               :    2"), 1);
  EXPECT_EQ(countLines(out, " Epicentral area       : Other               "), 1);
  EXPECT_EQ(countLines(out, " Used data: all data   :    30"), 2);
  EXPECT_EQ(linesStartingWith(out, " Location method       : ").size(), 2U);  // the passes of the second

  const Lines summary = run.lines("outsummary_new.dat");
  ASSERT_EQ(summary.size(), 5U);
  EXPECT_EQ(summary[1].substr(199, 5), "   20");
  EXPECT_EQ(summary[3].substr(0, 9), "000002  0");
  EXPECT_EQ(summary[3].substr(199, 5), "    -");
  EXPECT_EQ(summary[4].substr(0, 9), "000002  4");

  const test::TempBlocks finals = test::readFinalBlocks(run.lines("TEMP/OUT_TEMP.DAT"));
  ASSERT_TRUE(finals.error.empty()) << finals.error;
  ASSERT_EQ(finals.flags.size(), 4U);
  for (const TempFlagRecord1& f : finals.flags) {
    EXPECT_TRUE(f.finalPass);
    EXPECT_FALSE(f.bootstrapActive);
    EXPECT_FALSE(f.samplesRunning);
  }
  EXPECT_EQ(run.lines("TEMP/OUT_TEMP_BOOTSTRAP.DAT").size(), 2U * 20U * 7U);  // the first only
}

// Bootstrap off and on with methods 0, 0 and 4, 0 to 6: each enabled method leaves one final row
// and one final block per earthquake, and with bootstrap its samples.
TEST(BootstrapE2E, OnAndOffWithOneTwoAndSevenMethods) {
  struct Case {
    std::string_view methods;
    int enabled;
  };
  for (const Case c : {Case{"", 1}, Case{kMethodsZeroAndFour, 2}, Case{kAllMethods, 7}}) {
    for (const bool bootstrap : {false, true}) {
      SCOPED_TRACE(std::to_string(c.enabled) + (bootstrap ? " methods with bootstrap" : " methods"));
      const std::string cards = std::string(kBootstrapCards) + std::string(c.methods) +
                                (bootstrap ? "BTSTRP       10   12  0.0\nSECBTSTRP\n" : "");
      ProcessRun run(cards, {synthetic(30, 9), synthetic(25, 10, "Second", 1910)});
      ASSERT_EQ(run.runSeeded(5).exitStatus, 0) << run.result().out;
      const Lines summary = run.lines("outsummary_new.dat");
      ASSERT_EQ(summary.size(), 1U + 2U * static_cast<std::size_t>(c.enabled));
      for (std::size_t i = 1; i < summary.size(); ++i) {
        EXPECT_EQ(summary[i].substr(199, 5), bootstrap ? "   12" : "    -");
      }
      const test::TempBlocks finals = test::readFinalBlocks(run.lines("TEMP/OUT_TEMP.DAT"));
      ASSERT_TRUE(finals.error.empty()) << finals.error;
      EXPECT_EQ(finals.ids.size(), 2U * static_cast<std::size_t>(c.enabled));
      const std::size_t samples = bootstrap ? 2U * 12U * 7U * static_cast<std::size_t>(c.enabled) : 0U;
      EXPECT_EQ(std::filesystem::exists(run.path("TEMP/OUT_TEMP_BOOTSTRAP.DAT")), bootstrap);
      if (bootstrap) {
        EXPECT_EQ(run.lines("TEMP/OUT_TEMP_BOOTSTRAP.DAT").size(), samples);
      }
      EXPECT_EQ(linesStartingWith(run.lines("outfull.dat"), " Epic. Btstrp std (km) : ").size(),
                bootstrap ? 2U : 0U);
    }
  }
}

}  // namespace
}  // namespace quelt
