// A run into the folder of an earlier run: the files of an earthquake that both catalogues hold are
// those this run writes (the earlier run's listings and batches of methods that this time have
// none go), the files of the earthquakes that only the earlier catalogue holds stay, and so do a
// file of the user's and a symbolic link (with what it names) in the earthquake's folders. The same
// when the second run is killed in the middle of that earthquake and resumed.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "support/admin_setting.h"
#include "support/restart_run.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// The case: six earthquakes (first.dat), then three of them (second.dat), Chillán's records
// unchanged; with the bootstrap seeded at each earthquake from its number, Chillán's samples give
// methods 1 to 3 azimuth listings in the first run and none in the second.
constexpr std::string_view kChillan = "1939_01_25_Chillán";
// The earthquakes of first.dat that second.dat does not hold.
constexpr std::array<std::string_view, 3> kOnlyInFirst = {"Michoacán", "Αταλάντη", "Κεφαλονιά"};

void runCatalogue(const fs::path& folder, std::string_view catalogue) {
  fs::copy_file(folder / catalogue, folder / "input.dat", fs::copy_options::overwrite_existing);
  const test::RunResult run = test::runSeededBinary(folder, "");
  ASSERT_EQ(run.exitStatus, 0) << run.out;
}

// The output folder without the files of the earthquakes that only the first catalogue holds.
std::map<std::string, std::string> outputOfSecond(const fs::path& folder) {
  std::map<std::string, std::string> tree = test::treeSnapshot(folder / "MYRUN");
  std::erase_if(tree, [](const auto& entry) {
    for (std::string_view locality : kOnlyInFirst) {
      if (entry.first.find(locality) != std::string::npos) return true;
    }
    return false;
  });
  return tree;
}

const std::string kNotes = std::string(kChillan) + "/notes.txt";
const std::string kNearName =
    "CARDS/" + std::string(kChillan) + "/H_bootst_azi_bst_m1_" + std::string(kChillan) + ".txt";
const std::string kLinked = std::string(kChillan) + "/H_azi_bst_m2_" + std::string(kChillan) + ".xls";

// The first run, then a file of the user's, a file of a name near the program's and, in the place
// of a listing of the first run that the second does not write, a link to a file of the user's
// beside the output folder.
void firstRunWithTheUsersFiles(const fs::path& folder) {
  test::copyCase("rerun_earthquake", folder);
  runCatalogue(folder, "first.dat");
  const fs::path out = folder / "MYRUN";
  // The listings and batches of methods 1 to 3 that the second run does not write.
  for (const std::string method : {"m1_", "m2_", "m3_"}) {
    ASSERT_TRUE(
        fs::is_regular_file(out / kChillan / ("H_azi_bst_" + method + std::string(kChillan) + ".xls")));
    ASSERT_TRUE(
        fs::is_regular_file(out / kChillan / ("H_azim_bst_" + method + std::string(kChillan) + ".xls")));
    ASSERT_TRUE(fs::is_regular_file(out / "CARDS" / kChillan /
                                    ("H_bootst_azi_bst_" + method + std::string(kChillan) + ".bat")));
  }
  test::writeFile(out / kNotes, "the user's notes\n");
  test::writeFile(out / kNearName, "the user's\n");
  test::writeFile(folder / "user" / "kept.xls", "the user's listing\n");
  fs::remove(out / kLinked);
  fs::create_symlink(folder / "user" / "kept.xls", out / kLinked);
}

// What the second run leaves: its own files as it writes them into an empty folder, and the files
// of the user's as they were.
std::map<std::string, std::string> expectedTree(const fs::path& folder) {
  TempFolder alone;
  test::copyCase("rerun_earthquake", alone.path());
  runCatalogue(alone.path(), "second.dat");
  std::map<std::string, std::string> tree = test::treeSnapshot(alone.path() / "MYRUN");
  const std::map<std::string, std::string> rerun = test::treeSnapshot(folder / "MYRUN");
  for (const std::string& name : {kNotes, kNearName, kLinked}) tree[name] = rerun.at(name);
  return tree;
}

