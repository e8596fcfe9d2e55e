// The placement of the output folder between the two passes of the card reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/restart_step.h"
#include "platform/paths.h"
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
  EXPECT_EQ(f.ctx().units.name(4), "outfull.dat");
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
