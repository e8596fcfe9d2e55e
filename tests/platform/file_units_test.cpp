#include "platform/file_units.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;

class FileUnitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(dir_ / "scratch");
    units_.emplace(dir_, dir_ / "scratch");
  }
  void TearDown() override { units_.reset(); }

  FileUnits& units() { return *units_; }
  void destroyUnits() { units_.reset(); }

  std::string slurp(const std::string& name) const { return test::readFile(dir_ / name); }
  void put(const std::string& name, const std::string& content) const {
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }
  bool exists(const std::string& name) const { return fs::exists(dir_ / name); }
  std::size_t scratchEntries() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir_ / "scratch"), fs::directory_iterator()));
  }
  std::string next(int unit) {
    std::string line;
    return units().readLine(unit, line) ? line : std::string("<end>");
  }

  test::TempFolder folder_;
  fs::path dir_ = folder_.path();
  std::optional<FileUnits> units_;
};

TEST_F(FileUnitsTest, WritesRecordsAndReadsThemAgainAfterRewind) {
  ASSERT_EQ(units().open(10, "out.dat"), 0);
  EXPECT_TRUE(units().isOpen(10));
  units().writeLine(10, "first");
  units().writeLine(10, "");
  units().writeLine(10, "third  ");
  units().rewind(10);
  EXPECT_EQ(next(10), "first");
  EXPECT_EQ(next(10), "");
  EXPECT_EQ(next(10), "third  ");
  EXPECT_EQ(next(10), "<end>");
  units().rewind(10);
  EXPECT_EQ(next(10), "first");
  units().close(10);
  EXPECT_FALSE(units().isOpen(10));
  EXPECT_EQ(slurp("out.dat"), "first\n\nthird  \n");
}

TEST_F(FileUnitsTest, WriteAfterReadingOrBackspaceEndsTheFileThere) {
  put("a.dat", "l1\nl2\nl3\nl4\n");
  ASSERT_EQ(units().open(1, "a.dat", OpenStatus::Old), 0);
  EXPECT_EQ(next(1), "l1");
  EXPECT_EQ(next(1), "l2");
  units().backspace(1);
  units().writeLine(1, "X");
  units().close(1);
  EXPECT_EQ(slurp("a.dat"), "l1\nX\n");

  // After writing: two backspaces, then a write replaces the last two records.
  ASSERT_EQ(units().open(2, "b.dat", OpenStatus::New), 0);
  for (const char* r : {"a", "b", "c"}) units().writeLine(2, r);
  units().backspace(2);
  units().backspace(2);
  units().writeLine(2, "Z");
  units().close(2);
  EXPECT_EQ(slurp("b.dat"), "a\nZ\n");

  // A write after a rewind leaves only itself.
  put("c.dat", "old1\nold2\n");
  ASSERT_EQ(units().open(3, "c.dat"), 0);
  units().writeLine(3, "new");
  units().close(3);
  EXPECT_EQ(slurp("c.dat"), "new\n");
}

TEST_F(FileUnitsTest, BackspaceWhileReadingRereadsTheSameLine) {
  put("in.dat", "h\nd1\nd2\nd3\nnext\n");
  ASSERT_EQ(units().open(5, "in.dat", OpenStatus::Old), 0);
  EXPECT_EQ(next(5), "h");
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_EQ(next(5), "d1");
    EXPECT_EQ(next(5), "d2");
    EXPECT_EQ(next(5), "d3");
    for (int k = 0; k < 3; ++k) units().backspace(5);
  }
  units().backspace(5);
  EXPECT_EQ(next(5), "h");
}

TEST_F(FileUnitsTest, BackspaceAtTheStartDoesNothing) {
  put("in.dat", "one\ntwo\n");
  ASSERT_EQ(units().open(5, "in.dat", OpenStatus::Old), 0);
  units().backspace(5);
  EXPECT_EQ(next(5), "one");
  units().backspace(5);
  units().backspace(5);
  EXPECT_EQ(next(5), "one");
  EXPECT_EQ(next(5), "two");
}

TEST_F(FileUnitsTest, BackspaceAfterTheEndStepsBackOverTheEndOnly) {
  put("in.dat", "one\ntwo\n");
  ASSERT_EQ(units().open(5, "in.dat", OpenStatus::Old), 0);
  while (next(5) != "<end>") {
  }
  units().backspace(5);  // positioned after "two": a write appends
  units().writeLine(5, "three");
  units().backspace(5);
  units().backspace(5);
  EXPECT_EQ(next(5), "two");
  EXPECT_EQ(next(5), "three");
  units().close(5);
  EXPECT_EQ(slurp("in.dat"), "one\ntwo\nthree\n");
}

TEST_F(FileUnitsTest, AppendKeepsTheFileAndBackspacesFromItsEnd) {
  put("sum.dat", "000001 a\n000002 b\n000002 c\n");
  ASSERT_EQ(units().open(7, "sum.dat", OpenStatus::Unknown, OpenAccess::Append), 0);
  // Cut-back with an event check: drop the last line unseen, then lines of event 2.
  units().backspace(7);
  std::string line;
  for (;;) {
    units().backspace(7);
    ASSERT_TRUE(units().readLine(7, line));
    if (line.substr(0, 6) != "000002") break;
    units().backspace(7);
  }
  units().writeLine(7, "000002 again");
  units().close(7);
  EXPECT_EQ(slurp("sum.dat"), "000001 a\n000002 again\n");

  ASSERT_EQ(units().open(7, "sum.dat", OpenStatus::Old, OpenAccess::Append), 0);
  units().writeLine(7, "000003 x");
  units().close(7);
  EXPECT_EQ(slurp("sum.dat"), "000001 a\n000002 again\n000003 x\n");

  // A last line without a line end stays a record of its own.
  put("edited.dat", "typed by hand");
  ASSERT_EQ(units().open(8, "edited.dat", OpenStatus::Old, OpenAccess::Append), 0);
  units().writeLine(8, "appended");
  units().close(8);
  EXPECT_EQ(slurp("edited.dat"), "typed by hand\nappended\n");
}

