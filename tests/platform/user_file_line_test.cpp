// The lines of the user's files: a byte-order mark at the start of the file is passed over, and
// one anywhere else is a character of its line; a file in UTF-16 is not read.
#include "platform/user_file_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_units.h"
#include "support/test_support.h"

namespace quelt {
namespace {

TEST(UserFileLine, AByteOrderMarkIsPassedOverAtTheStartOfTheFileAlone) {
  const std::string mark(kByteOrderMark);
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"no mark", "    2\n    3\n", {"    2", "    3"}},
      {"a mark at the start", mark + "    2\n    3\n", {"    2", "    3"}},
      {"a mark and CR LF", mark + ">\r\n    3\r\n", {">", "    3"}},
      {"a mark alone on the first line", mark + "\n    3\n", {"", "    3"}},
      {"a mark at the start of the second line", "    2\n" + mark + "    3\n", {"    2", mark + "    3"}},
      {"two marks at the start", mark + mark + "    2\n", {mark + "    2"}},
      {"the first bytes of a mark", "\xEF\xBB    2\n", {"\xEF\xBB    2"}},
      {"a mark alone in the file", mark, {""}},
  };
  test::TempFolder folder;
  FileUnits units(folder.path(), folder.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.write("list.txt", c.text);
    ASSERT_EQ(units.open(9, "list.txt", OpenStatus::Old), 0);
    std::vector<std::string> lines;
    int linesRead = 0;
    for (std::string line; readUserFileLine(units, 9, line, linesRead);) lines.push_back(line);
    units.close(9);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(linesRead, static_cast<int>(c.lines.size()));
    // The same lines into a string whose storage goes back zeroed (the lines of the cards).
    ASSERT_EQ(units.open(9, "list.txt", OpenStatus::Old), 0);
    std::vector<std::string> wiped;
    linesRead = 0;
    for (WipedString line; readUserFileLine(units, 9, line, linesRead);) wiped.emplace_back(line);
    units.close(9);
    EXPECT_EQ(wiped, c.lines);
  }
}

// A file that begins with the mark of UTF-16 is not read, whichever byte order; a UTF-8 mark, and
// text in UTF-8 or Latin-1, are read.
TEST(UserFileLine, AFileThatBeginsWithTheMarkOfUtf16IsNotRead) {
  EXPECT_EQ(otherEncodingFault("\xFF\xFE" + std::string{'1', '\0'}), test::utf16Refusal("<0xFF><0xFE>"));
  EXPECT_EQ(otherEncodingFault("\xFE\xFF" + std::string{'\0', '1'}), test::utf16Refusal("<0xFE><0xFF>"));
  for (const std::string& readable :
       std::vector<std::string>{"", " 1781", std::string(kByteOrderMark) + " 1781", "\xC3\xA0 Citt\xC3\xA0",
                                "\xE0 Citt\xE0", "\xFF", "\xFE 1781"})
    EXPECT_EQ(otherEncodingFault(readable), "") << readable;
}

// A byte-order mark within a line: its column, within the columns looked at.
TEST(UserFileLine, AByteOrderMarkWithinALineIsFoundByItsColumn) {
  const std::string mark(kByteOrderMark);
  EXPECT_EQ(innerMarkColumn(mark + " 42.628", 7), 1);
  EXPECT_EQ(innerMarkColumn(" 1783 Cagliese" + mark + "   6.2", 56), 15);
  EXPECT_EQ(innerMarkColumn(" 1783 Cagliese" + mark + "   6.2", 14), 0);  // beyond the columns
  EXPECT_EQ(innerMarkColumn(" 42.628 \xEF\xBB", 20), 0);                  // the first bytes of a mark
  EXPECT_EQ(innerMarkColumn(" 42.628", 7), 0);
}

}  // namespace
}  // namespace quelt
