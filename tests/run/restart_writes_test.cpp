// The counters lines of the data sets: written over the file's last counters line (the file the
// run left, not a replacement), and the output of an earthquake handed to the system before the
// counters name the next one, whose start (the line counters before its first data set and the
// names of its files) goes to "RESTART_STATE.DAT" with the start of the one before.
#include "run/restart_writes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/check_value.h"
#include "platform/fortran_format.h"
#include "platform/unit_io.h"
#include "run/restart_state.h"
#include "support/run_fixture.h"

namespace quelt {
namespace {

ino_t inode(const std::filesystem::path& file) {
  struct stat st {};
  return ::lstat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

// "RESTART_STATE.DAT" of the run of `f` as it reads back (an empty state, and a failure, when it
// does not read).
RestartState stateOf(test::RunFixture& f) {
  StateFault why;
  std::optional<RestartState> state = parseRestartState(test::readFile(f.path(kRestartStateName)), why);
  EXPECT_TRUE(state.has_value()) << why.why;
  return state.value_or(RestartState());
}

TEST(RestartWrites, CountersLinesGoInPlaceAndAnEarthquakeIsHandedOverBeforeTheNext) {
  test::RunFixture f;
  f.startRun();
  RunContext& ctx = f.ctx();
  const std::filesystem::path restart = f.path("RESTART.DAT");
  ASSERT_EQ(ctx.units.open(31, "table.dat", OpenStatus::Replace), 0);

  // The first data set writes the header line: the file is replaced.
  const ino_t fresh = inode(restart);
  ctx.params.restartCounters[RestartFile::N_EVENT] = 1;
  RestartCounters before{};
  before[RestartFile::NL_SUMN] = 1;
  writeRestartCounters(ctx, true, before, {});
  const ino_t first = inode(restart);
  EXPECT_NE(first, fresh);

  // The next data sets of the same earthquake: the counters line alone, in place; the rows of the
  // earthquake may stay in the unit's buffer.
  ctx.units.writeLine(31, "000001 row");
  for (int sample = 1; sample <= 3; ++sample) {
    ctx.params.restartCounters[RestartFile::N_PROGB] = sample;
    writeRestartCounters(ctx, false, ctx.params.restartCounters, {});
    EXPECT_EQ(inode(restart), first);
    const std::vector<std::string> lines = test::readLines(restart);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[2], std::string(ctx.params.restartHeader.view()));
    EXPECT_EQ(lines[3], formatRestartCounters(ctx.params.restartCounters));
  }
  EXPECT_EQ(test::readFile(f.path("table.dat")), "");

  // The start of earthquake 1, recorded once.
  StateFault why;
  std::optional<RestartState> state = parseRestartState(test::readFile(f.path(kRestartStateName)), why);
  ASSERT_TRUE(state.has_value()) << why.why;
  EXPECT_EQ(state->points[0].kind, ProcessingPoint::Kind::none);
  EXPECT_EQ(state->points[1].kind, ProcessingPoint::Kind::earthquakeStart);
  EXPECT_EQ(state->points[1].eventNumber, 1);
  EXPECT_EQ(state->points[1].lineCount(RestartFile::NL_SUMN), 1);

  // The counters of the next earthquake: its rows are in the file first, then its start is kept
  // beside the start of earthquake 1.
  ctx.params.restartCounters[RestartFile::N_EVENT] = 2;
  before[RestartFile::NL_SUMN] = 2;
  before[RestartFile::NL_OUT] = 14;
  ctx.params.geoExtent = {12.5, 13.25, 42.0, 43.0625};
  ctx.calibrationStoreLines = 5;
  ctx.units.setRecordHook([&](std::string_view name) {
    if (name == kRestartStateName) {
      EXPECT_EQ(test::readFile(f.path("table.dat")), "000001 row\n");
    }
  });
  writeRestartCounters(ctx, false, before, {"1900_05_12_Beta", "1900_05_12_10_30"});
  ctx.units.setRecordHook({});
  EXPECT_EQ(test::readFile(f.path("table.dat")), "000001 row\n");
  EXPECT_EQ(test::readLines(restart)[3], formatRestartCounters(ctx.params.restartCounters));
  EXPECT_EQ(inode(restart), first);
  state = parseRestartState(test::readFile(f.path(kRestartStateName)), why);
  ASSERT_TRUE(state.has_value()) << why.why;
  EXPECT_EQ(state->points[0].eventNumber, 1);
  EXPECT_EQ(state->points[1].eventNumber, 2);
  EXPECT_EQ(state->points[1].lineCount(RestartFile::NL_SUMN), 2);
  EXPECT_EQ(state->points[1].lineCount(RestartFile::NL_OUT), 14);
  EXPECT_EQ(state->points[1].calibrationStoreLines, 5);
  EXPECT_EQ(state->points[1].geoExtent, ctx.params.geoExtent);
  EXPECT_EQ(state->points[1].names.folder, "1900_05_12_Beta");
  EXPECT_EQ(state->points[1].names.minute, "1900_05_12_10_30");
  EXPECT_EQ(resumePoint(*state, ctx.params.restartCounters)->eventNumber, 2);
}

// A resumed run keeps the points of the run it resumes, the later of which may lie past the point
// it resumed at (the interrupted run had recorded the start of earthquake 4 and was killed before
// RESTART.DAT named it). Each point the resumed run records keeps beside it the one that RESTART.DAT
// names as it stands, so that a kill before RESTART.DAT names the new point resumes at the old one
// again, however often the run was killed and resumed before.
TEST(RestartWrites, TheNewPointKeepsThePointThatRestartDatNames) {
  test::RunFixture f;
  f.startRun();
  RunContext& ctx = f.ctx();
  const auto point = [](ProcessingPoint::Kind kind, int event, int summaryLines) {
    ProcessingPoint p;
    p.kind = kind;
    p.eventNumber = event;
    p.lines[0] = summaryLines;
    return p;
  };
  using Kind = ProcessingPoint::Kind;
  ctx.restartState.points = {point(Kind::earthquakeStart, 3, 30), point(Kind::earthquakeStart, 4, 40)};
  ctx.restart.counters[RestartFile::N_EVENT] = 3;
  ctx.restart.counters[RestartFile::N_DATA] = 20;
  ctx.earthquakes = {3, 2, 1};
  const auto readBack = [&] { return stateOf(f); };

  // The resumed run moves on to earthquake 4 (its own start of it, other lines than the old one's).
  RestartCounters counters = ctx.restart.counters;
  counters[RestartFile::NL_SUMN] = 41;
  recordProcessingPoint(ctx, Kind::earthquakeStart, 4, counters, 0);
  RestartState state = readBack();
  EXPECT_EQ(state.points[0].eventNumber, 3);
  EXPECT_EQ(state.points[0].lineCount(RestartFile::NL_SUMN), 30);
  EXPECT_EQ(state.points[1].eventNumber, 4);
  EXPECT_EQ(state.points[1].lineCount(RestartFile::NL_SUMN), 41);
  EXPECT_EQ(state.points[1].earthquakes.read, 3);
  EXPECT_EQ(resumePoint(state, ctx.restart.counters)->lineCount(RestartFile::NL_SUMN), 30);

  // Killed there and resumed at earthquake 3 again, the run ends its processing before RESTART.DAT
  // names another earthquake: the end of the processing, beside the start of earthquake 3.
  ctx.earthquakes = {9, 8, 1};
  recordProcessingPoint(ctx, Kind::processingEnd, 3, counters, kWholeInput);
  state = readBack();
  EXPECT_EQ(state.points[0].kind, Kind::earthquakeStart);
  EXPECT_EQ(state.points[0].eventNumber, 3);
  EXPECT_EQ(state.points[1].kind, Kind::processingEnd);
  EXPECT_EQ(state.points[1].earthquakes.processed, 8);
  EXPECT_EQ(resumePoint(state, ctx.restart.counters)->lineCount(RestartFile::NL_SUMN), 30);

  // Once RESTART.DAT names the end of the processing, that is the point kept.
  ctx.restart.counters[RestartFile::N_DATA] = -1;
  recordProcessingPoint(ctx, Kind::processingEnd, 3, counters, kWholeInput);
  state = readBack();
  EXPECT_EQ(state.points[0].kind, Kind::processingEnd);
  EXPECT_EQ(state.points[1].kind, Kind::processingEnd);

  // RESTART.DAT names no earthquake yet (the first data set of a new run): no earlier point.
  ctx.restart.counters = {};
  recordProcessingPoint(ctx, Kind::earthquakeStart, 1, counters, 0);
  EXPECT_EQ(readBack().points[0].kind, Kind::none);
}

// Where a line of points holds the seventh MAPINFO switch (from 0; after one blank).
constexpr std::size_t kSwitchColumn = 1 + 30 * 11 + 4 * 25 + 1 + 32 + 1;

// The file reads back what was written, the extent to the last bit; a file changed in any byte (by
// hand, or cut short) is not taken, nor a line out of its layout.
TEST(RestartWrites, RestartStateReadsBackWhatWasWritten) {
  RestartState state;
  state.basePath = {2, FixedText<200>(".\\")};
  state.outputFolder = {14, FixedText<200>("RUN_MWmn00045\\")};
  state.points[0].kind = ProcessingPoint::Kind::earthquakeStart;
  state.points[0].eventNumber = 7;
  state.points[0].lines = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  state.points[0].earthquakes = {7, 5, 1};
  state.points[0].solutions.onBound = {0, 1, 2, 3, 4, 5, 6};
  state.points[0].solutions.withoutFreedom = {6, 5, 4, 3, 2, 1, 0};
  state.points[0].inputLines = 2147483647;
  state.points[0].inputCheck = checkValue("the lines before earthquake 7\n");
  state.points[0].geoExtent = {1.0 / 3.0, -1e8, 1e8, 42.123456789012345};
  state.points[0].names = {"1907_05_12_Citt\xC3\xA0_ev7", "1907_05_12_10_30_ev7"};
  state.points[0].thresholdMapSwitch = false;
  state.points[0].tables = {{"RESUME\\resume_m0.xls", 12}, {"fort.26", 99999999999LL}};
  state.points[1].kind = ProcessingPoint::Kind::processingEnd;
  state.points[1].eventNumber = 7;
  state.points[1].calibrationStoreLines = 303;
  state.points[1].earthquakes = {2147483647, 0, 12};
  state.points[1].inputLines = kWholeInput;
  state.points[1].inputCheck = checkValue("the whole input file\n");
  state.points[1].thresholdMapSwitch = true;
  const std::vector<TableLines> listings = {
      {".\\1907_05_12_Alpha\\H_epi_lat_bst_m0_1907_05_12_Alpha.xls", 15},
      {"HISTOGRAM\\1907_05_12_Alpha\\H_azi_bst_m2_1907_05_12_Alpha.xls", 0}};
  const std::string listingsText = sampleListingsText(listings);
  state.points[1].listingLines = 2;
  state.points[1].listingCheck = checkValue(listingsText);
  state.files = {
      {"fort.44", checkValue("12\n")}, {".\\merge2.prn", ""}, {"zones dir/zones.txt", checkValue("")}};
  state.cards = {"OUTFOLDER RUN", "", "ATTLOC       10    0    1"};
  const std::string text = restartStateText(state);
  StateFault why;
  const std::optional<RestartState> back = parseRestartState(text, why);
  ASSERT_TRUE(back.has_value()) << why.why;
  EXPECT_EQ(back->outputFolder.length, 14);
  EXPECT_EQ(back->outputFolder.text.head(14), "RUN_MWmn00045\\");
  EXPECT_EQ(back->basePath.text.head(2), ".\\");
  EXPECT_EQ(back->points[0].geoExtent, state.points[0].geoExtent);
  EXPECT_EQ(back->points[0].lines, state.points[0].lines);
  EXPECT_EQ(back->points[0].earthquakes.processed, 5);
  EXPECT_EQ(back->points[0].solutions.onBound, state.points[0].solutions.onBound);
  EXPECT_EQ(back->points[0].solutions.withoutFreedom, state.points[0].solutions.withoutFreedom);
  EXPECT_EQ(back->points[0].inputLines, 2147483647);
  EXPECT_EQ(back->points[0].inputCheck, state.points[0].inputCheck);
  EXPECT_EQ(back->points[0].names.folder, state.points[0].names.folder);
  EXPECT_EQ(back->points[0].names.minute, state.points[0].names.minute);
  EXPECT_TRUE(back->points[1].names.empty());
  EXPECT_EQ(back->points[0].thresholdMapSwitch, std::optional<bool>(false));
  EXPECT_EQ(back->points[1].thresholdMapSwitch, std::optional<bool>(true));
  ASSERT_EQ(back->points[0].tables.size(), 2U);
  EXPECT_EQ(back->points[0].tables[0].name, "RESUME\\resume_m0.xls");
  EXPECT_EQ(back->points[0].tableLines("RESUME\\resume_m0.xls"), 12);
  EXPECT_EQ(back->points[0].tableLines("fort.26"), 99999999999LL);
  EXPECT_EQ(back->points[0].tableLines("DISINT\\DEPREL.xls"), 0);
  EXPECT_TRUE(back->points[1].tables.empty());
  EXPECT_EQ(back->points[0].listingLines, 0);
  EXPECT_EQ(back->points[1].listingLines, 2);
  EXPECT_EQ(back->points[1].listingCheck, state.points[1].listingCheck);
  EXPECT_EQ(back->points[1].earthquakes.read, 2147483647);
  EXPECT_EQ(back->points[1].earthquakes.skipped, 12);
  EXPECT_EQ(back->points[1].inputLines, kWholeInput);
  EXPECT_EQ(back->points[1].inputCheck, state.points[1].inputCheck);
  ASSERT_EQ(back->files.size(), 3U);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(back->files[k].path, state.files[k].path);
    EXPECT_EQ(back->files[k].value, state.files[k].value);
  }
  EXPECT_EQ(back->cards, state.cards);
  RestartCounters counters{};
  counters[RestartFile::N_EVENT] = 7;
  EXPECT_EQ(resumePoint(*back, counters)->kind, ProcessingPoint::Kind::earthquakeStart);
  counters[RestartFile::N_DATA] = -1;
  EXPECT_EQ(resumePoint(*back, counters)->calibrationStoreLines, 303);
  counters[RestartFile::N_EVENT] = 6;
  EXPECT_FALSE(resumePoint(*back, counters).has_value());