// A small file replaced whole: the new text stands under the old name, and the temporary name
// beside it, which held the new text until the exchange and the old one after it, is gone; a kill
// before the exchange of the names (the hook is called just before it) leaves the whole old text.
TEST_F(FileUnitsTest, ReplacesAFileWhole) {
  units().replaceFile("RESTART.DAT", "first\n", false);  // nothing to exchange with yet
  EXPECT_EQ(slurp("RESTART.DAT"), "first\n");
  EXPECT_FALSE(exists("RESTART.DAT.tmp"));
  units().replaceFile("RESTART.DAT", "new 1\nnew 2\nnew 3\n", false);
  EXPECT_EQ(slurp("RESTART.DAT"), "new 1\nnew 2\nnew 3\n");
  EXPECT_FALSE(exists("RESTART.DAT.tmp"));
  units().replaceFile("RESTART.DAT", "durable\n", true);  // shorter than the text it replaces
  EXPECT_EQ(slurp("RESTART.DAT"), "durable\n");
  EXPECT_FALSE(exists("RESTART.DAT.tmp"));

  std::vector<std::string> seen;
  units().setRecordHook([&](std::string_view name) {
    seen.emplace_back(name);
    EXPECT_EQ(slurp("RESTART.DAT"), "durable\n");  // the old file, whole, until the rename
    EXPECT_EQ(slurp("RESTART.DAT.tmp"), "next\n");
  });
  units().replaceFile("RESTART.DAT", "next\n", false);
  units().setRecordHook({});
  EXPECT_EQ(seen, std::vector<std::string>{"RESTART.DAT"});
  EXPECT_EQ(slurp("RESTART.DAT"), "next\n");

  // A temporary file left by a killed run is removed and made afresh by the next replacement.
  put("RESTART.DAT.tmp", "left by a killed run, longer than the text\n");
  units().replaceFile("RESTART.DAT", "again\n", false);
  EXPECT_EQ(slurp("RESTART.DAT"), "again\n");
  EXPECT_FALSE(exists("RESTART.DAT.tmp"));
  put("RESTART.DAT.tmp", "left by a killed run\n");
  units().removeFile("RESTART.DAT", true);
  EXPECT_EQ(slurp("RESTART.DAT"), "again\n");
  EXPECT_FALSE(exists("RESTART.DAT.tmp"));
  units().replaceFile("RESTART.DAT", "last\n", false);
  units().removeFile("RESTART.DAT");
  EXPECT_FALSE(exists("RESTART.DAT"));
  EXPECT_FALSE(exists("RESTART.DAT.tmp"));
  EXPECT_THROW(units().replaceFile("no/such/folder/RESTART.DAT", "x\n", false), FileUnitError);
}

// A small file kept up to date: a change of the same length within one page is written over the
// file that the last update left (the same file: no rename), the hook called just before the
// write; a change of length, a durable update, a change across a page boundary and a file that is
// no longer the one left (replaced, cut, a link put in its place) are whole replacements, and a
// link's target is never written.
TEST_F(FileUnitsTest, UpdatesAFileInPlaceOnlyWhileItIsTheFileItLeft) {
  auto inode = [&](const std::string& name) {
    struct stat st {};
    return ::lstat((dir_ / name).c_str(), &st) == 0 ? st.st_ino : 0;
  };
  units().updateFile("RESTART.DAT", "H\ncounters 0001\n", false);
  const auto held = inode("RESTART.DAT");
  ASSERT_NE(held, 0U);
  std::vector<std::string> seen;
  units().setRecordHook([&](std::string_view name) {
    seen.emplace_back(name);
    EXPECT_EQ(slurp("RESTART.DAT"), "H\ncounters 0001\n");  // the old text, whole, until the write
  });
  units().updateFile("RESTART.DAT", "H\ncounters 0002\n", false);
  units().setRecordHook({});
  EXPECT_EQ(seen, std::vector<std::string>{"RESTART.DAT"});
  EXPECT_EQ(slurp("RESTART.DAT"), "H\ncounters 0002\n");
  EXPECT_EQ(inode("RESTART.DAT"), held);
  units().updateFile("RESTART.DAT", "H\ncounters 0002\n", false);  // the same text: written in place too
  EXPECT_EQ(inode("RESTART.DAT"), held);

  // Whole replacements: the file then has another inode than the one that stood at its name.
  const std::string page(FileUnits::kUpdatePageBytes - 4, 'p');
  struct Step {
    const char* what;
    std::function<void()> disturb;  // what happens to the file before the update
    std::string text;
    bool durable = false;
  };
  const std::vector<Step> steps = {
      {"longer text", [] {}, "header line\ncounters 0003\n"},
      {"durable", [] {}, "header line\ncounters 0004\n", true},
      {"a page long", [] {}, page + "ab\ncd\n"},
      {"across a page boundary", [] {}, page + "xy\nzw\n"},
      {"replaced by another file",
       [&] {
         put("other", page + "xy\nzw\n");
         fs::rename(dir_ / "other", dir_ / "RESTART.DAT");
       },
       page + "xy\nzz\n"},
      {"cut short", [&] { fs::resize_file(dir_ / "RESTART.DAT", 10); }, page + "xy\nzy\n"},
      {"a link in its place",
       [&] {
         put("victim.txt", "not to be written\n");
         fs::remove(dir_ / "RESTART.DAT");
         fs::create_symlink("victim.txt", dir_ / "RESTART.DAT");
       },
       page + "xy\nzx\n"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.disturb();
    // The file as it stands now (the one freed by the disturbance may give its number to the new).
    const auto before = inode("RESTART.DAT");
    units().updateFile("RESTART.DAT", step.text, step.durable);
    EXPECT_EQ(slurp("RESTART.DAT"), step.text);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / "RESTART.DAT")));
    EXPECT_NE(inode("RESTART.DAT"), before);
  }
  EXPECT_EQ(slurp("victim.txt"), "not to be written\n");
  const auto last = inode("RESTART.DAT");
  units().updateFile("RESTART.DAT", page + "xy\nzq\n", false);  // in place again
  EXPECT_EQ(inode("RESTART.DAT"), last);

  // A file removed is written afresh by the next update.
  units().removeFile("RESTART.DAT");
  units().updateFile("RESTART.DAT", page + "xy\nzq\n", false);
  EXPECT_EQ(slurp("RESTART.DAT"), page + "xy\nzq\n");
}

