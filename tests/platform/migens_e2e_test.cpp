// A run over the output folder of an earlier run of the same input name, with another catalogue:
// every file that the run writes (the MapInfo and GMT files that MIGEN, MIGENS and MIGENSPQ name
// among them) holds the records of this run only, and none where this run writes none; the files
// of the earlier run that this run does not name stay as they were. The first catalogue holds
// earthquakes without an azimuth, which give rows to summary pairs (the circles) that the second
// catalogue's earthquakes leave without a row. Then the same second run killed and resumed over
// the first run's output: the resume keeps the rows of the earthquakes before its point and leaves
// the files of the run that went through.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/event_input_file.h"
#include "support/mapinfo_reader.h"
#include "support/restart_run.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::KillPoint;
using test::TempFolder;

constexpr char kCards[] =
    "OUTFOLDER RUN\n"
    "OUTPUT        1\n"
    "ATTLOC       10    1    0    0    1    0    0\n"
    "MAPINFO   1111100\n"
    "GMT       1111100\n";

// The first catalogue: earthquakes without an azimuth (a circle in place of the box), each a point of
// 9 at its epicentre among points of 6 and less, too far below it for the azimuth's steps; named
// "First..." so that a row of theirs is known wherever it stands.
std::string firstCatalogue() {
  std::vector<test::InputEvent> events = test::syntheticEvents(2, 20, "First", 1781, 43.0, 13.0, 1);
  for (std::size_t k = 0; k < events.size(); ++k) {
    for (test::InputPoint& p : events[k].points) p.intensity = std::min(p.intensity, 6.0);
    events[k].points[0] = {43.0 + 0.5 * static_cast<double>(k), 13.0 + 0.4 * static_cast<double>(k), 9.0,
                           "Top"};
  }
  return test::inputFileText(events);
}

// The second catalogue: earthquakes of many points, each with an azimuth and its box.
std::string secondCatalogue() {
  return test::inputFileText(test::syntheticEvents(3, 40, "Second", 1900, 42.0, 12.5, 7));
}

// A folder after a complete run of the first catalogue, with the second catalogue in its input file.
void runFirstCatalogue(const fs::path& folder) {
  test::writeFile(folder / "inpparm.dat", kCards);
  test::writeFile(folder / "input.dat", firstCatalogue());
  const test::RunResult first = test::runSeededBinary(folder, "");
  ASSERT_EQ(first.exitStatus, 0) << first.out;
  test::writeFile(folder / "input.dat", secondCatalogue());
  // Files of the user beside those of the run, and links among them to a file of the user outside
  // the output folder: not the run's, so never emptied or written (expectSecondRunOver).
  test::writeFile(folder / "mine.mid", "a row of the user\n");
  for (const char* summary : {"RUN/MAPINFO/SUMMARY", "RUN/GMT/SUMMARY"}) {
    test::writeFile(folder / summary / "notes_of_mine.mid", "a note of the user\n");
    fs::create_symlink(folder / "mine.mid", folder / summary / "F_cir_m4_mine.mid");
  }
}

// The second catalogue run alone, in a folder of its own: the files that its run writes.
const std::map<std::string, std::string>& secondRunAlone() {
  static const std::map<std::string, std::string> files = [] {
    TempFolder folder;
    test::writeFile(folder / "inpparm.dat", kCards);
    test::writeFile(folder / "input.dat", secondCatalogue());
    const test::RunResult run = test::runSeededBinary(folder.path(), "");
    EXPECT_EQ(run.exitStatus, 0) << run.out;
    return test::treeSnapshot(folder.path());
  }();
  return files;
}