  // Any change of the text: the check value of line 1 no longer fits the lines after it.
  const std::string changed =
      "its lines are not those the run wrote (their check value in line 1 does not fit them): it was "
      "changed or cut short since";
  const std::vector<std::string> lines = test::splitLines(text);
  ASSERT_EQ(lines.size(), 17U);
  EXPECT_EQ(lines[1], "RESTART_STATE.DAT layout 8");
  EXPECT_EQ(lines[4].substr(kSwitchColumn - 1, 3), " F ");
  EXPECT_EQ(lines[5].substr(kSwitchColumn - 1), " T");
  EXPECT_EQ(lines[6], "          2          12 RESUME\\resume_m0.xls 99999999999 fort.26");
  EXPECT_EQ(lines[7], "          0");
  EXPECT_EQ(lines[8], "          0 " + std::string(32, ' '));
  EXPECT_EQ(lines[9], "          2 " + checkValue(listingsText));
  EXPECT_EQ(listingsText,
            "          15 .\\1907_05_12_Alpha\\H_epi_lat_bst_m0_1907_05_12_Alpha.xls\n"
            "           0 HISTOGRAM\\1907_05_12_Alpha\\H_azi_bst_m2_1907_05_12_Alpha.xls\n");
  const auto withLine = [&lines](std::size_t index, const std::string& line) {
    std::vector<std::string> edited = lines;
    if (line.empty()) {
      edited.erase(edited.begin() + static_cast<long>(index));
    } else {
      edited.at(index) = line;
    }
    return test::joinLines(edited);
  };
  const auto withByte = [&lines, &withLine](std::size_t index, std::size_t column) {
    std::string line = lines.at(index);
    line.at(column) = line.at(column) == '7' ? '8' : '7';
    return withLine(index, line);
  };
  for (const std::string& other :
       {text.substr(0, text.size() - 1), text.substr(0, text.find('\n') + 1), text + "\n",
        text + "MAPINFO   1111100\n", withByte(0, 3), withByte(3, 7), withByte(4, 20),
        withByte(5, 1 + 11 * 12 - 1), withByte(5, 1 + 30 * 11 + 100 + 5), withByte(6, 22), withByte(9, 22),
        withByte(11, 2), withLine(16, ""), withLine(16, "Quelt.Test-13"),
        withLine(4, lines[4].substr(0, kSwitchColumn) + "T" + lines[4].substr(kSwitchColumn + 1))}) {
    SCOPED_TRACE(other);
    why = {};
    EXPECT_FALSE(parseRestartState(other, why).has_value());
    EXPECT_EQ(why.why, changed);
    EXPECT_EQ(why.kind, StateFault::Kind::changed);
  }
  EXPECT_FALSE(parseRestartState("", why).has_value());
  EXPECT_EQ(why.why, "it is empty");

