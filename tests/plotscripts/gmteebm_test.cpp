/*
 * Runs GMTEEBM or GMTEEBMPLUS into a captured batch file and compares the lines by position, so
 * one added or dropped line shows up at once. The helper opens a new capture for each call, so no
 * output carries over between cases. With the environment switch off the settings shrink to a
 * "rem" line; with it on they are written out.
 */
#include "plotscripts/gmteebm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/units_folder.h"

namespace quelt {
namespace {

using test::UnitsFolder;

// path and folder matter just for the extended head; the plain one is called without them.
std::vector<std::string> head(bool gs, bool env, std::string_view gsText, std::string_view envText,
                              bool extended, std::string_view path = "OUT\\",
                              std::string_view folder = "CARDS\\") {
  UnitsFolder f;
  f.units().open(50, "head.bat");
  const BatchHeadSettings s{gs, gsText, env, envText};
  if (extended) {
    GMTEEBMPLUS(f.units(), s, "", path, folder, 50);
  } else {
    GMTEEBM(f.units(), s, "", "", 50);
  }
  return f.lines(50);
}

TEST(GmteebmTest, StandardHeadWithSwitchesOffAndOn) {
  // The texts are padded with blanks to 200 characters, and the expected lines end right after the
  // word, so the padding must not reach the batch.
  std::string gs(200, ' ');
  gs.replace(0, 11, "ghostscript");
  std::string env(200, ' ');
  env.replace(0, 10, "gmtenv.bat");
  const std::vector<std::string> off = head(false, false, gs, env, false);
  ASSERT_EQ(off.size(), 4u);
  EXPECT_EQ(off[0], "rem SET ghostscript");
  EXPECT_EQ(off[1], "rem call gmtenv.bat");
  EXPECT_EQ(off[2], "rem gmtset options: PAPER_MEDIA, PAGE_ORIENTATION, and so on ");
  // The 61 characters include the blank at the end of the line.
  EXPECT_EQ(off[2].size(), 61u);
  EXPECT_EQ(off[3], "REM " + std::string(90, '*'));

  const std::vector<std::string> on = head(true, true, gs, env, false);
  ASSERT_EQ(on.size(), 17u);
  EXPECT_EQ(on[0], "SET ghostscript");
  EXPECT_EQ(on[1], "call gmtenv.bat");
  EXPECT_EQ(on[2], "gmtset PAPER_MEDIA  a4");
  EXPECT_EQ(on[7], "gmtset BASEMAP_TYPE   plain");
  EXPECT_EQ(on[11], "gmtset X_ORIGIN\t 0");  // a TAB, not blanks
  EXPECT_EQ(on[12], "gmtset Y_ORIGIN\t 0");
  EXPECT_EQ(on[15], "gmtset HEADER_FONT_SIZE 7p");
  EXPECT_EQ(on[16], "REM " + std::string(90, '*'));

  // The Ghostscript switch changes the first line only; blank texts leave the keywords.
  const std::vector<std::string> mixed = head(true, false, std::string(200, ' '), "my env.bat  ", false);
  // Four lines, not 17: the gmtset block follows the second switch, not the first.
  ASSERT_EQ(mixed.size(), 4u);
  EXPECT_EQ(mixed[0], "SET ");
  EXPECT_EQ(mixed[1], "rem call \"my env.bat\"");  // a name with a blank is one word of the call
}

TEST(GmteebmTest, ExtendedHeadCallsTheSettings) {
  const std::vector<std::string> off = head(false, false, "gs", "env.bat", true);
  ASSERT_EQ(off.size(), 5u);
  EXPECT_EQ(off[0], "call OUT\\CARDS\\SETTING.BAT");
  EXPECT_EQ(off[1], "rem SET gs");
  const std::vector<std::string> on = head(true, true, "gs", "env.bat", true);
  // The plain 17 lines, plus the call in front and three more gmtset lines, give 21.
  ASSERT_EQ(on.size(), 21u);
  EXPECT_EQ(on[16], "gmtset HEADER_FONT_SIZE 8p");
  EXPECT_EQ(on[17], "gmtset COLOR_BACKGROUND 255/0/0");
  EXPECT_EQ(on[18], "gmtset TICK_PEN 1");
  EXPECT_EQ(on[19], "gmtset LINE_STEP 0.015c");
  // No separator is added between the pieces.
  EXPECT_EQ(head(false, false, "", "", true, "OUT", "CARDS")[0], "call OUTCARDSSETTING.BAT");
  EXPECT_EQ(head(false, false, "", "", true, "", "")[0], "call SETTING.BAT");
}

}  // namespace
}  // namespace quelt
