// What stands at a name, as one look tells it, and the one wording of each kind that every message
// of the run names it in.
#include "platform/path_entry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;

// Each case plants one entry under the same name, looks at it once with whatStandsAt, and checks
// both the fields and the wording made from that single result.
TEST(PathEntry, EachKindIsToldAndNamedInItsOwnWords) {
  struct Case {
    const char* name;
    // Left empty when nothing is to be planted.
    std::function<void(const fs::path& at)> plant;
    // The kind of the name itself, links not followed; reached is the kind at the end of the link.
    // The two are equal for everything but a link.
    EntryKind kind;
    EntryKind reached;
    // Follows what is reached, not the name: a link to /dev/null is special, a link to a regular
    // file is not.
    bool special;
    std::string followed;     // standsInItsPlace(entry)
    std::string notFollowed;  // standsInItsPlace(entry, false)
  };
  const Case cases[] = {
      {"nothing",
       {},
       EntryKind::missing,
       EntryKind::missing,
       false,
       "nothing stands in its place",
       "nothing stands in its place"},
      {"a regular file", [](const fs::path& at) { test::writeFile(at, "x\n"); }, EntryKind::regular,
       EntryKind::regular, false, "a regular file stands in its place", "a regular file stands in its place"},
      {"a folder", [](const fs::path& at) { fs::create_directory(at); }, EntryKind::folder, EntryKind::folder,
       false, "a folder stands in its place", "a folder stands in its place"},
      {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, EntryKind::fifo,
       EntryKind::fifo, true, "a FIFO stands in its place", "a FIFO stands in its place"},
      {"a socket", test::socketAt, EntryKind::socket, EntryKind::socket, true, "a socket stands in its place",
       "a socket stands in its place"},
      {"a link to a device", [](const fs::path& at) { fs::create_symlink("/dev/null", at); }, EntryKind::link,
       EntryKind::device, true, "a symbolic link stands in its place and leads to a device",
       "a symbolic link stands in its place"},
      {"a link to a regular file",
       [](const fs::path& at) {
         test::writeFile(at.parent_path() / "target.dat", "x\n");
         // A relative target is resolved from the folder of the link, so the file written beside
         // it is found whatever the working folder is.
         fs::create_symlink("target.dat", at);
       },
       EntryKind::link, EntryKind::regular, false,
       "a symbolic link stands in its place and leads to a regular file",
       "a symbolic link stands in its place"},
      {"a link to a folder", [](const fs::path& at) { fs::create_symlink(".", at); }, EntryKind::link,
       EntryKind::folder, false, "a symbolic link stands in its place and leads to a folder",
       "a symbolic link stands in its place"},
      {"a link to nothing", [](const fs::path& at) { fs::create_symlink("/nonexistent/disk/RUN", at); },
       EntryKind::link, EntryKind::missing, false,
       "a symbolic link stands in its place and points to nothing that exists",
       "a symbolic link stands in its place"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew in each round, so no entry of an earlier case is left at t.dat. It has to outlive
    // the checks, which look inside it.
    test::TempFolder folder;
    const fs::path at = folder / "t.dat";
    // Calling an empty std::function throws, hence the test for the case that plants nothing.
    if (c.plant) c.plant(at);
    const PathEntry entry = whatStandsAt(at);
    EXPECT_EQ(entry.kind, c.kind);
    EXPECT_EQ(entry.reached, c.reached);
    EXPECT_EQ(entry.special(), c.special);
    // Both conditions are needed: a name where nothing stands also reaches missing, but it is no
    // link.
    EXPECT_EQ(entry.linkToNothing(), c.kind == EntryKind::link && c.reached == EntryKind::missing);
    EXPECT_EQ(standsInItsPlace(entry), c.followed);
    // With false the wording stops at the link and leaves out where it leads; for other kinds both
    // forms agree.
    EXPECT_EQ(standsInItsPlace(entry, false), c.notFollowed);
  }
  // The place of a folder of a path, and a name below a file (nothing stands there).
  test::TempFolder folder;
  fs::create_symlink("/nonexistent/disk/RESUME", folder / "RESUME");
  // The caller's words for the place go in the middle of the sentence, before the part about where
  // the link leads.
  EXPECT_EQ(
      standsIn(whatStandsAt(folder / "RESUME"), "the place of its folder \"RUN/RESUME\""),
      "a symbolic link stands in the place of its folder \"RUN/RESUME\" and points to nothing that exists");
  test::writeFile(folder / "file", "x\n");
  // The system reports a path through a regular file as "not a directory", an error other than "no
  // such file". Both count as missing here, with error left at 0, so a caller does not take this
  // for a failed look.
  EXPECT_EQ(whatStandsAt(folder / "file" / "below").kind, EntryKind::missing);
  EXPECT_EQ(whatStandsAt(folder / "file" / "below").error, 0);
}

}  // namespace
}  // namespace quelt
