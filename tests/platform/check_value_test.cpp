#include "platform/check_value.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace quelt {
namespace {

// The check values of a file's leading lines are those of their bytes, line ends (and a CR before
// one) included, whatever the reads across the file's blocks; lines beyond the file, or before those
// already read, have none.
TEST(CheckValue, LeadingLinesOfAFileAreCheckedAsTheirBytes) {
  test::TempFolder tmp;
  std::string text = "first\r\n\n";
  const std::string longLine(100000, 'x');  // across the blocks of the reads
  text += longLine + "\nlast without its line end";
  test::writeFile(tmp / "input.dat", text);

  LeadingLinesCheck lines(tmp / "input.dat");
  EXPECT_EQ(lines.leadingLines(0), checkValue(""));
  EXPECT_EQ(lines.leadingLines(1), checkValue("first\r\n"));
  EXPECT_EQ(lines.leadingLines(1), checkValue("first\r\n"));  // the same lines again
  EXPECT_EQ(lines.leadingLines(3), checkValue("first\r\n\n" + longLine + "\n"));
  EXPECT_FALSE(lines.leadingLines(2).has_value());  // not read back
  EXPECT_FALSE(lines.leadingLines(4).has_value());  // the last line has no line end
  EXPECT_EQ(lines.wholeFile(), checkValue(text));
  EXPECT_FALSE(lines.leadingLines(5).has_value());
  EXPECT_EQ(fileCheckValue(tmp / "input.dat"), checkValue(text));

  LeadingLinesCheck atOnce(tmp / "input.dat");
  EXPECT_EQ(atOnce.wholeFile(), checkValue(text));

  // A file that is not there, or a folder, has no check value.
  EXPECT_FALSE(fileCheckValue(tmp / "missing.dat").has_value());
  EXPECT_FALSE(LeadingLinesCheck(tmp / "missing.dat").leadingLines(0).has_value());
  EXPECT_FALSE(fileCheckValue(tmp.path()).has_value());
  // Nor has a FIFO or a device, named or through a link: neither is read nor waited on; a link to
  // the file has the file's.
  ASSERT_EQ(::mkfifo((tmp / "pipe.dat").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", tmp / "zero.dat");
  std::filesystem::create_symlink(tmp / "input.dat", tmp / "linked.dat");
  for (const char* name : {"pipe.dat", "zero.dat"}) {
    EXPECT_FALSE(fileCheckValue(tmp / name).has_value()) << name;
    EXPECT_FALSE(LeadingLinesCheck(tmp / name).leadingLines(1).has_value()) << name;
  }
  EXPECT_EQ(fileCheckValue(tmp / "linked.dat"), checkValue(text));
  test::writeFile(tmp / "empty.dat", "");
  EXPECT_EQ(fileCheckValue(tmp / "empty.dat"), checkValue(""));
}

}  // namespace
}  // namespace quelt