TEST(RestartEarthquakeFilesE2E, ARerunLeavesTheFilesOfTheEarthquakeThatItWrites) {
  TempFolder folder;
  firstRunWithTheUsersFiles(folder.path());
  const std::map<std::string, std::string> user = test::treeSnapshot(folder.path() / "user");
  const std::map<std::string, std::string> expected = expectedTree(folder.path());
  runCatalogue(folder.path(), "second.dat");
  EXPECT_TRUE(outputOfSecond(folder.path()) == expected);
  EXPECT_TRUE(fs::is_symlink(folder.path() / "MYRUN" / kLinked));
  EXPECT_TRUE(test::treeSnapshot(folder.path() / "user") == user);
  // The earthquakes that the second run does not hold keep their files.
  EXPECT_TRUE(fs::is_regular_file(folder.path() /
                                  "MYRUN/1858_06_19_Michoacán/H_azi_bst_m1_1858_06_19_Michoacán.xls"));
}

// Killed and resumed: the same tree. At the third record of Chillán's files, in its listings (the
// earlier run's files of the earthquakes before it that this run does not write are gone already);
// and in the GMT files of the export (the MapInfo files written over, the earlier run's files that
// the export does not write again still there), which the resumed run does whole.
TEST(RestartEarthquakeFilesE2E, AResumedRerunLeavesTheSameFiles) {
  for (const test::KillPoint& at : {test::KillPoint{3, std::string(kChillan)}, test::KillPoint{40, ".gmt"}}) {
    SCOPED_TRACE(at.fileText);
    TempFolder folder;
    firstRunWithTheUsersFiles(folder.path());
    const std::map<std::string, std::string> user = test::treeSnapshot(folder.path() / "user");
    const std::map<std::string, std::string> expected = expectedTree(folder.path());
    fs::copy_file(folder.path() / "second.dat", folder.path() / "input.dat",
                  fs::copy_options::overwrite_existing);
    ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "", at));
    const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
    ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
    std::map<std::string, std::string> tree = outputOfSecond(folder.path());
    // The narrative tells of the restart.
    tree.erase("outfull.dat");
    std::map<std::string, std::string> wanted = expected;
    wanted.erase("outfull.dat");
    EXPECT_TRUE(tree == wanted);
    EXPECT_TRUE(test::treeSnapshot(folder.path() / "user") == user);
  }
}

// A link at a name that the second run writes for Chillán: the run ends there naming it (status 4),
// never writing through it, the file it names as it was; with the link gone, the run resumed leaves
// the same tree as a run that went through.
TEST(RestartEarthquakeFilesE2E, ALinkAtANameTheRunWritesEndsTheRunThere) {
  TempFolder folder;
  firstRunWithTheUsersFiles(folder.path());
  const std::string written =
      "CARDS/" + std::string(kChillan) + "/H_bootst_azi_bst_m0_" + std::string(kChillan) + ".bat";
  const fs::path link = folder.path() / "MYRUN" / written;
  ASSERT_TRUE(fs::is_regular_file(link));
  fs::remove(link);
  fs::create_symlink(folder.path() / "user" / "kept.xls", link);
  const std::map<std::string, std::string> user = test::treeSnapshot(folder.path() / "user");
  std::map<std::string, std::string> expected = expectedTree(folder.path());
  fs::copy_file(folder.path() / "second.dat", folder.path() / "input.dat",
                fs::copy_options::overwrite_existing);
  const test::RunResult stopped = test::runSeededBinary(folder.path(), "");
  EXPECT_EQ(stopped.exitStatus, 4) << stopped.out;
  EXPECT_TRUE(
      test::contains(stopped.out, "Unable to open file \"MYRUN/" + written +
                                      "\": a symbolic link stands in its place, which the run does not "
                                      "follow: remove the link"))
      << stopped.out;
  EXPECT_TRUE(test::treeSnapshot(folder.path() / "user") == user);

  fs::remove(link);
  const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
  ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
  std::map<std::string, std::string> tree = outputOfSecond(folder.path());
  tree.erase("outfull.dat");
  expected.erase("outfull.dat");
  EXPECT_TRUE(tree == expected);
}

