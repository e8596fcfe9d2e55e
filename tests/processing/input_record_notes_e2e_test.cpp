// What a run names of the records that it takes as written but whose values may not be what their
// user meant, run on small input files: an hour or a minute typed as unknown is refused with the
// words that it is written 99, which the tables then show, never as midnight; an hour or a minute left
// blank while the date is given is read as 0 and named once, on the console and in "outfull.dat";
// a locality that runs on past its field is read cut, as before, and named once the same way. A
// restart names them again on the console only, but where the run it resumes was killed before its
// narrative held them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/fortran_format.h"
#include "run/restart_file.h"
#include "run/restart_lines.h"
#include "support/event_input_file.h"
#include "support/restart_run.h"
#include "support/test_support.h"

namespace quelt {
namespace {

// The names of this file, apart from those of the other files of the folder (one unity build).
namespace input_record_notes_e2e {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

void put(std::string& line, std::size_t column, std::string_view text) {
  if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
  line.replace(column - 1, text.size(), text);
}

// The earthquake of five points of 3 June 1781, 21:10:00, in `year`, its header as the default
// layout writes it with `text` from `column`.
Lines earthquake(int year, std::size_t column = 0, std::string_view text = "") {
  test::InputEvent e = test::fivePointEvent();
  e.year = year;
  Lines lines = test::splitLines(test::inputFileText({e}));
  if (column > 0) put(lines[0], column, text);
  return lines;
}

// The lines of the console, or of a file, that hold `part`.
int linesHolding(const Lines& lines, std::string_view part) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [part](const std::string& l) { return test::contains(l, part); }));
}

constexpr char kBlankTimes[] = "whose hour or minute is left blank";
constexpr char kCutNames[] = "cut where their field ends";

// The console of `run` and its narrative "OUT/outfull.dat" in `folder` each hold the line `note`
// once, no other line that holds `kind`, and none that holds `other`.
void expectNamedOnce(const test::RunResult& run, const test::TempFolder& folder, const std::string& note,
                     std::string_view kind, std::string_view other) {
  for (const Lines& lines : {test::splitLines(run.out), folder.lines("OUT/outfull.dat")}) {
    EXPECT_EQ(test::countLines(lines, note), 1) << run.out;
    EXPECT_EQ(linesHolding(lines, kind), 1);
    EXPECT_EQ(linesHolding(lines, other), 0);
  }
}