  // Lines with a check value that fits them but out of the layout (the program writes none).
  const auto withCheck = [](const std::string& lines) { return checkValue(lines) + "\n" + lines; };
  const std::string after = text.substr(text.find('\n') + 1);
  const auto linesFrom = [&lines](std::size_t from, std::size_t to) {
    return test::joinLines(std::vector<std::string>(lines.begin() + static_cast<long>(from),
                                                    lines.begin() + static_cast<long>(to)));
  };
  std::string kind = lines[4];
  kind[0] = 'X';
  EXPECT_FALSE(
      parseRestartState(withCheck(linesFrom(1, 4) + kind + "\n" + linesFrom(5, 17)), why).has_value());
  EXPECT_EQ(why.why, "line 5 is not a line of what the files held");
  // The switch: T or F, after one blank.
  for (const std::string flag : {"X", ".FALSE.", " F", "", "f"}) {
    SCOPED_TRACE(flag);
    const std::string point = lines[4].substr(0, kSwitchColumn) + flag + lines[4].substr(kSwitchColumn + 1);
    EXPECT_FALSE(
        parseRestartState(withCheck(linesFrom(1, 4) + point + "\n" + linesFrom(5, 17)), why).has_value());
    EXPECT_EQ(why.why, "line 5 is not a line of what the files held");
  }
  // The names: two, each after one blank, and only at the start of an earthquake.
  for (const std::string& names : {std::string(" 1907_05_12_Alpha"), std::string("  1907_05_12_Alpha 1907"),
                                   std::string(" 1907_05_12_Alpha 1907 10"), std::string(" a b ")}) {
    SCOPED_TRACE(names);
    const std::string point = lines[4].substr(0, lines[4].find(" 1907_05_12_Citt")) + names;
    EXPECT_FALSE(
        parseRestartState(withCheck(linesFrom(1, 4) + point + "\n" + linesFrom(5, 17)), why).has_value());
    EXPECT_EQ(why.why, "line 5 is not a line of what the files held");
  }
  EXPECT_FALSE(parseRestartState(withCheck(linesFrom(1, 5) + lines[5] +
                                           " 1907_05_12_Alpha 1907_05_12_10_30\n" + linesFrom(6, 17)),
                                 why)
                   .has_value());
  EXPECT_EQ(why.why, "line 6 is not a line of what the files held");
  EXPECT_FALSE(parseRestartState(withCheck(linesFrom(1, 5)), why).has_value());
  EXPECT_EQ(why.why, "it ends after line 5");
  // The tables: their number, then each as its lines and its name (which holds no blank), each after
  // one blank.
  for (const std::string& tables :
       {std::string("          1"), std::string("          1          12"),
        std::string("          1          12 "), std::string("          1         -12 fort.26"),
        std::string("          1          12 fort 26"), std::string("          1           12 fort.26"),
        std::string("          1          12 fort.26 "), std::string("         -1"),
        std::string("          0 "), std::string("  1 12 fort.26")}) {
    SCOPED_TRACE(tables);
    EXPECT_FALSE(
        parseRestartState(withCheck(linesFrom(1, 6) + tables + "\n" + linesFrom(7, 17)), why).has_value());
    EXPECT_EQ(why.why, "line 7 is not a line of the tables without a line counter");
  }
  EXPECT_TRUE(parseRestartState(
                  withCheck(linesFrom(1, 6) + "          1          12 fort.26\n" + linesFrom(7, 17)), why)
                  .has_value())
      << why.why;
  // The listings of bootstrap samples: their number and the check value of their lines.
  for (const std::string& bound :
       {std::string("          1          15 a b"), std::string("          2"),
        "          2 " + checkValue(listingsText) + " ", "         -2 " + checkValue(""),
        "          2  " + checkValue(listingsText).substr(1)}) {
    SCOPED_TRACE(bound);
    EXPECT_FALSE(
        parseRestartState(withCheck(linesFrom(1, 9) + bound + "\n" + linesFrom(10, 17)), why).has_value());
    EXPECT_EQ(why.why, "line 10 is not a line of the listings of bootstrap samples");
  }
  EXPECT_FALSE(
      parseRestartState(withCheck(linesFrom(1, 10) + "          4\n" + linesFrom(11, 17)), why).has_value());
  EXPECT_EQ(why.why, "line 15 is not a line of a file read whole");
  EXPECT_FALSE(parseRestartState(withCheck(after.substr(0, after.size() - 1)), why).has_value());
  EXPECT_EQ(why.why, "its last line has no line end: the file was cut short");
}

// The names of an earthquake's files in a point, by which a resume removes files, are read back
// only in the form the run gives them (whatever check value fits the lines, as anyone can compute
// one): a name that climbs out of its folder, one that the run never makes, the distinct form of
// another earthquake, each is a changed state.
TEST(RestartWrites, NamesOfTheEarthquakesFilesAreReadOnlyInTheRunsForm) {
  RestartState state;
  state.points[1].kind = ProcessingPoint::Kind::earthquakeStart;
  state.points[1].eventNumber = 7;
  const auto readWith = [&state](const std::string& folder, const std::string& minute, StateFault& why) {
    state.points[1].names = {folder, minute};
    return parseRestartState(restartStateText(state), why);
  };
  StateFault why;
  for (const auto& [folder, minute] : {std::pair{"1907_05_12_Alpha", "1907_05_12_10_30"},
                                       std::pair{"1907_05_12_Alpha_ev7", "1907_05_12_10_30_ev7"},
                                       std::pair{"-007_05_12_L'Aquila", "-007_05_12_10_30"}}) {
    const std::optional<RestartState> back = readWith(folder, minute, why);
    ASSERT_TRUE(back.has_value()) << folder << " " << minute << ": " << why.why;
    EXPECT_EQ(back->points[1].names.folder, folder);
    EXPECT_EQ(back->points[1].names.minute, minute);
  }
  for (const auto& [folder, minute] :
       {std::pair{"1907_05_12_Alpha", "..\\..\\..\\SENT\\victim"},
        std::pair{"1907_05_12_Alpha", "../../../SENT/victim"},
        std::pair{"..\\..\\..\\SENT\\victim", "1907_05_12_10_30"}, std::pair{"1907_05_12_Alpha", "USERKEEP"},
        std::pair{"USERKEEP", "1907_05_12_10_30"}, std::pair{"1907_05_12_Alpha", "1907_05_12_10_30_ev6"},
        std::pair{"1907_05_12_A.b", "1907_05_12_10_30"}}) {
    why = {};
    EXPECT_FALSE(readWith(folder, minute, why).has_value()) << folder << " " << minute;
    EXPECT_EQ(why.kind, StateFault::Kind::changed);
    EXPECT_EQ(why.why, "line 6 names the files of earthquake 7 otherwise than the run names them");
  }
}

// The files of the earlier builds are told apart from a changed file: the first layout began with
// its lines of points, without a check value; the second had the check value, then its points
// (without the layout line, the folder, the solutions, the input file and the files read whole).
// Another layout line is another build's too: the third layout's (without the names of the
// earthquakes' files), the fourth's (without the lines of the tables that have no line counter of
// their own), the fifth's (without the lines of the listings of bootstrap samples), the sixth's
// (with every listing in each point), or a later one's. (The seventh, the build before's, is read:
// TheBuildBeforesStateIsReadWithoutTheSwitch.)
TEST(RestartWrites, RestartStateOfAnotherBuildIsToldApart) {
  const std::string firstLayoutPoint =
      "S" + writeText(Format("(12I11,4E25.17E3)"), std::array<int, 12>{3, 7, 2, 6, 0, 0, 0, 30, 0, 0, 0, 0},
                      std::array<double, 4>{12.0, 13.0, 42.0, 43.0});
  ASSERT_EQ(firstLayoutPoint.size(), 233U);
  const std::string secondLayoutPoint =
      "S" + writeText(Format("(15I11,4E25.17E3)"),
                      std::array<int, 15>{3, 7, 2, 6, 0, 0, 0, 30, 0, 0, 0, 0, 2, 2, 0},
                      std::array<double, 4>{12.0, 13.0, 42.0, 43.0});
  const std::string cards = "OUTFOLDER RUN\nATTLOC       10    0    1\n";
  const std::string firstLayout = firstLayoutPoint + "\n" + firstLayoutPoint + "\n" + cards;
  const std::string secondLines = secondLayoutPoint + "\n" + secondLayoutPoint + "\n" + cards;
  const std::string thirdLines = "RESTART_STATE.DAT layout 3\n" + secondLines;
  const std::string fourthLines = "RESTART_STATE.DAT layout 4\n" + secondLines;
  const std::string previousLines = "RESTART_STATE.DAT layout 5\n" + secondLines;
  const std::string sixthLines = "RESTART_STATE.DAT layout 6\n" + secondLines;
  const std::string laterLines = "RESTART_STATE.DAT layout 9\n" + secondLines;
  const std::string earlier = "it has the layout of an earlier build of the program";
  struct Case {
    std::string text;
    std::string why;
  };
  for (const Case& c :
       {Case{firstLayout, earlier}, Case{checkValue(secondLines) + "\n" + secondLines, earlier},
        Case{checkValue(thirdLines) + "\n" + thirdLines,
             "it has the layout of another build of the program (\"RESTART_STATE.DAT layout 3\", "
             "not \"RESTART_STATE.DAT layout 8\")"},
        Case{checkValue(fourthLines) + "\n" + fourthLines,
             "it has the layout of another build of the program (\"RESTART_STATE.DAT layout 4\", "
             "not \"RESTART_STATE.DAT layout 8\")"},
        Case{checkValue(previousLines) + "\n" + previousLines,
             "it has the layout of another build of the program (\"RESTART_STATE.DAT layout 5\", "
             "not \"RESTART_STATE.DAT layout 8\")"},
        Case{checkValue(sixthLines) + "\n" + sixthLines,
             "it has the layout of another build of the program (\"RESTART_STATE.DAT layout 6\", "
             "not \"RESTART_STATE.DAT layout 8\")"},
        Case{checkValue(laterLines) + "\n" + laterLines,
             "it has the layout of another build of the program (\"RESTART_STATE.DAT layout 9\", "
             "not \"RESTART_STATE.DAT layout 8\")"}}) {
    SCOPED_TRACE(c.text);
    StateFault why;
    EXPECT_FALSE(parseRestartState(c.text, why).has_value());
    EXPECT_EQ(why.kind, StateFault::Kind::otherLayout);
    EXPECT_EQ(why.why, c.why);
  }
  // A first line that is neither a check value nor a line of points of the first layout.
  StateFault why;
  EXPECT_FALSE(parseRestartState(cards, why).has_value());
  EXPECT_EQ(why.kind, StateFault::Kind::changed);
}

// The state of the build before (layout 7) is read: its lines are this build's but for the seventh
// MAPINFO switch, which its points lack (read as not kept). Each layout has its own lines of points:
// one with the switch under layout 7, or one without it under layout 8, is a changed file. A point
// without the switch is written back as the cards' switch (T keeps it), in this build's layout. The
// state that the build before left in tests/cases/restart_noted_rows reads so too.
TEST(RestartWrites, TheBuildBeforesStateIsReadWithoutTheSwitch) {
  RestartState state;
  state.outputFolder = {4, FixedText<200>("RUN\\")};
  for (int k : {0, 1}) {
    ProcessingPoint& p = state.points[static_cast<std::size_t>(k)];
    p.kind = ProcessingPoint::Kind::earthquakeStart;
    p.eventNumber = 4 + k;
    p.earthquakes = {3 + k, 3 + k, 0};
    p.thresholdMapSwitch = false;
  }
  state.points[1].names = {"1904_05_12_Quake5", "1904_05_12_10_30"};
  state.cards = {"OUTFOLDER RUN", "SELMAG    5.00"};
  std::vector<std::string> lines = test::splitLines(restartStateText(state));
  const auto withCheck = [](const std::vector<std::string>& from) {
    const std::string text = test::joinLines(std::vector<std::string>(from.begin() + 1, from.end()));
    return checkValue(text) + "\n" + text;
  };
  const auto withoutSwitch = [](std::string line) { return line.erase(kSwitchColumn - 1, 2); };
  std::vector<std::string> before = lines;
  before[1] = "RESTART_STATE.DAT layout 7";
  before[4] = withoutSwitch(lines[4]);
  before[5] = withoutSwitch(lines[5]);
  ASSERT_EQ(before[5].substr(kSwitchColumn - 1, 18), " 1904_05_12_Quake5");

  StateFault why;
  const std::optional<RestartState> back = parseRestartState(withCheck(before), why);
  ASSERT_TRUE(back.has_value()) << why.why;
  for (const ProcessingPoint& p : back->points) EXPECT_FALSE(p.thresholdMapSwitch.has_value());
  EXPECT_EQ(back->points[1].eventNumber, 5);
  EXPECT_EQ(back->points[1].earthquakes.read, 4);
  EXPECT_EQ(back->points[1].names.folder, "1904_05_12_Quake5");
  EXPECT_EQ(back->cards, state.cards);
  const std::vector<std::string> written = test::splitLines(restartStateText(*back));
  EXPECT_EQ(written[1], kRestartStateLayout);
  EXPECT_EQ(written[4].substr(kSwitchColumn - 1), " T");
  EXPECT_EQ(written[5].substr(kSwitchColumn - 1, 3), " T ");

  for (const auto& [index, line] :
       {std::pair{std::size_t{4}, lines[4]}, std::pair{std::size_t{5}, lines[5]}}) {
    std::vector<std::string> mixed = before;
    mixed[index] = line;  // the switch under layout 7
    EXPECT_FALSE(parseRestartState(withCheck(mixed), why).has_value());
    EXPECT_EQ(why.kind, StateFault::Kind::changed);
    EXPECT_EQ(why.why, "line " + std::to_string(index + 1) + " is not a line of what the files held");
    mixed = lines;
    mixed[index] = before[index];  // none under layout 8
    EXPECT_FALSE(parseRestartState(withCheck(mixed), why).has_value());
    EXPECT_EQ(why.why, "line " + std::to_string(index + 1) + " is not a line of what the files held");
  }

  const std::string left =
      test::readFile(std::filesystem::path(QUELT_TEST_CASES) / "restart_noted_rows" / "RESTART_STATE.DAT");
  ASSERT_NE(left.find("\nRESTART_STATE.DAT layout 7\n"), std::string::npos);
  const std::optional<RestartState> noted = parseRestartState(left, why);
  ASSERT_TRUE(noted.has_value()) << why.why;
  EXPECT_EQ(noted->points[1].eventNumber, 5);
  EXPECT_FALSE(noted->points[1].thresholdMapSwitch.has_value());
}

// A point records the lines of each table without a line counter of its own as the run counts
// them: those it held before the run wrote to it, and the records written through its unit since;
// a table that holds none is left out.
TEST(RestartWrites, PointsRecordTheLinesOfTheTablesWithoutALineCounter) {
  test::RunFixture f;
  f.startRun();
  RunContext& ctx = f.ctx();
  ctx.tableTallies = {{"RESUME\\resume_m0.xls", 5350, 3}, {"fort.26", 26, 0}, {"DISINT\\DEPREL.xls", 199, 0}};
  ASSERT_EQ(ctx.units.open(5350, "resume_m0.xls", OpenStatus::Unknown, OpenAccess::Append), 0);
  ctx.units.writeLine(5350, "000004 row");
  ctx.units.write(26, Format("(A,/,A)"), "000004 id", "S1 node");
  const auto tablesRecorded = [&] { return stateOf(f).points[1].tables; };
  recordProcessingPoint(ctx, ProcessingPoint::Kind::earthquakeStart, 5, {}, 0);
  std::vector<TableLines> tables = tablesRecorded();
  ASSERT_EQ(tables.size(), 2U);
  EXPECT_EQ(tables[0].name, "RESUME\\resume_m0.xls");
  EXPECT_EQ(tables[0].lines, 4);
  EXPECT_EQ(tables[1].name, "fort.26");
  EXPECT_EQ(tables[1].lines, 2);

  ctx.units.writeLine(5350, "000005 row");
  recordProcessingPoint(ctx, ProcessingPoint::Kind::processingEnd, 5, {}, kWholeInput);
  tables = tablesRecorded();
  ASSERT_EQ(tables.size(), 2U);
  EXPECT_EQ(tables[0].lines, 5);
  EXPECT_EQ(tables[1].lines, 2);
}

// Each listing of bootstrap samples goes once to the end of "RESTART_LISTINGS.DAT", at the first point
// after it was written (an earthquake's listings are written after the point of its start), and each
// point records the lines before it and their check value: what a point writes does not grow with
// the earthquakes before it ("RESTART_STATE.DAT" keeps its length, "RESTART_LISTINGS.DAT" gains the
// new lines alone and is never written anew), and the earlier point, the one RESTART.DAT names, reads
// back its own listings alone.
TEST(RestartWrites, EachListingIsRecordedOnceAndEachPointBoundsTheListingsBeforeIt) {
  test::RunFixture f;
  f.startRun();
  RunContext& ctx = f.ctx();
  test::writeFile(f.path(kSampleListingsName), "          15 left\\by_an_earlier_run.xls\n");
  startRestartState(ctx, {});
  EXPECT_EQ(test::readFile(f.path(kSampleListingsName)), "");
  const auto listingsOf = [](int earthquake) {
    const std::string folder =
        "1905_03_" + std::to_string(10 + earthquake % 10) + "_Quake" + std::to_string(1000 + earthquake);
    std::vector<TableLines> listings;
    for (const char* quantity : {"epi_lat_", "epi_lon_", "epi_dep_", "mag_", "azi_"}) {
      listings.push_back({".\\" + folder + "\\H_" + quantity + "bst_m0_" + folder + ".xls", 10 + earthquake});
    }
    return listings;
  };
  const auto pointBack = [&f](std::size_t k) { return stateOf(f).points[k]; };
  std::vector<TableLines> written;
  std::uintmax_t stateBytes = 0;
  std::uintmax_t listingBytes = 0;
  const ino_t listingFile = inode(f.path(kSampleListingsName));
  for (int earthquake = 1; earthquake <= 200; ++earthquake) {
    ctx.restart.counters[RestartFile::N_EVENT] = earthquake - 1;
    recordProcessingPoint(ctx, ProcessingPoint::Kind::earthquakeStart, earthquake, {}, 0);
    const ProcessingPoint point = pointBack(1);
    ASSERT_EQ(point.listingLines, static_cast<long long>(written.size()));
    const std::string text = test::readFile(f.path(kSampleListingsName));
    EXPECT_EQ(text, sampleListingsText(written));
    EXPECT_EQ(point.listingCheck, checkValue(text));
    if (earthquake > 2) {
      // The same length of the state, and the lines of the earthquake before alone added.
      EXPECT_EQ(std::filesystem::file_size(f.path(kRestartStateName)), stateBytes);
      EXPECT_EQ(text.size() - listingBytes, sampleListingsText(listingsOf(earthquake - 1)).size());
    }
    stateBytes = std::filesystem::file_size(f.path(kRestartStateName));
    listingBytes = text.size();
    // The earlier point reads back the listings before it, those the later one adds left unread.
    if (earthquake > 1) {
      StateFault why;
      const std::optional<std::vector<TableLines>> before = parseSampleListings(text, pointBack(0), why);
      ASSERT_TRUE(before.has_value()) << why.why;
      EXPECT_EQ(static_cast<long long>(before->size()), pointBack(0).listingLines);
      EXPECT_EQ(pointBack(0).eventNumber, earthquake - 1);
    }
    ctx.sampleListings = listingsOf(earthquake);
    written.insert(written.end(), ctx.sampleListings.begin(), ctx.sampleListings.end());
  }
  EXPECT_EQ(inode(f.path(kSampleListingsName)), listingFile);
  StateFault why;
  const std::optional<std::vector<TableLines>> all =
      parseSampleListings(test::readFile(f.path(kSampleListingsName)), pointBack(1), why);
  ASSERT_TRUE(all.has_value()) << why.why;
  ASSERT_EQ(all->size(), 199U * 5U);
  EXPECT_EQ((*all)[5].name, written[5].name);
  EXPECT_EQ((*all)[5].lines, 12);
}

// "RESTART_LISTINGS.DAT" is the run's by its name: a link there is replaced at the start of a run
// (what it names left as it is), and a link or a FIFO put in its place later is neither written
// through nor waited on: the next point fails naming the file.
TEST(RestartWrites, TheListingsFileIsNeverWrittenThroughALinkNorWaitedOn) {
  for (const bool fifo : {false, true}) {
    SCOPED_TRACE(fifo ? "FIFO" : "link");
    test::RunFixture f;
    f.startRun();
    RunContext& ctx = f.ctx();
    const std::filesystem::path listings = f.path(kSampleListingsName);
    test::writeFile(f.path("own.txt"), "a file of the user\n");
    std::filesystem::create_symlink("own.txt", listings);
    startRestartState(ctx, {});
    EXPECT_FALSE(std::filesystem::is_symlink(listings));
    EXPECT_EQ(test::readFile(listings), "");
    std::filesystem::remove(listings);
    if (fifo) {
      ASSERT_EQ(::mkfifo(listings.c_str(), 0644), 0);
    } else {
      std::filesystem::create_symlink("own.txt", listings);
    }
    ctx.sampleListings = {{".\\1905_03_12_A\\H_mag_bst_m0_1905_03_12_A.xls", 7}};
    try {
      recordProcessingPoint(ctx, ProcessingPoint::Kind::earthquakeStart, 2, {}, 0);
      ADD_FAILURE() << "written";
    } catch (const FileUnitError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Cannot write \"RESTART_LISTINGS.DAT\": ") +
                                           (fifo ? "a FIFO" : "a symbolic link") + " stands in its place");
    }
    EXPECT_EQ(test::readFile(f.path("own.txt")), "a file of the user\n");
  }
}

