#pragma once
// The console of the run: lines out (flushed at once, so the user sees progress), lines in for
// the few questions, and the pause after errors. At the end of input, or with a closed standard
// input, nothing waits: ask() gives its default answer and pause() returns at once.

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace quelt {

class Format;  // platform/fortran_format.h; list() and write() are defined in platform/console_io.h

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

 private:
  std::istream& in_;
  std::ostream& out_;
};

}  // namespace quelt