// Nothing is written through a link in the place of either name, nor through a hard link: the
// temporary file is always a new file. A link (or a folder) at the temporary name stays as it
// was, and the replacement fails naming the temporary file; a link at the file's own name is
// replaced by the new file, its target untouched.
TEST_F(FileUnitsTest, ReplacementNeverWritesThroughALink) {
  put("victim.txt", "the victim's text\n");
  fs::create_symlink("victim.txt", dir_ / "RESTART.DAT.tmp");
  try {
    units().replaceFile("RESTART.DAT", "counters\n", false);
    ADD_FAILURE() << "a link at the temporary name was written through";
  } catch (const FileUnitError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot write \"RESTART.DAT.tmp\": a symbolic link stands in its place");
  }
  units().removeFile("RESTART.DAT", true);  // the end of a run: the link stays
  EXPECT_TRUE(fs::is_symlink(dir_ / "RESTART.DAT.tmp"));
  EXPECT_EQ(slurp("victim.txt"), "the victim's text\n");
  EXPECT_FALSE(exists("RESTART.DAT"));
  fs::remove(dir_ / "RESTART.DAT.tmp");

  fs::create_symlink("no-such-target", dir_ / "RESTART.DAT.tmp");  // a dangling link is not followed
  EXPECT_THROW(units().replaceFile("RESTART.DAT", "counters\n", false), FileUnitError);
  EXPECT_FALSE(exists("no-such-target"));
  fs::remove(dir_ / "RESTART.DAT.tmp");

  fs::create_directory(dir_ / "RESTART.DAT.tmp");
  try {
    units().replaceFile("RESTART.DAT", "counters\n", false);
    ADD_FAILURE() << "a folder at the temporary name";
  } catch (const FileUnitError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot write \"RESTART.DAT.tmp\": a folder stands in its place");
  }
  units().removeFile("RESTART.DAT", true);
  EXPECT_TRUE(fs::is_directory(dir_ / "RESTART.DAT.tmp"));
  fs::remove(dir_ / "RESTART.DAT.tmp");

  fs::create_hard_link(dir_ / "victim.txt", dir_ / "RESTART.DAT.tmp");  // another name of the victim
  units().replaceFile("RESTART.DAT", "counters\n", false);
  EXPECT_EQ(slurp("RESTART.DAT"), "counters\n");
  EXPECT_EQ(slurp("victim.txt"), "the victim's text\n");

  fs::remove(dir_ / "RESTART.DAT");
  fs::create_symlink("victim.txt", dir_ / "RESTART.DAT");
  units().replaceFile("RESTART.DAT", "new counters\n", false);
  EXPECT_FALSE(fs::is_symlink(dir_ / "RESTART.DAT"));
  EXPECT_FALSE(exists("RESTART.DAT.tmp"));  // the link was replaced, not kept under the other name
  EXPECT_EQ(slurp("RESTART.DAT"), "new counters\n");
  EXPECT_EQ(slurp("victim.txt"), "the victim's text\n");
}

// The work files of the program refuse a link at their name: an open with Links::Refuse, and the
// "fort.<unit>" file of a unit written without an open. A link is followed otherwise.
TEST_F(FileUnitsTest, WorkFilesAreNotOpenedThroughALink) {
  put("victim.txt", "the victim's text\n");
  fs::create_symlink("victim.txt", dir_ / "OUT_TEMP.DAT");
  for (OpenStatus status : {OpenStatus::Unknown, OpenStatus::Replace, OpenStatus::Scratch, OpenStatus::Old}) {
    EXPECT_EQ(units().open(kTempResultUnit, "OUT_TEMP.DAT", status, OpenAccess::Sequential, Links::Refuse),
              ELOOP);
    EXPECT_FALSE(units().isOpen(kTempResultUnit));
  }
  fs::create_symlink("victim.txt", dir_ / "fort.26");
  EXPECT_THROW(units().writeLine(kBewListingUnit, "node"), FileUnitError);
  EXPECT_EQ(slurp("victim.txt"), "the victim's text\n");
  EXPECT_TRUE(fs::is_symlink(dir_ / "OUT_TEMP.DAT"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "fort.26"));

  fs::create_symlink("victim.txt", dir_ / "outlook.dat");  // a table of the user's: the link is followed
  ASSERT_EQ(units().open(kOutlookUnit, "outlook.dat", OpenStatus::Unknown, OpenAccess::Append), 0);
  units().writeLine(kOutlookUnit, "row");
  units().close(kOutlookUnit);
  EXPECT_EQ(slurp("victim.txt"), "the victim's text\nrow\n");
}

// The record hook sees every record written to a file, by the file's name, and none of a sink;
// flushAll hands the buffered records to the system, so they are in the file.
TEST_F(FileUnitsTest, RecordHookAndFlushAll) {
  std::vector<std::string> seen;
  units().setRecordHook([&](std::string_view name) { seen.emplace_back(name); });
  ASSERT_EQ(units().open(3, "table.dat"), 0);
  ASSERT_EQ(units().openDiscard(4), 0);
  ASSERT_EQ(units().openScratch(5), 0);
  units().writeLine(3, "row 1");
  units().writeLine(4, "dropped");
  units().writeLine(5, "scratch");
  units().writeLine(3, "row 2");
  EXPECT_EQ(seen, (std::vector<std::string>{"table.dat", "", "table.dat"}));
  EXPECT_EQ(slurp("table.dat"), "");  // still buffered
  units().flushAll();
  EXPECT_EQ(slurp("table.dat"), "row 1\nrow 2\n");
  units().writeLine(3, "row 3");
  units().syncAll();
  EXPECT_EQ(slurp("table.dat"), "row 1\nrow 2\nrow 3\n");
}

