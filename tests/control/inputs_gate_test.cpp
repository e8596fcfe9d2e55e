// The administrator gate inside the card reader: which lines pass, what they enable, and that a
// password line never reaches the echo, the card copy or a report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/inputs.h"
#include "support/card_run.h"

namespace quelt {
namespace {

using test::CardMode;
using test::CardRun;
using test::ScopedAdminSetting;

const std::string kPassword(ScopedAdminSetting::kPassword);

std::string allText(CardRun& r, std::initializer_list<std::string_view> files) {
  std::string text = r.console();
  for (std::string_view file : files) text += test::joinLines(r.fileLines(file));
  return text;
}

TEST(AdministratorGate, PasswordLineAnywhereEnablesTheGatedCards) {
  // Last line of the file, and followed on its line by other text.
  CardRun r("COMPCOEF      5\nTEMPFILE\nOUTPUT        1\n" + kPassword + " rest of the line\n",
            CardMode::plain);
  // CardMode::plain sets no setting: the line is an ordinary (unknown) card.
  EXPECT_EQ(r.run().Ierrmod, 1);
  EXPECT_FALSE(r.run().advancedMode);

  ScopedAdminSetting setting;
  test::RunFixture f;
  f.readCards("COMPCOEF      5\nTEMPFILE\n% comment\noutput        1\n" + kPassword + " rest of the line\n");
  EXPECT_TRUE(f.run().advancedMode);
  EXPECT_EQ(f.run().Ierrmod, 0) << f.consoleText();
  EXPECT_TRUE(f.run().tempFileOption);
  const std::string console = f.consoleText();
  EXPECT_NE(console.find("  PASSWORD 1 ADMINISTRATOR: OK !\n\n"), std::string::npos);
  EXPECT_EQ(console.find("PASSWORD 2"), std::string::npos);  // no second password is asked for
  EXPECT_EQ(console.find("Administrator setting"), std::string::npos);
  f.ctx().units.flushAll();
  for (const char* file : {"outfull.dat", "outparm.dat"}) {
    const std::string text = test::readFile(f.path(file));
    EXPECT_EQ(text.find("Quelt-Test"), std::string::npos) << file;
  }
  // The copy holds every other line as read, comments included and small letters kept.
  std::vector<std::string> copy = test::readLines(f.path("outparm.dat"));
  for (std::string& line : copy) line = test::rtrim(line);
  EXPECT_EQ(copy, (std::vector<std::string>{"COMPCOEF      5", "TEMPFILE", "% comment", "output        1"}));
}

TEST(AdministratorGate, OnlyLinesThatPassThemselvesAreSkipped) {
  // A line that begins like the password but differs within columns 1-13 is an ordinary line; a
  // password line inside a card's further lines is passed over there too.
  CardRun r(kPassword.substr(0, 12) + "X\n" + "FSELECTIONF    1    1\n" + kPassword + "\n" +
                test::padded("EVENTSF", 46) + "1997 09 26 09 40\n",
            CardMode::administrator);
  EXPECT_TRUE(r.run().advancedMode);
  EXPECT_TRUE(r.consoleHas(" unrecognized parameter card: QUELT-TEST\n"));
  EXPECT_EQ(r.run().singleEventDates[0].year, 1997);
  EXPECT_EQ(test::countLines(r.console(), "  PASSWORD 1 ADMINISTRATOR: OK !"), 2);
  EXPECT_EQ(allText(r, {"outfull.dat"}).find(kPassword), std::string::npos);
}

TEST(AdministratorGate, MissingOrUnreadableSettingKeepsAdvancedModeOff) {
  {
    ScopedAdminSetting none(false);
    test::RunFixture f;
    f.readCards(kPassword + "\nOUTPUT        1\n");
    EXPECT_FALSE(f.run().advancedMode);
    EXPECT_EQ(test::countLines(f.consoleText(), " Administrator setting not installed (" +
                                                    none.file().string() + "): advanced cards off"),
              1);
  }
  {
    ScopedAdminSetting broken(false);
    test::writeFile(broken.file(), "plain text, not a hash\n");
    test::RunFixture f;
    f.readCards(kPassword + "\nOUTPUT        1\n");
    EXPECT_FALSE(f.run().advancedMode);
    EXPECT_EQ(test::countLines(f.consoleText(), " Administrator setting unreadable (" +
                                                    broken.file().string() + "): advanced cards off"),
              1);
  }
}

}  // namespace
}  // namespace quelt
