// A run that reads no earthquake, into the folder of a run of the example: it writes the summaries
// of its cards, MapInfo and GMT, as a run whose earthquakes give them no row, and no summary keeps
// a row of the earlier run.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/batch_lines.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// The example's cards without its two bootstrap cards, and its input file.
void writeExample(const fs::path& folder) {
  const fs::path examples = fs::path(QUELT_SOURCE_DIR) / "examples";
  std::string cards;
  for (const std::string& line : test::readLines(examples / "inpparm.dat")) {
    if (!line.starts_with("BTSTRP") && !line.starts_with("SECBTSTRP")) cards += line + "\n";
  }
  test::writeFile(folder / "inpparm.dat", cards);
  fs::copy_file(examples / "input.dat", folder / "input.dat", fs::copy_options::overwrite_existing);
}

// The files of the summaries under the output folder of the example.
std::map<std::string, std::string> summaries(const std::map<std::string, std::string>& tree) {
  std::map<std::string, std::string> kept;
  for (const auto& [name, content] : tree) {
    if (name.starts_with("MAPINFO/SUMMARY/") || name.starts_with("GMT/SUMMARY/")) kept[name] = content;
  }
  return kept;
}

// An empty input file, one of blank lines, and one whose only earthquake the end of the file cuts
// short ("not processed"): each run writes what it writes into an empty folder (every summary
// without a row: an empty .mid beside its .mif, an empty .gmt, each batch with its head alone) and
// leaves every other file of the earlier run as it was, the files of the earthquake cut short
// among them (this run processes it not, and its summaries name it not); every batch calls a file
// that stands. The exit status and the words are those of the same run into an empty folder.
TEST(OutplotsE2E, ARunOfNoEarthquakeWritesItsSummariesWithoutTheEarlierRows) {
  struct Case {
    const char* name;
    int headerAndPoints;  // lines of the example's input file kept; -1: `text` instead
    const char* text;
    const char* countLine;
  };
  const Case cases[] = {
      {"empty", -1, "", " Earthquakes read:      0, processed:      0, skipped:      0\n"},
      {"blank lines", -1, "\n   \n\t\n\n", " Earthquakes read:      0, processed:      0, skipped:      0\n"},
      {"cut short", 100, "",
       " Earthquakes read:      1, processed:      0, skipped:      1 (named in outfull.dat)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    writeExample(folder.path());
    const test::RunResult first = test::runBinary(folder.path(), "");
    ASSERT_EQ(first.exitStatus, 0) << first.out;
    const std::map<std::string, std::string> before = test::treeSnapshot(folder / "NORCIA2016");
    ASSERT_FALSE(test::readFile(folder / "NORCIA2016/MAPINFO/SUMMARY/F_box_m0_input.mid").empty());

    std::string input = c.text;
    if (c.headerAndPoints >= 0) {
      const std::vector<std::string> lines = test::readLines(folder / "input.dat");
      input.clear();
      for (int i = 0; i < c.headerAndPoints; ++i) input += lines[static_cast<std::size_t>(i)] + "\n";
    }
    TempFolder alone;
    writeExample(alone.path());
    for (const fs::path& at : {folder.path(), alone.path()}) test::writeFile(at / "input.dat", input);
    const test::RunResult rerun = test::runBinary(folder.path(), "");
    const test::RunResult own = test::runBinary(alone.path(), "");
    EXPECT_EQ(rerun.exitStatus, 0) << rerun.out;
    EXPECT_EQ(rerun.out, own.out);
    EXPECT_TRUE(test::contains(rerun.out, std::string(c.countLine) + "\n Program completed successfully\n"))
        << rerun.out;

    const std::map<std::string, std::string> tree = test::treeSnapshot(folder / "NORCIA2016");
    const std::map<std::string, std::string> ownTree = test::treeSnapshot(alone / "NORCIA2016");
    test::expectRunOverEarlierEntries(tree, before, ownTree);
    // The summaries of every method and family that the cards switch on, and no row in any.
    EXPECT_EQ(summaries(tree).size(), summaries(before).size());
    for (const auto& [name, content] : summaries(tree)) {
      if (name.ends_with(".mid") || name.ends_with(".gmt")) {
        EXPECT_EQ(content, "") << name;
      } else if (name.ends_with(".bat")) {
        EXPECT_FALSE(test::contains(content, "psxy F_")) << name;
      }
    }
    EXPECT_TRUE(tree.contains("MAPINFO/INDIVIDUAL/2016_10_30_Valnerina/F_ep_m0_2016_10_30_Valnerina.mif"));
    EXPECT_EQ(test::missingCalledFiles(folder.path()), std::vector<std::string>{});
    EXPECT_EQ(test::missingNamedFiles(folder.path(), ".\\NORCIA2016\\"), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace quelt
