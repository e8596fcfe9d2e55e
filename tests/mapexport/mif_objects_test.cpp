#include "mapexport/mif_objects.h"

#include <gtest/gtest.h>

#include <string>

namespace quelt {
namespace {

// A MID text field is read whole by a MapInfo reader whatever it holds.
TEST(MifObjectsTest, MidTextFields) {
  struct Case {
    std::string field;
    std::string written;
  };
  const Case cases[] = {
      {"Casa Alta           ", "Casa Alta           "},  // as it is, width kept
      {"Bo\"rgo              ", "\"Bo\"\"rgo              \""},
      {"\"x\"", "\"\"\"x\"\"\""},
      {"Ctrl\x1AZ\tend", "Ctrl Z end"},  // control characters (a TAB would split the row) are blanks
      {"Citt\xE0 & (Alta)", "Citt\xE0 & (Alta)"},
  };
  for (const Case& c : cases) EXPECT_EQ(midTextField(c.field), c.written) << c.field;
}

}  // namespace
}  // namespace quelt
