/*
 * Checks the calls that measure folder names padded to a fixed width and, when their flag is set,
 * make the folder on disk. Lengths come back through reference arguments, and each test works in a
 * temporary folder of its own.
 */
#include "platform/createdir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fixed_text.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;

TEST(CREATEDIR, SetsBothLengthsWhateverTheFlag) {
  test::TempFolder tmp;
  // Starting from -1, which no length can be, shows that both are written even with the flag off:
  // 2 for ".\" and 4 for "RUN\", the backslash counted and the padding not.
  int baseLength = -1;
  int subLength = -1;
  CREATEDIR(tmp.path(), false, ' ', FixedText<200>(".\\").view(), baseLength, FixedText<200>("RUN\\").view(),
            subLength);
  EXPECT_EQ(baseLength, 2);
  EXPECT_EQ(subLength, 4);
  EXPECT_FALSE(fs::exists(tmp / "RUN"));
}

TEST(CREATEDIR, MakesOneLevelUnderTheBaseOrAloneWhenTheBaseIsBlank) {
  test::TempFolder tmp;
  int baseLength = 0;
  int subLength = 0;
  CREATEDIR(tmp.path(), true, ' ', FixedText<200>(".\\").view(), baseLength, FixedText<200>("RUN\\").view(),
            subLength);
  EXPECT_TRUE(fs::is_directory(tmp / "RUN"));

  // baseLength still holds 2 from the call before, so the 0 below shows that a blank base sets it
  // anew.
  CREATEDIR(tmp.path(), true, ' ', FixedText<200>().view(), baseLength, FixedText<200>("ALONE\\").view(),
            subLength);
  EXPECT_EQ(baseLength, 0);
  EXPECT_TRUE(fs::is_directory(tmp / "ALONE"));

  // A folder whose parent does not exist is not made, and nothing is reported.
  CREATEDIR(tmp.path(), true, ' ', FixedText<200>("NOPE\\").view(), baseLength,
            FixedText<200>("SUB\\").view(), subLength);
  EXPECT_FALSE(fs::exists(tmp / "NOPE"));
  // Making an existing folder again changes nothing.
  CREATEDIR(tmp.path(), true, ' ', FixedText<200>(".\\").view(), baseLength, FixedText<200>("RUN\\").view(),
            subLength);
  EXPECT_TRUE(fs::is_directory(tmp / "RUN"));
}

TEST(BASEDIR, SetsTheLengthAndMakesTheFolder) {
  test::TempFolder tmp;
  int length = 0;
  BASEDIR(tmp.path(), true, ' ', FixedText<200>("ONE\\").view(), length);
  EXPECT_EQ(length, 4);
  EXPECT_TRUE(fs::is_directory(tmp / "ONE"));
}

}  // namespace
}  // namespace quelt
