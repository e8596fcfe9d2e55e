#include "plotscripts/batch_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quelt {
namespace {

TEST(BatchTextTest, CommentTextKeepsItsLengthWithoutOperators) {
  EXPECT_EQ(batchCommentText("Reggio & Messina"), "Reggio _ Messina");
  EXPECT_EQ(batchCommentText("a|b<c>d^e%f\"g"), "a_b_c_d_e_f_g");
  EXPECT_EQ(batchCommentText(std::string("x\x1A\ty\x7F")), "x__y_");
  EXPECT_EQ(batchCommentText("Citt\xE0 (Alta), =;!"), "Citt\xE0 (Alta), =;!");  // harmless in a comment
  // C1 controls and the line and paragraph separators in UTF-8, byte for byte.
  EXPECT_EQ(batchCommentText("a\xC2\x85"
                             "b\xE2\x80\xA8"
                             "c\x85"),
            "a__b___c\x85");
}

TEST(BatchTextTest, EchoTextWritesTheNameAsItIs) {
  EXPECT_EQ(batchEchoText("A&calc=x"), "A^&calc=x");
  EXPECT_EQ(batchEchoText("100% \"x\""), "100%% ^\"x^\"");
  EXPECT_EQ(batchEchoText("Pi|pe<>"), "Pi^|pe^<^>");
  EXPECT_EQ(batchEchoText("Borgo^"), "Borgo^^");  // a trailing caret cannot join the next line
  EXPECT_EQ(batchEchoText(std::string("Ctrl\x1AZ")), "Ctrl_Z");
  EXPECT_EQ(batchEchoText("U\xE2\x80\xA9&\xD0\xA3"), "U___^&\xD0\xA3");
  EXPECT_EQ(batchEchoText("(Alto) Basso"), "(Alto) Basso");
}

TEST(BatchTextTest, WordsAreQuotedWhereCmdWouldSplitThem) {
  EXPECT_EQ(batchWord(".\\OUT\\CARDS\\SETTING.BAT"), ".\\OUT\\CARDS\\SETTING.BAT");
  EXPECT_EQ(batchWord(".\\My Out\\CARDS\\SETTING.BAT"), "\".\\My Out\\CARDS\\SETTING.BAT\"");
  for (const char* word : {"a,b.ps", "a;b.ps", "a=b.ps", "a\tb.ps"}) {
    EXPECT_EQ(batchWord(word), "\"" + std::string(word) + "\"") << word;
  }
  // Trailing blanks stay after the word; a text quoted already is left alone.
  EXPECT_EQ(batchWord("PS\\a b.ps   "), "\"PS\\a b.ps\"   ");
  EXPECT_EQ(batchWord("PS\\ab.ps   "), "PS\\ab.ps   ");
  EXPECT_EQ(batchWord("\"C:\\gmt env\\env.bat\""), "\"C:\\gmt env\\env.bat\"");
  EXPECT_EQ(batchWord(""), "");
}

}  // namespace
}  // namespace quelt
