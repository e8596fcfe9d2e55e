// Per-earthquake names across a restart: three earthquakes of one date, minute and locality keep
// three sets of files, and a run killed in the third and resumed names them as a run that went
// through does (the names of the earthquakes before the restart point are read again from the
// input file). Kills are racy: the case is skipped when the run ended before the kill.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/event_input_file.h"
#include "support/restart_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;

void writeCase(const fs::path& folder) {
  test::writeFile(folder / "inpparm.dat",
                  "OUTFOLDER RUN\n"
                  "OUTPUT        1\n"
                  "ATTLOC       10    1    0    0    0    0    0\n"
                  "BTSTRP       10   40  0.0\n"
                  "SECBTSTRP\n"
                  "MAPINFO   1111100\n"
                  "GMT       1111100\n"
                  "PQMDPS\n"
                  "RELDEP\n");
  std::vector<test::InputEvent> events;
  for (int k = 0; k < 4; ++k) {
    const testing::SyntheticSource source{.latitude = 38.0 + 0.2 * k, .longitude = 15.5 + 0.1 * k};
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        source, {.count = 40, .maxDistance = 90.0, .noise = 0.4, .seed = static_cast<std::uint64_t>(40 + k)});
    test::InputEvent e = test::syntheticEvent(quake, k == 1 ? "Palmi" : "Messina", 1908);
    e.month = 12;
    e.day = 28;
    e.hour = 4;
    e.minute = 20;
    events.push_back(e);
  }
  test::writeFile(folder / "input.dat", test::inputFileText(events));
}

std::set<std::string> filesUnder(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), folder).generic_string());
  }
  return names;
}

TEST(EventNamesE2E, AResumedRunNamesTheEarthquakesAsAnUninterruptedOne) {
  test::TempFolder whole;
  writeCase(whole.path());
  const test::RunResult run = test::runSeededBinary(whole.path(), "");
  ASSERT_EQ(run.exitStatus, 0) << run.out;
  const std::set<std::string> expected = filesUnder(whole / "RUN");
  for (const char* name :
       {"MAPINFO/INDIVIDUAL/1908_12_28_Messina/F_ep_m0_1908_12_28_Messina.mif",
        "MAPINFO/INDIVIDUAL/1908_12_28_Messina_ev3/F_ep_m0_1908_12_28_Messina_ev3.mif",
        "MAPINFO/INDIVIDUAL/1908_12_28_Messina_ev4/F_ep_m0_1908_12_28_Messina_ev4.mif",
        "MAPINFO/INDIVIDUAL/1908_12_28_Palmi/F_ep_m0_1908_12_28_Palmi.mif",
        "GMT/INDIVIDUAL/1908_12_28_Messina_ev4/F_ep_m1_1908_12_28_Messina_ev4.bat",
        "PQ/INDIVIDUAL/1908_12_28_04_20_m0_MDPs.dat", "PQ/INDIVIDUAL/1908_12_28_04_20_ev2_m0_MDPs.dat",
        "PQ/INDIVIDUAL/1908_12_28_04_20_ev3_m0_MDPs.dat", "PQ/INDIVIDUAL/1908_12_28_04_20_ev4_m1_MDPs.dat",
        "DISINT/INDIVIDUAL/1908_12_28_04_20_ev4_m0_DisInt_Range.dat"}) {
    EXPECT_TRUE(expected.contains(name)) << name;
  }

  test::TempFolder resumed;
  writeCase(resumed.path());
  // Killed at the first record of the fourth earthquake's intensity-point file, so inside it.
  std::string missed;
  ASSERT_TRUE(test::runSeededKilledAt(resumed.path(), "", {1, "_ev4_m0_MDPs"}, &missed)) << missed;
  const test::RunResult again = test::runSeededBinary(resumed.path(), "y\n");
  ASSERT_EQ(again.exitStatus, 0) << again.out;
  EXPECT_EQ(filesUnder(resumed / "RUN"), expected);
}

// A path as a case-insensitive file system compares it: ASCII letters and the accented capitals of
// Latin-1 (bytes 0xC0-0xDE) and of UTF-8 (0xC3 0x80-0x9E) in their small form.
std::string caseless(std::string path) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    if (byte == 0xC3 && i + 1 < path.size()) {
      const auto next = static_cast<unsigned char>(path[++i]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) path[i] = static_cast<char>(next + 0x20);
    } else if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
      path[i] = static_cast<char>(byte + 0x20);
    }
  }
  return path;
}

// Two earthquakes of one date whose localities differ only in the case of an accented letter, in
// Latin-1 and in UTF-8: the second one's folders and files carry its event number, so no two paths
// of the output tree meet when the tree is copied to a file system that ignores case.
TEST(EventNamesE2E, LocalitiesThatDifferOnlyInCaseGetDistinctFiles) {
  test::TempFolder folder;
  test::writeFile(folder / "inpparm.dat",
                  "OUTFOLDER RUN\n"
                  "OUTPUT        1\n"
                  "ATTLOC       10    0    0    0    0    0    0\n"
                  "BTSTRP       10   10  0.0\n"
                  "SECBTSTRP\n"
                  "MAPINFO   1111100\n"
                  "GMT       1111100\n");
  const std::vector<std::string> localities = {"Citt\xE0", "CITT\xC0", "Citt\xC3\xA0", "CITT\xC3\x80"};
  std::vector<test::InputEvent> events;
  for (int k = 0; k < 4; ++k) {
    const testing::SyntheticSource source{.latitude = 43.0 + 0.2 * k, .longitude = 11.0 + 0.1 * k};
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        source, {.count = 30, .maxDistance = 80.0, .noise = 0.4, .seed = static_cast<std::uint64_t>(60 + k)});
    test::InputEvent e = test::syntheticEvent(quake, localities[static_cast<std::size_t>(k)], 1908);
    e.month = k < 2 ? 12 : 1;
    e.day = k < 2 ? 28 : 2;
    events.push_back(e);
  }
  test::writeFile(folder / "input.dat", test::inputFileText(events));
  const test::RunResult run = test::runSeededBinary(folder.path(), "");
  ASSERT_EQ(run.exitStatus, 0) << run.out;

  const fs::path out = folder / "RUN";
  // The bootstrap pages' folders lie in the output folder itself (no HISTOGRAM folder without the
  // administrator setting).
  for (const char* tree : {"MAPINFO/INDIVIDUAL", "GMT/INDIVIDUAL", "CARDS", "."}) {
    for (const std::string name : {"1908_12_28_Citt\xE0", "1908_12_28_CITT\xC0_ev2",
                                   "1908_01_02_Citt\xC3\xA0", "1908_01_02_CITT\xC3\x80_ev4"}) {
      EXPECT_TRUE(fs::is_directory(out / tree / name)) << tree << "/" << name;
    }
  }
  std::map<std::string, std::string> seen;
  for (const std::string& path : filesUnder(out)) {
    const auto [at, added] = seen.emplace(caseless(path), path);
    EXPECT_TRUE(added) << path << " and " << at->second << " differ only in case";
  }
}

}  // namespace
}  // namespace quelt
