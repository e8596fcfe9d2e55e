// A run that cannot go on, for a reason its cards and files give before its first earthquake, ends
// before it opens any table: after a good run in the same folders, every table and file of that run
// stays byte for byte as it was ("outfull.dat", where the refusal is told, aside), and the refused
// run leaves no "RESTART.DAT" where none stood.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "control/output_tree.h"
#include "control/start_checks.h"
#include "platform/paths.h"
#include "support/admin_setting.h"
#include "support/catalogue_load.h"
#include "support/event_input_file.h"
#include "support/restart_run.h"
#include "support/run_fixture.h"
#include "support/test_support.h"
#include "support/zone_files.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Every kind of table and work file: the "_new", old-format and .xls tables, their bootstrap twins,
// the MATLAB and depth-relation tables, the comparison tables under RESUME\, the grid-search
// listings, the temporary result files kept in TEMP\ and the MapInfo export.
std::string tableCards() {
  return std::string(test::ScopedAdminSetting::kPassword) +
         "\n"
         "OUTFOLDER RUN\n"
         "OUTPUT        1\n"
         "TEMPFILE\n"
         "OUTLOOK       3\n"
         "OUTSUMM       3\n"
         "MATLAB\n"
         "RELDEP\n"
         "BEW\n"
         "RESUMEF\n"
         "ATTLOC       10    0    1    0    1    0    0\n"
         "BTSTRP       10    5  0.0\n"
         "SECBTSTRP\n";
}
std::string goodCards() { return tableCards() + "MAPINFO   1111100\n"; }

// Every card that makes a run write files besides, but those of a calibration (which runs without
// bootstrap): the intensity-point, fault and STATREAD tables, both comparisons, and both exports
// with every switch of the final and bootstrap results, their bootstrap pages and the batches of
// CARDS\ (with the GMT set-up of SETGMT).
std::string everyWritingCard() {
  return tableCards() +
         "PQMDPS\n"
         "MONDRIAN\n"
         "RESUMEC\n"
         "STATREAD\n"
         "MAPINFO   1111111 11111111 11111111\n"
         "GMT       1111111 11111111 11111111\n"
         "BMAPINFO  1111111 11111111\n"
         "BGMT      1111111 11111111\n"
         "SETGMT    gmtenv.bat\n";
}

// One earthquake of 24 data points (12 May 1900), solved with its bootstrap samples: a last run
// whose files of every folder are few, so that the checks of each case cost little.
std::string oneEarthquake() {
  const testing::SyntheticSource source{.latitude = 42.0, .longitude = 12.5};
  const testing::SyntheticQuake quake =
      testing::makeSyntheticQuake(source, {.count = 24, .maxDistance = 80.0, .noise = 0.4, .seed = 7});
  return test::inputFileText({test::syntheticEvent(quake, "Quake1", 1900)});
}

// A path below the working folder that is named after an earthquake: a folder or file whose name
// holds its date ("1900_05_12_Quake1", "1900_05_12_10_30_m0_MDPs.dat").
bool namedAfterAnEarthquake(const std::string& path) {
  static const std::regex date("[0-9]{4}_[0-9]{2}_[0-9]{2}_");
  return std::regex_search(path, date);
}

// Every file of a fixed name that a run of `cards` wrote in `work` (its user's files and narrative
// aside) is one that the checks at the start of the run look at (filesTheRunWrites), or one that the
// run passes over when it cannot write it (filesTheRunPassesOver): the names come from where their
// writers take them, and a writer whose names the checks do not know fails here.
void expectEveryFileOfAFixedNameLookedAt(const fs::path& work, const std::string& cards,
                                         const std::set<std::string>& usersFiles) {
  test::RunFixture fixture;
  fixture.readCards(cards);
  settleOutputTree(fixture.ctx(), false);
  std::set<std::string> lookedAt;
  for (const std::string& file : filesTheRunWrites(fixture.ctx())) lookedAt.insert(shownPath(file));
  for (const std::string& file : filesTheRunPassesOver(fixture.ctx())) lookedAt.insert(shownPath(file));
  int fixedNames = 0;
  for (const std::string& file : test::filesUnder(work)) {
    if (usersFiles.contains(file) || file == "RUN/outfull.dat" || namedAfterAnEarthquake(file)) continue;
    ++fixedNames;
    EXPECT_TRUE(lookedAt.contains(file)) << file << " is written, but the checks at the start do not know it";
  }
  EXPECT_GT(fixedNames, 0);
}

