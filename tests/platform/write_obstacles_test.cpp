// What stands in the way of a file or folder that the run writes, named without opening it (a FIFO
// is never waited on); beside each obstacle the entry at the same place that the run writes as
// before (nothing, a regular file, a link to one or to nothing; a folder or a link to one for a
// folder).
#include "platform/write_obstacles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

struct Place {
  const char* name;
  std::function<void(const fs::path& folder)> plant;  // puts what the case has at "RUN/t.dat"
  std::string file;                                   // fileWriteObstacle of "RUN\t.dat"
};

TEST(WriteObstacles, AFileIsWrittenOnlyWhereARegularFileCanBe) {
  const std::string open = "Unable to open file \"RUN/t.dat\"";
  const std::string tail = ", which the run does not write to: move or rename it";
  const Place places[] = {
      {"nothing", {}, ""},
      {"a regular file", [](const fs::path& f) { test::writeFile(f / "RUN/t.dat", "x\n"); }, ""},
      {"a link to a regular file",
       [](const fs::path& f) {
         test::writeFile(f / "other.dat", "x\n");
         fs::create_symlink(f / "other.dat", f / "RUN/t.dat");
       },
       ""},
      {"a link to nothing", [](const fs::path& f) { fs::create_symlink(f / "none.dat", f / "RUN/t.dat"); },
       ""},
      {"a link to nothing in a folder that is not there (a disk not mounted)",
       [](const fs::path& f) { fs::create_symlink("/nonexistent/disk/t.dat", f / "RUN/t.dat"); },
       open + ": a symbolic link stands in its place and points to nothing that exists: remove the link"},
      {"a folder", [](const fs::path& f) { fs::create_directory(f / "RUN/t.dat"); },
       open + ": a folder stands in its place"},
      {"a link to a folder", [](const fs::path& f) { fs::create_directory_symlink(f, f / "RUN/t.dat"); },
       open + ": a symbolic link stands in its place and leads to a folder"},
      {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo((f / "RUN/t.dat").c_str(), 0644), 0); },
       open + ": a FIFO stands in its place" + tail},
      {"a socket", [](const fs::path& f) { test::socketAt(f / "RUN/t.dat"); },
       open + ": a socket stands in its place" + tail},
      {"a link to a device", [](const fs::path& f) { fs::create_symlink("/dev/null", f / "RUN/t.dat"); },
       open + ": a symbolic link stands in its place and leads to a device" + tail},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    TempFolder folder;
    fs::create_directory(folder / "RUN");
    if (place.plant) place.plant(folder.path());
    EXPECT_EQ(fileWriteObstacle("RUN\\t.dat", folder.path()), place.file);
    // The folder of the file is no obstacle of the folder's own.
    EXPECT_EQ(folderWriteObstacle("RUN\\", folder.path()), "");
  }
}

