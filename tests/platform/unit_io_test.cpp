// Formatted records on file units and on the console. These need the formatted-record module;
// until it is part of the tree the tests are skipped.
#if __has_include("platform/fortran_format.h")
#define QUELT_HAVE_FORMAT 1
#include "platform/unit_io.h"

#include "platform/console_io.h"
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/unit_numbers.h"
#include "support/test_support.h"

namespace quelt {
namespace {

#ifdef QUELT_HAVE_FORMAT

namespace fs = std::filesystem;

class UnitIoTest : public ::testing::Test {
 protected:
  test::TempFolder folder_;
  fs::path dir_ = folder_.path();
  std::string slurp(const std::string& name) const { return test::readFile(dir_ / name); }
};

TEST_F(UnitIoTest, FormattedAndListDirectedRecordsReachTheFile) {
  {
    FileUnits units(dir_, dir_);
    ASSERT_EQ(units.open(kOutfullUnit, "outfull.dat"), 0);
    units.write(kOutfullUnit, Format("(1X,A,I5)"), "N =", 42);
    units.write(kOutfullUnit, Format("(A,/,A)"), "one", "two");
    units.writeList(kOutfullUnit, 7);
  }
  EXPECT_EQ(slurp("outfull.dat"), " N =   42\none\ntwo\n            7\n");
}

TEST_F(UnitIoTest, ReadTakesRecordsFromTheUnitAndMeetsTheEnd) {
  std::ofstream(dir_ / "in.dat") << "   12  3.5\n  1\n  2\n";
  FileUnits units(dir_, dir_);
  ASSERT_EQ(units.open(9, "in.dat", OpenStatus::Old), 0);
  int n = 0;
  double x = 0.0;
  EXPECT_EQ(units.read(9, Format("(I5,F5.1)"), n, x), ReadStatus::ok);
  EXPECT_EQ(n, 12);
  EXPECT_DOUBLE_EQ(x, 3.5);
  int a = 0;
  int b = 0;
  EXPECT_EQ(units.read(9, Format("(I3,/,I3)"), a, b), ReadStatus::ok);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(units.read(9, Format("(I3)"), a), ReadStatus::end);
  // The same records through the unit's record source, after a backspace over the end and one record.
  units.backspace(9);
  units.backspace(9);
  EXPECT_EQ(readRecords(Format("(I3)"), units.source(9), a), ReadStatus::ok);
  EXPECT_EQ(a, 2);
}

TEST(ConsoleIo, FormattedAndListDirectedLines) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  console.write(Format("(A,/,1X,A)"), "Opening", "done");
  console.list("Event # ", 3);
  EXPECT_EQ(out.str(), "Opening\n done\n Event #            3\n");
}

#else

TEST(UnitIo, NeedsTheFormattedRecordModule) {
  GTEST_SKIP() << "platform/fortran_format.h is not in the tree";
}

#endif

}  // namespace
}  // namespace quelt
