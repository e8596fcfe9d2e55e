// What the process is given besides its files: a limit of the size of the files it may write
// (ulimit -f), and the folder of its scratch files (TMPDIR). A write beyond the limit ends the run
// as a full disk does, with status 4 and the file named, and the run resumed without the limit
// leaves the files of a run that went through; a scratch folder that cannot hold a file is named
// with TMPDIR at the start, before any file of an earlier run is touched. A disk that fills up ends
// the run in the same way, and the resume once it has room leaves the files of a run that went
// through.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/event_input_file.h"
#include "support/restart_run.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::contains;
using test::TempFolder;

constexpr char kCards[] =
    "OUTFOLDER RUN\n"
    "OUTPUT        1\n"
    "ATTLOC       10    1    0    0    1    0    0\n"
    "MAPINFO   1111100\n";

void writeMainProgramCase(const fs::path& folder) {
  test::writeFile(folder / "inpparm.dat", kCards);
  test::writeFile(folder / "input.dat",
                  test::inputFileText(test::syntheticEvents(3, 30, "Place", 1900, 42.0, 12.5, 3)));
}

// Every file and folder under `folder`, but the narrative (which tells of a restart).
std::map<std::string, std::string> mainProgramResults(const fs::path& folder) {
  std::map<std::string, std::string> files = test::treeSnapshot(folder);
  files.erase("RUN/outfull.dat");
  return files;
}

std::optional<fs::path> prlimitProgram() {
  for (const char* path : {"/usr/bin/prlimit", "/bin/prlimit"}) {
    if (fs::exists(path)) return fs::path(path);
  }
  return std::nullopt;
}

// Limits met at the start (the restart file, the narrative), in the tables and in the temporary
// result file: each run ends with status 4, by its own message that names the file, never by the
// signal of the limit nor as a run that went through; resumed without the limit, it writes the
// files of the run that went through.
TEST(MainProgramE2E, AWriteBeyondTheFileSizeLimitEndsTheRunNamingTheFile) {
  const std::optional<fs::path> prlimit = prlimitProgram();
  if (!prlimit) GTEST_SKIP() << "prlimit (Debian package util-linux) is not installed";
  TempFolder through;
  writeMainProgramCase(through.path());
  ASSERT_EQ(test::runSeededBinary(through.path(), "").exitStatus, 0);
  const std::map<std::string, std::string> expected = mainProgramResults(through.path());

  // The file named at a limit, where the test names it: the narrative of the start, in the working
  // folder until the cards place it in the output folder, is named with its folder as every file is.
  const std::map<int, std::string> named = {{600, ".\\outfull.dat"}};
  for (const int bytes : {200, 600, 1000, 5000, 20000}) {
    SCOPED_TRACE("a limit of " + std::to_string(bytes) + " bytes");
    TempFolder folder;
    writeMainProgramCase(folder.path());
    // The console through a pipe, which the limit does not bind (a file would be cut at it); the
    // status is the program's (a signal shows as 128 and its number).
    const std::string command = "set -o pipefail; " + prlimit->string() +
                                " --fsize=" + std::to_string(bytes) + " " + QUELT_SEEDED_BINARY + " | cat";
    const test::RunResult limited = test::runBinary("/bin/bash", folder.path(), "", 120, {"-c", command});
    EXPECT_EQ(limited.exitStatus, 4) << limited.out;
    EXPECT_TRUE(contains(limited.out, " Program stopped: Cannot write \"")) << limited.out;
    EXPECT_TRUE(contains(limited.out, "\": File too large\n")) << limited.out;
    if (named.contains(bytes)) {
      EXPECT_TRUE(contains(limited.out,
                           " Program stopped: Cannot write \"" + named.at(bytes) + "\": File too large\n"))
          << limited.out;
    }
    EXPECT_FALSE(contains(limited.out, "Program completed successfully")) << limited.out;

    const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
    ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
    EXPECT_TRUE(mainProgramResults(folder.path()) == expected);
  }
}

std::string diskShellWord(const fs::path& path) { return "'" + path.string() + "'"; }

