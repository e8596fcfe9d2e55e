// The counters lines of the data sets: written over the file's last counters line (the file the
// run left, not a replacement), and the output of an earthquake handed to the system before the
// counters name the next one, whose start (the line counters before its first data set) goes to
// "RESTART_STATE.DAT" with the start of the one before.
#include "run/restart_writes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/check_value.h"
#include "platform/unit_io.h"
#include "run/restart_state.h"
#include "support/run_fixture.h"

namespace quelt {
namespace {

ino_t inode(const std::filesystem::path& file) {
  struct stat st {};
  return ::lstat(file.c_str(), &st) == 0 ? st.st_ino : 0;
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
  writeRestartCounters(ctx, true, before);
  const ino_t first = inode(restart);
  EXPECT_NE(first, fresh);

  // The next data sets of the same earthquake: the counters line alone, in place; the rows of the
  // earthquake may stay in the unit's buffer.
  ctx.units.writeLine(31, "000001 row");
  for (int sample = 1; sample <= 3; ++sample) {
    ctx.params.restartCounters[RestartFile::N_PROGB] = sample;
    writeRestartCounters(ctx, false, ctx.params.restartCounters);
    EXPECT_EQ(inode(restart), first);
    const std::vector<std::string> lines = test::readLines(restart);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[2], std::string(ctx.params.restartHeader.view()));
    EXPECT_EQ(lines[3], formatRestartCounters(ctx.params.restartCounters));
  }
  EXPECT_EQ(test::readFile(f.path("table.dat")), "");

  // The start of earthquake 1, recorded once.
  std::string why;
  std::optional<RestartState> state = parseRestartState(test::readFile(f.path(kRestartStateName)), why);
  ASSERT_TRUE(state.has_value()) << why;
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
  writeRestartCounters(ctx, false, before);
  ctx.units.setRecordHook({});
  EXPECT_EQ(test::readFile(f.path("table.dat")), "000001 row\n");
  EXPECT_EQ(test::readLines(restart)[3], formatRestartCounters(ctx.params.restartCounters));
  EXPECT_EQ(inode(restart), first);
  state = parseRestartState(test::readFile(f.path(kRestartStateName)), why);
  ASSERT_TRUE(state.has_value()) << why;
  EXPECT_EQ(state->points[0].eventNumber, 1);
  EXPECT_EQ(state->points[1].eventNumber, 2);
  EXPECT_EQ(state->points[1].lineCount(RestartFile::NL_SUMN), 2);
  EXPECT_EQ(state->points[1].lineCount(RestartFile::NL_OUT), 14);
  EXPECT_EQ(state->points[1].calibrationStoreLines, 5);
  EXPECT_EQ(state->points[1].geoExtent, ctx.params.geoExtent);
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
  const auto readBack = [&] {
    std::string why;
    std::optional<RestartState> state = parseRestartState(test::readFile(f.path(kRestartStateName)), why);
    EXPECT_TRUE(state.has_value()) << why;
    return state.value_or(RestartState());
  };

  // The resumed run moves on to earthquake 4 (its own start of it, other lines than the old one's).
  RestartCounters counters = ctx.restart.counters;
  counters[RestartFile::NL_SUMN] = 41;
  recordProcessingPoint(ctx, Kind::earthquakeStart, 4, counters);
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
  recordProcessingPoint(ctx, Kind::processingEnd, 3, counters);
  state = readBack();
  EXPECT_EQ(state.points[0].kind, Kind::earthquakeStart);
  EXPECT_EQ(state.points[0].eventNumber, 3);
  EXPECT_EQ(state.points[1].kind, Kind::processingEnd);
  EXPECT_EQ(state.points[1].earthquakes.processed, 8);
  EXPECT_EQ(resumePoint(state, ctx.restart.counters)->lineCount(RestartFile::NL_SUMN), 30);