// A resumed run goes on from the listings of the point it resumes at: "RESTART_LISTINGS.DAT" holds
// them alone again (those the earthquakes processed again wrote go), and its next point records
// them with its own.
TEST(RestartWrites, AResumedRunGoesOnFromTheListingsOfItsPoint) {
  test::RunFixture f;
  f.startRun();
  RunContext& ctx = f.ctx();
  startRestartState(ctx, {});
  const std::vector<TableLines> first = {{".\\1905_03_12_A\\H_mag_bst_m0_1905_03_12_A.xls", 7}};
  const std::vector<TableLines> second = {{".\\1905_03_13_B\\H_mag_bst_m0_1905_03_13_B.xls", 9}};
  ctx.sampleListings = first;
  recordProcessingPoint(ctx, ProcessingPoint::Kind::earthquakeStart, 2, {}, 0);
  ProcessingPoint resumed = stateOf(f).points[1];
  ctx.sampleListings = second;
  recordProcessingPoint(ctx, ProcessingPoint::Kind::earthquakeStart, 3, {}, 0);
  ASSERT_EQ(test::readFile(f.path(kSampleListingsName)), sampleListingsText({first[0], second[0]}));

  // Resumed at the start of earthquake 2, which wrote `second`, processed again.
  resumed.listings = first;
  ctx.restartState = stateOf(f);
  ctx.sampleListings.clear();
  resumeSampleListings(ctx, resumed);
  EXPECT_EQ(test::readFile(f.path(kSampleListingsName)), sampleListingsText(first));
  const TableLines redone = {".\\1905_03_13_B2\\H_mag_bst_m0_1905_03_13_B2.xls", 4};
  ctx.sampleListings = {redone};
  recordProcessingPoint(ctx, ProcessingPoint::Kind::earthquakeStart, 3, {}, 0);
  const std::string text = test::readFile(f.path(kSampleListingsName));
  EXPECT_EQ(text, sampleListingsText({first[0], redone}));
  EXPECT_EQ(stateOf(f).points[1].listingLines, 2);
  EXPECT_EQ(stateOf(f).points[1].listingCheck, checkValue(text));
}