// A disk that fills up while the tables of the bootstrap samples and the MATLAB tables are written
// (the case full_disk_matlab: the example's cards with bootstrap samples, their tables, MATLAB and
// the export, three synthetic earthquakes of 30 points, the bootstrap seeded with 7): at each size
// the run ends with status 4 naming the file it could not write, and, resumed once the disk has
// room, it writes the files of the run that went through. A table that the run was writing when
// the disk filled ends with its last whole row: a row cut within the earthquake's number that
// begins it would keep the resume from telling it for a row of the earthquake it processes again.
// The sizes (kB of a tmpfs, which holds the input too) are those at which the disk fills with such
// a row cut: in the bootstrap outlook table at the first earthquake (272), in the MATLAB
// bootstrap table at the second, as the narrative of the samples (680) or the table itself (1040)
// meets the full disk, in the .xls twin of the bootstrap outsummary at the third (1388); beside
// them one whose rows are cut past the number (1044). The disks are mounted in a mount namespace of
// their own: without root or a tmpfs the test is skipped.
TEST(MainProgramE2E, ARunStoppedByAFullDiskResumesToTheFilesOfTheRunThatWentThrough) {
  const fs::path unshare = "/usr/bin/unshare";
  if (!fs::exists(unshare)) GTEST_SKIP() << "no " << unshare << " (util-linux)";
  constexpr char kSeed[] = "7";
  TempFolder through;
  test::copyCase("full_disk_matlab", through.path());
  ASSERT_EQ(test::runBinary(fs::path(QUELT_SEEDED_BINARY), through.path(), "", 120, {kSeed}).exitStatus, 0);
  std::map<std::string, std::string> expected = test::treeSnapshot(through.path());
  expected.erase("NORCIA2016/outfull.dat");

  const std::vector<int> sizes = {272, 680, 1040, 1044, 1388};
  TempFolder tmp;
  test::copyCase("full_disk_matlab", tmp / "case");
  // Per size: the run on a disk of that size, the disk made larger, the resume, and the tree copied
  // out of the namespace, with each status and console beside it.
  const std::string program = std::string(QUELT_SEEDED_BINARY) + " " + kSeed;
  std::string script = "cd " + diskShellWord(tmp.path()) + " || exit 90\n";
  for (const int size : sizes) {
    const std::string disk = "disk" + std::to_string(size);
    script += "mkdir " + disk + " && mount -t tmpfs -o size=" + std::to_string(size) + "k quelt-test " +
              disk + " || exit 90\ncp case/* " + disk + "/ && cd " + disk + " || exit 91\ns=0; " + program +
              " < /dev/null > ../" + disk + ".full 2>&1 || s=$?; echo $s > ../" + disk +
              ".fullstatus\ncd .. && mount -o remount,size=64m " + disk + " && cd " + disk +
              " || exit 92\ns=0; echo y | " + program + " > ../" + disk +
              ".resumed 2>&1 || s=$?; echo $s > ../" + disk + ".resumedstatus\ncd .. && mkdir kept" +
              std::to_string(size) + " && cp -a " + disk + "/. kept" + std::to_string(size) + "/ && umount " +
              disk + " || exit 93\n";
  }
  test::writeFile(tmp / "steps.sh", script);
  const test::RunResult steps = test::runBinary(
      unshare, tmp.path(), "", 600, {"--mount", "--propagation", "private", "/bin/sh", "steps.sh"});
  if (steps.exitStatus == 90) GTEST_SKIP() << "no tmpfs can be mounted here: " << steps.err;
  ASSERT_EQ(steps.exitStatus, 0) << steps.out << steps.err;

  for (const int size : sizes) {
    SCOPED_TRACE("a disk of " + std::to_string(size) + " kB");
    const std::string disk = "disk" + std::to_string(size);
    const std::string full = test::readFile(tmp / (disk + ".full"));
    EXPECT_EQ(tmp.lines(disk + ".fullstatus"), std::vector<std::string>{"4"}) << full;
    EXPECT_TRUE(contains(full, "\": No space left on device\n")) << full;
    const std::string resumed = test::readFile(tmp / (disk + ".resumed"));
    EXPECT_EQ(tmp.lines(disk + ".resumedstatus"), std::vector<std::string>{"0"}) << resumed;
    std::map<std::string, std::string> files = test::treeSnapshot(tmp / ("kept" + std::to_string(size)));
    files.erase("NORCIA2016/outfull.dat");
    EXPECT_TRUE(files == expected);
  }
}

// TMPDIR naming a folder that does not exist, a file, or a folder where no file can be made: the run
// ends at its start (status 4) naming that folder and TMPDIR, the files of the earlier run in the
// folder as they were and no restart file left. A folder that can hold the scratch files: the run
// goes through, and leaves nothing in it.
TEST(MainProgramE2E, AScratchFolderThatCannotHoldAFileIsNamedAtTheStart) {
  TempFolder folder;
  writeMainProgramCase(folder.path());
  ASSERT_EQ(test::runBinary(folder.path(), "").exitStatus, 0);
  const std::map<std::string, std::string> earlier = mainProgramResults(folder.path());
  TempFolder scratch;
  test::writeFile(scratch / "a file", "");
  const std::string where =
      " (the folder that TMPDIR names holds the scratch files: set TMPDIR to another folder to move them)\n";
  struct Case {
    std::string tmpdir;
    std::string reason;  // "": the run goes through
  };
  const std::vector<Case> cases = {
      {(scratch / "missing").string(), "No such file or directory"},
      {(scratch / "a file").string(), "Not a directory"},
      {"/proc", "No such file or directory"},
      {(scratch / "room").string(), ""},
  };
  fs::create_directory(scratch / "room");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpdir);
    const test::RunResult run =
        test::runBinary("/usr/bin/env", folder.path(), "", 120, {"TMPDIR=" + c.tmpdir, QUELT_BINARY});
    if (c.reason.empty()) {
      EXPECT_EQ(run.exitStatus, 0) << run.out;
      EXPECT_TRUE(fs::is_empty(c.tmpdir));
      continue;
    }
    EXPECT_EQ(run.exitStatus, 4) << run.out;
    EXPECT_TRUE(
        contains(run.out, " Unable to open a scratch file in \"" + c.tmpdir + "\": " + c.reason + where))
        << run.out;
    EXPECT_TRUE(mainProgramResults(folder.path()) == earlier);
    EXPECT_FALSE(fs::exists(folder / "RESTART.DAT"));
  }
}

}  // namespace
}  // namespace quelt
