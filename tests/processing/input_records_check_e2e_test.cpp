// A record of the input file that the run would refuse is refused at the start, before the run
// opens any table: after a good run in the same folders, the refused run ends with status 2, its
// line, field, columns and why on the console as the processing gives them, and every file of the
// last run stays byte for byte as it was ("outfull.dat", which tells why, aside), without a
// "RESTART.DAT" where none stood. A resume reads the records after its point so before it cuts
// anything, and keeps "RESTART.DAT" for the resume of the mended file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "run/restart_file.h"
#include "run/restart_lines.h"
#include "support/admin_setting.h"
#include "support/event_input_file.h"
#include "support/restart_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using Lines = std::vector<std::string>;

// Methods 0 and 4 with five bootstrap samples a pass and their tables, the old-format tables beside
// the new ones, the MATLAB, depth-relation and comparison tables, the temporary result files kept
// and the MapInfo export; the second earthquake, of magnitude 4.0, below THRMAG.
std::string recordCheckCards() {
  return std::string(test::ScopedAdminSetting::kPassword) +
         "\n"
         "OUTFOLDER RUN\n"
         "OUTPUT        1\n"
         "TEMPFILE\n"
         "OUTLOOK       3\n"
         "OUTSUMM       3\n"
         "MATLAB\n"
         "RELDEP\n"
         "RESUMEF\n"
         "THRMAG      5.0\n"
         "ATTLOC       10    0    0    0    1    0    0\n"
         "BTSTRP       10    5  0.0\n"
         "SECBTSTRP\n"
         "MAPINFO   1111100\n";
}

// Three earthquakes of 20 data points: lines 1-21, 22-42 (passed over by THRMAG) and 43-63.
constexpr int kPointsEach = 20;
constexpr std::size_t kFirstQuakeHeader = 0;
constexpr std::size_t kPassedOverHeader = 21;
constexpr std::size_t kLastQuakeHeader = 42;

std::vector<test::InputEvent> threeEarthquakes() {
  std::vector<test::InputEvent> events;
  const char* const names[] = {"First", "Passed Over", "Last"};
  for (int k = 0; k < 3; ++k) {
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        {.latitude = 42.0 + 0.5 * k, .longitude = 12.5 + 0.5 * k, .intensity = 8.0},
        {.count = kPointsEach,
         .maxDistance = 80.0,
         .noise = 0.4,
         .seed = static_cast<std::uint64_t>(70 + k)});
    events.push_back(test::syntheticEvent(quake, names[k], 1901 + k));
  }
  events[1].magnitude = 4.0;
  return events;
}

Lines threeEarthquakeLines() { return test::splitLines(test::inputFileText(threeEarthquakes())); }

void writeAtColumn(std::string& line, std::size_t column, std::string_view text) {
  if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
  line.replace(column - 1, text.size(), text);
}

// A letter in the latitude of the record at `index` (from 0).
void letterInLatitude(Lines& in, std::size_t index) { writeAtColumn(in.at(index), 1, " 4x.120"); }
const std::string kLetterInLatitude = "latitude (columns 1-7, F7.3): \"4x.120\": letters in a number";

// Every file and folder below `root` but the narrative, which a refused run writes, and the cards and
// the input file, which each case edits.
std::map<std::string, std::string> filesOfTheLastRun(const fs::path& root) {
  std::map<std::string, std::string> files = test::treeSnapshot(root);
  std::erase_if(files, [](const auto& entry) {
    return entry.first.ends_with("outfull.dat") || entry.first == "work/inpparm.dat" ||
           entry.first == "work/input.dat";
  });
  return files;
}

// The first entry where `got` and `expected` differ, for the failure message.
std::string firstChangedEntry(const std::map<std::string, std::string>& got,
                              const std::map<std::string, std::string>& expected) {
  for (const auto& [name, text] : expected) {
    const auto it = got.find(name);
    if (it == got.end()) return name + " is gone";
    if (it->second != text) return name + " changed";
  }
  for (const auto& [name, text] : got) {
    if (!expected.contains(name)) return name + " was made";
  }
  return "";
}

// The console of a run ended on the record of line `line`: the line of the file, the record as the
// input file holds it, why, and the end of the run, one after the other.
void expectRefusedAt(const std::string& out, int line, const std::string& record, const std::string& why) {
  const Lines expected = {" Input record error: line " + std::to_string(line) + " of \"input.dat\":",
                          " " + test::rtrim(record), " " + why, " Input file format error \"input.dat\""};
  const Lines lines = test::splitLines(out);
  const int at = test::findLine(lines, expected.front());
  ASSERT_GE(at, 0) << out;
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const auto index = static_cast<std::size_t>(at) + k;
    EXPECT_EQ(index < lines.size() ? test::rtrim(lines[index]) : "", expected[k]) << out;
  }
}