TEST(WriteObstacles, AFolderIsMadeOnlyWhereNoFileStandsOnItsWay) {
  const std::string inTheWay =
      "the file \"RUN/PQ\" stands where a folder of that name is needed: move or rename it";
  const auto linkInThePlaceOf = [](const std::string& folder) {
    return "a symbolic link stands in the place of its folder \"" + folder +
           "\" and points to nothing that exists: remove the link";
  };
  struct Case {
    const char* name;
    std::function<void(const fs::path& folder)> plant;
    std::string folder;  // folderWriteObstacle of "RUN\PQ\INDIVIDUAL\"
    std::string file;    // fileWriteObstacle of "RUN\PQ\INDIVIDUAL\p.dat"
  };
  const Case cases[] = {
      {"nothing", {}, "", ""},
      {"the folders", [](const fs::path& f) { fs::create_directories(f / "RUN/PQ/INDIVIDUAL"); }, "", ""},
      {"a link to a folder",
       [](const fs::path& f) {
         fs::create_directory(f / "elsewhere");
         fs::create_directory_symlink(f / "elsewhere", f / "RUN/PQ");
       },
       "", ""},
      {"a file at a folder on the way", [](const fs::path& f) { test::writeFile(f / "RUN/PQ", "x\n"); },
       "Unable to create folder \"RUN/PQ/INDIVIDUAL/\": " + inTheWay,
       "Unable to open file \"RUN/PQ/INDIVIDUAL/p.dat\": " + inTheWay},
      {"a FIFO at a folder on the way",
       [](const fs::path& f) { ASSERT_EQ(::mkfifo((f / "RUN/PQ").c_str(), 0644), 0); },
       "Unable to create folder \"RUN/PQ/INDIVIDUAL/\": " + inTheWay,
       "Unable to open file \"RUN/PQ/INDIVIDUAL/p.dat\": " + inTheWay},
      // A disk that is not mounted: the folder the link names is never made through it.
      {"a link to nothing at a folder on the way",
       [](const fs::path& f) { fs::create_symlink("/nonexistent/disk/PQ", f / "RUN/PQ"); },
       "Unable to create folder \"RUN/PQ/INDIVIDUAL/\": " + linkInThePlaceOf("RUN/PQ"),
       "Unable to open file \"RUN/PQ/INDIVIDUAL/p.dat\": " + linkInThePlaceOf("RUN/PQ")},
      {"a link to nothing at the folder",
       [](const fs::path& f) {
         fs::create_directory(f / "RUN/PQ");
         fs::create_symlink("/nonexistent/disk/INDIVIDUAL", f / "RUN/PQ/INDIVIDUAL");
       },
       "Unable to create folder \"RUN/PQ/INDIVIDUAL/\": a symbolic link stands in its place and points to "
       "nothing that exists: remove the link",
       "Unable to open file \"RUN/PQ/INDIVIDUAL/p.dat\": " + linkInThePlaceOf("RUN/PQ/INDIVIDUAL")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    fs::create_directory(folder / "RUN");
    if (c.plant) c.plant(folder.path());
    EXPECT_EQ(folderWriteObstacle("RUN\\PQ\\INDIVIDUAL\\", folder.path()), c.folder);
    EXPECT_EQ(fileWriteObstacle("RUN\\PQ\\INDIVIDUAL\\p.dat", folder.path()), c.file);
  }
}

// Permissions (they do not bind root): a table that the run may not write, where its open would
// fall back to reading and its first write fail, and a folder that it may not make a file in, are
// refused with the system's reason, and so is a folder to be made in a folder that it may not write
// in; a file that the run removes before it makes its own (a comparison table of a new run) only
// needs its folder writable.
TEST(WriteObstacles, AFileThatMayNotBeWrittenIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  TempFolder folder;
  test::writeFile(folder / "RUN/t.dat", "x\n");
  test::writeFile(folder / "LOCKED/t.dat", "x\n");
  fs::permissions(folder / "RUN/t.dat", fs::perms::owner_read);
  fs::permissions(folder / "LOCKED", fs::perms::owner_read | fs::perms::owner_exec);
  const std::string denied = ": Permission denied";
  EXPECT_EQ(fileWriteObstacle("RUN\\t.dat", folder.path()), "Unable to open file \"RUN/t.dat\"" + denied);
  EXPECT_EQ(fileWriteObstacle("RUN\\t.dat", folder.path(), false), "");
  EXPECT_EQ(fileWriteObstacle("RUN\\new.dat", folder.path()), "");
  EXPECT_EQ(fileWriteObstacle("LOCKED\\new.dat", folder.path()),
            "Unable to open file \"LOCKED/new.dat\"" + denied);
  EXPECT_EQ(fileWriteObstacle("LOCKED\\t.dat", folder.path(), false),
            "Unable to open file \"LOCKED/t.dat\"" + denied);
  EXPECT_EQ(folderWriteObstacle("LOCKED\\NEW\\INDIVIDUAL\\", folder.path()),
            "Unable to create folder \"LOCKED/NEW/INDIVIDUAL/\"" + denied);
  EXPECT_EQ(folderWriteObstacle("LOCKED\\", folder.path()), "");  // it stands: nothing is made
  EXPECT_EQ(folderWriteObstacle("RUN\\NEW\\", folder.path()), "");
  fs::permissions(folder / "LOCKED", fs::perms::owner_all);
}

// A file that root may not write either: immutable (chattr +i), refused whether the run writes it in
// place or removes it first to make its own; the attribute is taken off again before the folder goes.
TEST(WriteObstacles, AnImmutableFileIsRefusedEvenToRoot) {
  TempFolder folder;
  test::writeFile(folder / "RUN/t.dat", "x\n");
  std::optional<test::Immutable> locked(folder / "RUN/t.dat");
  if (!locked->set()) GTEST_SKIP() << "the file cannot be made immutable here: " << locked->why();
  const std::string refused = "Unable to open file \"RUN/t.dat\": Operation not permitted";
  EXPECT_EQ(fileWriteObstacle("RUN\\t.dat", folder.path()), refused);
  EXPECT_EQ(fileWriteObstacle("RUN\\t.dat", folder.path(), false), refused);
  EXPECT_EQ(fileWriteObstacle("RUN\\new.dat", folder.path(), false), "");
  locked.reset();
  EXPECT_EQ(fileWriteObstacle("RUN\\t.dat", folder.path(), false), "");
}

}  // namespace
}  // namespace quelt