// An hour, a minute, a day and a month typed as unknown ("?", "??", "--") are refused, with the words
// of how an unknown part is written: 99 for an hour or a minute, 0 or blank for a day or a month
// (as before). Followed, each is read, and the tables show the time as typed: 99 where it is unknown,
// and midnight only where the hour is typed 0. An hour or a minute left blank while the date is given
// is read as 0, as before, and named once on the console and in "outfull.dat", with the count and
// the first; neither a blank second, nor an hour typed 0, nor a blank hour of a date whose day is
// unknown is named.
TEST(InputRecordNotesE2E, AnUnknownHourIsWritten99AndOneLeftBlankIsNamed) {
  struct Part {
    const char* name;
    std::size_t column;
    const char* advice;
  };
  const Part parts[] = {{"hour", 10, "an unknown hour is written 99"},
                        {"minute", 12, "an unknown minute is written 99"},
                        {"day", 8, "an unknown part of a date is written 0 or left blank"},
                        {"month", 6, "an unknown part of a date is written 0 or left blank"}};
  for (const Part& part : parts) {
    for (const char* typed : {" ?", "??", "--"}) {
      SCOPED_TRACE(std::string(part.name) + " typed \"" + typed + "\"");
      test::TempFolder folder;
      folder.write("inpparm.dat", "OUTPUT    1\n");
      folder.write("input.dat", test::joinLines(earthquake(1781, part.column, typed)));
      const test::RunResult run = test::runBinary(folder.path(), "");
      EXPECT_EQ(run.exitStatus, 2) << run.out;
      const std::string place = " " + std::string(part.name) + " (columns " + std::to_string(part.column) +
                                "-" + std::to_string(part.column + 1) + ", I2): \"";
      const Lines console = test::splitLines(run.out);
      const int at = test::findLine(console, " Input record error: line 1 of \"input.dat\":");
      ASSERT_GE(at, 0) << run.out;
      const std::string words = test::rtrim(console.at(static_cast<std::size_t>(at) + 2));
      EXPECT_TRUE(words.starts_with(place) && words.ends_with(std::string(": ") + part.advice)) << words;
    }
  }

  struct Header {
    const char* name;
    std::size_t column;  // of `text` in the header (none: as written)
    const char* text;
    const char* shown;  // the date and time of its row in outsummary.dat
  };
  const Header headers[] = {
      {"the hour written 99", 10, "99", "06/03/1781  99:10"},
      {"the minute written 99", 12, "99", "06/03/1782  21:99"},
      {"the day left blank", 8, "  ", "06/00/1783  21:10"},
      {"the month written 0", 6, " 0", "00/03/1784  21:10"},
      {"the hour typed 0", 10, " 0", "06/03/1785  00:10"},
      {"the second left blank", 14, "  ", "06/03/1786  21:10"},
      {"the hour left blank", 10, "  ", "06/03/1787  00:10"},       // named, the first
      {"the minute left blank", 12, "  ", "06/03/1788  21:00"},     // named
      {"hour and day left blank", 8, "    ", "06/00/1789  00:10"},  // the date is not given
  };
  Lines input;
  for (std::size_t k = 0; k < std::size(headers); ++k) {
    const Lines lines = earthquake(1781 + static_cast<int>(k), headers[k].column, headers[k].text);
    input.insert(input.end(), lines.begin(), lines.end());
  }
  test::TempFolder folder;
  folder.write("inpparm.dat", "OUTFOLDER OUT\nOUTPUT    1\nOUTSUMM       3\n");
  folder.write("input.dat", test::joinLines(input));
  const test::RunResult run = test::runBinary(folder.path(), "");
  ASSERT_EQ(run.exitStatus, 0) << run.out;
  const Lines rows = test::linesStartingWith(folder.lines("OUT/outsummary.dat"), "0");
  ASSERT_EQ(rows.size(), std::size(headers));
  for (std::size_t k = 0; k < rows.size(); ++k)
    EXPECT_EQ(rows[k].substr(0, 17), headers[k].shown) << headers[k].name;

  const std::string note =
      " The input file \"input.dat\" has 2 headers whose hour or minute is left blank while their date is "
      "given (the first at line 37, read as 00:10): a blank hour or minute is read as 0, midnight or the "
      "full hour; an unknown hour or minute is written 99";
  expectNamedOnce(run, folder, note, kBlankTimes, kCutNames);
}