// "RESTART_LISTINGS.DAT" is read back only as the run wrote it before the point: a line changed,
// removed or cut short, a line out of its layout, each is refused, whatever follows the lines the
// point bounds (what a run killed after adding them and before recording the point leaves).
TEST(RestartWrites, ListingsReadBackOnlyAsThePointRecordsThem) {
  const std::vector<TableLines> listings = {{".\\1905_03_12_A\\H_mag_bst_m0_1905_03_12_A.xls", 7},
                                            {".\\1905_03_12_A\\H_azi_bst_m0_1905_03_12_A.xls", 12}};
  const std::string text = sampleListingsText(listings);
  ProcessingPoint point;
  point.listingLines = 2;
  point.listingCheck = checkValue(text);
  StateFault why;
  for (const std::string& taken : {text, text + "          3 .\\1905_03_13_B\\H_m", text + "anything\n"}) {
    const std::optional<std::vector<TableLines>> back = parseSampleListings(taken, point, why);
    ASSERT_TRUE(back.has_value()) << why.why;
    ASSERT_EQ(back->size(), 2U);
    EXPECT_EQ((*back)[1].name, listings[1].name);
    EXPECT_EQ((*back)[1].lines, 12);
  }
  const std::string changed =
      "its lines are not those the run wrote (their check value in RESTART_STATE.DAT does not fit them): it "
      "was changed since";
  const std::string cut =
      "it holds 1 lines, fewer than the 2 that RESTART_STATE.DAT records before the point of the restart: it "
      "was cut short since";
  std::string otherCount = text;
  otherCount[10] = '8';
  std::string outOfLayout = text;
  outOfLayout.insert(0, " ");
  struct Case {
    std::string text;
    std::string why;
  };
  for (const Case& c :
       {Case{otherCount, changed}, Case{text.substr(0, text.size() - 1), cut},
        Case{text.substr(text.find('\n') + 1) + text.substr(0, text.find('\n') + 1), changed},
        Case{"",
             "it holds 0 lines, fewer than the 2 that RESTART_STATE.DAT records before the "
             "point of the restart: it was cut short since"},
        Case{outOfLayout, "line 1 is not a line of a listing of bootstrap samples"},
        Case{"          7 a b\n" + text, "line 1 is not a line of a listing of bootstrap samples"}}) {
    SCOPED_TRACE(c.text);
    why = {};
    EXPECT_FALSE(parseSampleListings(c.text, point, why).has_value());
    EXPECT_EQ(why.kind, StateFault::Kind::changed);
    EXPECT_EQ(why.why, c.why);
  }
}

