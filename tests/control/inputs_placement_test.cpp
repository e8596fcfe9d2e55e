// The placement of the output folder between the two passes of the card reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/restart_step.h"
#include "platform/paths.h"
#include "platform/unit_numbers.h"
#include "support/run_fixture.h"

namespace quelt {
namespace {

using Lines = std::vector<std::string>;
using test::RunFixture;

std::string base(RunFixture& f) { return std::string(f.run().basePath.head(f.run().basePathLength)); }
std::string output(RunFixture& f) {
  return std::string(f.folders().outputFolder.text.head(f.folders().outputFolder.length));
}

TEST(Placement, WithoutFolderCardsNothingMoves) {
  RunFixture f;
  f.readCards("OUTPUT    1\n");
  EXPECT_EQ(base(f), ".\\");
  EXPECT_EQ(output(f), ".\\");
  EXPECT_EQ(f.ctx().units.name(kOutfullUnit), "outfull.dat");
  EXPECT_EQ(test::readLines(f.path("RESTART.DAT")),
            (Lines{"    2.\\", "    2.\\", "H", formatRestartCounters(RestartCounters{})}));
}

TEST(Placement, OutputFolderTakesOutfullAlongAndRestartFileNamesIt) {
  RunFixture f;
  f.readCards("OUTFOLDER RESULTS\n");
  EXPECT_EQ(output(f), "RESULTS\\");
  EXPECT_FALSE(std::filesystem::exists(f.path("outfull.dat")));
  f.ctx().units.flushAll();
  const Lines moved = test::readLines(f.path("RESULTS/outfull.dat"));
  ASSERT_GE(moved.size(), 3U);
  EXPECT_EQ(moved[0], "  Input Cards:");  // trailing blank gone with the move
  EXPECT_EQ(moved[2], " OUTFOLDER RESULTS");
  EXPECT_EQ(test::readLines(f.path("RESTART.DAT"))[1], "    8RESULTS\\");
}

TEST(Placement, FolderCardsAndTheirDefaults) {
  struct Case {
    const char* cards;
    const char* base;
    const char* output;
  };
  const Case cases[] = {
      {"OUTFOLDER C:\\DATA\\RUN1\\\nPATHCD    D:\\X\\\n", "C:\\DATA\\", "RUN1\\"},  // split at the last part
      {"OUTFOLDER D:\\\n", "D:\\", "OUTPUT\\"},                                     // a drive root alone
      {"OUTFOLDER\n", ".\\", "OUTPUT\\"},                                           // blank value
      {"PATHCD    runs\nOUTFOLDER A\n", "runs\\", "A\\"},                           // a relative PATHCD stays
      {"OUTFOLDER OUT\nTHRNINT       5\n", ".\\", "OUT_NImn00005\\"},
      {"THRMAG    4.5\n", ".\\", "._MWmn00045\\"},  // the tags follow the default folder as it is
  };
  for (const Case& c : cases) {
    RunFixture f;
    f.readCards(c.cards);
    EXPECT_EQ(base(f), c.base) << c.cards;
    EXPECT_EQ(output(f), c.output) << c.cards;
  }
}

// Folders of this platform: '/' separators, absolute folders beginning with '/', and every missing
// folder level made (PATHCD included).
TEST(Placement, FoldersOfThisPlatform) {
  {
    RunFixture f;
    const std::string absolute = (f.folder() / "abs" / "run1").string();
    f.readCards("OUTFOLDER " + absolute + "\n");
    EXPECT_EQ(base(f), programPathText((f.folder() / "abs").string()) + "\\");  // "/tmp\...\abs\"
    EXPECT_EQ(output(f), "run1\\");
    EXPECT_TRUE(std::filesystem::is_directory(absolute));
    EXPECT_TRUE(std::filesystem::exists(absolute + "/outfull.dat"));
    EXPECT_EQ(test::readLines(f.path("RESTART.DAT"))[0].substr(5), base(f));
  }
  const struct {
    const char* cards;
    const char* base;
    const char* output;
    const char* made;
  } cases[] = {
      {"OUTFOLDER runs/set1\n", ".\\", "runs\\set1\\", "runs/set1"},
      {"PATHCD    RUNS/one\nOUTFOLDER set\n", "RUNS\\one\\", "set\\", "RUNS/one/set"},
      {"PATHCD    RUNS\\two\\\n", "RUNS\\two\\", ".\\", "RUNS/two"},
  };
  for (const auto& c : cases) {
    RunFixture f;
    f.readCards(c.cards);
    EXPECT_EQ(base(f), c.base) << c.cards;
    EXPECT_EQ(output(f), c.output) << c.cards;
    EXPECT_TRUE(std::filesystem::is_directory(f.path(c.made))) << c.cards;
  }
}

// The output path is held in a 200-character folder record (so are the two folder lines of
// "RESTART.DAT"): one that would not fit whole is refused as a card error, nothing is made or moved,
// and the folders stay where "outfull.dat" is open. One that fits to the last character is whole.
TEST(Placement, OutputPathBeyondItsRecordIsRefusedNeverCut) {
  struct Case {
    std::string cards;
    const char* report;  // empty: the path fits
    std::string made;    // the output folder made (when it fits)
  };
  const std::string base150(150, 'b');
  const std::string base140(140, 'b');
  const std::string run185(185, 'r');
  const Case cases[] = {
      {"PATHCD    " + base150 + "\nOUTFOLDER " + std::string(60, 'o') + "\n",
       " PATHCD and OUTFOLDER: the output path would have 212 characters, more than the 200 that hold "
       "it: refused",
       ""},
      {"OUTFOLDER " + run185 + "\nTHRMAG      4.5\nTHRDEP     30\n",
       " OUTFOLDER and the threshold cards: the output folder with its threshold tags would have 206 "
       "characters, more than the 200 that hold it: refused",
       ""},
      {"PATHCD    " + base150 + "\nOUTFOLDER " + std::string(30, 'o') +
           "\nTHRNINT       5\nTHRMAG      4.5\n",
       " PATHCD and OUTFOLDER: the output path would have 202 characters", ""},
      // 141 + 59 characters: the output path fills its record.
      {"PATHCD    " + base140 + "\nOUTFOLDER " + std::string(58, 'o') + "\n", "",
       base140 + "/" + std::string(58, 'o')},
  };
  for (const Case& c : cases) {
    RunFixture f;
    f.readCards(c.cards);
    if (*c.report == 0) {
      EXPECT_EQ(f.run().Ierrmod, 0) << c.cards << f.consoleText();
      EXPECT_EQ(base(f).size() + output(f).size(), 200U) << c.cards;
      EXPECT_TRUE(std::filesystem::exists(f.path(c.made + "/outfull.dat"))) << c.cards;
      continue;
    }
    EXPECT_EQ(f.run().Ierrmod, 1) << c.cards;
    EXPECT_NE(f.consoleText().find(" WARNING !\n" + std::string(c.report)), std::string::npos)
        << c.cards << f.consoleText();
    EXPECT_EQ(base(f), ".\\") << c.cards;
    EXPECT_EQ(output(f), ".\\") << c.cards;
    EXPECT_EQ(f.ctx().units.name(kOutfullUnit), "outfull.dat") << c.cards;
    // Nothing was made beside the working folder's own files.
    for (const auto& entry : std::filesystem::directory_iterator(f.folder().path())) {
      EXPECT_FALSE(entry.is_directory()) << c.cards << ": " << entry.path();
    }
  }
}

TEST(Placement, RestartWithTheSameCardsKeepsItsFolderAndAppends) {
  RunFixture f("y\n");
  test::writeFile(f.path("RESTART.DAT"),
                  "    2.\\\n    8RESULTS\\\nH\n" + formatRestartCounters(RestartCounters{}) + "\n");
  test::writeFile(f.path("RESULTS/outfull.dat"), "before\n");
  f.readCards("OUTFOLDER RESULTS\n");
  EXPECT_TRUE(f.run().restartMode);
  EXPECT_EQ(output(f), "RESULTS\\");
  f.ctx().units.flushAll();
  EXPECT_EQ(test::readLines(f.path("RESULTS/outfull.dat"))[0], "before");
  EXPECT_FALSE(std::filesystem::exists(f.path("outfull.dat")));
}

}  // namespace
}  // namespace quelt
