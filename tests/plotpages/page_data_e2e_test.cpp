// Whole runs with the bootstrap plot pages: every file that a page batch, a master batch or a
// regional map names is a file the run wrote. The sample listings that the histogram pages draw
// are written whenever the pages are (with the standard cards as with the administrator's), in
// the folder the pages read them from; the event layers draw only the per-earthquake GMT files
// the run wrote; and an earthquake has one name in every tree, whether its locality is empty
// (processing names it after its number, hour and minute) or merely looks like such a name.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/admin_setting.h"
#include "support/batch_lines.h"
#include "support/event_input_file.h"
#include "support/restart_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;

constexpr char kStandardCards[] =
    "OUTFOLDER RUN\n"
    "OUTPUT        1\n"
    "ATTLOC       10    0    1    0    0    0    0\n"
    "BTSTRP       10   12  0.0\n"
    "SECBTSTRP\n"
    "MAPINFO   1111100\n"
    "GMT       1111100\n";

// Three earthquakes of one day: two without a locality (one name each from their number, hour and
// minute) and one whose locality begins like such a name.
std::string inputText() {
  const std::vector<std::string> localities = {"", "", "N.Umbria_Norcia"};
  std::vector<test::InputEvent> events;
  for (int k = 0; k < 3; ++k) {
    const testing::SyntheticSource source{.latitude = 42.4 + 0.3 * k, .longitude = 12.8 + 0.2 * k};
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        source, {.count = 30, .maxDistance = 80.0, .noise = 0.4, .seed = static_cast<std::uint64_t>(61 + k)});
    test::InputEvent e = test::syntheticEvent(quake, localities[static_cast<std::size_t>(k)], 2016);
    e.hour = 5 + k;
    e.minute = 12 + k;
    events.push_back(e);
  }
  return test::inputFileText(events);
}

// The names of the sub-folders of `folder` that hold an earthquake's files ("2016_05_12_...").
std::set<std::string> eventFolders(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && name.starts_with("2016_05_12_")) names.insert(name);
  }
  return names;
}

void expectOneNamePerEarthquake(const fs::path& run, const fs::path& listings) {
  const std::set<std::string> expected = {"2016_05_12_N000001_05_12", "2016_05_12_N000002_06_13",
                                          "2016_05_12_N_Umbria_Norcia"};
  EXPECT_EQ(eventFolders(run / "CARDS"), expected);
  EXPECT_EQ(eventFolders(run / "GMT" / "INDIVIDUAL"), expected);
  EXPECT_EQ(eventFolders(run / "MAPINFO" / "INDIVIDUAL"), expected);
  EXPECT_EQ(eventFolders(listings), expected);
  for (const std::string& folder : expected) {
    const std::string name = folder.substr(std::string("2016_05_12_").size());
    EXPECT_TRUE(fs::exists(listings / folder / ("H_mag_bst_m0_2016_05_12_" + name + ".xls"))) << folder;
  }
}

TEST(PageDataE2E, WithTheStandardCardsEveryNamedFileIsWritten) {
  test::TempFolder folder;
  test::writeFile(folder / "inpparm.dat", kStandardCards);
  test::writeFile(folder / "input.dat", inputText());
  const test::RunResult result = test::runBinary(folder.path(), "");
  ASSERT_EQ(result.exitStatus, 0) << result.out;
  EXPECT_EQ(test::missingNamedFiles(folder.path(), ".\\RUN\\"), std::vector<std::string>{});
  // Without the administrator's cards the listings go beside the density list and the rose file.
  expectOneNamePerEarthquake(folder / "RUN", folder / "RUN");
}

TEST(PageDataE2E, WithTheAdministratorsCardsEveryNamedFileIsWritten) {
  test::ScopedAdminSetting admin;
  test::TempFolder folder;
  test::writeFile(folder / "inpparm.dat", std::string(test::ScopedAdminSetting::kPassword) + "\n" +
                                              kStandardCards + "BGMT      1111100\n");
  test::writeFile(folder / "input.dat", inputText());
  const test::RunResult result = test::runSeededBinary(folder.path(), "");
  ASSERT_EQ(result.exitStatus, 0) << result.out;
  EXPECT_EQ(test::missingNamedFiles(folder.path(), ".\\RUN\\"), std::vector<std::string>{});
  expectOneNamePerEarthquake(folder / "RUN", folder / "RUN" / "HISTOGRAM");
}

}  // namespace
}  // namespace quelt
