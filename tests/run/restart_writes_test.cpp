// The counters lines of the data sets: written over the file's last counters line (the file the
// run left, not a replacement), and the output of an earthquake handed to the system before the
// counters name the next one.
#include "run/restart_writes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/unit_io.h"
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
  writeRestartCounters(ctx, true);
  const ino_t first = inode(restart);
  EXPECT_NE(first, fresh);

  // The next data sets of the same earthquake: the counters line alone, in place; the rows of the
  // earthquake may stay in the unit's buffer.
  ctx.units.writeLine(31, "000001 row");
  for (int sample = 1; sample <= 3; ++sample) {
    ctx.params.restartCounters[RestartFile::N_PROGB] = sample;
    writeRestartCounters(ctx, false);
    EXPECT_EQ(inode(restart), first);
    const std::vector<std::string> lines = test::readLines(restart);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[2], std::string(ctx.params.restartHeader.view()));
    EXPECT_EQ(lines[3], formatRestartCounters(ctx.params.restartCounters));
  }
  EXPECT_EQ(test::readFile(f.path("table.dat")), "");

  // The counters of the next earthquake: its rows are in the file first.
  ctx.params.restartCounters[RestartFile::N_EVENT] = 2;
  writeRestartCounters(ctx, false);
  EXPECT_EQ(test::readFile(f.path("table.dat")), "000001 row\n");
  EXPECT_EQ(test::readLines(restart)[3], formatRestartCounters(ctx.params.restartCounters));
  EXPECT_EQ(inode(restart), first);
}

}  // namespace
}  // namespace quelt
