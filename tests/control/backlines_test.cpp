#include "control/backlines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_units.h"
#include "support/test_support.h"

namespace quelt {
namespace {

// Writes `lines` to "t.dat", opens it for appending, runs BACKLINES, writes "NEXT" and returns the
// file's lines.
std::vector<std::string> cutThenWrite(const std::vector<std::string>& lines, int event, int n, bool check) {
  test::TempFolder tmp;
  test::writeFile(tmp / "t.dat", test::joinLines(lines));
  {
    FileUnits units(tmp.path());
    EXPECT_EQ(units.open(7, "t.dat", OpenStatus::Unknown, OpenAccess::Append), 0);
    BACKLINES(units, 7, event, n, check);
    units.writeLine(7, "NEXT");
  }
  return test::readLines(tmp / "t.dat");
}

TEST(BACKLINES, WithoutTheCheckDropsExactlyNLines) {
  const std::vector<std::string> lines = {"head", "000001 a", "000002 b", "000002 c"};
  EXPECT_EQ(cutThenWrite(lines, 2, 2, false), (std::vector<std::string>{"head", "000001 a", "NEXT"}));
  EXPECT_EQ(cutThenWrite(lines, 2, 0, false),
            (std::vector<std::string>{"head", "000001 a", "000002 b", "000002 c", "NEXT"}));
  EXPECT_EQ(cutThenWrite(lines, 2, 9, false), (std::vector<std::string>{"NEXT"}));  // fewer lines than n
}

TEST(BACKLINES, TheCheckStopsAtALineOfAnotherEarthquake) {
  const std::vector<std::string> lines = {"head", "000001 a", "000002 b", "000002 c"};
  // Up to 5 lines, but only those of earthquake 2 go.
  EXPECT_EQ(cutThenWrite(lines, 2, 5, true), (std::vector<std::string>{"head", "000001 a", "NEXT"}));
  // The last line goes unseen, even when it belongs to another earthquake.
  EXPECT_EQ(cutThenWrite(lines, 1, 5, true),
            (std::vector<std::string>{"head", "000001 a", "000002 b", "NEXT"}));
  // Earthquake numbers of more than six digits are written and compared as asterisks.
  const std::vector<std::string> big = {"000007 x", "****** a", "****** b"};
  EXPECT_EQ(cutThenWrite(big, 1234567, 3, true), (std::vector<std::string>{"000007 x", "NEXT"}));
}

TEST(BACKLINES, AnEmptyFileStaysEmpty) {
  EXPECT_EQ(cutThenWrite({}, 3, 4, true), (std::vector<std::string>{"NEXT"}));
  // A single line of the earthquake: the cut reaches the start of the file and stops there.
  EXPECT_EQ(cutThenWrite({"000003 only"}, 3, 4, true), (std::vector<std::string>{"NEXT"}));
}

}  // namespace
}  // namespace quelt