// Every file and folder below `root` but the narrative, which a refused run writes (in the working
// folder when it cannot reach the output folder), and the cards, which each case edits.
std::map<std::string, std::string> lastRunFiles(const fs::path& root) {
  std::map<std::string, std::string> files = test::treeSnapshot(root);
  for (const char* name : {"work/RUN/outfull.dat", "work/outfull.dat", "work/inpparm.dat"}) files.erase(name);
  return files;
}

// `at` gets `what` in the place of the file or folder that stands there.
void replaceBy(const fs::path& at, const std::function<void(const fs::path&)>& what) {
  fs::remove_all(at);
  what(at);
}
void fileAt(const fs::path& at) { test::writeFile(at, "a file of the user\n"); }
void folderAt(const fs::path& at) { fs::create_directory(at); }
void fifoAt(const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }

// The first entry where `got` and `expected` differ, for the failure message.
std::string firstChange(const std::map<std::string, std::string>& got,
                        const std::map<std::string, std::string>& expected) {
  for (const auto& [name, text] : expected) {
    const auto it = got.find(name);
    if (it == got.end()) return name + " is gone";
    if (it->second != text)
      return name + " changed (" + std::to_string(it->second.size()) + " bytes, were " +
             std::to_string(text.size()) + ")";
  }
  for (const auto& [name, text] : got) {
    if (!expected.contains(name)) return name + " was made";
  }
  return "";
}

// Brings the folder `copy` back to `from`, whose entries are `last` (treeSnapshot): what a case put
// in place or changed is removed, and what it removed or changed is copied again.
void bringBack(const fs::path& copy, const fs::path& from, const std::map<std::string, std::string>& last) {
  for (const auto& [name, entry] : test::treeSnapshot(copy)) {
    const auto it = last.find(name);
    if ((it == last.end() || it->second != entry) && fs::exists(fs::symlink_status(copy / name)))
      fs::remove_all(copy / name);
  }
  for (const auto& [name, entry] : last) {
    if (fs::exists(fs::symlink_status(copy / name))) continue;
    if (entry == "<folder>") {
      fs::create_directory(copy / name);
    } else {
      fs::copy(from / name, copy / name, fs::copy_options::copy_symlinks);
    }
  }
}

struct Refusal {
  std::string name;
  std::string cards;                                // appended to the cards of the last run
  std::function<void(const fs::path& root)> plant;  // what the case puts in place (may be empty)
  std::string console;                              // the line that names the fault
  int times = 1;                                    // how often the console shows it
};

