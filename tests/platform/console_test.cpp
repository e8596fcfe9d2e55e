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