struct RecordRefusal {
  const char* name;
  std::string cards;  // appended to the good cards
  std::function<void(Lines& input)> edit;
  int line;         // of the record refused
  std::string why;  // "" for a row whose reason the edit gives
};

// After a good run, a record that the run would refuse, each in a copy of its folders: a letter in a
// number in the first earthquake and in the last (a data point and the header's count), and in the
// earthquake that THRMAG passes over the records that the run refuses there: the header of the next
// earthquake read as its data point (it announces more points than it has), and with TEMPREAD and
// STATREAD, whose scans read every data point, a letter in its latitude. Each ends at once with
// status 2, the console naming the line as the processing names it, and every file of the good run
// as it was, no "RESTART.DAT" left. The control: a letter in a number in the earthquake passed over,
// blank lines before a header (one with text after column 50) and the last earthquake cut short by
// the end of the file are read as before, and the run goes through.
TEST(InputRecordsCheckE2E, ABadRecordIsRefusedAtTheStartLeavingEveryFileOfTheLastRun) {
  test::ScopedAdminSetting admin;
  TempFolder root;
  const fs::path work = root / "work";
  test::writeFile(work / "inpparm.dat", recordCheckCards());
  test::writeFile(work / "input.dat", test::joinLines(threeEarthquakeLines()));
  const test::RunResult good = test::runSeededBinary(work, "");
  ASSERT_EQ(good.exitStatus, 0) << good.out;
  const fs::path output = work / "RUN_MWmn00050";
  for (const char* table : {"outsummary.dat", "outlook_new.dat", "MATLAB/MATLAB_PQ.DAT",
                            "RESUME/resume_m4.xls", "TEMP/OUT_TEMP.DAT"}) {
    ASSERT_TRUE(fs::is_regular_file(output / table) && fs::file_size(output / table) > 0) << table;
  }
  ASSERT_TRUE(test::contains(good.out, " Earthquakes read:      3, processed:      2, skipped:      1"))
      << good.out;

  const RecordRefusal cases[] = {
      {"a letter in a data point of the first earthquake", "",
       [](Lines& in) { letterInLatitude(in, kFirstQuakeHeader + 1); }, 2, kLetterInLatitude},
      {"a letter in the last data point of the last earthquake", "",
       [](Lines& in) { letterInLatitude(in, kLastQuakeHeader + kPointsEach); }, 63, kLetterInLatitude},
      {"a letter in the count of the last earthquake", "",
       [](Lines& in) { writeAtColumn(in[kLastQuakeHeader], 58, "  1x3"); }, 43,
       "data count (columns 58-62, I5): \"1x3\": letters in a number"},
      {"the next header read as a point of the earthquake passed over", "",
       [](Lines& in) { writeAtColumn(in[kPassedOverHeader], 58, "   21"); }, 43,
       "the earthquake of line 22 announces 21 data points but has fewer: this record, read as its data "
       "point 21, is not one: it has the layout of an earthquake header (the date 1903-05-12 10:30 and a "
       "count of 20 data points)"},
      {"TEMPREAD: a letter in the earthquake passed over", "TEMPREAD\n",
       [](Lines& in) { letterInLatitude(in, kPassedOverHeader + 3); }, 25, kLetterInLatitude},
      {"STATREAD: a letter in the earthquake passed over", "STATREAD\n",
       [](Lines& in) { letterInLatitude(in, kPassedOverHeader + 3); }, 25, kLetterInLatitude},
  };
  for (const RecordRefusal& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder copy;
    fs::copy(root.path(), copy.path(), fs::copy_options::recursive);
    Lines input = threeEarthquakeLines();
    c.edit(input);
    test::writeFile(copy / "work" / "input.dat", test::joinLines(input));
    test::writeFile(copy / "work" / "inpparm.dat", recordCheckCards() + c.cards);
    const std::map<std::string, std::string> before = filesOfTheLastRun(copy.path());
    const test::RunResult refused = test::runSeededBinary(copy / "work", "");
    EXPECT_EQ(refused.exitStatus, 2) << refused.out;
    expectRefusedAt(refused.out, c.line, input[static_cast<std::size_t>(c.line - 1)], c.why);
    const std::map<std::string, std::string> after = filesOfTheLastRun(copy.path());
    EXPECT_TRUE(after == before) << firstChangedEntry(after, before);
    // The run ends at once: it opens no table, processes no earthquake and asks for no code.
    EXPECT_FALSE(test::contains(refused.out, "Opening output file")) << refused.out;
    EXPECT_FALSE(test::contains(refused.out, "PROCESSING EVENT")) << refused.out;
    EXPECT_FALSE(test::contains(refused.out, "DEFINE INTENSITY")) << refused.out;
    EXPECT_EQ(test::countLines(test::readFile(copy / "work" / "RUN_MWmn00050" / "outfull.dat"),
                               "  Anomalous End Program"),
              1);
  }

  Lines input = threeEarthquakeLines();
  letterInLatitude(input, kPassedOverHeader + 3);
  input.insert(input.begin() + kLastQuakeHeader, {std::string(50, ' ') + "a note after column 50", "", "\t"});
  writeAtColumn(input[kLastQuakeHeader + 3], 58, "   25");
  test::writeFile(work / "input.dat", test::joinLines(input));
  const test::RunResult control = test::runSeededBinary(work, "");
  EXPECT_EQ(control.exitStatus, 0) << control.out;
  EXPECT_TRUE(test::contains(control.out, " Earthquakes read:      3, processed:      1, skipped:      2"))
      << control.out;
  EXPECT_TRUE(test::contains(control.out, " EVENT cut short")) << control.out;
  EXPECT_FALSE(fs::exists(work / "RESTART.DAT"));
}