// The input file, a file the cards name that the run reads whole, a link at the name of a work file
// or of a comparison table, and what the run could not write: a folder, a FIFO or a device (through
// a link) at the name of a file it writes, a file where a folder of its output tree or of the export
// is needed, a link to nothing where the output folder or a folder of its tree is. Each refusal ends
// the run (status 4) with the message that the stage which would have met it gives, naming what
// stands there, and every file of the good run is left as it was, the user's note and link under
// RESUME\ among them; the link, file or folder of the case too, and what a link names; no
// "RESTART.DAT" is left. A run with every card that writes files (but a calibration) writes only
// files of fixed names that these checks look at, and a folder, a FIFO and a file that may not be
// written (immutable: where the file system or the user may not make one, the row is passed over and
// says so) at a file of every folder of its output tree are refused so. The control: the same cards
// over the results of the good run go through and write them again byte for byte, a link at the
// names of the restart state files replaced (what it names left as it is) and a temporary file of the
// restart state that a killed run left removed; in the way of the restart state files, a link, a FIFO
// or a folder at their temporary names and a folder at their names are refused.
TEST(StartChecksE2E, ARunThatCannotGoOnLeavesEveryFileOfTheLastRun) {
  test::ScopedAdminSetting admin;
  TempFolder root;
  const fs::path work = root / "work";
  test::writeFile(work / "inpparm.dat", everyWritingCard());
  test::writeFile(work / "input.dat", oneEarthquake());
  const test::RunResult good = test::runSeededBinary(work, "");
  ASSERT_EQ(good.exitStatus, 0) << good.out;
  // A file of a fixed name in every folder of the output tree, and in the working folder.
  const std::vector<std::string> everyFolder = {"RUN/outsummary.dat",
                                                "RUN/TEMP/OUT_TEMP.DAT",
                                                "RUN/MATLAB/MATLAB_PQ.DAT",
                                                "RUN/DISINT/DEPREL.xls",
                                                "RUN/FAULT/ROSE.xls",
                                                "RUN/RESUME/resume_m4.xls",
                                                "RUN/BeW/BeW_outsummary.txt",
                                                "RUN/HISTOGRAM/outsummary_histogram_azimuth_m2.dat",
                                                "RUN/CARDS/SETTING.BAT",
                                                "RUN/GMT/SUMMARY/F_box_m4_input.gmt",
                                                "RUN/GMT/SUMMARY/BOOTSTRAP/Bootstrap_epi_m0_input.bat",
                                                "RUN/MAPINFO/SUMMARY/F_cir_m4_input.mid",
                                                "RUN/MAPINFO/SUMMARY/BOOTSTRAP/Bootstrap_box_m2_input.mif",
                                                "fort.26"};
  for (const std::string& file : everyFolder) ASSERT_TRUE(fs::is_regular_file(work / file)) << file;
  for (const char* table : {"RUN/outsummary.dat", "RUN/outlook_new.dat", "RUN/outsummary_new_bootstrap.xls",
                            "RUN/MATLAB/MATLAB_PQ.DAT", "RUN/DISINT/DEPREL.xls", "RUN/RESUME/resume_m4.xls",
                            "RUN/BeW/BeW_outsummary.txt", "RUN/TEMP/OUT_TEMP.DAT"}) {
    ASSERT_TRUE(fs::file_size(work / table) > 0) << table;
  }
  expectEveryFileOfAFixedNameLookedAt(work, everyWritingCard(), {"inpparm.dat", "input.dat"});

  test::writeFile(work / "RUN" / "RESUME" / "notes.txt", "the user's notes\n");
  test::writeFile(root / "outside.txt", "a file outside the working folder\n");
  fs::create_symlink("../../../outside.txt", work / "RUN" / "RESUME" / "elsewhere.xls");
  const auto linkAt = [](std::string name) {
    return [name](const fs::path& at) {
      fs::remove(at / "work" / name);
      fs::create_symlink(at / "outside.txt", at / "work" / name);
    };
  };
  const std::string noFile = ": No such file or directory";
  const std::string linkRefused =
      ": a symbolic link stands in its place, which the run does not follow: remove "
      "the link";
  const auto inTheWay = [](std::string folder) {
    return " Unable to create folder \"" + folder + "/\": the file \"" + folder +
           "\" stands where a folder of that name is needed: move or rename it";
  };
  const auto put = [](std::string name, void (*what)(const fs::path&)) {
    return [name, what](const fs::path& at) { replaceBy(at / "work" / name, what); };
  };
  // A link to nothing (a disk that is not mounted) where the run makes a folder: the output folder
  // (the last run's kept aside) or a folder of its tree.
  const auto linkToNothingAt = [](std::string folder) {
    return [folder](const fs::path& at) {
      if (folder == "RUN") {
        fs::rename(at / "work" / "RUN", at / "work" / "RUN.kept");
      } else {
        fs::remove_all(at / "work" / folder);
      }
      fs::create_symlink(at / "nonexistent" / "disk" / folder, at / "work" / folder);
    };
  };
  const auto linkToNothing = [](std::string folder) {
    return " Unable to create folder \"" + folder +
           "/\": a symbolic link stands in its place and points to nothing that exists: remove the link";
  };
  std::vector<Refusal> cases = {
      {"a FILE that names no file",
       "FILE      inptu.dat\n",
       {},
       " Unable to open file \"inptu.dat\"" + noFile},
      {"a FILE that names a folder", "FILE      data\n",
       [](const fs::path& at) { fs::create_directory(at / "work" / "data"); },
       " Unable to open file \"data\": a folder stands in its place"},
      {"a FILE that names a FIFO", "FILE      pipe.dat\n",
       [](const fs::path& at) { ASSERT_EQ(::mkfifo((at / "work" / "pipe.dat").c_str(), 0644), 0); },
       " Unable to open file \"pipe.dat\": a FIFO stands in its place, which the run does not read: the "
       "input is read from a file"},
      {"a FILE that names a link to nothing", "FILE      gone.dat\n",
       [](const fs::path& at) { fs::create_symlink(at / "nowhere.dat", at / "work" / "gone.dat"); },
       " Unable to open file \"gone.dat\": a symbolic link stands in its place and points to nothing that "
       "exists: remove the link"},
      {"a zone file that is not there",
       "POLY      zones.txt\n",
       {},
       " Unable to open file \"zones.txt\"" + noFile},
      {"a reference catalogue that is not there",
       "RESUMEM\nHYPO\n",
       {},
       " Unable to open file \"merge2.prn\"" + noFile},
      {"an input file saved in UTF-16", "FILE      utf16.dat\n",
       [](const fs::path& at) {
         test::writeFile(at / "work" / "utf16.dat", test::inUtf16(test::earthquakesOfEveryKind()));
       },
       " Unable to read file \"utf16.dat\": " + test::utf16Refusal("<0xFF><0xFE>")},
      {"a zone file saved in UTF-16", "POLY      zones.txt\n",
       [](const fs::path& at) { test::writeFile(at / "work" / "zones.txt", test::inUtf16(">\n")); },
       " Unable to read file \"zones.txt\": " + test::utf16Refusal("<0xFF><0xFE>")},
      {"a link at a comparison table", "", linkAt("RUN/RESUME/resume_m4.xls"),
       " Unable to open file \"RUN/RESUME/resume_m4.xls\"" + linkRefused},
      {"a link at a comparison table the cards do not write", "", linkAt("RUN/RESUME/resume_m5.xls"),
       " Unable to open file \"RUN/RESUME/resume_m5.xls\"" + linkRefused},
      {"a link at the temporary result file", "", linkAt("RUN/TEMP/OUT_TEMP.DAT"),
       " Unable to open file \"RUN/TEMP/OUT_TEMP.DAT\"" + linkRefused},
      {"a link at the scratch file of the export", "", linkAt("RUN/TEMP/filetemp.txt"),
       " Unable to open file \"RUN/TEMP/filetemp.txt\"" + linkRefused},
      {"a file at the folder of the comparison tables", "", put("RUN/RESUME", fileAt),
       inTheWay("RUN/RESUME")},
      {"a file at the folder of the intensity-point files", "", put("RUN/PQ", fileAt), inTheWay("RUN/PQ")},
      {"a file at the folder of the MapInfo export", "", put("RUN/MAPINFO", fileAt), inTheWay("RUN/MAPINFO")},
      {"a link at a table that leads to a device", "",
       [](const fs::path& at) {
         fs::remove(at / "work" / "RUN" / "outsummary.dat");
         fs::create_symlink("/dev/null", at / "work" / "RUN" / "outsummary.dat");
       },
       " Unable to open file \"RUN/outsummary.dat\": a symbolic link stands in its place and leads to a "
       "device, which the run does not write to: move or rename it"},
      {"a link at the temporary file of the restart state", "", linkAt("RESTART_STATE.DAT.tmp"),
       " Cannot write \"RESTART_STATE.DAT.tmp\": a symbolic link stands in its place"},
      {"a FIFO at the temporary file of the listings of the restart", "",
       put("RESTART_LISTINGS.DAT.tmp", fifoAt),
       " Cannot write \"RESTART_LISTINGS.DAT.tmp\": a FIFO stands in its place"},
      {"a folder at the listings of the restart", "", put("RESTART_LISTINGS.DAT", folderAt),
       " Cannot write \"RESTART_LISTINGS.DAT\": a folder stands in its place"},
      {"a link to nothing at the output folder", "", linkToNothingAt("RUN"), linkToNothing("RUN"), 2},
      {"a link to nothing at the folder of the comparison tables", "", linkToNothingAt("RUN/RESUME"),
       linkToNothing("RUN/RESUME")},
      {"a link to nothing at the folder of the intensity-point files", "", linkToNothingAt("RUN/PQ"),
       linkToNothing("RUN/PQ")},
      {"a link to nothing at the folder of the batches", "", linkToNothingAt("RUN/CARDS"),
       linkToNothing("RUN/CARDS")},
  };
  // A folder, a FIFO and a file that may not be written (below: immutable) at a file of every
  // folder of the output tree.
  std::map<std::string, std::string> unwritable;
  for (const std::string& file : everyFolder) {
    const std::string open = " Unable to open file \"" + file + "\": ";
    cases.push_back({"a folder at " + file, "", put(file, folderAt), open + "a folder stands in its place"});
    cases.push_back(
        {"a FIFO at " + file, "", put(file, fifoAt),
         open + "a FIFO stands in its place, which the run does not write to: move or rename it"});
    cases.push_back({"a file that may not be written at " + file, "", {}, open + "Operation not permitted"});
    unwritable[cases.back().name] = file;
  }
  // One copy of the last run's folders for every case, brought back to them after each.
  TempFolder copy;
  fs::copy(root.path(), copy.path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  const std::map<std::string, std::string> last = test::treeSnapshot(root.path());
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    test::writeFile(copy / "work" / "inpparm.dat", everyWritingCard() + c.cards);
    if (c.plant) c.plant(copy.path());
    std::optional<test::Immutable> locked;
    if (const auto it = unwritable.find(c.name); it != unwritable.end()) {
      locked.emplace(copy / "work" / it->second);
      if (!locked->set()) {
        std::cout << "[ SKIPPED ] " << c.name << ": the file cannot be made immutable here (" << locked->why()
                  << ")\n";
      }
    }
    if (!locked || locked->set()) {
      const std::map<std::string, std::string> before = lastRunFiles(copy.path());
      const test::RunResult refused = test::runSeededBinary(copy / "work", "");
      EXPECT_EQ(refused.exitStatus, 4) << refused.out;
      EXPECT_EQ(test::countLines(refused.out, c.console), c.times) << refused.out;
      const std::map<std::string, std::string> after = lastRunFiles(copy.path());
      EXPECT_TRUE(after == before) << firstChange(after, before);
      // The run ends at once: it opens no table and names none.
      EXPECT_FALSE(test::contains(refused.out, "Opening output file")) << refused.out;
    }
    locked.reset();
    bringBack(copy.path(), root.path(), last);
  }

  TempFolder again;
  fs::copy(root.path(), again.path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  test::writeFile(again / "work" / "inpparm.dat", everyWritingCard());
  fs::create_symlink(again / "outside.txt", again / "work" / "RESTART_STATE.DAT");
  fs::create_symlink(again / "outside.txt", again / "work" / "RESTART_LISTINGS.DAT");
  test::writeFile(again / "work" / "RESTART_STATE.DAT.tmp", "left by a killed run\n");
  const std::map<std::string, std::string> expected = test::treeSnapshot(again / "work" / "RUN");
  const test::RunResult control = test::runSeededBinary(again / "work", "");
  ASSERT_EQ(control.exitStatus, 0) << control.out;
  const std::map<std::string, std::string> written = test::treeSnapshot(again / "work" / "RUN");
  EXPECT_TRUE(written == expected) << firstChange(written, expected);
  for (const char* name :
       {"RESTART_STATE.DAT", "RESTART_LISTINGS.DAT", "RESTART.DAT", "RESTART_STATE.DAT.tmp"}) {
    EXPECT_FALSE(fs::exists(fs::symlink_status(again / "work" / name))) << name;
  }
  EXPECT_EQ(test::readFile(again / "outside.txt"), "a file outside the working folder\n");
}

// A run refused at its start in a folder where no run was made leaves no restart question behind:
// no "RESTART.DAT", and no folder of the output tree but the output folder of its narrative. The
// next start with the input file in place asks nothing and goes through.
TEST(StartChecksE2E, ARefusedStartInAFreshFolderLeavesNoRestartFile) {
  test::ScopedAdminSetting admin;
  struct Start {
    const char* name;
    std::string cards;
    std::function<void(const fs::path& work)> plant;
  };
  const Start starts[] = {
      {"a FILE that names no file", "FILE      quakes.dat\n", {}},
      {"a reference catalogue saved in UTF-16", "RESUMEM\nHYPO\n",
       [](const fs::path& work) { test::writeFile(work / "merge2.prn", test::inUtf16("x\n")); }},
  };
  for (const Start& start : starts) {
    SCOPED_TRACE(start.name);
    TempFolder work;
    test::writeFile(work / "inpparm.dat", goodCards() + start.cards);
    if (start.plant) start.plant(work.path());
    const test::RunResult refused = test::runSeededBinary(work.path(), "");
    EXPECT_EQ(refused.exitStatus, 4) << refused.out;
    std::map<std::string, std::string> left = test::treeSnapshot(work.path());
    for (const char* name : {"inpparm.dat", "merge2.prn", "RUN/outfull.dat"}) left.erase(name);
    const std::map<std::string, std::string> only = {{"RUN", "<folder>"}};
    EXPECT_TRUE(left == only) << firstChange(left, only);
  }
  TempFolder work;
  test::writeFile(work / "inpparm.dat", goodCards() + "FILE      quakes.dat\n");
  ASSERT_EQ(test::runSeededBinary(work.path(), "").exitStatus, 4);
  test::writeFile(work / "quakes.dat", test::earthquakesOfEveryKind());
  const test::RunResult control = test::runSeededBinary(work.path(), "");
  EXPECT_EQ(control.exitStatus, 0) << control.out;
  EXPECT_FALSE(test::contains(control.out, "RESTART (y/n)")) << control.out;
  EXPECT_TRUE(fs::is_regular_file(work / "RUN" / "RESUME" / "resume_m4.xls"));
}

// A file that the run reads with a device or a FIFO at its name: the input file, the zone file, a
// reference catalogue, the NOMARE list or "intcor.txt" (as the cards name it, or a link to it).
struct FileOfTheUser {
  const char* name;
  std::string cards;        // appended to the cards of the last run, which read the file
  std::string file;         // its name in the working folder
  std::string text;         // the file of the last run, kept outside and named through a link
  std::string read;         // a line of the console or of "outfull.dat" that shows it read
  std::string deviceCards;  // cards that name a device as the file (empty: its name is fixed)
};

void PrintTo(const FileOfTheUser& c, std::ostream* os) { *os << c.name; }

class FileOfTheUserNotAFile : public ::testing::TestWithParam<FileOfTheUser> {};

// The last run reads the file through a link to it (a regular file kept elsewhere) and goes through.
// Then a link to a device (/dev/zero, which gives bytes without end), a FIFO (which would hold the
// run up) and, where the cards name the file, the device named by them, each stand in its place: the
// run ends at once (status 4, within seconds) naming the file and what it is, before any table is
// opened, and every file of the last run stays as it was, the file of the user and the link too.
TEST_P(FileOfTheUserNotAFile, IsRefusedAtOnceAndTheFileBesideItIsRead) {
  const FileOfTheUser& c = GetParam();
  test::ScopedAdminSetting admin;
  TempFolder root;
  const fs::path work = root / "work";
  const std::string cards = std::string(test::ScopedAdminSetting::kPassword) +
                            "\nOUTFOLDER RUN\nOUTPUT        1\nOUTSUMM       3\nRESUMEF\n" + c.cards;
  test::writeFile(work / "inpparm.dat", cards);
  if (c.file != "input.dat") test::writeFile(work / "input.dat", test::earthquakesOfEveryKind());
  test::writeFile(root / "kept" / c.file, c.text);
  fs::create_symlink(root / "kept" / c.file, work / c.file);
  const test::RunResult good = test::runSeededBinary(work, "", 60);
  ASSERT_EQ(good.exitStatus, 0) << good.out;
  EXPECT_TRUE(test::contains(good.out + test::readFile(work / "RUN" / "outfull.dat"), c.read)) << good.out;
  ASSERT_TRUE(fs::is_regular_file(work / "RUN" / "RESUME" / "resume_m0.xls"));

  const std::string why = c.file == "input.dat" ? ": the input is read from a file" : "";
  const auto notAFile = [&why](const std::string& file, const std::string& what) {
    return " Unable to open file \"" + file + "\": " + what + " stands in its place" +
           (what == "a symbolic link" ? " and leads to a device" : "") + ", which the run does not read" +
           why;
  };
  struct Obstacle {
    const char* what;
    std::function<void()> plant;
    std::string cards;
    std::string console;
  };
  std::vector<Obstacle> obstacles = {{"a link to a device",
                                      [&] {
                                        fs::remove(work / c.file);
                                        fs::create_symlink("/dev/zero", work / c.file);
                                      },
                                      cards, notAFile(c.file, "a symbolic link")},
                                     {"a FIFO",
                                      [&] {
                                        fs::remove(work / c.file);
                                        ASSERT_EQ(::mkfifo((work / c.file).c_str(), 0644), 0);
                                      },
                                      cards, notAFile(c.file, "a FIFO")}};
  if (!c.deviceCards.empty())
    obstacles.push_back(
        {"the device named by the cards", {}, cards + c.deviceCards, notAFile("/dev/zero", "a device")});
  for (const Obstacle& obstacle : obstacles) {
    SCOPED_TRACE(obstacle.what);
    if (obstacle.plant) obstacle.plant();
    test::writeFile(work / "inpparm.dat", obstacle.cards);
    const std::map<std::string, std::string> before = lastRunFiles(root.path());
    const test::RunResult refused = test::runSeededBinary(work, "", 30);
    EXPECT_EQ(refused.exitStatus, 4) << refused.out;
    EXPECT_EQ(test::countLines(refused.out, obstacle.console), 1) << refused.out;
    const std::map<std::string, std::string> after = lastRunFiles(root.path());
    EXPECT_TRUE(after == before) << firstChange(after, before);
    EXPECT_FALSE(test::contains(refused.out, "Opening output file")) << refused.out;
  }
}

std::string mergedCatalogue() {
  test::MergedLine merged;
  for (const auto& [k, text] : std::vector<std::pair<int, std::string>>{
           {1, "1997"}, {2, "9"}, {3, "26"}, {8, "43.08"}, {10, "12.81"}, {21, "5.9"}})
    merged[k] = text;
  return merged.text(21) + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    StartChecksE2E, FileOfTheUserNotAFile,
    ::testing::Values(
        FileOfTheUser{"InputFile", "", "input.dat", test::earthquakesOfEveryKind(),
                      " Earthquakes read:      8, processed:      8", "FILE      /dev/zero\n"},
        FileOfTheUser{"ZoneFile", "POLY      zones.txt\n", "zones.txt",
                      "> ***\n" + testing::zoneVertexLines(testing::unitSquare(10, 5, 40)) + ">\n",
                      "Search offshore epicenters and inner areas on n=", "POLY      /dev/zero\n"},
        FileOfTheUser{"HypocentreList", "RESUMEM\nHYPO\n", "merge2.prn",
                      test::merge2Line(test::Merge2Record{}) + "\n", "Instrumental hypocenters read=", ""},
        FileOfTheUser{"MergedCatalogue", "RESUMEM\nCPTI\n", "MERGE_CPTIe_csd.txt", mergedCatalogue(),
                      "Instrumental hypocenters read=", ""},
        FileOfTheUser{"NomareList", "NOMARE\n", "fort.44", "    1\n", " EVENT EXCLUDED :", ""},
        FileOfTheUser{"IntensityCodes", "TEMPREAD  t\n", "intcor.txt", "6-7   6.5\n", " START VALUE: ", ""}),
    [](const ::testing::TestParamInfo<FileOfTheUser>& info) { return std::string(info.param.name); });

// The card copy "outparm.dat" of a calibration run is written once the checks at the start have
// passed: a run that ends before its tables (its input file missing, or the regression laws of two
// cards in conflict, which stops the card reader) leaves that of the last run as it was, with every
// table. The control: the cards of the last run write it again, as that run wrote it. The files of
// a fixed name that a calibration run writes (with both calibrations, the calibration store kept,
// and the copies of both reference catalogues) are all among those its checks at the start know.
TEST(StartChecksE2E, TheCardCopyOfACalibrationRunStaysThroughARefusal) {
  test::ScopedAdminSetting admin;
  TempFolder root;
  const fs::path work = root / "work";
  const std::string cards = std::string(test::ScopedAdminSetting::kPassword) +
                            "\nOUTFOLDER RUN\nOUTPUT        1\nOUTSUMM       3\nCOMPCOEF      3\n"
                            "COMPCATT      3\nATTMAG\nTEMPFILE\nRESUMEM\nHYPO\nCPTI\n";
  test::writeFile(work / "inpparm.dat", cards);
  test::writeFile(work / "input.dat", test::earthquakesOfEveryKind());
  test::writeFile(work / "merge2.prn", test::merge2Line(test::Merge2Record{}) + "\n");
  test::writeFile(work / "MERGE_CPTIe_csd.txt", mergedCatalogue());
  const test::RunResult last = test::runSeededBinary(work, "");
  ASSERT_EQ(last.exitStatus, 0) << last.out;
  for (const char* file : {"RUN/TEMP/OUT_TEMP_CALIBRATION.DAT", "RUN/Ie_values_eqk_Header_data.dat",
                           "merge2_test.prn", "MERGE_CPTIe_test.txt"}) {
    EXPECT_TRUE(fs::is_regular_file(work / file)) << file;
  }
  expectEveryFileOfAFixedNameLookedAt(work, cards,
                                      {"inpparm.dat", "input.dat", "merge2.prn", "MERGE_CPTIe_csd.txt"});
  const std::string copy = test::readFile(work / "RUN" / "outparm.dat");
  ASSERT_TRUE(test::contains(copy, "COMPCOEF"));
  struct Stop {
    const char* name;
    std::string cards;
    int exitStatus;
  };
  const Stop stops[] = {{"the input file missing", "FILE      inptu.dat\n", 4},
                        {"the regression laws in conflict",
                         "ATTLCOE   E    0.00200     1.100     5.000\nPARREGR       S\n", 5}};
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.name);
    const std::map<std::string, std::string> before = lastRunFiles(root.path());
    test::writeFile(work / "inpparm.dat", cards + stop.cards);
    const test::RunResult refused = test::runSeededBinary(work, "");
    EXPECT_EQ(refused.exitStatus, stop.exitStatus) << refused.out;
    // The stop of the card reader keeps the "RESTART.DAT" of its start, as card errors do.
    EXPECT_EQ(fs::exists(work / "RESTART.DAT"), stop.exitStatus == 5);
    fs::remove(work / "RESTART.DAT");
    const std::map<std::string, std::string> after = lastRunFiles(root.path());
    EXPECT_TRUE(after == before) << firstChange(after, before);
  }
  test::writeFile(work / "inpparm.dat", cards);
  ASSERT_EQ(test::runSeededBinary(work, "").exitStatus, 0);
  EXPECT_EQ(test::readFile(work / "RUN" / "outparm.dat"), copy);
}