  // Once RESTART.DAT names the end of the processing, that is the point kept.
  ctx.restart.counters[RestartFile::N_DATA] = -1;
  recordProcessingPoint(ctx, Kind::processingEnd, 3, counters);
  state = readBack();
  EXPECT_EQ(state.points[0].kind, Kind::processingEnd);
  EXPECT_EQ(state.points[1].kind, Kind::processingEnd);

  // RESTART.DAT names no earthquake yet (the first data set of a new run): no earlier point.
  ctx.restart.counters = {};
  recordProcessingPoint(ctx, Kind::earthquakeStart, 1, counters);
  EXPECT_EQ(readBack().points[0].kind, Kind::none);
}

// The file reads back what was written, the extent to the last bit; a file changed in any byte (by
// hand, or cut short) is not taken, nor a line out of its layout.
TEST(RestartWrites, RestartStateReadsBackWhatWasWritten) {
  RestartState state;
  state.points[0].kind = ProcessingPoint::Kind::earthquakeStart;
  state.points[0].eventNumber = 7;
  state.points[0].lines = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  state.points[0].earthquakes = {7, 5, 1};
  state.points[0].geoExtent = {1.0 / 3.0, -1e8, 1e8, 42.123456789012345};
  state.points[1].kind = ProcessingPoint::Kind::processingEnd;
  state.points[1].eventNumber = 7;
  state.points[1].calibrationStoreLines = 303;
  state.points[1].earthquakes = {2147483647, 0, 12};
  state.cards = {"OUTFOLDER RUN", "", "ATTLOC       10    0    1"};
  const std::string text = restartStateText(state);
  std::string why;
  const std::optional<RestartState> back = parseRestartState(text, why);
  ASSERT_TRUE(back.has_value()) << why;
  EXPECT_EQ(back->points[0].geoExtent, state.points[0].geoExtent);
  EXPECT_EQ(back->points[0].lines, state.points[0].lines);
  EXPECT_EQ(back->points[0].earthquakes.processed, 5);
  EXPECT_EQ(back->points[1].earthquakes.read, 2147483647);
  EXPECT_EQ(back->points[1].earthquakes.skipped, 12);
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
  const std::size_t point = text.find('\n') + 1;
  const std::size_t cards = text.find("OUTFOLDER");
  std::string digit = text;
  digit[point + 20] = digit[point + 20] == '7' ? '8' : '7';
  std::string end = text;  // the calibration store lines of the end of the processing
  end[text.find('\n', point) + 1 + 1 + 11 * 12 - 1] = '4';
  std::string check = text;
  check[3] = check[3] == 'a' ? 'b' : 'a';
  for (const std::string& other :
       {text.substr(0, text.size() - 1), text.substr(0, point), text + "\n", text + "MAPINFO   1111100\n",
        end, text.substr(0, cards) + text.substr(text.find('\n', cards) + 1), digit, check,
        text.substr(0, cards) + "Quelt.Test-13\n" + text.substr(text.find('\n', cards) + 1)}) {
    SCOPED_TRACE(other);
    why.clear();
    EXPECT_FALSE(parseRestartState(other, why).has_value());
    EXPECT_EQ(why, changed);
  }
  EXPECT_FALSE(parseRestartState("", why).has_value());
  EXPECT_EQ(why, "it is empty");

  // Lines with a check value that fits them but out of the layout (the program writes none).
  const auto withCheck = [](const std::string& lines) { return checkValue(lines) + "\n" + lines; };
  const std::string lines = text.substr(point);
  std::string kind = lines;
  kind[0] = 'X';
  EXPECT_FALSE(parseRestartState(withCheck(kind), why).has_value());
  EXPECT_EQ(why, "line 2 is not a line of what the files held");
  EXPECT_FALSE(parseRestartState(withCheck(lines.substr(0, lines.find('\n') + 1)), why).has_value());
  EXPECT_EQ(why, "it ends after line 2, before the cards");
  EXPECT_FALSE(parseRestartState(withCheck(lines.substr(0, lines.size() - 1)), why).has_value());
  EXPECT_EQ(why, "its last line has no line end: the file was cut short");
}

}  // namespace
}  // namespace quelt
