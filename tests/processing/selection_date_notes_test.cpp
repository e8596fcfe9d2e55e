// Which dates of the selection cards are named as matching no earthquake: those in force once the
// cards are read, each by the line it was read from, against every header of the input file.
#include "processing/selection_date_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/admin_setting.h"
#include "support/event_input_file.h"
#include "support/run_fixture.h"

namespace quelt {
namespace {

// The names of this file, apart from those of the other files of the folder (one unity build).
namespace selection_date_notes {

std::string dateLine(std::string_view word, std::string_view date) {
  return std::string(word) + std::string(46 - word.size(), ' ') + std::string(date) + "\n";
}

constexpr char kBootstrapSel[] = "BTSTRP        5  2.0            0.0   10  sel\n";

struct Case {
  const char* name;
  std::string cards;  // after the password line (line 1)
  std::vector<UnmatchedSelectionDate> named;
};

// The dates of a later card take the rows of the earlier one, and only the first `count` rows are in
// force; rows that no date line filled (a block left at its largest number of EVENTSF lines) are not
// named; a header that the end of the file cuts short is an earthquake of the input; the dates of a
// BTSTRP block stay in force under a later "all", but not where the bootstrap is off (a calibration
// run).
TEST(SelectionDateNotes, TheDatesInForceAreMatchedAgainstEveryHeader) {
  const SelectionCard f = SelectionCard::fselectionf;
  const SelectionCard b = SelectionCard::btstrp;
  const Case cases[] = {
      {"a date of the file and one of no earthquake",
       "FSELECTIONF     2    2\n" + dateLine("EVENTSF", "1901 05 12 10 30") + "# a note\n" +
           dateLine("EVENTSF", "1901 05 12 10 31"),
       {{f, 5, {1901, 5, 12, 10, 31}}}},
      {"a later card in force, its one row replacing the earlier first",
       "FSELECTIONF     2    2\n" + dateLine("EVENTSF", "1999 05 12 10 30") +
           dateLine("EVENTSF", "1998 05 12 10 30") + "FSELECTIONF     1    1\n" +
           dateLine("EVENTSF", "1902 05 12 10 30"),
       {}},
      {"rows left unfilled at the largest number of EVENTSF lines",
       "FSELECTIONF     3    1\n" + dateLine("EVENTSF", "1901 05 12 10 30") +
           dateLine("EVENTSF", "1997 05 12 10 30"),
       {}},
      {"both cards, the block under a later BTSTRP with all",
       std::string(kBootstrapSel) + "BSELECTIONB%    2    2\n" + dateLine("EVENTSB%", "1902 05 12 10 03") +
           dateLine("EVENTSB%", "1901 05 12 10 30") + "BTSTRP        5  2.0            0.0   10  all\n" +
           "FSELECTIONF     1    1\n" + dateLine("EVENTSF", " 856 -5 12 10 30"),
       {{b, 4, {1902, 5, 12, 10, 3}}, {f, 8, {856, -5, 12, 10, 30}}}},
      {"the block of a calibration run, without bootstrap",
       "COMPCOEF      3\n" + std::string(kBootstrapSel) + "BSELECTIONB%    1    1\n" +
           dateLine("EVENTSB%", "1902 05 12 10 03"),
       {}},
  };
  // Two earthquakes, the second cut short by the end of the file.
  std::vector<test::InputEvent> events = test::syntheticEvents(2, 12, "Sel", 1901, 42.0, 12.5, 70);
  events[1].announcedCount = 20;
  const test::ScopedAdminSetting admin;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::RunFixture fixture;
    test::writeFile(fixture.path("input.dat"), test::inputFileText(events));
    fixture.readCards(std::string(test::ScopedAdminSetting::kPassword) + "\n" + c.cards);
    ASSERT_EQ(fixture.run().Ierrmod, 0) << fixture.consoleText();
    SelectionDateMatch match(fixture.ctx());
    matchHeaders(fixture.ctx(), match);
    EXPECT_EQ(match.unmatched(), c.named);
  }
  EXPECT_EQ(
      unmatchedSelectionDateNote("input.dat", {b, 4, {856, -5, 12, 10, 3}}),
      "Line 4 of inpparm.dat, a date of the selection block of BTSTRP, matches no earthquake: no header "
      "of the input file \"input.dat\" has the year, month, day, hour and minute 856 -5 12 10 03, so it "
      "selects none");
}

}  // namespace selection_date_notes
}  // namespace
}  // namespace quelt
