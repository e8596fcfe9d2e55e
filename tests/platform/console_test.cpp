#include "platform/console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// The console takes control characters as the names of the run do (platform/name_characters.h):
// NEL, the line and paragraph separators of UTF-8 by their code point, a no-break space, a
// Latin-1 letter cut from its UTF-8 form or a C1 byte outside UTF-8 as they are or as a byte.
TEST(Console, Utf8ControlCharactersAreShownByCodePointAsNamesBlankThem) {
  EXPECT_EQ(consoleShown("a\xC2\x85"
                         "b\xE2\x80\xA8"
                         "c\xE2\x80\xA9"
                         "d"),
            "a<U+0085>b<U+2028>c<U+2029>d");
  EXPECT_EQ(consoleShown("\xC2\xA0\xE2\x80\xA7\xF0\x9F\x8C\x8B"), "\xC2\xA0\xE2\x80\xA7\xF0\x9F\x8C\x8B");
  EXPECT_EQ(consoleShown("\xE2\x80 \x85 \xF0\x9F\x8C"), "<0xE2><0x80> <0x85> <0xF0><0x9F><0x8C>");
}

// A byte-order mark, which a terminal does not show, is named where the console and the messages of
// the files show text; one character is named by itself as the messages name it.
TEST(Console, AByteOrderMarkIsNamed) {
  EXPECT_EQ(consoleShown("\xEF\xBB\xBF 42.628"), "<U+FEFF> 42.628");
  EXPECT_EQ(tabsNamed("\xEF\xBB\xBFOUT\tPUT \xEF\xBB"), "<U+FEFF>OUT<TAB>PUT \xEF\xBB");
  EXPECT_EQ(tabsNamed("Citt\xC3\xA0"), "Citt\xC3\xA0");
  const std::vector<std::pair<std::string, std::string>> named = {
      {"\t", "<TAB>"},          {"\r", "<CR>"},     {"\x7F", "<DEL>"},      {"\xEF\xBB\xBF", "<U+FEFF>"},
      {"\xC2\xA0", "<U+00A0>"}, {"\xA0", "<0xA0>"}, {"\xFF\xFE", "<0xFF>"}, {"Q", "Q"}};
  for (const auto& [text, name] : named) EXPECT_EQ(characterNamed(text, 0), name) << name;
  // What a character that shows as a blank or as nothing is.
  const std::vector<std::pair<std::string, std::string>> described = {
      {"\xC2\xA0", "<U+00A0> (a no-break space)"},
      {"\xA0", "<0xA0> (a no-break space)"},
      {"\xEF\xBB\xBF", "<U+FEFF> (a byte-order mark)"},
      {"\xE2\x80\x8B", "<U+200B> (a zero-width space)"},
      {"\xE3\x80\x80", "<U+3000> (an ideographic space)"},
      {"\xE2\x80\x83", "<U+2003> (a space)"},
      {"\t", "<TAB>"},
      {"\xFF", "<0xFF>"},
      {"\xC3\xA9", "<U+00E9>"},
      {"Q", "Q"}};
  for (const auto& [text, name] : described) EXPECT_EQ(characterDescribed(text, 0), name) << name;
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
