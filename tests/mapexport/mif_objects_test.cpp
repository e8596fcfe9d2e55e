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
      // C1 controls and the line and paragraph separators in UTF-8 too, byte for byte; the lone
      // byte 0x85 is a Windows Latin-1 character.
      {"Nel\xC2\x85x\xE2\x80\xA8y\xE2\x80\xA9\x85", "Nel  x   y   \x85"},
      {"S\xC3\xA3o \xCE\xA3", "S\xC3\xA3o \xCE\xA3"},
  };
  for (const Case& c : cases) EXPECT_EQ(midTextField(c.field), c.written) << c.field;
}

}  // namespace
}  // namespace quelt
