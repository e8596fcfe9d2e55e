// What the process is given besides its files: a limit of the size of the files it may write
// (ulimit -f), and the folder of its scratch files (TMPDIR). A write beyond the limit ends the run
// as a full disk does, with status 4 and the file named, and the run resumed without the limit
// leaves the files of a run that went through; a scratch folder that cannot hold a file is named
// with TMPDIR at the start, before any file of an earlier run is touched.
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

void writeCase(const fs::path& folder) {
  test::writeFile(folder / "inpparm.dat", kCards);
  test::writeFile(folder / "input.dat",
                  test::inputFileText(test::syntheticEvents(3, 30, "Place", 1900, 42.0, 12.5, 3)));
}

// Every file and folder under `folder`, but the narrative (which tells of a restart).
std::map<std::string, std::string> resultFiles(const fs::path& folder) {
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
  writeCase(through.path());
  ASSERT_EQ(test::runSeededBinary(through.path(), "").exitStatus, 0);
  const std::map<std::string, std::string> expected = resultFiles(through.path());

  // The file named at a limit, where the test names it: the narrative of the start, in the working
  // folder until the cards place it in the output folder, is named with its folder as every file is.
  const std::map<int, std::string> named = {{600, ".\\outfull.dat"}};
  for (const int bytes : {200, 600, 1000, 5000, 20000}) {
    SCOPED_TRACE("a limit of " + std::to_string(bytes) + " bytes");
    TempFolder folder;
    writeCase(folder.path());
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
    EXPECT_TRUE(resultFiles(folder.path()) == expected);
  }
}

// TMPDIR naming a folder that does not exist, a file, or a folder where no file can be made: the run
// ends at its start (status 4) naming that folder and TMPDIR, the files of the earlier run in the
// folder as they were and no restart file left. A folder that can hold the scratch files: the run
// goes through, and leaves nothing in it.
TEST(MainProgramE2E, AScratchFolderThatCannotHoldAFileIsNamedAtTheStart) {
  TempFolder folder;
  writeCase(folder.path());
  ASSERT_EQ(test::runBinary(folder.path(), "").exitStatus, 0);
  const std::map<std::string, std::string> earlier = resultFiles(folder.path());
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
    EXPECT_TRUE(resultFiles(folder.path()) == earlier);
    EXPECT_FALSE(fs::exists(folder / "RESTART.DAT"));
  }
}

}  // namespace
}  // namespace quelt