TEST_F(FileUnitsTest, OpenStatuses) {
  put("there.dat", "keep\n");
  EXPECT_EQ(units().open(1, "missing.dat", OpenStatus::Old), ENOENT);
  EXPECT_FALSE(units().isOpen(1));
  EXPECT_FALSE(exists("missing.dat"));
  EXPECT_EQ(units().open(1, "there.dat", OpenStatus::New), EEXIST);
  EXPECT_EQ(slurp("there.dat"), "keep\n");
  EXPECT_NE(units().open(1, "nofolder/x.dat", OpenStatus::Unknown), 0);
  fs::create_directory(dir_ / "sub");
  EXPECT_NE(units().open(1, "sub", OpenStatus::Unknown), 0);
  EXPECT_NE(units().open(1, "sub", OpenStatus::Old), 0);
  EXPECT_FALSE(units().isOpen(1));

  // Unknown keeps an existing file readable until the first write.
  ASSERT_EQ(units().open(1, "there.dat", OpenStatus::Unknown), 0);
  EXPECT_EQ(next(1), "keep");
  units().close(1);
  EXPECT_EQ(slurp("there.dat"), "keep\n");

  ASSERT_EQ(units().open(1, "there.dat", OpenStatus::Replace), 0);
  EXPECT_EQ(slurp("there.dat"), "");
  EXPECT_EQ(next(1), "<end>");

  ASSERT_EQ(units().open(2, "fresh.dat", OpenStatus::New), 0);
  EXPECT_TRUE(exists("fresh.dat"));
}

// Rewrite leaves every file as Replace does, whatever stood at the name (nothing, an empty file, a
// file of more records or of fewer, one beyond the write buffer) and whatever the unit does: records
// written and closed, nothing written, a read first, records read back after a rewind, a backspace,
// the records handed over by flushAll and syncAll, an append.
TEST_F(FileUnitsTest, RewriteLeavesTheFileReplaceLeaves) {
  const std::string big = [] {
    std::string text;
    for (int k = 0; k < 3000; ++k) text += "an older record of the file, number " + std::to_string(k) + "\n";
    return text;
  }();
  const std::vector<std::pair<const char*, std::optional<std::string>>> before = {
      {"nothing", std::nullopt},
      {"empty", ""},
      {"longer", "old 1\nold 2\nold 3\nold 4\n"},
      {"shorter", "o\n"},
      {"beyond the buffer", big},
  };
  using Use = std::function<std::string(FileUnits&, int)>;  // what the unit reads
  const std::vector<std::pair<const char*, Use>> uses = {
      {"written",
       [](FileUnits& u, int n) {
         u.writeLine(n, "new 1");
         u.writeLine(n, "new 2");
         return std::string();
       }},
      {"nothing written", [](FileUnits&, int) { return std::string(); }},
      {"read first",
       [](FileUnits& u, int n) {
         std::string line;
         const std::string got = u.readLine(n, line) ? line : "<end>";
         u.writeLine(n, "after the read");
         return got;
       }},
      {"read back",
       [](FileUnits& u, int n) {
         u.writeLine(n, "new 1");
         u.rewind(n);
         std::string line, got;
         while (u.readLine(n, line)) got += line + "|";
         return got;
       }},
      {"backspace",
       [](FileUnits& u, int n) {
         u.backspace(n);
         u.writeLine(n, "one");
         return std::string();
       }},
      {"many records",
       [](FileUnits& u, int n) {
         for (int k = 0; k < 5000; ++k)
           u.writeLine(n, "a new record of the file, number " + std::to_string(k));
         return std::string();
       }},
      {"flushAll",
       [](FileUnits& u, int) {
         u.flushAll();
         return std::string();
       }},
      {"syncAll",
       [](FileUnits& u, int n) {
         u.writeLine(n, "x");
         u.syncAll();
         return std::string();
       }},
      {"endfile",
       [](FileUnits& u, int n) {
         u.endfile(n);
         return std::string();
       }},
  };
  for (const auto& [what, text] : before) {
    for (const auto& [how, use] : uses) {
      for (const OpenAccess access : {OpenAccess::Sequential, OpenAccess::Append}) {
        SCOPED_TRACE(std::string(what) + ", " + how + (access == OpenAccess::Append ? ", append" : ""));
        std::string files[2];
        std::string reads[2];
        std::string handedOver[2];  // the file as the system has it before the close
        for (int k = 0; k < 2; ++k) {
          fs::remove(dir_ / "f.dat");
          if (text) put("f.dat", *text);
          ASSERT_EQ(units().open(7, "f.dat", k == 0 ? OpenStatus::Replace : OpenStatus::Rewrite, access), 0);
          reads[k] = use(units(), 7);
          if (std::string(how) == "flushAll" || std::string(how) == "syncAll") handedOver[k] = slurp("f.dat");
          units().close(7);
          files[k] = slurp("f.dat");
        }
        EXPECT_EQ(files[1], files[0]);
        EXPECT_EQ(reads[1], reads[0]);
        EXPECT_EQ(handedOver[1], handedOver[0]);
      }
    }
  }
}

// Rewrite writes an older file over where it stands: it is not emptied at the open, and its records
// stay until the new ones reach it (a file that holds data, emptied and written again, costs the
// file system far more than one written over).
TEST_F(FileUnitsTest, RewriteWritesAnOlderFileOverWithoutEmptyingIt) {
  put("f.dat", "old 1\nold 2\nold 3\n");
  ASSERT_EQ(units().open(1, "f.dat", OpenStatus::Rewrite), 0);
  EXPECT_EQ(slurp("f.dat"), "old 1\nold 2\nold 3\n");
  units().writeLine(1, "new 1");
  EXPECT_EQ(slurp("f.dat"), "old 1\nold 2\nold 3\n");  // still buffered
  units().close(1);
  EXPECT_EQ(slurp("f.dat"), "new 1\n");
}

