#include "export/outplots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/unit_numbers.h"
#include "plotscripts/plot_unit_words.h"
#include "run/run_parameters.h"
#include "support/export_fixture.h"
#include "support/golden.h"
#include "support/temp_result_blocks.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace quelt {
namespace {

TEST(ExportInputFileName, ANameWithADriveOrFoldersKeepsOnlyItsOwnName) {
  struct Case {
    const char* name;
    const char* cut;
  };
  const Case cases[] = {
      {"D:\\quakes\\set1\\input.dat", "input.dat"},
      {".\\FILEINPUT\\input.dat", "input.dat"},
      {".\\input.dat", "input.dat"},
      {"DATA\\", "DATA\\"},
      {"input.dat", "input.dat"},
  };
  for (const Case& c : cases) {
    RunParameters run;
    run.inputFileName = c.name;
    run.inputFileNameLength = static_cast<int>(std::string_view(c.name).size());
    exportInputFileName(run);
    EXPECT_EQ(run.inputFileName.head(run.inputFileNameLength), c.cut);
    EXPECT_EQ(run.inputFileNameLength, static_cast<int>(std::string_view(c.cut).size()));
  }
}

using test::ExportFixture;
using test::filesUnder;
using test::QuakeSpec;
using test::TempBlock;

// Compares the listing of every file under `root`, the console output and the `compared` files
// with those of tests/cases/<name>/expected (as FILES, CONSOLE and the files themselves).
void compareWithGolden(const std::string& name, const fs::path& root,
                       const std::vector<std::string>& compared, const std::string& console) {
  std::string listing;
  for (const std::string& file : filesUnder(root)) listing += file + "\n";
  EXPECT_TRUE(test::matchesGoldenText(listing, name, "expected/FILES"));
  EXPECT_TRUE(test::matchesGoldenText(console, name, "expected/CONSOLE"));
  for (const std::string& file : compared) {
    EXPECT_TRUE(test::matchesGolden(root / file, name, "expected/" + file)) << file;
  }
}

std::array<bool, 24> digits(std::initializer_list<int> on) {
  std::array<bool, 24> s{};
  s[0] = true;
  for (int d : on) s[d] = true;
  return s;
}

// Three earthquakes of method 0 and one of method 1, without bootstrap: an earthquake with an
// azimuth and intensity points, one without azimuth, one without epicentre.
std::string plainTempFile() {
  QuakeSpec a;
  a.eventNumber = 1;
  a.points = {{43.4, 12.1, 8.0, "Casa Alta"}, {43.6, 12.4, 4.6, "Borgo"}, {43.2, 12.6, 6.5, "Pieve"}};
  QuakeSpec b = a;
  b.eventNumber = 2;
  b.year = 1919;
  b.month = 6;
  b.day = 29;
  b.hour = 15;
  b.minute = 6;
  b.locality = "Lake's End";
  b.latitude = 44.0;
  b.longitude = 11.5;
  b.depth = 999.0;
  b.noAzimuth = true;
  b.points = {{44.1, 11.4, 7.0, "Riva"}};
  QuakeSpec c = a;
  c.eventNumber = 3;
  c.year = 856;
  c.locality = "";
  c.noEpicentre = true;
  c.points = {};
  QuakeSpec b1 = b;
  b1.method = 1;

  std::vector<std::vector<std::string>> parts;
  for (const QuakeSpec& q : {a, b, b1, c}) {
    TempBlock block = makeFinalBlock(q);
    block.mapinfoSwitches = digits({1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 22});
    block.gmtSwitches = digits({1, 2, 3, 4, 5, 6, 7});
    if (q.eventNumber == 1) {
      block.result.azimuthErr = 15.0;
      block.result.magnitudeErrH = 0.25;
      block.result.latitudeErrH = 4.0;
      block.result.longitudeErrH = 3.0;
    }
    parts.push_back(test::finalBlockLines(block));
  }
  parts.push_back(test::generalRecordLines(11.0, 13.0, 43.0, 45.0));
  return test::fileText(parts);
}

void setCards(RunParameters& run) {
  run.mapinfoSwitches[0] = true;
  run.gmtSwitches[0] = true;
  run.methodEnabled = {true, true, true, false, false, false, false};
  run.lastMethod = 2;
}

// The final block of earthquake `event` (on day 10 + event) of a run with bootstrap samples.
TempBlock sampledBlock(int event, int samples) {
  QuakeSpec q;
  q.eventNumber = event;
  q.day = 10 + event;
  q.bootstrapSamples = samples;
  TempBlock block = makeFinalBlock(q);
  block.flags.bootstrapEnabled = true;
  return block;
}

// The plain blocks (with the general record after them) and the sample blocks as the temporary
// result files, exported.
void exportBlocks(ExportFixture& f, std::vector<std::vector<std::string>> plain,
                  const std::vector<std::vector<std::string>>& samples) {
  plain.push_back(test::generalRecordLines(11.0, 13.0, 43.0, 45.0));
  f.placeTempFile(kTempResultUnit, "OUT_TEMP.DAT", test::fileText(plain));
  f.placeTempFile(kTempBootstrapUnit, "OUT_TEMP_BOOTSTRAP.DAT", test::fileText(samples));
  OUTPLOTS(f.ctx(), f.work(), f.plotUnits());
}

TEST(OutplotsTest, MapinfoAndGmtPassesOverPlainResults) {
  ExportFixture f;
  setCards(f.run());
  f.placeTempFile(kTempResultUnit, "OUT_TEMP.DAT", plainTempFile());
  OUTPLOTS(f.ctx(), f.work(), f.plotUnits());

  EXPECT_TRUE(f.exists("OUT_TEMP.DAT"));        // left to the end of the run (control/run_end.h)
  EXPECT_FALSE(f.exists("OUT\\filetemp.txt"));  // no scratch copy remains
  EXPECT_EQ(f.ctx().folders.cardsFolder.text.view().substr(0, 7), "CARDS\\ ");
  EXPECT_TRUE(fs::is_directory(f.folder() / "OUT" / "CARDS"));
  // The switches of the last block read stand in the run configuration.
  EXPECT_TRUE(f.run().mapinfoSwitches[22]);

  // Nothing is written outside the output folder (no unit is written before it is opened): the
  // temporary result file of the test stands beside it.
  EXPECT_EQ(filesUnder(f.folder()).size(), filesUnder(f.folder() / "OUT").size() + 1);
  compareWithGolden("export_plain", f.folder() / "OUT",
                    {"MAPINFO/SUMMARY/F_epi_m0_sample.mif", "MAPINFO/SUMMARY/F_epi_m0_sample.mid",
                     "MAPINFO/SUMMARY/F_box_m0_sample.mif", "MAPINFO/SUMMARY/F_cir_m0_sample.mif",
                     "MAPINFO/SUMMARY/F_azc_m1_sample.mif", "MAPINFO/SUMMARY/F_box_err_m0_sample.mif",
                     "MAPINFO/SUMMARY/F_box_M_err_m0_sample.mif",
                     "MAPINFO/INDIVIDUAL/1905_03_12_Old_Mill__Upper/F_qt_1905_03_12_Old_Mill__Upper.mif",
                     "MAPINFO/INDIVIDUAL/1905_03_12_Old_Mill__Upper/F_qt_1905_03_12_Old_Mill__Upper.mid",
                     "MAPINFO/INDIVIDUAL/1919_06_29_Lake's_End/F_ci_m1_1919_06_29_Lake's_End.mif",
                     "GMT/INDIVIDUAL/1905_03_12_Old_Mill__Upper/F_bx_m0_1905_03_12_Old_Mill__Upper.gmt",
                     "GMT/INDIVIDUAL/1905_03_12_Old_Mill__Upper/F_ep_m0_1905_03_12_Old_Mill__Upper.bat",
                     "GMT/INDIVIDUAL/1905_03_12_Old_Mill__Upper/F_qt_1905_03_12_Old_Mill__Upper.gmt"},
                    f.console());
}

TEST(OutplotsTest, NoPassWithoutTheirCards) {
  // BMAPINFO and BGMT alone start no pass; TEMPFILE keeps the temporary result files.
  ExportFixture f;
  f.run().bootstrapMapinfoSwitches[0] = true;
  f.run().bootstrapGmtSwitches[0] = true;
  f.run().tempFileOption = true;
  f.run().secondaryBootstrap = true;
  f.placeTempFile(kTempResultUnit, "OUT_TEMP.DAT", plainTempFile());
  f.placeTempFile(kTempBootstrapUnit, "OUT_TEMP_BOOTSTRAP.DAT", "");
  OUTPLOTS(f.ctx(), f.work(), f.plotUnits());
  EXPECT_EQ(f.console(), "");
  EXPECT_FALSE(fs::exists(f.folder() / "OUT" / "MAPINFO"));
  EXPECT_FALSE(fs::exists(f.folder() / "OUT" / "GMT"));
  EXPECT_TRUE(f.exists("OUT_TEMP.DAT"));
  EXPECT_TRUE(f.exists("OUT_TEMP_BOOTSTRAP.DAT"));

  // Without TEMPFILE too: the end of the run removes them, after RESTART.DAT.
  ExportFixture g;
  g.run().secondaryBootstrap = true;
  g.placeTempFile(kTempResultUnit, "OUT_TEMP.DAT", "");
  g.placeTempFile(kTempBootstrapUnit, "OUT_TEMP_BOOTSTRAP.DAT", "");
  OUTPLOTS(g.ctx(), g.work(), g.plotUnits());
  EXPECT_TRUE(g.exists("OUT_TEMP.DAT"));
  EXPECT_TRUE(g.exists("OUT_TEMP_BOOTSTRAP.DAT"));
}

TEST(OutplotsTest, AnEnabledMethodWithoutBlocks) {
  ExportFixture f;
  f.run().mapinfoSwitches = digits({1});
  f.run().methodEnabled = {true, false, false, false, false, true, false};
  f.placeTempFile(kTempResultUnit, "OUT_TEMP.DAT", test::fileText({test::generalRecordLines(0, 1, 0, 1)}));
  OUTPLOTS(f.ctx(), f.work(), f.plotUnits());
  const std::vector<std::string> console = test::splitLines(f.console());
  const std::vector<std::string> expected = {"",
                                             "  PLOT MAPINFO FILES METHOD:           0",
                                             "",
                                             "",
                                             "  PLOT MAPINFO FILES METHOD:           5",
                                             "",
                                             "",
                                             "  END PLOT MAPINFO FILES",
                                             ""};
  EXPECT_EQ(console, expected);
  // The summary pairs of both methods all the same, without a row: an earlier run's rows at these
  // names are not left for this run's.
  const fs::path mapinfo = f.folder() / "OUT" / "MAPINFO";
  EXPECT_EQ(filesUnder(mapinfo),
            (std::set<std::string>{"SUMMARY/F_epi_m0_sample.mid", "SUMMARY/F_epi_m0_sample.mif",
                                   "SUMMARY/F_epi_m5_sample.mid", "SUMMARY/F_epi_m5_sample.mif"}));
  for (const std::string method : {"m0", "m5"}) {
    EXPECT_EQ(test::readFile(mapinfo / "SUMMARY" / ("F_epi_" + method + "_sample.mid")), "");
    EXPECT_TRUE(
        test::readFile(mapinfo / "SUMMARY" / ("F_epi_" + method + "_sample.mif")).ends_with("\ndata\n\n"));
  }
}

// Bootstrap results: earthquake 1 has three samples, earthquake 2 none (bootstrap skipped) and
// earthquake 3 three, of which the file holds the first two only; method 0 only.
TEST(OutplotsTest, BootstrapResultsOfEachEarthquake) {
  ExportFixture f;
  RunParameters& run = f.run();
  run.mapinfoSwitches[0] = true;
  run.bootstrapMapinfoSwitches[0] = true;
  run.secondaryBootstrap = true;
  run.bootstrapEnabled = true;

  std::vector<std::vector<std::string>> plain;
  std::vector<std::vector<std::string>> samples;
  for (int event : {1, 2, 3}) {
    QuakeSpec q;
    q.eventNumber = event;
    q.day = 10 + event;
    q.bootstrapSamples = event == 2 ? 0 : 3;
    TempBlock block = makeFinalBlock(q);
    block.flags.bootstrapEnabled = true;
    block.flags.bootstrapSkipped = event == 2;
    block.mapinfoSwitches = digits({1, 4});
    std::array<bool, 16> b{};
    b[0] = b[1] = b[4] = true;
    block.bootstrapMapinfoSwitches = b;
    plain.push_back(test::finalBlockLines(block));
    for (int s = 1; s <= (event == 3 ? 2 : q.bootstrapSamples); ++s) {
      samples.push_back(test::sampleBlockLines(test::makeSampleBlock(block, s, 0.01 * s)));
    }
  }
  exportBlocks(f, plain, samples);

  // Plain epicentres of the three earthquakes, bootstrap epicentres of the five samples.
  const std::vector<std::string> plainMif = f.lines("OUT\\MAPINFO\\SUMMARY\\F_epi_m0_sample.mif");
  EXPECT_EQ(std::count_if(plainMif.begin(), plainMif.end(),
                          [](const std::string& l) { return l.rfind("Point", 0) == 0; }),
            3);
  const std::vector<std::string> bootMif =
      f.lines("OUT\\MAPINFO\\SUMMARY\\BOOTSTRAP\\Bootstrap_epi_m0_sample.mif");
  EXPECT_EQ(std::count_if(bootMif.begin(), bootMif.end(),
                          [](const std::string& l) { return l.rfind("Point", 0) == 0; }),
            5);
  // Each earthquake's samples go to one per-earthquake pair, named after its first sample's label.
  const std::vector<std::string> eq1 = f.lines(
      "OUT\\MAPINFO\\INDIVIDUAL\\BOOTSTRAP\\1905_03_11_B_____1_Old_Mill__Upper\\"
      "Bootstrap_ep_m0_1905_03_11_B_____1_Old_Mill__Upper.mif");
  EXPECT_EQ(
      std::count_if(eq1.begin(), eq1.end(), [](const std::string& l) { return l.rfind("Point", 0) == 0; }),
      3);
  EXPECT_TRUE(
      f.exists("OUT\\MAPINFO\\INDIVIDUAL\\BOOTSTRAP\\1905_03_13_B_____1_Old_Mill__Upper\\"
               "Bootstrap_ep_m0_1905_03_13_B_____1_Old_Mill__Upper.mid"));
  EXPECT_FALSE(fs::exists(f.folder() / "OUT" / "MAPINFO" / "INDIVIDUAL" / "BOOTSTRAP" /
                          "1905_03_12_B_____1_Old_Mill__Upper"));
  EXPECT_TRUE(f.exists("OUT_TEMP_BOOTSTRAP.DAT"));  // left to the end of the run
  // Beside the output folder only the two temporary result files of the test.
  EXPECT_EQ(filesUnder(f.folder()).size(), filesUnder(f.folder() / "OUT").size() + 2);
  for (int unit = kSummaryMapinfoBootstrapUnitBase; unit <= kEventMapinfoBootstrapUnitBase + 310; ++unit) {
    if (f.ctx().units.isOpen(unit)) ADD_FAILURE() << "unit " << unit << " left open";
  }
}

// The GMT pass with the bootstrap pages: the regional page name of each method, and an earthquake
// whose first sample block cannot be read (its samples go on with the next block's label).
TEST(OutplotsTest, GmtPassWithBootstrapResults) {
  ExportFixture f("\n\n");
  RunParameters& run = f.run();
  run.gmtSwitches[0] = true;
  run.bootstrapGmtSwitches[0] = true;
  run.secondaryBootstrap = true;
  run.bootstrapEnabled = true;

  std::vector<std::vector<std::string>> plain;
  std::vector<std::vector<std::string>> samples;
  for (int event : {1, 2}) {
    TempBlock block = sampledBlock(event, 2);
    block.gmtSwitches = digits({2, 5});
    std::array<bool, 16> b{};
    b[0] = b[2] = b[5] = true;
    block.bootstrapGmtSwitches = b;
    plain.push_back(test::finalBlockLines(block));
    for (int s = 1; s <= 2; ++s) {
      std::vector<std::string> lines = test::sampleBlockLines(test::makeSampleBlock(block, s, 0.01 * s));
      if (event == 2 && s == 1) lines[3] = "   43.1234   abcdefg";  // its box line cannot be read
      samples.push_back(lines);
    }
  }
  exportBlocks(f, plain, samples);

  EXPECT_EQ(test::rtrim(f.work().regionalPageName.view()), "Resume_Regional_m0_sample_map.ps");
  const std::string boot = "OUT\\GMT\\INDIVIDUAL\\BOOTSTRAP\\";
  EXPECT_EQ(
      f.lines(boot +
              "1905_03_11_B_____1_Old_Mill__Upper\\Bootstrap_bx_m0_1905_03_11_B_____1_Old_Mill__Upper.gmt")
          .size(),
      14u);
  EXPECT_EQ(
      f.lines(boot +
              "1905_03_12_B_____2_Old_Mill__Upper\\Bootstrap_bx_m0_1905_03_12_B_____2_Old_Mill__Upper.gmt")
          .size(),
      7u);
  EXPECT_NE(f.console().find("  error 108 input file :         130  -> record skipped! "), std::string::npos);
  // Beside the output folder only the two temporary result files of the test.
  EXPECT_EQ(filesUnder(f.folder()).size(), filesUnder(f.folder() / "OUT").size() + 2);
  for (int unit = kEventGmtBootstrapUnitBase; unit <= kEventGmtBootstrapUnitBase + 296; ++unit) {
    if (f.ctx().units.isOpen(unit)) ADD_FAILURE() << "unit " << unit << " left open";
  }
}

// The regional map is finished after the method's last earthquake even when that earthquake's
// bootstrap was skipped (its block is the last one read when the method ends).
TEST(OutplotsTest, RegionalMapEndsAfterAnEarthquakeWithoutSamples) {
  ExportFixture f("\n\n");
  RunParameters& run = f.run();
  run.gmtSwitches[0] = true;
  run.secondaryBootstrap = true;
  run.bootstrapEnabled = true;

  std::vector<std::vector<std::string>> plain;
  std::vector<std::vector<std::string>> samples;
  for (int event : {1, 2}) {
    TempBlock block = sampledBlock(event, event == 1 ? 2 : 0);
    block.flags.bootstrapSkipped = event == 2;
    block.gmtSwitches = digits({1});
    plain.push_back(test::finalBlockLines(block));
    for (int s = 1; s <= (event == 1 ? 2 : 0); ++s) {
      samples.push_back(test::sampleBlockLines(test::makeSampleBlock(block, s, 0.01 * s)));
    }
  }
  exportBlocks(f, plain, samples);

  const std::vector<std::string> regional = f.lines("OUT\\CARDS\\Resume_Regional_m0_sample.bat");
  ASSERT_FALSE(regional.empty());
  const int end = test::findLine(regional, "pscoast -R -J  -Dh -A400/0/4 -Na1 -W1/0/0/0 -O >> temp.ps");
  ASSERT_GE(end, 0);
  EXPECT_GE(test::findLine(regional, "del temp.ps", end), 0);
  EXPECT_GE(test::findLine(regional, "del  PS\\Resume_Regional_m0_sample_map.ps", end), 0);
  EXPECT_FALSE(f.ctx().units.isOpen(f.plotUnits()[kRegionalMapBatchWord]));
}

}  // namespace
}  // namespace quelt