// A locality whose name runs on past its field (its last column and the column after it both hold a
// character) is read as before, cut where the field ends at a whole character, and named once, on
// the console and in "outfull.dat": how many, the first three with their lines as typed and as read,
// and what a locality keeps. A name of exactly 20 bytes, and one followed by a note set off by a
// blank, are not cut, nor is a name whose cut falls on a blank, which reads as a name and its note.
// The names of the MapInfo rows are those read.
TEST(InputRecordNotesE2E, ALocalityCutWhereItsFieldEndsIsReadAsBeforeAndNamed) {
  struct Name {
    const char* name;
    std::size_t column;  // of the name in the record
    std::string typed;
    std::string read;  // as the MapInfo rows show it
  };
  // The header's locality in the A40 of a FORMATE with 11 columns skipped after it (columns 31-70):
  // named.
  const Name header = {"a header's name over 40 bytes", 31, "Sant'Angelo dei Lombardi, Conza della Campania",
                       "Sant'Angelo dei Lombardi, Conza della Ca"};
  const Name points[] = {
      {"a name over 20 bytes (named)", 22, "Αγία Ευφημία", "Αγία Ευφημ"},
      {"a name that runs on past its field (named)", 27, "Pescara del Tronto", "     Pescara del Tro"},
      {"a name of exactly 20 bytes", 22, "Castelnuovo di Porto", "Castelnuovo di Porto"},
      {"a name that fits with a note after a blank", 22, "Castelnuovo di Porto (rev. 2019)",
       "Castelnuovo di Porto"},
      {"a fourth name cut (counted)", 22, "San Benedetto del Tronto", "San Benedetto del Tr"},
      {"a name cut at a blank, as a name that fits with a note", 22, "Castelsantangelo sul Nera",
       "Castelsantangelo sul"},
      {"a name that fits", 22, "Amatrice", "Amatrice"},
  };
  std::string input = writeText(Format("(i5,5i2,15x,a46,5x,f5.1,1x,i5)"), 2016, 10, 30, 6, 40, 17,
                                header.typed, 6.6, static_cast<int>(std::size(points)));
  for (std::size_t k = 0; k < std::size(points); ++k) {
    std::string line = writeText(Format("(2f7.3,1x,f4.1)"), 42.6 + 0.02 * k, 13.2 + 0.02 * k, 9.0);
    put(line, points[k].column, points[k].typed);
    input += "\n" + line;
  }
  test::TempFolder folder;
  folder.write("inpparm.dat",
               "OUTFOLDER OUT\nOUTPUT    1\nFORMATE   (i5,5i2,15x,a40,11x,f5.1,1x,i5)\nMAPINFO   1000100\n");
  folder.write("input.dat", input + "\n");
  const test::RunResult run = test::runBinary(folder.path(), "");
  ASSERT_EQ(run.exitStatus, 0) << run.out;

  // Read as before: the MapInfo rows of the epicentre and of the data points.
  const Lines epicentres = folder.lines("OUT/MAPINFO/SUMMARY/F_epi_m0_input.mid");
  ASSERT_EQ(epicentres.size(), 1u);
  EXPECT_EQ(test::rtrim(test::tabFields(epicentres[0]).at(1)), header.read);
  Lines pointRows;
  for (const auto& entry : fs::recursive_directory_iterator(folder / "OUT" / "MAPINFO" / "INDIVIDUAL")) {
    if (entry.path().filename().string().starts_with("F_qt_") && entry.path().extension() == ".mid")
      pointRows = test::readLines(entry.path());
  }
  ASSERT_EQ(pointRows.size(), std::size(points));
  for (std::size_t k = 0; k < std::size(points); ++k)
    EXPECT_EQ(test::rtrim(test::tabFields(pointRows[k]).at(3)), points[k].read) << points[k].name;

  const std::string note =
      " The input file \"input.dat\" has 4 localities cut where their field ends: "
      "\"Sant'Angelo dei Lombardi, Conza della Campania\" (line 1) is read as "
      "\"Sant'Angelo dei Lombardi, Conza della Ca\", \"Αγία Ευφημία\" (line 2) as \"Αγία Ευφημ\", \"Pescara "
      "del Tronto\" (line 3) as \"Pescara del Tro\", and 1 "
      "more: a locality keeps 20 bytes (a header's 40), and no more columns than its field has, so a name "
      "that runs on past its field is cut there";
  expectNamedOnce(run, folder, note, kCutNames, kBlankTimes);
}

// A run killed in its second earthquake and resumed: "outfull.dat", which the resume goes on
// writing, names the blank hour of the first earthquake and the cut name of the second once, as the
// interrupted run named them at its start; the console of the resume names what it reads again (the
// cut name of the second earthquake).
TEST(InputRecordNotesE2E, AResumeNamesThemOnTheConsoleAlone) {
  Lines input = earthquake(1781, 10, "  ");
  Lines second = earthquake(1782);
  put(second[3], 22, "Αγία Ευφημία");
  input.insert(input.end(), second.begin(), second.end());
  test::TempFolder folder;
  folder.write("inpparm.dat", "OUTFOLDER OUT\nOUTPUT    1\n");
  folder.write("input.dat", test::joinLines(input));
  // Killed before the last record of "RESTART.DAT" (N_DATA -1, once the processing is over): its
  // counters name the second earthquake.
  const test::RecordCounts records = test::countSeededRecords(folder.path(), "");
  ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "", {records.of("RESTART.DAT"), "RESTART.DAT"}));
  const std::optional<RestartCounters> counters =
      parseRestartCounters(test::readLines(folder / "RESTART.DAT").back());
  ASSERT_TRUE(counters.has_value());
  ASSERT_EQ((*counters)[RestartFile::N_EVENT], 2);

  const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
  ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
  const Lines console = test::splitLines(resumed.out);
  EXPECT_EQ(linesHolding(console, kBlankTimes), 0) << resumed.out;
  EXPECT_EQ(linesHolding(console, "has 1 locality cut where its field ends: \"Αγία Ευφημία\" (line 10)"), 1)
      << resumed.out;
  const Lines outfull = folder.lines("OUT/outfull.dat");
  EXPECT_EQ(linesHolding(outfull, kBlankTimes), 1);
  EXPECT_EQ(linesHolding(outfull, "locality cut where its field ends"), 1);
}

