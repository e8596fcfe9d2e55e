/*
 * Pins down a fixed-width text that pads short input with blanks and cuts long input.
 */
#include "platform/fixed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quelt {
namespace {

TEST(FixedText, AlwaysHoldsExactlyItsCapacity) {
  FixedText<5> text;
  EXPECT_EQ(text.view(), "     ");
  text = "ab";
  EXPECT_EQ(text.view(), "ab   ");
  text = "abcdefg";
  EXPECT_EQ(text.view(), "abcde");
  text = "";
  EXPECT_EQ(text.view(), "     ");
  // Indexes count from 0, so the blank before 'x' stays.
  text[1] = 'x';
  EXPECT_EQ(text.str(), " x   ");
  EXPECT_EQ(text.str().size(), 5U);
}

TEST(FixedText, HeadIsClampedToTheField) {
  const FixedText<4> text("abcd");
  EXPECT_EQ(text.head(2), "ab");
  EXPECT_EQ(text.head(0), "");
  // Lengths outside 0 to 4 are clamped: -3 acts as 0, 9 as 4.
  EXPECT_EQ(text.head(-3), "");
  EXPECT_EQ(text.head(9), "abcd");
}

}  // namespace
}  // namespace quelt