// A point records the check value of the lines of the input file before the earthquake's header,
// or of the whole file at the end of the processing, read once across the points of the run.
TEST(RestartWrites, PointsRecordTheInputFileReadBeforeThem) {
  test::RunFixture f;
  f.startRun();
  RunContext& ctx = f.ctx();
  const std::string input = "header 1\r\np 1\np 2\n\nheader 2\np 3\nheader 3";
  test::writeFile(f.path("input.dat"), input);
  ctx.inputFileCheck = std::make_unique<LeadingLinesCheck>(f.path("input.dat"));
  const auto readBack = [&] { return stateOf(f).points[1]; };
  using Kind = ProcessingPoint::Kind;
  recordProcessingPoint(ctx, Kind::earthquakeStart, 1, {}, 0);
  EXPECT_EQ(readBack().inputCheck, checkValue(""));
  recordProcessingPoint(ctx, Kind::earthquakeStart, 2, {}, 4);
  EXPECT_EQ(readBack().inputLines, 4);
  EXPECT_EQ(readBack().inputCheck, checkValue("header 1\r\np 1\np 2\n\n"));
  recordProcessingPoint(ctx, Kind::earthquakeStart, 3, {}, 6);
  EXPECT_EQ(readBack().inputCheck, checkValue("header 1\r\np 1\np 2\n\nheader 2\np 3\n"));
  recordProcessingPoint(ctx, Kind::processingEnd, 3, {}, kWholeInput);
  EXPECT_EQ(readBack().inputLines, kWholeInput);
  EXPECT_EQ(readBack().inputCheck, checkValue(input));
}

}  // namespace
}  // namespace quelt
