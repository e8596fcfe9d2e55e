#include "control/restart_step.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fortran_format.h"
#include "run/run_context.h"
#include "support/run_fixture.h"
#include "support/test_support.h"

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

namespace fs = std::filesystem;

const std::string kRestartText = "    2.\\\n    2.\\\nH\n" + formatRestartCounters(RestartCounters{}) + "\n";

// A symbolic link, a folder or anything else than a regular file at the name RESTART.DAT is never
// opened, read through or replaced, whatever the answer (yes, no, or none without standard input):
// the run ends at once with status 3, the link and the file it names as they were, nothing made.
TEST(RestartStep, LinkOrFolderAtTheRestartFileIsRefusedWhateverTheAnswer) {
  for (const char* answer : {"y\n", "n\n", ""}) {
    for (const char* kind : {"link", "dangling link", "folder"}) {
      SCOPED_TRACE(std::string(kind) + " [" + answer + "]");
      test::TempFolder tmp;
      const fs::path work = tmp / "work";
      test::writeFile(work / "inpparm.dat", "OUTPUT    1\n");
      test::writeFile(work / "input.dat", "");
      test::writeFile(tmp / "target.dat", kRestartText);
      if (std::string(kind) == "link") fs::create_symlink("../target.dat", work / "RESTART.DAT");
      if (std::string(kind) == "dangling link") fs::create_symlink("../nothing.dat", work / "RESTART.DAT");
      if (std::string(kind) == "folder") fs::create_directory(work / "RESTART.DAT");
      const std::vector<std::string> before = test::namesIn(work);
      const test::RunResult result = test::runBinary(work, answer);
      EXPECT_EQ(result.exitStatus, 3) << result.out;
      const std::string why = std::string(kind) == "folder"
                                  ? " RESTART.DAT: a folder stands in its place\n"
                                  : " RESTART.DAT: a symbolic link stands in its place: neither the link nor "
                                    "the file it names is "
                                    "used\n";
      // The way out: what stands there goes, and the next start is a new run.
      const std::string advice =
          " Move it out of the way: the next start then begins a new run, which overwrites the output of the "
          "interrupted one\n";
      EXPECT_NE(result.out.find("  FILE - RESTART.DAT - UNUSABLE\n" + why + advice +
                                "      RESTART NOT POSSIBLE \n"),
                std::string::npos)
          << result.out;
      EXPECT_EQ(result.out.find("RESTART (y/n)"), std::string::npos) << "no answer can make it usable";
      EXPECT_EQ(test::namesIn(work), before);
      EXPECT_EQ(test::readFile(tmp / "target.dat"), kRestartText);
      EXPECT_FALSE(fs::exists(tmp / "nothing.dat"));
      if (std::string(kind) != "folder") {
        EXPECT_TRUE(fs::is_symlink(work / "RESTART.DAT"));
      } else {
        EXPECT_TRUE(fs::is_empty(work / "RESTART.DAT"));
      }
    }
  }
}

// A link or a folder at RESTART.DAT.tmp, the temporary file of every replacement of RESTART.DAT: the
// first replacement (a new run's file) fails naming it, status 4, a resume is refused by its checks
// before it takes the file over, status 3, and the link, the file it names and RESTART.DAT stay as
// they were.
TEST(RestartStep, LinkOrFolderAtTheTemporaryFileIsNeverWrittenThrough) {
  struct Case {
    const char* restartFile;  // content of RESTART.DAT, or none
    const char* answer;
  };
  for (const Case& c :
       {Case{nullptr, ""}, Case{kRestartText.c_str(), "n\n"}, Case{kRestartText.c_str(), "y\n"}}) {
    for (const bool folder : {false, true}) {
      SCOPED_TRACE(std::string(folder ? "folder" : "link") + (c.restartFile ? " with RESTART.DAT [" : " [") +
                   c.answer + "]");
      test::TempFolder tmp;
      const fs::path work = tmp / "work";
      test::writeFile(work / "inpparm.dat", "OUTPUT    1\n");
      test::writeFile(work / "input.dat", "");
      if (c.restartFile) test::writeFile(work / "RESTART.DAT", c.restartFile);
      test::writeFile(tmp / "victim.txt", "the victim's text\n");
      if (folder) {
        fs::create_directory(work / "RESTART.DAT.tmp");
      } else {
        fs::create_symlink("../victim.txt", work / "RESTART.DAT.tmp");
      }
      const test::RunResult result = test::runBinary(work, c.answer);
      if (std::string(c.answer) == "y\n") {
        EXPECT_EQ(result.exitStatus, 3) << result.out;
        EXPECT_NE(
            result.out.find(std::string("  FILE - RESTART.DAT.tmp - UNUSABLE\n File \"RESTART.DAT.tmp\": ") +
                            (folder ? "a folder" : "a symbolic link") + " stands in its place" +
                            ": the run makes a file of that name itself as it replaces RESTART.DAT"),
            std::string::npos)
            << result.out;
      } else {
        EXPECT_EQ(result.exitStatus, 4) << result.out;
        EXPECT_NE(result.out.find(std::string(" Program stopped: Cannot write \"RESTART.DAT.tmp\": ") +
                                  (folder ? "a folder" : "a symbolic link") + " stands in its place\n"),
                  std::string::npos)
            << result.out;
      }
      EXPECT_EQ(test::readFile(tmp / "victim.txt"), "the victim's text\n");
      EXPECT_EQ(
          folder ? fs::is_directory(work / "RESTART.DAT.tmp") : fs::is_symlink(work / "RESTART.DAT.tmp"),
          true);
      if (c.restartFile) {
        EXPECT_EQ(test::readFile(work / "RESTART.DAT"), c.restartFile);
      } else {
        EXPECT_FALSE(fs::exists(work / "RESTART.DAT"));
      }
    }
  }
}

// A RESTART.DAT that cannot be read is refused with the answer yes, left as it was; with no it is
// replaced by the file of a new run, as any other.
TEST(RestartStep, UnreadableRestartFileIsRefusedWithTheAnswerYes) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  for (const char* answer : {"y\n", "n\n"}) {
    test::TempFolder tmp;
    test::writeFile(tmp / "inpparm.dat", "OUTPUT    1\n");
    test::writeFile(tmp / "input.dat", "");
    test::writeFile(tmp / "RESTART.DAT", kRestartText);
    fs::permissions(tmp / "RESTART.DAT", fs::perms::none);
    const test::RunResult result = test::runBinary(tmp.path(), answer);
    fs::permissions(tmp / "RESTART.DAT", fs::perms::owner_read | fs::perms::owner_write);
    if (answer[0] == 'y') {
      EXPECT_EQ(result.exitStatus, 3) << result.out;
      EXPECT_NE(
          result.out.find(" RESTART.DAT cannot be read: Permission denied\n Make RESTART.DAT readable, or "
                          "answer n: a new run starts and overwrites the output of the interrupted one\n"),
          std::string::npos);
      EXPECT_EQ(test::readFile(tmp / "RESTART.DAT"), kRestartText);
      EXPECT_FALSE(fs::exists(tmp / "outfull.dat"));
    } else {
      EXPECT_EQ(result.exitStatus, 0) << result.out;
      EXPECT_FALSE(fs::exists(tmp / "RESTART.DAT"));  // the new run went through
    }
  }
}

}  // namespace
}  // namespace quelt
