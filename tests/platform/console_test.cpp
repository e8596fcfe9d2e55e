#include "platform/console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace quelt {
namespace {

TEST(Console, LinesGoOutInOrder) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  console.line(" RESTART (y/n): (default: n) ");
  console.line("");
  EXPECT_EQ(out.str(), " RESTART (y/n): (default: n) \n\n");
}

// A record echoed on the console never reaches the terminal with its control bytes: ESC would
// start a sequence (clear the screen, retitle the window), BEL rings, a stray byte of another
// encoding can be an 8-bit control. Letters of UTF-8 go out as they are.
TEST(Console, ControlBytesAreShownByName) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  console.line(std::string(" 42.628 13.290 \x1b[2J\x07 Amat\trice\x7f") + std::string(1, '\0') + "!");
  console.line(
      "Citt\xc3\xa0 \xe2\x82\xac \xc2\x9b"
      "2J \x9b \xc3 end");
  EXPECT_EQ(out.str(),
            " 42.628 13.290 <ESC>[2J<BEL> Amat\trice<DEL><NUL>!\n"
            "Citt\xc3\xa0 \xe2\x82\xac <U+009B>2J <0x9B> <0xC3> end\n");
  EXPECT_EQ(consoleShown("plain text"), "plain text");
}

TEST(Console, AskReadsOneLineAndGivesTheDefaultAtTheEnd) {
  std::istringstream in("y\r\n\nYes please\nlast");
  std::ostringstream out;
  Console console(in, out);
  EXPECT_EQ(console.ask("n"), "y");
  EXPECT_EQ(console.ask("n"), "");
  EXPECT_EQ(console.ask("n"), "Yes please");
  EXPECT_EQ(console.ask("n"), "last");
  EXPECT_EQ(console.ask("n"), "n");
  EXPECT_EQ(console.ask("n"), "n");
}

TEST(Console, ClosedInputNeverWaits) {
  std::istringstream in("y\n");
  in.setstate(std::ios::badbit);
  std::ostringstream out;
  Console console(in, out);
  EXPECT_EQ(console.ask("n"), "n");
  console.pause();
  EXPECT_EQ(out.str(), std::string(Console::kPausePrompt) + "\n");
}

TEST(Console, PauseShowsThePromptAndTakesOneLine) {
  std::istringstream in("\nanswer\n");
  std::ostringstream out;
  Console console(in, out);
  console.pause();
  EXPECT_EQ(out.str(), std::string(Console::kPausePrompt) + "\n");
  EXPECT_EQ(console.ask("n"), "answer");
  console.pause();  // end of input: returns at once
  EXPECT_EQ(console.ask("d"), "d");
}

}  // namespace
}  // namespace quelt