// The control: the input file named through a link to it is read as the file itself, and the run
// goes through to the files of the run on the file.
TEST(StartChecksE2E, AnInputFileNamedThroughALinkIsRead) {
  test::ScopedAdminSetting admin;
  TempFolder direct;
  test::writeFile(direct / "inpparm.dat", goodCards());
  test::writeFile(direct / "input.dat", test::earthquakesOfEveryKind());
  ASSERT_EQ(test::runSeededBinary(direct.path(), "").exitStatus, 0);
  TempFolder linked;
  test::writeFile(linked / "inpparm.dat", goodCards() + "FILE      quakes.dat\n");
  test::writeFile(linked / "data" / "input.dat", test::earthquakesOfEveryKind());
  fs::create_symlink(linked / "data" / "input.dat", linked / "quakes.dat");
  const test::RunResult run = test::runSeededBinary(linked.path(), "");
  ASSERT_EQ(run.exitStatus, 0) << run.out;
  std::map<std::string, std::string> files = test::treeSnapshot(linked / "RUN");
  std::map<std::string, std::string> expected = test::treeSnapshot(direct / "RUN");
  for (auto* tree : {&files, &expected}) {
    tree->erase("outfull.dat");  // it names the input file
    // The export's files name the input file too.
    std::erase_if(*tree, [](const auto& entry) { return entry.first.starts_with("MAPINFO"); });
  }
  EXPECT_TRUE(files == expected) << firstChange(files, expected);
}

}  // namespace
}  // namespace quelt