// The folder `after` a run of the second catalogue over `before` (the first run's files): every
// file of the second run alone byte for byte (`outfull.dat` too unless `narrativeDiffers`, as a
// resumed run tells of its restart), every other file as the first run left it, and every MapInfo
// pair with as many MID rows as its MIF has objects.
void expectSecondRunOver(const fs::path& after, const std::map<std::string, std::string>& before,
                         bool narrativeDiffers) {
  const std::map<std::string, std::string> got = test::treeSnapshot(after);
  const std::map<std::string, std::string>& alone = secondRunAlone();
  for (const auto& [name, text] : alone) {
    if (narrativeDiffers && name.ends_with("outfull.dat")) continue;
    const auto it = got.find(name);
    if (it == got.end()) {
      ADD_FAILURE() << name << " is missing";
    } else {
      EXPECT_TRUE(it->second == text) << name << " is not the file of the second run, it begins:\n"
                                      << it->second.substr(0, it->second.find('\n'));
    }
  }
  for (const auto& [name, text] : got) {
    if (alone.contains(name)) continue;
    const auto it = before.find(name);
    EXPECT_TRUE(it != before.end() && it->second == text)
        << name << " is neither the second run's nor the first's";
  }
  int rowsOfTheFirst = 0;
  for (const fs::path& mif : test::mifFilesUnder(after / "RUN" / "MAPINFO")) {
    fs::path mid = mif;
    mid.replace_extension(".mid");
    const std::vector<std::string> rows = test::readLines(mid);
    EXPECT_EQ(static_cast<int>(rows.size()), test::mifObjectCount(mif)) << mid;
    if (!alone.contains(fs::relative(mid, after).generic_string())) continue;
    for (const std::string& row : rows) rowsOfTheFirst += test::contains(row, "First") ? 1 : 0;
  }
  EXPECT_EQ(rowsOfTheFirst, 0);
}

TEST(MigensE2E, ARunOverAnEarlierOutputLeavesNoRowOfTheEarlierCatalogue) {
  TempFolder folder;
  ASSERT_NO_FATAL_FAILURE(runFirstCatalogue(folder.path()));
  const std::map<std::string, std::string> before = test::treeSnapshot(folder.path());
  // The case itself: the first catalogue wrote circle rows that the second one does not write.
  const std::string circles = "RUN/MAPINFO/SUMMARY/F_cir_m4_input.mid";
  ASSERT_TRUE(before.contains(circles) && test::contains(before.at(circles), "First1")) << circles;
  ASSERT_TRUE(secondRunAlone().contains(circles) && secondRunAlone().at(circles).empty()) << circles;

  const test::RunResult second = test::runSeededBinary(folder.path(), "");
  ASSERT_EQ(second.exitStatus, 0) << second.out;
  expectSecondRunOver(folder.path(), before, false);
}

// The second run killed (in the processing of its second earthquake, or in its export) and resumed:
// the rows of the earthquakes before the point stay in the tables that the resume cuts back, and the
// files are those of the second run that went through.
TEST(MigensE2E, AResumeOverAnEarlierOutputLeavesTheFilesOfTheRunThatWentThrough) {
  struct Case {
    const char* name;
    KillPoint at;
  };
  const std::vector<Case> cases = {
      // The restart counters of the second earthquake's second data set, before they are in place:
      // the restart names its first data set, whose row stands in the table.
      {"in the second earthquake", {6, "RESTART.DAT"}},
      {"in the MapInfo export", {2, "F_box_m4_input.mid"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(runFirstCatalogue(folder.path()));
    const std::map<std::string, std::string> before = test::treeSnapshot(folder.path());
    std::string missed;
    ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "", c.at, &missed)) << missed;
    ASSERT_TRUE(fs::exists(folder / "RESTART.DAT"));
    // The head and the rows of the first earthquake, before those of the second.
    std::vector<std::string> kept = test::readLines(folder / "RUN" / "outsummary_new.dat");
    kept.erase(std::find_if(kept.begin(), kept.end(),
                            [](const std::string& row) { return row.starts_with("000002"); }),
               kept.end());
    ASSERT_TRUE(test::anyLineHas(kept, "Second1"));

    const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
    ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
    ASSERT_TRUE(test::contains(resumed.out, "Program completed successfully")) << resumed.out;
    expectSecondRunOver(folder.path(), before, true);
    const std::vector<std::string> table = test::readLines(folder / "RUN" / "outsummary_new.dat");
    ASSERT_LE(kept.size(), table.size());
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), table.begin()));
  }
}

}  // namespace
}  // namespace quelt
