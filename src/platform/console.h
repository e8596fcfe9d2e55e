#pragma once
// The console of the run: lines out (flushed at once, so the user sees progress), lines in for
// the few questions, and the pause after errors. At the end of input, or with a closed standard
// input, nothing waits: ask() gives its default answer and pause() returns at once.
//
// Lines out may echo records of the user's files (a card, an input record), whose bytes would reach
// the terminal as they are: an ESC starts a sequence that clears the screen or retitles the window.
// Every control character but the TAB is therefore shown by its name in angle brackets ("<ESC>",
// "<BEL>", "<NUL>", "<DEL>"), and so are the other control characters of UTF-8 ("<U+009B>",
// "<U+2028>": the C1 controls and the line and paragraph separators, as isControlCharacter of
// platform/name_characters.h names them), the byte-order mark, which a terminal does not show
// ("<U+FEFF>"), and the bytes that are not UTF-8 ("<0x9B>"); other text, TABs and UTF-8 letters
// included, goes out as it is.

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace quelt {

class Format;  // platform/fortran_format.h; list() and write() are defined in platform/console_io.h

// `text` with its control characters and stray bytes shown as the console shows them.
std::string consoleShown(std::string_view text);
// `text` with each TAB shown as "<TAB>" and each byte-order mark (U+FEFF) as "<U+FEFF>": for the
// lines of a file whose columns count (a card), where a TAB that moves the cursor, or a mark that
// takes three columns and shows none, would hide why a value stands in the wrong columns; in the
// messages of the files too.
std::string tabsNamed(std::string_view text);
// The character of `text` that begins at byte `at` (below text.size()), as a message names one
// character: a control character by its name ("<TAB>", "<CR>"), a byte that is not UTF-8 by its
// value ("<0xA0>"), any other character outside ASCII by its code point ("<U+FEFF>", "<U+00A0>"),
// a character of ASCII as it is.
std::string characterNamed(std::string_view text, std::size_t at);
// What a character that shows as a blank or shows nothing is: "a no-break space" (U+00A0, also as
// the Latin-1 byte 0xA0), "a byte-order mark" (U+FEFF), "a zero-width space" (U+200B), "an
// ideographic space" (U+3000), ...; empty for any other character (a control character is named by
// characterNamed already).
std::string_view blankLookingCharacter(char32_t code);
// characterNamed, followed for a character of blankLookingCharacter by what it is in brackets:
// "<U+00A0> (a no-break space)", "<0xA0> (a no-break space)", "<TAB>", "Q".
std::string characterDescribed(std::string_view text, std::size_t at);

class Console {
 public:
  Console(std::istream& in, std::ostream& out);  // the program passes std::cin / std::cout

  void line(std::string_view text);  // one line of output
  template <class... T>
  void list(const T&... items);  // list-directed line
  template <class... T>
  void write(const Format& f, const T&... items);  // the records of a formatted write

  // One line of input without its line end (a CR before the LF is dropped); at the end of input
  // returns `defaultAnswer`.
  std::string ask(std::string_view defaultAnswer);
  // Shows the pause prompt and waits for Enter; returns at once at the end of input.
  void pause();

  static constexpr std::string_view kPausePrompt = " Press Enter to go on . . .";

  // The lines shown so far (the pause prompts among them), which number a line of the output.
  std::size_t linesShown() const { return linesShown_; }

 private:
  std::istream& in_;
  std::ostream& out_;
  std::size_t linesShown_ = 0;
};

}  // namespace quelt