// The records of the files of a run by their paths, but the narratives (which tell of the restart)
// and "RESTART.DAT".
std::map<std::string, std::string> filesOfTheRun(const fs::path& folder) {
  std::map<std::string, std::string> files = test::treeSnapshot(folder);
  std::erase_if(files, [](const auto& entry) {
    return entry.first.ends_with("outfull.dat") || entry.first == "RESTART.DAT";
  });
  return files;
}

// A run killed in its last earthquake, a letter then put in the latitude of a later data point of
// that earthquake (after the point of the resume; the records before it the checks of the resume
// compare): the resume ends at once with status 2 naming the line, before it cuts or writes
// anything, every file as the interrupted run left it, "RESTART.DAT" included, so that the run can be
// resumed again. With the record mended, the resume goes through to the files of the run that went
// through.
TEST(InputRecordsCheckE2E, ABadRecordAfterThePointOfAResumeIsRefusedBeforeAnythingIsCut) {
  test::ScopedAdminSetting admin;
  const std::string input = test::joinLines(threeEarthquakeLines());
  TempFolder through;
  test::writeFile(through / "inpparm.dat", recordCheckCards());
  test::writeFile(through / "input.dat", input);
  const test::RecordCounts records = test::countSeededRecords(through.path(), "");
  ASSERT_FALSE(fs::exists(through / "RESTART.DAT"));

  TempFolder folder;
  test::writeFile(folder / "inpparm.dat", recordCheckCards());
  test::writeFile(folder / "input.dat", input);
  std::string missed;
  // Among the last data sets of the processing: the counters name the last earthquake.
  ASSERT_TRUE(
      test::runSeededKilledAt(folder.path(), "", {records.of("RESTART.DAT") - 3, "RESTART.DAT"}, &missed))
      << missed;
  const std::optional<RestartCounters> counters =
      parseRestartCounters(test::readLines(folder / "RESTART.DAT").back());
  ASSERT_TRUE(counters.has_value());
  ASSERT_EQ((*counters)[RestartFile::N_EVENT], 3);

  Lines bad = threeEarthquakeLines();
  letterInLatitude(bad, kLastQuakeHeader + 12);
  test::writeFile(folder / "input.dat", test::joinLines(bad));
  std::map<std::string, std::string> before = test::treeSnapshot(folder.path());
  std::erase_if(before, [](const auto& entry) { return entry.first.ends_with("outfull.dat"); });
  const test::RunResult refused = test::runSeededBinary(folder.path(), "y\n");
  EXPECT_EQ(refused.exitStatus, 2) << refused.out;
  expectRefusedAt(refused.out, 55, bad[54], kLetterInLatitude);
  std::map<std::string, std::string> after = test::treeSnapshot(folder.path());
  std::erase_if(after, [](const auto& entry) { return entry.first.ends_with("outfull.dat"); });
  EXPECT_TRUE(after == before) << firstChangedEntry(after, before);

  test::writeFile(folder / "input.dat", input);
  const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
  ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
  EXPECT_TRUE(test::contains(resumed.out, " RESTART ->T")) << resumed.out;
  const std::map<std::string, std::string> got = filesOfTheRun(folder.path());
  const std::map<std::string, std::string> expected = filesOfTheRun(through.path());
  EXPECT_TRUE(got == expected) << firstChangedEntry(got, expected);
}

}  // namespace
}  // namespace quelt
