// A date of FSELECTIONF or of the selection block of BTSTRP typed with one digit wrong selects no
// earthquake: the run names it by its line of "inpparm.dat", its card and its date, once on the
// console and in "outfull.dat", and changes nothing else. A date of an earthquake that THRMAG passes
// over matches it, and is not named. A resume names the dates on the console again and leaves them
// once in "outfull.dat", wherever the run was killed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/admin_setting.h"
#include "support/event_input_file.h"
#include "support/restart_run.h"
#include "support/shared_folder.h"
#include "support/test_support.h"

namespace quelt {
namespace {

// The names of this file, apart from those of the other files of the folder (one unity build).
namespace selection_date_notes_e2e {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr char kOutput[] = "MYRUN_MWmn00040";  // OUTFOLDER MYRUN with THRMAG 4.0

// A date line of a selection block: `word` and the date in columns 47-62.
std::string dateLine(std::string_view word, std::string_view date) {
  return std::string(word) + std::string(46 - word.size(), ' ') + std::string(date) + "\n";
}

// The cards of the run: bootstrap for the earthquakes of 1901 and `secondBootstrapDate`, the
// per-earthquake map files for those of 1902, `secondMapDate` and 1903, which THRMAG passes over
// (lines 7 and 18 hold the second dates).
std::string cards(std::string_view secondBootstrapDate, std::string_view secondMapDate) {
  return std::string(test::ScopedAdminSetting::kPassword) +
         "\nOUTFOLDER MYRUN\nOUTPUT    1\nBTSTRP        5  2.0            0.0   10  sel\n"
         "BSELECTIONB%    2    2\n" +
         dateLine("EVENTSB%", "1901 05 12 10 30") + dateLine("EVENTSB%", secondBootstrapDate) +
         "SECBTSTRP\nMAPINFO   1111111 11111111 11111111\nGMT       1111111 11111111 11111111\n"
         "BMAPINFO  1111111 11111111\nBGMT      1111111 11111111\nTHRMAG    4.0\n"
         "# the earthquakes of the map files\n"
         "FSELECTIONF     3    3\n" +
         dateLine("EVENTSF", "1902 05 12 10 30") + "% 1901 left out\n" + dateLine("EVENTSF", secondMapDate) +
         dateLine("EVENTSF", "1903 05 12 10 30");
}

// The two dates typed with one digit wrong: the minute of 1902 for the bootstrap, the minute of 1901
// for the map files. Each is named so.
std::string typedWrong() { return cards("1902 05 12 10 31", "1901 05 12 10 03"); }
const Lines kNotes = {
    " Line 7 of inpparm.dat, a date of the selection block of BTSTRP, matches no earthquake: no header of "
    "the input file \"input.dat\" has the year, month, day, hour and minute 1902 05 12 10 31, so it "
    "selects none",
    " Line 18 of inpparm.dat, a date of FSELECTIONF, matches no earthquake: no header of the input file "
    "\"input.dat\" has the year, month, day, hour and minute 1901 05 12 10 03, so it selects none"};

// Three earthquakes of 12 data points, of 12 May 1901, 1902 and 1903 at 10:30; the last of magnitude
// 3.0, below THRMAG.
void writeCase(const fs::path& folder, const std::string& cardText) {
  std::vector<test::InputEvent> events = test::syntheticEvents(3, 12, "Sel", 1901, 42.0, 12.5, 70);
  events[2].magnitude = 3.0;
  test::writeFile(folder / "input.dat", test::inputFileText(events));
  test::writeFile(folder / "inpparm.dat", cardText);
}

int linesHolding(const Lines& lines, std::string_view part) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [part](const std::string& l) { return test::contains(l, part); }));
}

// The console and "outfull.dat" each hold every note once, and no other line of the kind.
void expectEachNoteOnce(const Lines& console, const Lines& outfull) {
  for (const Lines* lines : {&console, &outfull}) {
    for (const std::string& note : kNotes) EXPECT_EQ(test::countLines(*lines, note), 1) << note;
    EXPECT_EQ(linesHolding(*lines, "matches no earthquake"), 2);
  }
}

// Every file of the output folder of `folder`, "outfull.dat" without the lines of the notes.
std::map<std::string, std::string> filesWithoutNotes(const fs::path& folder) {
  std::map<std::string, std::string> tree = test::treeSnapshot(folder / kOutput);
  Lines outfull = test::readLines(folder / kOutput / "outfull.dat");
  std::erase_if(outfull,
                [](const std::string& line) { return test::contains(line, "matches no earthquake"); });
  tree["outfull.dat"] = test::joinLines(outfull);
  return tree;
}

// The run with the dates typed wrong, gone through, and its console.
fs::path runWithTheDatesTypedWrong() {
  return test::sharedFolder("SelectionDateNotesE2E-typedWrong", [](const fs::path& folder) {
    writeCase(folder, typedWrong());
    const test::RunResult run = test::runSeededBinary(folder, "");
    ASSERT_EQ(run.exitStatus, 0) << run.out;
    test::writeFile(folder / "console.txt", run.out);
  });
}