// A file of the user is opened for reading only as a regular file, a link followed to one: a FIFO
// (which would hold a read up) and a device (which gives bytes without end), named or through a
// link, are refused at once, unopened, and so are a folder and nothing.
TEST_F(FileUnitsTest, OpenToReadTakesOnlyARegularFileAndNeverWaits) {
  put("there.dat", "first\nsecond\n");
  fs::create_symlink(dir_ / "there.dat", dir_ / "linked.dat");
  for (const char* name : {"there.dat", "linked.dat"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(units().openToRead(1, name), 0);
    EXPECT_EQ(units().name(1), name);
    EXPECT_EQ(next(1), "first");
    EXPECT_EQ(next(1), "second");
    EXPECT_EQ(next(1), "<end>");
    units().close(1);
  }
  EXPECT_EQ(slurp("there.dat"), "first\nsecond\n");
  ASSERT_EQ(::mkfifo((dir_ / "pipe.dat").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", dir_ / "zero.dat");
  fs::create_symlink(dir_ / "pipe.dat", dir_ / "linked_pipe.dat");
  for (const std::string name : {"pipe.dat", "linked_pipe.dat", "zero.dat", "/dev/zero", "/dev/null"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(units().openToRead(1, name), kNotRegularFile);
    EXPECT_FALSE(units().isOpen(1));
  }
  fs::create_directory(dir_ / "sub");
  EXPECT_EQ(units().openToRead(1, "sub"), EISDIR);
  EXPECT_EQ(units().openToRead(1, "missing.dat"), ENOENT);
  EXPECT_FALSE(units().isOpen(1));
  EXPECT_FALSE(exists("missing.dat"));
}

// A file that the run opens to write is never a FIFO, a socket or a device, named or through a link:
// the open fails at once (a FIFO would hold a write up or fail it with "Illegal seek", a device take
// the records), kNotWrittenTo, and the message names what stands there.
TEST_F(FileUnitsTest, OpenRefusesAFifoOrADeviceAtOnce) {
  ASSERT_EQ(::mkfifo((dir_ / "pipe.dat").c_str(), 0644), 0);
  fs::create_symlink("/dev/null", dir_ / "null.dat");
  for (const OpenStatus status :
       {OpenStatus::Unknown, OpenStatus::Replace, OpenStatus::Rewrite, OpenStatus::Old}) {
    EXPECT_EQ(units().open(1, "pipe.dat", status), kNotWrittenTo);
    EXPECT_EQ(units().open(1, "null.dat", status), kNotWrittenTo);
    EXPECT_FALSE(units().isOpen(1));
  }
  // A link refused as a link first, whatever it leads to.
  EXPECT_EQ(units().open(1, "null.dat", OpenStatus::Unknown, OpenAccess::Sequential, Links::Refuse), ELOOP);
  EXPECT_EQ(unableToOpenMessage("pipe.dat", kNotWrittenTo, dir_),
            "Unable to open file \"pipe.dat\": a FIFO stands in its place, which the run does not write to: "
            "move or rename it");
  EXPECT_EQ(
      unableToOpenMessage("null.dat", kNotWrittenTo, dir_),
      "Unable to open file \"null.dat\": a symbolic link stands in its place and leads to a device, which "
      "the run does not write to: move or rename it");
}

TEST_F(FileUnitsTest, ReopeningAUnitClosesItFirst) {
  ASSERT_EQ(units().open(4, "one.dat"), 0);
  units().writeLine(4, "in one");
  ASSERT_EQ(units().open(4, "two.dat"), 0);
  units().writeLine(4, "in two");
  EXPECT_EQ(units().name(4), "two.dat");
  units().close(4);
  EXPECT_EQ(slurp("one.dat"), "in one\n");
  EXPECT_EQ(slurp("two.dat"), "in two\n");
}

TEST_F(FileUnitsTest, PrivateScratchFileLeavesNothingBehind) {
  ASSERT_EQ(units().openScratch(1), 0);
  ASSERT_EQ(units().open(21, "", OpenStatus::Scratch), 0);
  EXPECT_EQ(scratchEntries(), 0u);
  units().writeLine(1, "header");
  units().writeLine(1, "point");
  units().rewind(1);
  EXPECT_EQ(next(1), "header");
  EXPECT_EQ(next(1), "point");
  EXPECT_EQ(next(1), "<end>");
  EXPECT_EQ(units().name(1), "");
  units().close(1, CloseStatus::Keep);
  EXPECT_EQ(scratchEntries(), 0u);
  destroyUnits();
  EXPECT_EQ(scratchEntries(), 0u);
  EXPECT_TRUE(fs::is_empty(dir_ / "scratch"));
}

// The private scratch files go to the folder that TMPDIR names, or to /tmp without it. A folder that
// cannot hold one (missing, a file) and a write that fails in it (beyond the file-size limit of
// the process, which a run meets as EFBIG) are named with that folder and with what moves it. Each
// case in a child process, with its own environment and limit.
TEST_F(FileUnitsTest, ScratchFilesNameTheirFolderAndWhatMovesIt) {
  const std::string byTmpdir =
      " (the folder that TMPDIR names holds the scratch files: set TMPDIR to another folder to move them)";
  const std::string bySystem =
      " (the system's temporary folder holds the scratch files: set TMPDIR to another folder to move them)";
  fs::create_directory(dir_ / "tmpdir");
  put("a file", "");
  struct Case {
    std::optional<std::string> tmpdir;  // none: TMPDIR unset
    bool writeBeyondLimit;              // else only made
    std::string message;                // "": made and written
  };
  const std::string moved = (dir_ / "tmpdir").string();
  const std::string missing = (dir_ / "missing").string();
  const std::string file = (dir_ / "a file").string();
  const std::vector<Case> cases = {
      {moved, false, ""},
      {moved, true, "Cannot write a scratch file in \"" + moved + "\": File too large" + byTmpdir},
      {std::nullopt, true, "Cannot write a scratch file in \"/tmp\": File too large" + bySystem},
      {std::string(), true, "Cannot write a scratch file in \"/tmp\": File too large" + bySystem},
      {missing, false,
       "Unable to open a scratch file in \"" + missing + "\": No such file or directory" + byTmpdir},
      {file, false, "Unable to open a scratch file in \"" + file + "\": Not a directory" + byTmpdir},
  };
  // The child: the folder of its scratch files, and the message of the first failure ("" for none).
  const fs::path dir = dir_;
  const auto child = [&dir](const Case& c) {
    if (c.tmpdir) {
      ::setenv("TMPDIR", c.tmpdir->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
    FileUnits units(dir);
    std::string message;
    if (const int error = units.scratchFolderError(); error != 0) {
      message = units.scratchFailure(error);
      if (units.openScratch(1) != error) message += " (openScratch differs)";
    } else if (units.openScratch(1) != 0) {
      message = "openScratch failed after scratchFolderError passed";
    } else {
      try {
        for (int k = 0; k < (c.writeBeyondLimit ? 1000 : 10); ++k) units.writeLine(1, std::string(80, 'x'));
        units.flushAll();
      } catch (const FileUnitError& e) {
        message = e.what();
      }
    }
    std::fputs(message.c_str(), stderr);
    std::_Exit(message == c.message ? 0 : 1);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpdir.value_or("<unset>") + (c.writeBeyondLimit ? ", written beyond the limit" : ""));
    EXPECT_EXIT(child(c), ::testing::ExitedWithCode(0), "");
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "tmpdir"));  // nothing left behind
}

// A write that fails with part of its records in the file (a full disk; here the file-size limit of
// the process, 4096 bytes, met in the same way by a short write) cuts the file back to its last
// whole record: a table written afresh, one continued after its old lines, one written again from
// within them (the old lines after that point go too), a batch file of CR LF lines, and a small
// file added to (which goes back to its lines before). Each case in a child process with the limit.
TEST_F(FileUnitsTest, AWriteThatFailsLeavesTheFileEndingWithAWholeRecord) {
  const std::string row = "000002" + std::string(94, 'x');  // 101 bytes with its line end
  std::string tenRows;
  for (int k = 0; k < 10; ++k) tenRows += row + "\n";
  std::string manyRows;
  for (int k = 0; k < 100; ++k) manyRows += row + "\n";
  struct Case {
    std::string name;
    std::string before;  // the file before the run ("": none)
    std::function<void(FileUnits&, const std::string&)> write;
    std::string after;
  };
  const auto writeRows = [&row](FileUnits& units) {
    for (int k = 0; k < 100; ++k) units.writeLine(1, row);
    units.flushAll();
  };
  const auto rows = [&row](int count, std::string_view lineEnd = "\n") {
    std::string text;
    for (int k = 0; k < count; ++k) text += row + std::string(lineEnd);
    return text;
  };
  const std::vector<Case> cases = {
      {"afresh.dat", "",
       [&](FileUnits& u, const std::string& n) {
         ASSERT_EQ(u.open(1, n, OpenStatus::Replace), 0);
         writeRows(u);
       },
       rows(40)},
      {"continued.dat", tenRows,
       [&](FileUnits& u, const std::string& n) {
         ASSERT_EQ(u.open(1, n, OpenStatus::Unknown, OpenAccess::Append), 0);
         writeRows(u);
       },
       rows(40)},
      {"from_within.dat", tenRows,
       [&](FileUnits& u, const std::string& n) {
         ASSERT_EQ(u.open(1, n), 0);
         std::string line;
         for (int k = 0; k < 5; ++k) u.readLine(1, line);
         writeRows(u);
       },
       rows(40)},
      {"page.bat", "",
       [&](FileUnits& u, const std::string& n) {
         ASSERT_EQ(u.open(1, n, OpenStatus::Replace), 0);
         writeRows(u);
       },
       rows(40, "\r\n")},
      {"added_to.dat", tenRows, [&](FileUnits& u, const std::string& n) { u.appendFile(n, manyRows); },
       tenRows},
  };
  const fs::path dir = dir_;
  const auto child = [&dir](const Case& c) {
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
    FileUnits units(dir);
    try {
      c.write(units, c.name);
    } catch (const FileUnitError& e) {
      std::_Exit(std::string(e.what()) == "Cannot write \"" + c.name + "\": File too large" ? 0 : 2);
    }
    std::_Exit(1);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.before.empty()) put(c.name, c.before);
    EXPECT_EXIT(child(c), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(slurp(c.name), c.after);
  }
}

TEST_F(FileUnitsTest, NamedScratchFileIsRemovedAtCloseAndAtDestruction) {
  put("outfull_bootstrap.dat", "left from a killed run\n");
  ASSERT_EQ(units().open(kOutfullBootstrapUnit, "outfull_bootstrap.dat", OpenStatus::Scratch), 0);
  units().writeLine(kOutfullBootstrapUnit, "notice");
  units().flush(kOutfullBootstrapUnit);
  EXPECT_EQ(slurp("outfull_bootstrap.dat"), "notice\n");
  units().close(kOutfullBootstrapUnit);
  EXPECT_FALSE(exists("outfull_bootstrap.dat"));

  ASSERT_EQ(units().open(kOutfullBootstrapUnit, "outfull_bootstrap.dat", OpenStatus::Scratch), 0);
  EXPECT_TRUE(exists("outfull_bootstrap.dat"));
  destroyUnits();
  EXPECT_FALSE(exists("outfull_bootstrap.dat"));
}

TEST_F(FileUnitsTest, CloseWithDeleteRemovesTheFile) {
  ASSERT_EQ(units().open(kTempResultUnit, "OUT_TEMP.DAT"), 0);
  units().writeLine(kTempResultUnit, "x");
  units().close(kTempResultUnit, CloseStatus::Delete);
  EXPECT_FALSE(exists("OUT_TEMP.DAT"));
  units().close(kTempResultUnit, CloseStatus::Delete);  // not open: nothing
}

TEST_F(FileUnitsTest, DestructionWritesOutAndKeepsNamedFiles) {
  ASSERT_EQ(units().open(kOutfullUnit, "outfull.dat"), 0);
  units().writeLine(kOutfullUnit, "last words");
  destroyUnits();
  EXPECT_EQ(slurp("outfull.dat"), "last words\n");
}

TEST_F(FileUnitsTest, UnitNeverOpenedWritesFortN) {
  units().writeLine(17, "orphan");
  units().writeLine(17, "record");
  EXPECT_TRUE(units().isOpen(17));
  units().close(17);
  EXPECT_EQ(slurp("fort.17"), "orphan\nrecord\n");
}

TEST_F(FileUnitsTest, UnitNeverOpenedReadsFortNWhenItExists) {
  EXPECT_EQ(next(kExcludedListOrStatisticsUnit), "<end>");
  EXPECT_FALSE(exists("fort.44"));
  EXPECT_FALSE(units().isOpen(kExcludedListOrStatisticsUnit));
  put("fort.44", "  101\n  202\n");
  EXPECT_EQ(next(kExcludedListOrStatisticsUnit), "  101");
  EXPECT_EQ(next(kExcludedListOrStatisticsUnit), "  202");
  EXPECT_EQ(next(kExcludedListOrStatisticsUnit), "<end>");
}

TEST_F(FileUnitsTest, ReadsCrLfAndALastLineWithoutLineEnd) {
  put("dos.dat", "one\r\n\r\nthree \r\nlast");
  ASSERT_EQ(units().open(8, "dos.dat", OpenStatus::Old), 0);
  EXPECT_EQ(next(8), "one");
  EXPECT_EQ(next(8), "");
  EXPECT_EQ(next(8), "three ");
  EXPECT_EQ(next(8), "last");
  EXPECT_EQ(next(8), "<end>");
  units().backspace(8);  // over the end
  units().backspace(8);  // over "last"
  units().backspace(8);  // over "three "
  EXPECT_EQ(next(8), "three ");
  EXPECT_EQ(next(8), "last");
  // Appending after a last line without a line end starts a new record after it.
  units().backspace(8);
  units().writeLine(8, "replaced");
  units().close(8);
  EXPECT_EQ(slurp("dos.dat"), "one\r\n\r\nthree \r\nreplaced\n");
}

// Windows batch files get CR LF line ends; positioning over them works as over LF records, and
// other files keep LF.
TEST_F(FileUnitsTest, BatchFilesAreWrittenWithCrLf) {
  ASSERT_EQ(units().open(8, "page.bat"), 0);
  ASSERT_EQ(units().open(9, "SETTING.BAT"), 0);
  ASSERT_EQ(units().open(10, "data.gmt"), 0);
  for (int unit : {8, 9, 10}) {
    units().writeLine(unit, "IF EXIST multiple GOTO yesmultiple");
    units().writeLine(unit, "");
    units().writeLine(unit, ":yesmultiple");
  }
  units().backspace(8);
  units().writeLine(8, ":continue");
  units().rewind(9);
  EXPECT_EQ(next(9), "IF EXIST multiple GOTO yesmultiple");
  EXPECT_EQ(next(9), "");
  units().endfile(9);
  units().closeAll();
  EXPECT_EQ(slurp("page.bat"), "IF EXIST multiple GOTO yesmultiple\r\n\r\n:continue\r\n");
  EXPECT_EQ(slurp("SETTING.BAT"), "IF EXIST multiple GOTO yesmultiple\r\n\r\n");
  EXPECT_EQ(slurp("data.gmt"), "IF EXIST multiple GOTO yesmultiple\n\n:yesmultiple\n");
  // Appending to a batch file, after a last line without a line end too.
  put("old.bat", "echo one");
  ASSERT_EQ(units().open(8, "old.bat", OpenStatus::Old, OpenAccess::Append), 0);
  units().writeLine(8, "echo two");
  units().close(8);
  EXPECT_EQ(slurp("old.bat"), "echo one\r\necho two\r\n");
}

TEST_F(FileUnitsTest, BackslashPathOpensTheSlashFileAndKeepsItsName) {
  fs::create_directory(dir_ / "OUT");
  fs::create_directory(dir_ / "OUT" / "TEMP");
  const std::string padded = std::string(".\\OUT\\TEMP\\OUT_TEMP.DAT") + std::string(40, ' ');
  ASSERT_EQ(units().open(kTempResultUnit, padded), 0);
  EXPECT_EQ(units().name(kTempResultUnit), ".\\OUT\\TEMP\\OUT_TEMP.DAT");
  units().writeLine(kTempResultUnit, "r");
  units().close(kTempResultUnit);
  EXPECT_EQ(slurp("OUT/TEMP/OUT_TEMP.DAT"), "r\n");
}

TEST_F(FileUnitsTest, DiscardUnitDropsWritesAndReadsAsEmpty) {
  ASSERT_EQ(units().openDiscard(66), 0);
  EXPECT_TRUE(units().isOpen(66));
  units().writeLine(66, "gone");
  units().backspace(66);
  units().rewind(66);
  EXPECT_EQ(next(66), "<end>");
  units().close(66, CloseStatus::Delete);
  EXPECT_FALSE(exists("fort.66"));
  EXPECT_EQ(scratchEntries(), 0u);
}

TEST_F(FileUnitsTest, CaptureUnitKeepsItsRecordsUntilTheyAreTaken) {
  std::vector<std::string> seen;
  units().setRecordHook([&](std::string_view name) { seen.emplace_back(name); });
  ASSERT_EQ(units().openCapture(66), 0);
  units().write(66, Format("(A,I3)"), " line", 1);
  units().writeLine(66, "");
  units().writeLine(66, " line 2");
  EXPECT_EQ(next(66), "<end>");  // reads as a sink
  EXPECT_EQ(units().takeRecords(66), (std::vector<std::string>{" line  1", "", " line 2"}));
  EXPECT_TRUE(units().takeRecords(66).empty());  // taken once
  units().writeLine(66, "after");
  EXPECT_EQ(units().takeRecords(66), std::vector<std::string>{"after"});
  EXPECT_TRUE(seen.empty());  // no file is written
  EXPECT_TRUE(units().takeRecords(67).empty());
  units().close(66);
  EXPECT_FALSE(exists("fort.66"));
  EXPECT_EQ(scratchEntries(), 0u);
}

// The records a unit writes are counted from its open: every record of a format of several, a
// default file opened by its first write too; reads, backspaces and a sink count none, and a unit
// opened again counts afresh.
TEST_F(FileUnitsTest, CountsTheRecordsWrittenSinceTheOpen) {
  put("t.xls", "head\nrow 1\n");
  EXPECT_EQ(units().recordsWritten(9), 0);
  ASSERT_EQ(units().open(9, "t.xls", OpenStatus::Unknown, OpenAccess::Append), 0);
  units().backspace(9);
  next(9);
  EXPECT_EQ(units().recordsWritten(9), 0);
  units().write(9, Format("(A,/,A)"), "row 2", "row 3");
  units().writeLine(9, "row 4");
  EXPECT_EQ(units().recordsWritten(9), 3);
  units().writeLine(26, "node");
  EXPECT_EQ(units().recordsWritten(26), 1);
  ASSERT_EQ(units().openDiscard(66), 0);
  units().writeLine(66, "gone");
  EXPECT_EQ(units().recordsWritten(66), 0);
  ASSERT_EQ(units().open(9, "t.xls"), 0);
  EXPECT_EQ(units().recordsWritten(9), 0);
  units().close(9);
  EXPECT_EQ(units().recordsWritten(9), 0);
  EXPECT_EQ(slurp("t.xls"), "head\nrow 1\nrow 2\nrow 3\nrow 4\n");
}

TEST_F(FileUnitsTest, EndfileCutsAtThePosition) {
  put("e.dat", "1\n2\n3\n");
  ASSERT_EQ(units().open(9, "e.dat"), 0);
  next(9);
  units().endfile(9);
  EXPECT_EQ(slurp("e.dat"), "1\n");
  EXPECT_EQ(next(9), "<end>");
  units().backspace(9);
  units().writeLine(9, "2b");
  units().close(9);
  EXPECT_EQ(slurp("e.dat"), "1\n2b\n");
}

TEST_F(FileUnitsTest, ReadOnlyFileOpensForReadingAndRefusesWrites) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  put("ro.dat", "data\n");
  fs::permissions(dir_ / "ro.dat", fs::perms::owner_read);
  ASSERT_EQ(units().open(2, "ro.dat", OpenStatus::Old), 0);
  EXPECT_EQ(next(2), "data");
  EXPECT_THROW(units().writeLine(2, "x"), FileUnitError);
  EXPECT_EQ(units().open(3, "ro.dat", OpenStatus::Replace), EACCES);
  EXPECT_EQ(units().open(3, "ro.dat", OpenStatus::Rewrite), EACCES);
}

TEST_F(FileUnitsTest, ClosedStandardInputIsNotHandedToAFile) {
  const fs::path dir = dir_;
  EXPECT_EXIT(
      {
        ::close(0);
        FileUnits units(dir, dir / "scratch");
        units.open(1, "data.dat");
        units.writeLine(1, "record");
        units.flushAll();
        char c = 0;
        // Standard input reads the null device, not the file just opened.
        std::_Exit(::read(0, &c, 1) == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Lines that cross the read buffer (64 KiB) and lines longer than it, read forwards and backwards.
TEST_F(FileUnitsTest, LargeFileStreamsAndBackspacesAcrossTheBuffer) {
  std::vector<std::string> lines;
  std::ostringstream content;
  for (int k = 0; k < 100000; ++k) {
    std::string line = std::to_string(k) + std::string(static_cast<std::size_t>(k % 97), 'x');
    if (k == 5000 || k == 70000) line.assign(200000, static_cast<char>('a' + k % 26));
    content << line << (k % 3 == 0 ? "\r\n" : "\n");
    lines.push_back(std::move(line));
  }
  put("big.dat", content.str());
  ASSERT_EQ(units().open(30, "big.dat", OpenStatus::Old), 0);
  std::string line;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    ASSERT_TRUE(units().readLine(30, line));
    ASSERT_EQ(line, lines[k]) << "line " << k;
  }
  EXPECT_FALSE(units().readLine(30, line));
  units().backspace(30);
  for (int k = 0; k < 40000; ++k) units().backspace(30);
  for (std::size_t k = 60000; k < 60010; ++k) {
    ASSERT_TRUE(units().readLine(30, line));
    ASSERT_EQ(line, lines[k]) << "line " << k;
  }
  // Back over the long line 5000 and read it again.
  units().rewind(30);
  for (int k = 0; k < 5002; ++k) units().readLine(30, line);
  units().backspace(30);
  units().backspace(30);
  units().backspace(30);
  for (std::size_t k = 4999; k < 5002; ++k) {
    ASSERT_TRUE(units().readLine(30, line));
    ASSERT_EQ(line, lines[k]) << "line " << k;
  }
}

TEST_F(FileUnitsTest, LargeOutputReadsBackInOrder) {
  ASSERT_EQ(units().openScratch(1), 0);
  for (int k = 0; k < 50000; ++k) units().writeLine(1, std::to_string(k) + std::string(40, ' '));
  units().backspace(1);
  units().writeLine(1, "end");
  units().rewind(1);
  std::string line;
  std::string last;
  int count = 0;
  while (units().readLine(1, line)) {
    if (count < 49999) {
      ASSERT_EQ(line, std::to_string(count) + std::string(40, ' '));
    }
    last = line;
    ++count;
  }
  EXPECT_EQ(count, 50000);
  EXPECT_EQ(last, "end");
}

}  // namespace
}  // namespace quelt
