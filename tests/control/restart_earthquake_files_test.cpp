// The files of their own that the earthquakes a restart processes again made go before the resumed
// run processes them, but only regular files below the output folder: a link at the name of such a
// file, and a file reached through a folder of the output tree that is a link out of it, stay.
#include "control/restart_earthquake_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "control/output_tree.h"
#include "run/restart_state.h"
#include "support/run_fixture.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::RunFixture;

// A run of methods 0 and 4 with the intensity-point and intensity-distance files of each
// earthquake, resumed at the start of earthquake 2 (1901_05_12_10_30), whose start the state keeps.
void resumeAtTheSecondEarthquake(RunFixture& f) {
  f.readCards("OUTFOLDER RUN\nPQMDPS\nRELDEP\nATTLOC       10    0    0    0    1    0    0\n");
  ASSERT_EQ(f.run().Ierrmod, 0);
  settleOutputTree(f.ctx());
  f.run().restartMode = true;
  f.run().restartCounters[RestartFile::N_EVENT] = 2;
  f.run().restartCounters[RestartFile::N_DATA] = 25;
  ProcessingPoint& point = f.ctx().restartState.points[1];
  point.kind = ProcessingPoint::Kind::earthquakeStart;
  point.eventNumber = 2;
  point.names = {"1901_05_12_Beta", "1901_05_12_10_30"};
}

TEST(RestartEarthquakeFiles, OnlyRegularFilesBelowTheOutputFolderGo) {
  RunFixture f;
  resumeAtTheSecondEarthquake(f);
  const fs::path pq = f.path("RUN/PQ/INDIVIDUAL");
  const fs::path disint = f.path("RUN/DISINT/INDIVIDUAL");
  // The files of the earthquake, as the interrupted run left them: they go.
  test::writeFile(pq / "1901_05_12_10_30_hypo_MDPs.dat", "of the earthquake\n");
  test::writeFile(pq / "1901_05_12_10_30_m0_MDPs.dat", "of the earthquake\n");
  // Those of the first earthquake stay.
  test::writeFile(pq / "1900_05_12_10_30_m0_MDPs.dat", "of the first earthquake\n");
  // A link at a name of the earthquake's files, to a file beside the output folder: neither goes.
  test::writeFile(f.path("outside/kept.dat"), "the user's\n");
  fs::create_symlink(f.path("outside/kept.dat"), pq / "1901_05_12_10_30_m4_MDPs.dat");
  // The folder of the intensity-distance files a link to a folder beside the output folder: the
  // files there are not the output tree's, and stay.
  fs::remove_all(disint);
  test::writeFile(f.path("elsewhere/1901_05_12_10_30_Hypo_DisInt_Range.dat"), "elsewhere\n");
  fs::create_directory_symlink(f.path("elsewhere"), disint);
  const std::map<std::string, std::string> outside = test::treeSnapshot(f.path("outside"));
  const std::map<std::string, std::string> elsewhere = test::treeSnapshot(f.path("elsewhere"));

  removeRedoneEarthquakeFiles(f.ctx());
  EXPECT_FALSE(fs::exists(pq / "1901_05_12_10_30_hypo_MDPs.dat"));
  EXPECT_FALSE(fs::exists(pq / "1901_05_12_10_30_m0_MDPs.dat"));
  EXPECT_TRUE(fs::exists(pq / "1900_05_12_10_30_m0_MDPs.dat"));
  EXPECT_TRUE(fs::is_symlink(pq / "1901_05_12_10_30_m4_MDPs.dat"));
  EXPECT_TRUE(test::treeSnapshot(f.path("outside")) == outside);
  EXPECT_TRUE(test::treeSnapshot(f.path("elsewhere")) == elsewhere);
}

}  // namespace
}  // namespace quelt
