#pragma once
// The card reader run over a card file in a temporary folder, with or without the administrator
// password line (and a throw-away setting that accepts it) in front of the cards.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "support/admin_setting.h"
#include "support/run_fixture.h"
#include "support/test_support.h"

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
  bool consoleHas(std::string_view part) const { return contains(console(), part); }

  int stopStatus = 0;  // the exit status of a ProgramStop, 0 when the reader returned

 private:
  ScopedAdminSetting setting_;
  RunFixture fixture_;
};

// The numbers (from 1) of the switches of `row` that are on.
template <std::size_t N>
std::vector<int> switchesOn(const std::array<bool, N>& row) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < N; ++i) {
    if (row[i]) numbers.push_back(static_cast<int>(i) + 1);
  }
  return numbers;
}

// A card line with a date in columns 47-62 after `start` (a selection line), ending in '\n'.
std::string dateLine(std::string_view start, std::string_view date);

}  // namespace quelt::test
