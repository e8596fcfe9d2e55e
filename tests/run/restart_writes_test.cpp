// The counters lines of the data sets: written over the file's last counters line (the file the
// run left, not a replacement), and the output of an earthquake handed to the system before the
// counters name the next one, whose start (the line counters before its first data set) goes to
// "RESTART_STATE.DAT" with the start of the one before.
#include "run/restart_writes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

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

// The file reads back what was written, the extent to the last bit; a line out of its layout, or
// a file cut short, is not taken.
TEST(RestartWrites, RestartStateReadsBackWhatWasWritten) {
  RestartState state;
  state.points[0].kind = ProcessingPoint::Kind::earthquakeStart;
  state.points[0].eventNumber = 7;
  state.points[0].lines = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  state.points[0].geoExtent = {1.0 / 3.0, -1e8, 1e8, 42.123456789012345};
  state.points[1].kind = ProcessingPoint::Kind::processingEnd;
  state.points[1].eventNumber = 7;
  state.points[1].calibrationStoreLines = 303;
  state.cards = {"OUTFOLDER RUN", "", "ATTLOC       10    0    1"};
  const std::string text = restartStateText(state);
  std::string why;
  const std::optional<RestartState> back = parseRestartState(text, why);
  ASSERT_TRUE(back.has_value()) << why;
  EXPECT_EQ(back->points[0].geoExtent, state.points[0].geoExtent);
  EXPECT_EQ(back->points[0].lines, state.points[0].lines);
  EXPECT_EQ(back->cards, state.cards);
  RestartCounters counters{};
  counters[RestartFile::N_EVENT] = 7;
  EXPECT_EQ(resumePoint(*back, counters)->kind, ProcessingPoint::Kind::earthquakeStart);
  counters[RestartFile::N_DATA] = -1;
  EXPECT_EQ(resumePoint(*back, counters)->calibrationStoreLines, 303);
  counters[RestartFile::N_EVENT] = 6;
  EXPECT_FALSE(resumePoint(*back, counters).has_value());

  EXPECT_FALSE(parseRestartState(text.substr(0, text.size() - 1), why).has_value());
  EXPECT_EQ(why, "its last line has no line end: the file was cut short");
  std::string other = text;
  other[0] = 'X';
  EXPECT_FALSE(parseRestartState(other, why).has_value());
  EXPECT_EQ(why, "line 1 is not a line of what the files held");
  EXPECT_FALSE(parseRestartState(text.substr(0, text.find('\n') + 1), why).has_value());
  EXPECT_EQ(why, "it ends after line 1, before the cards");
}

}  // namespace
}  // namespace quelt
