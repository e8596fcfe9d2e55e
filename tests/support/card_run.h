#pragma once
// The card reader run over a card file in a temporary folder, with or without the administrator
// password line (and a throw-away setting that accepts it) in front of the cards.

#include <string>
#include <string_view>

#include "support/admin_setting.h"
#include "support/run_fixture.h"

namespace quelt::test {

enum class CardMode { plain, administrator };

class CardRun {
 public:
  // Reads `cards` (lines ending in '\n'); with CardMode::administrator the password line comes
  // first. A stop inside the reader (ProgramStop) is kept in `stopStatus`.
  explicit CardRun(std::string_view cards, CardMode mode = CardMode::plain);

  RunContext& ctx() { return fixture_.ctx(); }
  RunParameters& run() { return fixture_.run(); }
  OutputFolders& folders() { return fixture_.folders(); }
  RunFixture& fixture() { return fixture_; }
  std::string console() const { return fixture_.consoleText(); }
  // The lines of a file in the run folder, after the buffered output is written out.
  std::vector<std::string> fileLines(std::string_view name);
  // True when the console shows `part`.
  bool consoleHas(std::string_view part) const { return console().find(part) != std::string::npos; }

  int stopStatus = 0;  // the exit status of a ProgramStop, 0 when the reader returned

 private:
  ScopedAdminSetting setting_;
  RunFixture fixture_;
};

// A line blank-padded (or cut) to `width` columns.
std::string padded(std::string_view text, std::size_t width = 200);
// A card line with a date in columns 47-62 after `start` (a selection line), ending in '\n'.
std::string dateLine(std::string_view start, std::string_view date);

}  // namespace quelt::test