// Each date typed wrong is named once on the console and in "outfull.dat", by its line, its card and
// its date; the date of the earthquake that THRMAG passes over is not. Every other file, and the rest
// of "outfull.dat", are byte for byte those of the run whose blocks list each of their other dates
// twice in the place of the wrong one (the same selection, the same card lines), which names nothing.
TEST(SelectionDateNotesE2E, ADateThatMatchesNoEarthquakeIsNamedOnceAndChangesNothingElse) {
  const test::ScopedAdminSetting admin;
  const fs::path typed = runWithTheDatesTypedWrong();
  expectEachNoteOnce(test::readLines(typed / "console.txt"),
                     test::readLines(typed / kOutput / "outfull.dat"));

  test::TempFolder right;
  writeCase(right.path(), cards("1901 05 12 10 30", "1902 05 12 10 30"));
  const test::RunResult run = test::runSeededBinary(right.path(), "");
  ASSERT_EQ(run.exitStatus, 0) << run.out;
  EXPECT_EQ(linesHolding(test::splitLines(run.out), "matches no earthquake"), 0) << run.out;
  const std::map<std::string, std::string> expected = test::treeSnapshot(right / kOutput);
  const std::map<std::string, std::string> got = filesWithoutNotes(typed);
  EXPECT_EQ(got.at("outfull.dat"), expected.at("outfull.dat"));
  for (const auto& [name, bytes] : expected) {
    EXPECT_TRUE(got.contains(name) && got.at(name) == bytes) << name;
  }
  for (const auto& [name, bytes] : got) EXPECT_TRUE(expected.contains(name)) << name;
  // The selections are at work: the bootstrap of 1902 and the map files of 1901 are left off.
  EXPECT_TRUE(expected.contains("HISTOGRAM/1901_05_12_Sel1"));
  EXPECT_FALSE(expected.contains("HISTOGRAM/1902_05_12_Sel2"));
  EXPECT_TRUE(expected.contains("MAPINFO/INDIVIDUAL/1902_05_12_Sel2"));
  EXPECT_FALSE(expected.contains("MAPINFO/INDIVIDUAL/1901_05_12_Sel1"));
}

// The run killed before its first earthquake (at the console line of the first note, before either
// reaches "outfull.dat"; as the first earthquake's start is recorded, the notes on the disk), at the
// echo of the third earthquake (the resume begins at the second, and reads the header of the first
// for the dates alone), after its processing (it reads every header for them), and twice; each
// resume names the dates on the console again, and the last leaves each once in "outfull.dat" and
// every other file as the run that went through left it.
TEST(SelectionDateNotesE2E, AResumeNamesThemOnTheConsoleAndLeavesThemOnceInOutfull) {
  const test::ScopedAdminSetting admin;
  const std::map<std::string, std::string> through =
      test::treeSnapshot(runWithTheDatesTypedWrong() / kOutput);
  using Kind = test::KillPoint::Kind;
  const test::KillPoint firstNote{1, "matches no earthquake", Kind::consoleLine};
  const test::KillPoint firstStart{2, "RESTART_STATE.DAT", Kind::record};
  const test::KillPoint third{1, "PROCESSING EVENT: 1903", Kind::consoleLine};
  const test::KillPoint exportStart{1, "PLOT MAPINFO FILES METHOD:", Kind::consoleLine};
  for (const std::vector<test::KillPoint>& sequence : std::vector<std::vector<test::KillPoint>>{
           {firstNote}, {firstStart}, {third}, {exportStart}, {firstNote, third}}) {
    std::string points;
    for (const test::KillPoint& at : sequence) points += " " + at.argument();
    SCOPED_TRACE("killed at" + points);
    test::TempFolder folder;
    writeCase(folder.path(), typedWrong());
    std::string answer;  // the first run is new, the others resume it
    for (const test::KillPoint& at : sequence) {
      std::string missed;
      ASSERT_TRUE(test::runSeededKilledAt(folder.path(), answer, at, &missed)) << missed;
      answer = "y\n";
    }
    // The kill at the console line of the first note leaves neither in "outfull.dat".
    const Lines killed = test::readLines(folder / kOutput / "outfull.dat");
    EXPECT_EQ(linesHolding(killed, "matches no earthquake") == 0,
              sequence.back().fileText == firstNote.fileText);
    const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
    ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
    std::map<std::string, std::string> tree = test::treeSnapshot(folder / kOutput);
    expectEachNoteOnce(test::splitLines(resumed.out), test::readLines(folder / kOutput / "outfull.dat"));
    for (const auto& [name, bytes] : through) {
      if (name == "outfull.dat") continue;
      EXPECT_TRUE(tree.contains(name) && tree.at(name) == bytes) << name;
    }
    EXPECT_EQ(tree.size(), through.size());
  }
}

}  // namespace selection_date_notes_e2e
}  // namespace
}  // namespace quelt