// A run killed before its first earthquake and resumed, once or twice: "outfull.dat" holds each
// note once, as the run that went through does, whether the kill fell before the notes reached it
// (at the console line that names the blank hours, before any note is written; at the line that
// names the cut localities, the first note still in the buffers that the kill loses; as the
// processing begins) or after (as the first earthquake's start is recorded, before RESTART.DAT
// names it: every record before it is on the disk).
TEST(InputRecordNotesE2E, AResumeOfARunKilledBeforeItsFirstEarthquakeHoldsEachNoteOnce) {
  Lines input = earthquake(1781, 10, "  ");
  Lines second = earthquake(1782);
  put(second[3], 22, "Αγία Ευφημία");
  input.insert(input.end(), second.begin(), second.end());
  const auto writeCase = [&input](const test::TempFolder& folder) {
    folder.write("inpparm.dat", "OUTFOLDER OUT\nOUTPUT    1\n");
    folder.write("input.dat", test::joinLines(input));
  };
  test::TempFolder through;
  writeCase(through);
  ASSERT_EQ(test::runSeededBinary(through.path(), "").exitStatus, 0);
  const Lines outfull = through.lines("OUT/outfull.dat");
  Lines notes;
  for (const std::string& line : outfull) {
    if (test::contains(line, kBlankTimes) || test::contains(line, "locality cut where its field ends"))
      notes.push_back(line);
  }
  ASSERT_EQ(notes.size(), 2u);

  using Kind = test::KillPoint::Kind;
  const test::KillPoint beforeAny{1, kBlankTimes, Kind::consoleLine};
  const test::KillPoint beforeTheSecond{1, "locality cut where its field ends", Kind::consoleLine};
  const test::KillPoint processing{1, "Processing ...", Kind::consoleLine};
  const test::KillPoint firstStart{2, "RESTART_STATE.DAT", Kind::record};
  const std::vector<std::vector<test::KillPoint>> kills = {{beforeAny},
                                                           {beforeTheSecond},
                                                           {processing},
                                                           {firstStart},
                                                           {beforeAny, beforeAny},
                                                           {beforeTheSecond, firstStart},
                                                           {firstStart, processing}};
  for (const std::vector<test::KillPoint>& sequence : kills) {
    std::string points;
    for (const test::KillPoint& at : sequence) points += " " + at.argument();
    SCOPED_TRACE("killed at" + points);
    test::TempFolder folder;
    writeCase(folder);
    std::string answer;  // the first run is new, the others resume it
    for (const test::KillPoint& at : sequence) {
      std::string missed;
      ASSERT_TRUE(test::runSeededKilledAt(folder.path(), answer, at, &missed)) << missed;
      answer = "y\n";
    }
    // The restart begins no earthquake again: the run was killed before its first.
    const std::optional<RestartCounters> counters =
        parseRestartCounters(test::readLines(folder / "RESTART.DAT").back());
    ASSERT_TRUE(counters.has_value());
    ASSERT_EQ((*counters)[RestartFile::N_EVENT], 0);
    const bool held = linesHolding(folder.lines("OUT/outfull.dat"), kBlankTimes) > 0;
    EXPECT_EQ(held, std::any_of(sequence.begin(), sequence.end(), [&firstStart](const test::KillPoint& at) {
                return at.fileText == firstStart.fileText;
              }));
    const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
    ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
    const Lines narrative = folder.lines("OUT/outfull.dat");
    for (const std::string& note : notes) EXPECT_EQ(test::countLines(narrative, note), 1) << note;
  }
}

}  // namespace input_record_notes_e2e
}  // namespace
}  // namespace quelt
