#include "control/restart_step.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/fortran_format.h"
#include "run/run_context.h"
#include "support/run_fixture.h"

namespace quelt {
namespace {

TEST(RestartLines, CountersRoundTripInTheirLayout) {
  RestartCounters counters{};
  for (int k = 0; k < kRestartCounterCount; ++k) counters[k] = (k % 2 == 0 ? 1 : -1) * k * 1234;
  counters[RestartFile::N_DATA] = -1;
  counters[RestartFile::NMETHOD] = 9999999;
  counters[RestartFile::NL_OUTB] = 2147483647;  // a bootstrap line counter far beyond 7 digits
  counters[RestartFile::NL_MTLB] = -2147483647;
  const std::string line = formatRestartCounters(counters);
  ASSERT_EQ(line.size(), 241U);
  EXPECT_EQ(line.substr(0, 13), "            0");  // 1X, then 1X,I11 with the value 0
  EXPECT_EQ(line.substr(12 * 20 - 10, 11), "    9999999");
  EXPECT_EQ(line.substr(12 * 18 - 10, 11), " 2147483647");
  EXPECT_EQ(line.substr(12 * 19 - 10, 11), "-2147483647");
  EXPECT_EQ(parseRestartCounters(line), counters);
}

// Only the program's own layout is read: a line of another layout (the 7-column fields of an
// older file among them) would read as wrong numbers, so it is refused, as are missing counters,
// blank fields and anything that is not an integer. Trailing blanks do not matter.
TEST(RestartLines, CountersLineInAnyOtherLayoutIsRefused) {
  RestartCounters counters{};
  for (int k = 0; k < kRestartCounterCount; ++k) counters[k] = 3 * k + 1;
  const std::string own = formatRestartCounters(counters);
  EXPECT_EQ(parseRestartCounters(own + "   "), counters);
  std::string sevenColumns = " ";
  for (int value : counters) sevenColumns += writeText(Format("(1X,I7)"), value);
  std::string blankField = own;
  blankField.replace(12 * 4 + 2, 11, std::string(11, ' '));
  std::string innerBlank = own;
  innerBlank.replace(12 * 20 - 10, 11, "       1  3");
  std::string leadingZeros = own;
  leadingZeros.replace(1, 12, " 00000000001");
  for (const std::string& line : {sevenColumns, own.substr(0, 12 * 19 + 1), blankField, innerBlank,
                                  leadingZeros, std::string(), std::string("abcde"), "x" + own.substr(1)}) {
    EXPECT_FALSE(parseRestartCounters(line).has_value()) << "[" << line << "]";
  }
}

TEST(RestartLines, FolderLineHoldsItsLengthAndText) {
  EXPECT_EQ(formatRestartFolderLine(2, ".\\"), "    2.\\");
  EXPECT_EQ(formatRestartFolderLine(4, "RUN\\    "), "    4RUN\\");
  EXPECT_EQ(formatRestartFolderLine(0, ""), "    0");

  std::optional<RestartFolderLine> folder = parseRestartFolderLine("    8RESULTS\\");
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(folder->length, 8);
  EXPECT_EQ(folder->text.head(8), "RESULTS\\");
  // Blank length columns read as 0.
  folder = parseRestartFolderLine("");
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(folder->length, 0);
  // Lengths that are not integers, or that do not fit the 200-character field, are unusable.
  EXPECT_FALSE(parseRestartFolderLine("abcde").has_value());
  EXPECT_FALSE(parseRestartFolderLine("  201x").has_value());
  EXPECT_FALSE(parseRestartFolderLine("   -1").has_value());
}

// After the calibration stage N_DATA becomes -1 in line 4, read back from the file as event
// processing last wrote it.
TEST(RestartStep, NdataStepRewritesLineFourFromTheFile) {
  test::RunFixture f("y\n");
  RestartCounters counters{};
  counters[RestartFile::N_EVENT] = 9;
  counters[RestartFile::N_DATA] = 12;
  test::writeFile(f.path("RESTART.DAT"), "    2.\\\n    2.\\\n" + formatRestartCounters(counters) + "\n");
  f.startRun();
  ASSERT_TRUE(f.run().restartMode);
  EXPECT_EQ(f.run().restartCounters, counters);
  restartNdataStep(f.ctx());
  counters[RestartFile::N_DATA] = -1;
  EXPECT_EQ(f.run().restartCounters, counters);
  EXPECT_EQ(test::readLines(f.path("RESTART.DAT")),
            (std::vector<std::string>{"    2.\\", "    2.\\", "H", formatRestartCounters(counters)}));
}

}  // namespace
}  // namespace quelt
