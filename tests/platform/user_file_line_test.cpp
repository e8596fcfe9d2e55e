// The lines of the user's files: a byte-order mark at the start of the file is passed over, and
// one anywhere else is a character of its line.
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
  }
}

}  // namespace
}  // namespace quelt