// A run with every card that names files after an earthquake (the administrator's among them: the
// histogram folder, the bootstrap results' MapInfo and GMT files, RELDEP, PQMDPS), then one with
// none of them: the second run's files are those it writes alone, and every file of the first run
// that it does not write (of writers that its cards leave off, in the earthquakes' folders, in
// PQ\INDIVIDUAL\ and DISINT\INDIVIDUAL\, and the summaries) stays as the first run left it.
TEST(RestartEarthquakeFilesE2E, ARunWithoutTheCardsLeavesTheFilesOfTheirWriters) {
  const test::ScopedAdminSetting admin;
  TempFolder folder;
  test::copyCase("rerun_earthquake", folder.path());
  test::writeFile(folder.path() / "inpparm.dat",
                  std::string(test::ScopedAdminSetting::kPassword) +
                      "\nOUTFOLDER MYRUN\nOUTPUT    1\nATTLOC       10    1    1    1    1    1    1\n"
                      "BTSTRP       10   10  0.0\nSECBTSTRP\nMAPINFO   1111111 11111111 11111111\n"
                      "GMT       1111111 11111111 11111111\nBMAPINFO  1111111 11111111\n"
                      "BGMT      1111111 11111111\nRELDEP\nPQMDPS\nFORMATI   (f7.3,f8.3,a5,1x,a20)\n");
  runCatalogue(folder.path(), "second.dat");
  const std::map<std::string, std::string> first = test::treeSnapshot(folder.path() / "MYRUN");
  const std::string plain = "OUTFOLDER MYRUN\nOUTPUT    1\nFORMATI   (f7.3,f8.3,a5,1x,a20)\n";
  test::writeFile(folder.path() / "inpparm.dat", plain);
  runCatalogue(folder.path(), "second.dat");
  TempFolder alone;
  test::copyCase("rerun_earthquake", alone.path());
  test::writeFile(alone.path() / "inpparm.dat", plain);
  runCatalogue(alone.path(), "second.dat");
  const std::map<std::string, std::string> own = test::treeSnapshot(alone.path() / "MYRUN");
  std::map<std::string, std::string> expected = first;
  for (const auto& [name, content] : own) expected[name] = content;
  const std::map<std::string, std::string> tree = test::treeSnapshot(folder.path() / "MYRUN");
  EXPECT_EQ(tree.size(), expected.size());
  for (const auto& [name, content] : expected) {
    const auto found = tree.find(name);
    if (found == tree.end()) {
      ADD_FAILURE() << name << " is gone";
    } else if (found->second != content) {
      ADD_FAILURE() << name << " differs";
    }
  }
  // Files of the earthquakes in every kind of folder of the first run are among them.
  for (const std::string name : {"HISTOGRAM/1939_01_25_Chillán/H_mag_bst_m0_1939_01_25_Chillán.xls",
                                 "PQ/INDIVIDUAL/1939_01_25_23_32_m0_MDPs.dat",
                                 "DISINT/INDIVIDUAL/1939_01_25_23_32_m0_DisInt_Range.dat",
                                 "MAPINFO/INDIVIDUAL/1939_01_25_Chillán/F_ep_m0_1939_01_25_Chillán.mif",
                                 "GMT/INDIVIDUAL/1939_01_25_Chillán/F_ep_m0_1939_01_25_Chillán.bat"}) {
    EXPECT_TRUE(first.contains(name) && !own.contains(name) && tree.contains(name)) << name;
  }
}

}  // namespace
}  // namespace quelt
