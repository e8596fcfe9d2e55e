// The administrator gate inside the card reader: which lines pass, what they enable, and that a
// password line never reaches the echo, the card copy or a report.
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "control/card_reader.h"
#include "control/init.h"
#include "control/inputs.h"
#include "platform/usable_cpus.h"
#include "run/run_context.h"
#include "support/card_run.h"
#include "support/event_input_file.h"
#include "support/restart_run.h"

namespace quelt {
namespace {

using test::CardMode;
using test::CardRun;
using test::ScopedAdminSetting;

const std::string kGatePassword(ScopedAdminSetting::kPassword);
// The end of the report of every line that could be the password line, for a card typed so.
const std::string kCardLayout =
    "; if it is meant as a card, its columns 1-10 hold a character that no keyword holds: a card's keyword "
    "holds columns 1-10, its values begin in column 11";

std::string lowered(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

// `text` with each byte outside printable ASCII written as <0xNN>, for a trace.
std::string bytesShown(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      shown += std::string("<0x") + kDigits[byte >> 4] + kDigits[byte & 15] + ">";
    }
  }
  return shown;
}

std::string allText(CardRun& r, std::initializer_list<std::string_view> files) {
  std::string text = r.console();
  for (std::string_view file : files) text += test::joinLines(r.fileLines(file));
  return text;
}

TEST(AdministratorGate, PasswordLineAnywhereEnablesTheGatedCards) {
  // Last line of the file, and followed on its line by other text.
  CardRun r("COMPCOEF      5\nTEMPFILE\nOUTPUT        1\n" + kGatePassword + " rest of the line\n",
            CardMode::plain);
  // CardMode::plain sets no setting: the line is an ordinary (unknown) card.
  EXPECT_EQ(r.run().Ierrmod, 1);
  EXPECT_FALSE(r.run().advancedMode);

  ScopedAdminSetting setting;
  test::RunFixture f;
  f.readCards("COMPCOEF      5\nTEMPFILE\n% comment\noutput        1\n" + kGatePassword +
              " rest of the line\n");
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
    EXPECT_EQ(text.find(kGatePassword.substr(0, 10)), std::string::npos) << file;
  }
  // The copy holds every other line as read, comments included and small letters kept.
  std::vector<std::string> copy = test::readLines(f.path("outparm.dat"));
  for (std::string& line : copy) line = test::rtrim(line);
  EXPECT_EQ(copy, (std::vector<std::string>{"COMPCOEF      5", "TEMPFILE", "% comment", "output        1"}));
}

TEST(AdministratorGate, OnlyLinesThatPassThemselvesAreSkipped) {
  // A line that begins like the password but differs within columns 1-13 does not pass: it is
  // refused by its line number, never shown; a password line inside a card's further lines is
  // passed over there too.
  CardRun r(kGatePassword.substr(0, 12) + "4\n" + "FSELECTIONF    1    1\n" + kGatePassword + "\n" +
                test::padded("EVENTSF", 46) + "1997 09 26 09 40\n",
            CardMode::administrator);
  EXPECT_TRUE(r.run().advancedMode);
  EXPECT_EQ(r.run().Ierrmod, 1);
  EXPECT_TRUE(
      r.consoleHas(" Line 2 of inpparm.dat not accepted (it could be the administrator-password line, "
                   "so it is not shown): password not recognised" +
                   kCardLayout + "\n"));
  EXPECT_EQ(r.run().singleEventDates[0].year, 1997);
  EXPECT_EQ(test::countLines(r.console(), "  PASSWORD 1 ADMINISTRATOR: OK !"), 2);
  const std::string text = allText(r, {"outfull.dat"});
  EXPECT_EQ(text.find(kGatePassword.substr(0, 10)), std::string::npos);
  EXPECT_EQ(text.find("QUELT.TEST"), std::string::npos);
}

// A line that could be the administrator-password line (a character that no keyword holds in its
// first ten columns) appears in no file the run writes and nowhere on the console, neither whole
// nor as the upper-cased keyword columns of a card report, whatever the outcome of the check: no
// setting, a setting that cannot be read, a password mistyped by one character. The console says
// which line was not taken and why. The line stands on its own, inside the further lines of a card
// (whose neighbours the calibration copy "outparm.dat" keeps) and in front of a card's keyword.
TEST(AdministratorGate, APossiblePasswordLineIsShownNowhere) {
  enum class Setting { none, unreadable, installed };
  struct Case {
    Setting setting;
    std::string line;  // the possible password line
    std::string why;
  };
  const std::vector<Case> cases = {
      {Setting::none, "Secret.Pw1234", "Administrator setting not installed ("},
      {Setting::unreadable, "Secret.Pw1234", "Administrator setting unreadable ("},
      {Setting::installed, "Quelt.T@st-14", "password not recognised"},  // kGatePassword, one character off
      {Setting::installed, "OUTPUT.pw@13", "password not recognised"},   // begins like a card
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScopedAdminSetting setting(c.setting == Setting::installed);
    if (c.setting == Setting::unreadable) test::writeFile(setting.file(), "plain text, not a hash\n");
    test::TempFolder folder;
    folder.write("inpparm.dat", "COMPCOEF      5\nOUTPUT        1\n" + c.line + " rest of the line\n" +
                                    "FSELECTIONF    1    1\n" + c.line + "\n" + test::padded("EVENTSF", 46) +
                                    "1997 09 26 09 40\n" + "MAGCOEF       1\n" + c.line + "\n" +
                                    "            4.0          3.034          0.074\n");
    const test::RunResult result = test::runInProcess(folder.path(), "");
    EXPECT_EQ(result.exitStatus, 1);  // a card error
    std::string upper = c.line.substr(0, 10);
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const std::vector<std::string> shown = {c.line.substr(0, 10), upper};
    std::vector<std::pair<std::string, std::string>> texts = {{"console", result.out + result.err}};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
      if (entry.is_regular_file()) texts.emplace_back(entry.path().string(), test::readFile(entry.path()));
    }
    EXPECT_GE(texts.size(), 4u);  // the console, inpparm.dat, outfull.dat, outparm.dat, ...
    for (const auto& [name, text] : texts) {
      if (name.ends_with("inpparm.dat")) continue;
      for (const std::string& part : shown)
        EXPECT_EQ(text.find(part), std::string::npos) << name << ": " << part;
    }
    for (int line : {3, 5, 8}) {
      const std::string report = " Line " + std::to_string(line) +
                                 " of inpparm.dat not accepted (it could be the administrator-password line, "
                                 "so it is not shown): " +
                                 c.why;
      EXPECT_NE(result.out.find(report), std::string::npos) << line;
    }
  }
}

// The password line with characters in front of it that no password line begins with: a TAB, a
// byte-order mark (a second card file, saved with its mark, joined to the first), a no-break space
// (UTF-8 or Latin-1), the bytes FF FE, a carriage return, a control character, blanks, and any of
// them before a comment mark ('#', '%', '# ', '%%': a password commented out in an editor that
// indents). The line is refused by its number, with the character that stands first named, and its
// text, and its first 8 characters, reach no file of the folder and not the console, with the
// setting installed and without, at the head, the middle and the end of the card file, with LF and
// CRLF line ends. The controls: the bare password line, and the password line after the UTF-8 mark
// at the start of the file, are taken; a card file that begins with the mark of UTF-16 is read no
// further.
struct HiddenLineCase {
  std::string name;
  std::string cards;
  int line = 0;         // the line refused; 0: the password line is taken
  std::string first;    // how the refusal names its first character
  bool mark = false;    // a comment mark stands behind the first characters
  bool setting = true;  // the setting is installed
  std::string report;   // another console line in place of the refusal
};

void PrintTo(const HiddenLineCase& c, std::ostream* out) { *out << c.name; }

// A line refused: its number, how the refusal names its first character, and whether a comment mark
// stands behind the first characters.
HiddenLineCase refusedAt(std::string name, std::string cards, int line, std::string first, bool mark,
                         bool setting = true) {
  return {std::move(name), std::move(cards), line, std::move(first), mark, setting, ""};
}

// A password line taken, or (`report`) a file read no further.
HiddenLineCase notRefused(std::string name, std::string cards, std::string report = "") {
  return {std::move(name), std::move(cards), 0, "", false, true, std::move(report)};
}

std::vector<HiddenLineCase> hiddenLineCases() {
  const std::string before = "COMPCOEF      5\nOUTPUT        1\n";
  const std::string after = "\nTEMPFILE\n";
  std::vector<HiddenLineCase> cases = {
      refusedAt("Tab", before + "\t" + kGatePassword + after, 3, "<TAB>", false),
      refusedAt("InnerMark", before + "\xEF\xBB\xBF" + kGatePassword + after, 3,
                "<U+FEFF> (a byte-order mark)", false),
      refusedAt("NoBreakSpace", before + "\xC2\xA0" + kGatePassword + after, 3, "<U+00A0> (a no-break space)",
                false),
      refusedAt("Latin1NoBreakSpace", before + "\xA0" + kGatePassword + after, 3, "<0xA0> (a no-break space)",
                false),
      refusedAt("Utf16Mark", before + "\xFF\xFE" + kGatePassword + after, 3, "<0xFF>", false),
      refusedAt("CarriageReturn", before + "\r" + kGatePassword + after, 3, "<CR>", false),
      refusedAt("EscapeAndBlanks", before + "\x1B  " + kGatePassword + after, 3, "<ESC>", false),
      notRefused("BarePasswordLine", before + kGatePassword + after),
      notRefused("MarkAtTheHeadOfTheFile", "\xEF\xBB\xBF" + kGatePassword + "\n" + before + "TEMPFILE\n"),
      notRefused("Utf16File", "\xFF\xFE" + kGatePassword + "\n" + before + "TEMPFILE\n",
                 " inpparm.dat not read: " + test::utf16Refusal("<0xFF><0xFE>")),
  };
  // Each character, or two of them, before each comment mark.
  const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> heads = {
      {"Tab", {"\t", "<TAB>"}},
      {"NoBreakSpace", {"\xC2\xA0", "<U+00A0> (a no-break space)"}},
      {"Escape", {"\x1B", "<ESC>"}},
      {"Nul", {std::string(1, '\0'), "<NUL>"}},
      {"Del", {"\x7F", "<DEL>"}},
      {"ByteA0", {"\xA0", "<0xA0> (a no-break space)"}},
      {"ByteFF", {"\xFF", "<0xFF>"}},
      {"InnerMark", {"\xEF\xBB\xBF", "<U+FEFF> (a byte-order mark)"}},
      {"ZeroWidthSpace", {"\xE2\x80\x8B", "<U+200B> (a zero-width space)"}},
      {"IdeographicSpace", {"\xE3\x80\x80", "<U+3000> (an ideographic space)"}},
      {"BytesFFFE", {"\xFF\xFE", "<0xFF>"}},
      {"TabAndNoBreakSpace", {"\t\xC2\xA0", "<TAB>"}},
  };
  const std::vector<std::pair<std::string, std::string>> marks = {
      {"Hash", "#"}, {"Percent", "%"}, {"HashBlank", "# "}, {"TwoPercents", "%%"}};
  for (const auto& [headName, head] : heads) {
    for (const auto& [markName, mark] : marks) {
      cases.push_back(refusedAt(headName + "_" + markName, before + head.first + mark + kGatePassword + after,
                                3, head.second, true));
    }
  }
  // At the head and at the end of the file, with CRLF line ends, and without a setting.
  cases.push_back(refusedAt("TabHashAtTheHead", "\t#" + kGatePassword + "\nOUTPUT        1\nTEMPFILE\n", 1,
                            "<TAB>", true));
  cases.push_back(refusedAt("TabHashAtTheEnd", before + "TEMPFILE\n\t#" + kGatePassword, 4, "<TAB>", true));
  cases.push_back(
      refusedAt("NoBreakSpacePercentCrlf",
                "COMPCOEF      5\r\nOUTPUT        1\r\n\xC2\xA0%" + kGatePassword + "\r\nTEMPFILE\r\n", 3,
                "<U+00A0> (a no-break space)", true));
  cases.push_back(
      refusedAt("TabHashWithoutSetting", before + "\t#" + kGatePassword + after, 3, "<TAB>", true, false));
  cases.push_back(refusedAt("InnerMarkWithoutSetting", before + "\xEF\xBB\xBF" + kGatePassword + after, 3,
                            "<U+FEFF> (a byte-order mark)", false, false));
  return cases;
}

class AdministratorGateHiddenLine : public ::testing::TestWithParam<HiddenLineCase> {};

TEST_P(AdministratorGateHiddenLine, IsRefusedByItsNumberAndShownNowhere) {
  const HiddenLineCase& c = GetParam();
  ScopedAdminSetting setting(c.setting);
  std::string report = c.report;
  if (c.line > 0) {
    report =
        " Line " + std::to_string(c.line) +
        " of inpparm.dat not accepted (it could be the administrator-password line, so it is not shown): " +
        (c.setting ? "" : "Administrator setting not installed (" + setting.file().string() + "); ") +
        "it begins with " + c.first + ", and a password line holds the password from column 1" +
        (c.mark ? "; a comment line has its blank, '%' or '#' in column 1" : "") + kCardLayout;
  }
  const bool taken = report.empty();
  const auto lower = [](std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
  };
  test::RunFixture f;
  f.readCards(c.cards);
  f.ctx().units.flushAll();
  EXPECT_EQ(f.run().advancedMode, taken);
  EXPECT_EQ(f.run().Ierrmod, taken ? 0 : 1) << f.consoleText();
  EXPECT_EQ(f.run().tempFileOption, taken);
  if (!taken) {
    EXPECT_EQ(test::countLines(f.consoleText(), report), 1) << f.consoleText();
  }
  std::vector<std::pair<std::string, std::string>> texts = {{"console", f.consoleText()}};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(f.folder().path())) {
    if (entry.is_regular_file() && entry.path().filename() != "inpparm.dat")
      texts.emplace_back(entry.path().filename().string(), test::readFile(entry.path()));
  }
  EXPECT_GE(texts.size(), 3u);  // the console, outfull.dat, RESTART.DAT, ...
  for (const auto& [name, text] : texts) {
    EXPECT_EQ(text.find(kGatePassword), std::string::npos) << name;
    EXPECT_EQ(lower(text).find(lower(kGatePassword.substr(0, 8))), std::string::npos) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, AdministratorGateHiddenLine, ::testing::ValuesIn(hiddenLineCases()),
                         [](const ::testing::TestParamInfo<HiddenLineCase>& info) {
                           return info.param.name;
                         });

// The password with a byte that a password line does not hold there (a TAB, a carriage return, a
// no-break space, a control character, a letter outside ASCII, a blank and a TAB) in front of each of
// its characters and after it, a password of 13 characters and one of 10: on a line of its own, as a
// row of MAGCOEF and as a line of a selection block, where every report that quotes a card line
// (its first word, its columns 1-10, its echo, the bad-value report of a row) could show it. No four
// characters of it in a row reach the console or a file of the folder, with the setting of that
// password (written before its rule was recorded) and without a setting (where a comment, a blank in
// column 1, is copied: no password to hide). The password followed by such a byte is the password line (the
// byte reads as a blank after it); the bare password line opens the gate as before.
TEST(AdministratorGate, APasswordWithAnyByteAmongItsCharactersIsShownNowhere) {
  const std::vector<std::string> separators = {"\t", "\r", "\xC2\xA0", "\x01", "\x0B", "\xC3\xA9", " \t"};
  for (const std::string password : {"Qbar7.w2Xy9Zk", "Pw.Secret9"}) {
    std::vector<std::string> parts;  // every four characters of it in a row, as typed and in capitals
    for (std::size_t k = 0; k + 4 <= password.size(); ++k) {
      parts.push_back(password.substr(k, 4));
      std::string capitals = parts.back();
      for (char& ch : capitals) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      parts.push_back(capitals);
    }
    for (const bool installed : {true, false}) {
      const std::optional<ScopedAdminSetting> setting =
          installed ? std::optional<ScopedAdminSetting>(std::in_place, std::string_view(password),
                                                        PasswordRule::first)
                    : std::optional<ScopedAdminSetting>(std::in_place, false);
      {
        test::RunFixture bare;
        bare.readCards(password + "\nTEMPFILE\n");
        EXPECT_EQ(bare.run().advancedMode, installed);
      }
      // The byte set among the characters of the password, or in place of one of them (of its only
      // character that no keyword holds too: "Qbar7<TAB>w2Xy9Zk").
      std::vector<std::pair<std::string, std::size_t>> lines;
      for (const std::string& separator : separators) {
        for (std::size_t at = 0; at <= password.size(); ++at)
          lines.emplace_back(password.substr(0, at) + separator + password.substr(at), at);
      }
      for (const std::string separator : {"\t", "\x01", "\xC2\xA0"}) {
        for (std::size_t at = 0; at < password.size(); ++at)
          lines.emplace_back(password.substr(0, at) + separator + password.substr(at + 1), 0);
      }
      for (const auto& [line, at] : lines) {
        SCOPED_TRACE(bytesShown(line) + (installed ? " with the setting" : " without a setting"));
        test::RunFixture f;
        f.readCards("COMPCOEF      5\nOUTPUT        1\n" + line + "\nMAGCOEF       1\n" + line +
                    "\n            4.0          3.034          0.074\nFSELECTIONF    1    1\n" + line + "\n" +
                    test::padded("EVENTSF", 46) + "1997 09 26 09 40\nTEMPFILE\n");
        f.ctx().units.flushAll();
        // The password followed by the byte is the password line.
        if (at == password.size()) {
          EXPECT_EQ(f.run().advancedMode, installed);
        } else {
          EXPECT_FALSE(f.run().advancedMode);
          EXPECT_EQ(f.run().Ierrmod, 1);
        }
        std::vector<std::pair<std::string, std::string>> texts = {{"console", f.consoleText()}};
        for (const auto& entry : std::filesystem::recursive_directory_iterator(f.folder().path())) {
          if (entry.is_regular_file() && entry.path().filename() != "inpparm.dat")
            texts.emplace_back(entry.path().filename().string(), test::readFile(entry.path()));
        }
        for (auto& [name, text] : texts) {
          // Without a setting there is no password to hide: a comment is copied as read.
          if (!installed && line.front() == ' ' && name == "outparm.dat") continue;
          // A word of the parameters summary that holds "ecre" of "Pw.Secret9".
          for (std::size_t word = text.find("decrements"); word != std::string::npos;
               word = text.find("decrements"))
            text.erase(word, 10);
          for (const std::string& part : parts)
            EXPECT_EQ(text.find(part), std::string::npos) << name << ": " << part;
        }
      }
    }
  }
}

// Comments as users write them: notes, dates, references, a card commented out, rules of one
// character repeated.
const std::vector<std::string> kUserComments = {
    "# Run 3: Norcia test with ATTLOC",
    "# Date: 30 Oct 2016, as in the example",
    "# v2.1, calibration of 2024",
    "# NB: method 6 only",
    "# Author: M.R., see notes",
    "% (old) cards of 2019 run",
    "# tables, both map exports and the bootstrap plot pages.",
    "# see README.md, section 4",
    "%% 2016/10/30 run",
    "#TODO: check the depth",
    "# I0 >= 8.5 only!",
    "# (c) 2024 seismology group",
    "# ref. eq. (5) of the 1997 paper",
    "# 1) first run; 2) second",
    "# 42.5N, 13.1E: the epicentral area",
    "# Ie = 2.7 + 0.36 M ?",
    "#[cards of the calibration]",
    "# 1997.09.26 Colfiorito",
    "#Mw 6.5; depth 10 km",
    "# *** do not edit ***",
    "# run by A.B. on 2024-01-05",
    "# OUTFOLDER RUN",
    "#-------------",
    "#=============",
    "#*************",
    "#_____________",
    "#~~~~~~~~~~~~~",
    "%----- zones -----",
    // Notes whose first word could be the password (a character that no keyword holds): checked
    // against the setting, and copied.
    "# 12:30:45 UTC",
    "# key=value; other=1",
    "#a,b,c;d:e",
    "# v1.2.3-rc4",
    "#RUN.2024.01",
    "#$HOME/quelt $(date)",
    "# Norcia_2016 test",
    "# Author=Rossi",
    "# run/2024/05 rerun",
    "# v2.1,final",
    "# Sept.2016 revised",
    "# sample.count doubled",
    "# Reference: Rossi 2019",
    "# Modified: 2024-03-15",
    "# Project: Norcia",
    "# Catalogue: CPTI15 v4.0",
};

// The comments of the card texts of the tests.
const std::vector<std::string> kTestCardComments = {
    "# comment!",
    "# indented note",
    "# magnitude table",
    "# only comments",
    "# resumed",
    "# see: x",
    "# and another",
    "# skipped",
    "% a comment",
    "% a note",
    "% comment",
    "% comment.",
    "% the end",
    "%  note",
    "% here",
    "%    skipped",
    "% another",
    " a comment line",
    "#1997.09.26",
    "#ABCDEFGHIJ.KL",
    "#a.b",
    "#3",
    "#SETGMT    gmtenv.bat",
    "% calibration of the magnitude coefficients",
    "%           4.0          3.034",
};

// Every comment of the project's own card files (inpparm.dat below tests/ and examples/).
std::vector<std::string> projectCardComments() {
  std::vector<std::string> comments;
  for (const char* folder : {"tests", "examples"}) {
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(QUELT_SOURCE_DIR) / folder)) {
      if (entry.path().filename() != "inpparm.dat") continue;
      for (const std::string& line : test::readLines(entry.path())) {
        if (!line.empty() && (line[0] == ' ' || line[0] == '#' || line[0] == '%')) comments.push_back(line);
      }
    }
  }
  return comments;
}

// Every file that a run left in `folder` but the card file, and its console: what a user or another
// user of the folder can see.
std::vector<std::pair<std::string, std::string>> runTexts(const std::filesystem::path& folder,
                                                          const test::RunResult& result) {
  std::vector<std::pair<std::string, std::string>> texts = {{"console", result.out + result.err}};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename() != "inpparm.dat")
      texts.emplace_back(entry.path().string(), test::readFile(entry.path()));
  }
  return texts;
}

// A calibration run (COMPCOEF) whose card file holds every comment above and those of the project's
// card files, with the password commented out among them by '#', '# ', '%', a blank and '%%', with a
// comma, a colon, a semicolon or a full stop after it, quoted, bracketed and after a mark: the card
// copy "outparm.dat" holds every comment as read, in its order, and not the password commented out,
// which no other file (outfull.dat, RESTART_STATE.DAT, RESTART_LISTINGS.DAT: the run is killed
// before it removes them) and no console line holds either; with the password line (the comments
// compared with the password) and without it (their words checked against the setting). Without a
// setting there is no password to hide: every comment is copied.
enum class GateSetup { passwordLine, commentsAlone, noSetting };

class AdministratorGateCommentedPassword : public ::testing::TestWithParam<GateSetup> {};

TEST_P(AdministratorGateCommentedPassword, IsLeftOutOfEveryFileAndEveryOtherCommentIsCopied) {
  const GateSetup setup = GetParam();
  ScopedAdminSetting setting(setup != GateSetup::noSetting);
  std::vector<std::string> comments = kUserComments;
  const std::vector<std::string> project = projectCardComments();
  EXPECT_GE(project.size(), 10u);
  comments.insert(comments.end(), project.begin(), project.end());
  comments.insert(comments.end(), kTestCardComments.begin(), kTestCardComments.end());
  const std::vector<std::string> hidden = {"#" + kGatePassword,
                                           "# " + kGatePassword,
                                           "%" + kGatePassword,
                                           " " + kGatePassword,
                                           "%% " + kGatePassword + " (old)",
                                           "# " + kGatePassword + ", old one",
                                           "#" + kGatePassword + ": old",
                                           "% " + kGatePassword + "; 2023",
                                           "#" + kGatePassword + ".",
                                           "# \"" + kGatePassword + "\"",
                                           "# '" + kGatePassword + "'",
                                           "# (" + kGatePassword + ")",
                                           "#=" + kGatePassword,
                                           "# - " + kGatePassword};
  std::vector<std::string> lines = {"COMPCOEF      3", "OUTFOLDER R"};
  std::vector<std::string> copied = lines;
  const std::size_t step = comments.size() / hidden.size();
  ASSERT_GT(step, 2u);
  for (std::size_t k = 0; k < comments.size(); ++k) {
    lines.push_back(comments[k]);
    copied.push_back(test::rtrim(comments[k]));
    if (k % step != 2 || k / step >= hidden.size()) continue;
    lines.push_back(hidden[k / step]);
    if (setup == GateSetup::noSetting) copied.push_back(hidden[k / step]);
  }
  lines.push_back("OUTPUT        1");
  copied.push_back(lines.back());
  if (setup == GateSetup::passwordLine) lines.push_back(kGatePassword);

  test::TempFolder folder;
  folder.write("inpparm.dat", test::joinLines(lines));
  folder.write("input.dat", test::inputFileText({test::fivePointEvent()}));
  // Killed as it removes RESTART.DAT at its end: the calibration has written outparm.dat, and the
  // restart state files are still there.
  const test::KillPoint end{.fileText = "RESTART.DAT", .kind = test::KillPoint::Kind::removal};
  const test::RunResult result = test::runBinary(std::filesystem::path(QUELT_SEEDED_BINARY), folder.path(),
                                                 "", 300, {"1", end.argument()});
  ASSERT_EQ(result.signal, SIGKILL) << result.out;
  EXPECT_EQ(test::countLines(result.out, "  PASSWORD 1 ADMINISTRATOR: OK !"),
            setup == GateSetup::passwordLine ? 1 : 0);
  // Each comment left out is named by its number.
  int named = 0;
  for (const std::string& line : test::splitLines(result.out)) {
    named += test::contains(line,
                            " of inpparm.dat is left out of outparm.dat: it is a comment that holds the "
                            "administrator password");
  }
  EXPECT_EQ(named, setup == GateSetup::noSetting ? 0 : static_cast<int>(hidden.size())) << result.out;

  std::vector<std::string> copy = test::readLines(folder.path() / "R" / "outparm.dat");
  ASSERT_GT(copy.size(), copied.size());
  // The cards of the calibration follow.
  EXPECT_TRUE(copy[copied.size()].starts_with("M-I0COEF") || copy[copied.size()].starts_with("MAGCOEF"))
      << copy[copied.size()];
  copy.resize(copied.size());
  for (std::string& line : copy) line = test::rtrim(line);
  EXPECT_EQ(copy, copied);

  const std::vector<std::pair<std::string, std::string>> texts = runTexts(folder.path(), result);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const auto& text) { return text.first.ends_with("RESTART_STATE.DAT"); }));
  for (const auto& [name, text] : texts) {
    if (setup == GateSetup::noSetting && name.ends_with("outparm.dat")) continue;
    EXPECT_EQ(lowered(text).find(lowered(kGatePassword.substr(0, 8))), std::string::npos) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Comments, AdministratorGateCommentedPassword,
                         ::testing::Values(GateSetup::passwordLine, GateSetup::commentsAlone,
                                           GateSetup::noSetting),
                         [](const ::testing::TestParamInfo<GateSetup>& info) {
                           return info.param == GateSetup::passwordLine    ? "WithThePasswordLine"
                                  : info.param == GateSetup::commentsAlone ? "WithoutThePasswordLine"
                                                                           : "WithoutASetting";
                         });

std::atomic<int> gateWordChecks{0};

// A check of the setting's hash that counts its calls: the password of the tests verifies, every
// other word does not.
int countedGateCheck(const char*, const char* columns, unsigned long long length) {
  ++gateWordChecks;
  return std::string_view(columns, length) == kGatePassword ? 0 : 1;
}

// A check that cannot be made: the memory that the hash asks for cannot be had.
int failingGateCheck(const char*, const char*, unsigned long long) {
  ++gateWordChecks;
  errno = ENOMEM;
  return -1;
}

std::vector<std::string> copyLines(test::RunFixture& f) {
  f.ctx().units.flushAll();
  std::vector<std::string> copy = test::readLines(f.path("outparm.dat"));
  for (std::string& line : copy) line = test::rtrim(line);
  return copy;
}

// A card file refused for a typo (OUTSUM for OUTSUMM) with 36 comments whose first words hold marks:
// while the cards are read no comment is checked against the setting, with the password line or
// without it (the words of the comments wait for the copy to be written, which a run refused for its
// cards never writes); the password line is the one check.
TEST(AdministratorGate, NoCommentIsCheckedAgainstTheSetting) {
  ScopedAdminSetting setting;
  std::string comments;
  for (std::size_t k = 0; k < 36; ++k) comments += kUserComments[k % kUserComments.size()] + "\n";
  for (const bool passwordLine : {false, true}) {
    SCOPED_TRACE(passwordLine ? "with the password line" : "without it");
    test::RunFixture f;
    test::writeFile(f.path("inpparm.dat"), (passwordLine ? kGatePassword + "\n" : std::string()) +
                                               "COMPCOEF      3\n" + comments + "OUTSUM        1\n");
    f.ctx().adminSettingFile = test::adminSettingForTests();
    f.ctx().adminHashVerifier = countedGateCheck;
    gateWordChecks = 0;
    f.startRun();
    INIT(f.ctx());
    CardReader reader;
    startCardReading(f.ctx(), reader);
    administratorGate(f.ctx(), reader);
    readPassOne(f.ctx(), reader);
    placeOutputFolder(f.ctx(), reader);
    readPassTwo(f.ctx(), reader);
    endCardReading(f.ctx());
    EXPECT_EQ(f.run().Ierrmod, 1);
    EXPECT_TRUE(
        test::contains(f.consoleText(), " Line " + std::to_string(passwordLine ? 39 : 38) +
                                            " of inpparm.dat: columns 1-6 hold no card's keyword; did "
                                            "you mean OUTSUMM?"))
        << f.consoleText();
    EXPECT_EQ(reader.adminCheck.verifications(), passwordLine ? 1 : 0);
    EXPECT_EQ(gateWordChecks.load(), passwordLine ? 1 : 0);
  }
}

// The password quoted, bracketed or after a mark in a comment is left out of the card copy and
// named by its line number, beside comments of the same form that name no password, copied as read:
// under a setting written before (the password of the issue that found it) and one of now.
TEST(AdministratorGate, AQuotedPasswordIsLeftOutBesideCommentsCopiedAsRead) {
  for (const auto& [password, rule] :
       {std::pair<std::string, PasswordRule>{"Qbar7.w2Xy9Zk", PasswordRule::first},
        {"Xo.mp@Vr8st-1", PasswordRule::classes}}) {
    SCOPED_TRACE(password);
    ScopedAdminSetting setting(std::string_view(password), rule);
    const std::vector<std::string> hidden = {"# \"" + password + "\"", "# '" + password + "'",
                                             "# (" + password + ")", "#=" + password, "# - " + password};
    const std::vector<std::string> kept = {"# \"old\"", "# 'old'", "# (old)", "#=====", "# - old"};
    std::string cards = "COMPCOEF      3\n";
    for (std::size_t k = 0; k < hidden.size(); ++k) cards += kept[k] + "\n" + hidden[k] + "\n";
    test::RunFixture f;
    f.readCards(cards + "OUTPUT        1\n");
    EXPECT_EQ(f.run().Ierrmod, 0) << f.consoleText();
    f.ctx().units.flushAll();
    std::vector<std::string> copy = test::readLines(f.path("outparm.dat"));
    for (std::string& line : copy) line = test::rtrim(line);
    std::vector<std::string> expected = {"COMPCOEF      3"};
    expected.insert(expected.end(), kept.begin(), kept.end());
    expected.push_back("OUTPUT        1");
    EXPECT_EQ(copy, expected);
    for (int line = 3; line <= 11; line += 2) {
      EXPECT_TRUE(test::contains(
          f.consoleText(), " Line " + std::to_string(line) + " of inpparm.dat is left out of outparm.dat"))
          << line;
    }
    EXPECT_EQ(test::shownPart(f.consoleText(), password), "");
  }
}

// Under a setting written before its rule was recorded, a calibration run without the password line
// checks the words of its comments that the rule of that time admits, each distinct one once, and
// says once that writing the setting again makes the check cheaper; under a setting of the rule of
// now those words are no password of its rule and nothing is checked or said. Every comment is
// copied as read under both.
TEST(AdministratorGate, ASettingWrittenBeforeChecksTheWordsOfItsRuleAndSaysSo) {
  const std::vector<std::string> notes = {"# Reference: Rossi 2019", "# v1.2.3-rc4", "# Author=Rossi",
                                          "% v1.2.3-rc4 again"};
  std::vector<std::string> expected = {"COMPCOEF      3", "# notes"};
  expected.insert(expected.end(), notes.begin(), notes.end());
  expected.push_back("OUTPUT        1");
  const std::string said =
      " The administrator setting was written before the rule of its password was recorded: the words of "
      "the comments that a password of the rule of that time could be, a broad one, are checked against it "
      "before outparm.dat is written; written again with quelt-admin-password, the setting records the rule "
      "of its password, and this check is cheaper";
  for (const PasswordRule rule : {PasswordRule::first, PasswordRule::classes}) {
    SCOPED_TRACE(rule == PasswordRule::first ? "written before" : "of now");
    ScopedAdminSetting setting(std::string_view(kGatePassword), rule);
    test::RunFixture f;
    f.ctx().adminHashVerifier = countedGateCheck;
    gateWordChecks = 0;
    f.readCards(test::joinLines(expected));
    EXPECT_EQ(f.run().Ierrmod, 0) << f.consoleText();
    EXPECT_EQ(copyLines(f), expected);
    // Reference: (as typed), v1.2.3-rc4, Author=Rossi
    EXPECT_EQ(gateWordChecks.load(), rule == PasswordRule::first ? 3 : 0);
    EXPECT_EQ(test::countLines(f.consoleText(), said), rule == PasswordRule::first ? 1 : 0)
        << f.consoleText();
    EXPECT_FALSE(test::contains(f.consoleText(), "left out"));
  }
}

// Many comments, each with a word that the rule of now admits, and the password among them in three
// forms (as a word, quoted, after a label): each distinct word is checked once, the comments of the
// password are left out and named, every other comment is copied as read in its place, and the copy
// and the console are the same whether the run may use one CPU or all of them.
TEST(AdministratorGate, TheWordsOfTheCommentsAreCheckedOnceEachAlikeOnAnyNumberOfCpus) {
  ScopedAdminSetting setting;
  std::vector<std::string> lines = {"COMPCOEF      3"};
  std::vector<std::string> expected = lines;
  std::vector<int> leftOut;
  for (int k = 0; k < 30; ++k) {
    const std::string comment = "# run AB.cd!" + std::to_string(10 + k) + (k % 3 == 0 ? " again" : "");
    lines.push_back(comment);
    lines.push_back(comment);  // the same words twice
    expected.insert(expected.end(), {comment, comment});
    if (k % 10 == 4) {
      lines.push_back(std::vector<std::string>{"#" + kGatePassword, "# \"" + kGatePassword + "\"",
                                               "# pw=" + kGatePassword}[static_cast<std::size_t>(k / 10)]);
      leftOut.push_back(static_cast<int>(lines.size()));
    }
  }
  lines.push_back("OUTPUT        1");
  expected.push_back(lines.back());
  const std::string cards = test::joinLines(lines);

  cpu_set_t all;
  ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (!CPU_ISSET(cpu, &all)) continue;
    CPU_SET(cpu, &one);
    break;
  }
  std::vector<std::string> consoles;
  for (const cpu_set_t* cpus : {&one, &all}) {
    ASSERT_EQ(::sched_setaffinity(0, sizeof *cpus, cpus), 0);
    test::RunFixture f;
    f.ctx().adminHashVerifier = countedGateCheck;
    gateWordChecks = 0;
    f.readCards(cards);
    ASSERT_EQ(::sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(f.run().Ierrmod, 0) << f.consoleText();
    EXPECT_EQ(gateWordChecks.load(), 31);  // 30 words and the password
    EXPECT_EQ(copyLines(f), expected);
    for (const int line : leftOut) {
      EXPECT_EQ(test::countLines(f.consoleText(), " Line " + std::to_string(line) +
                                                      " of inpparm.dat is left out of outparm.dat: it is a "
                                                      "comment that holds the administrator password"),
                1)
          << line;
    }
    consoles.push_back(f.consoleText());
  }
  EXPECT_EQ(consoles[0], consoles[1]);
}

// A check of the comments' words that cannot be made (out of memory) is made again alone (here, where
// the two words were checked side by side); one that cannot be made alone is no verdict: each comment
// with a word to check is left out and named with why, as the password line would be; a comment
// without such a word is copied, and the run goes on.
TEST(AdministratorGate, ACommentWhoseCheckCannotBeMadeIsLeftOutAndNamed) {
  ScopedAdminSetting setting;
  test::RunFixture f;
  f.ctx().adminHashVerifier = failingGateCheck;
  gateWordChecks = 0;
  f.readCards("COMPCOEF      3\n# Mw6.5@Norcia\n# a note\n#\"" + kGatePassword + "\"\nOUTPUT        1\n");
  EXPECT_EQ(f.run().Ierrmod, 0) << f.consoleText();
  EXPECT_EQ(gateWordChecks.load(), usableCpuCount() > 1 ? 4 : 2);
  EXPECT_EQ(copyLines(f), (std::vector<std::string>{"COMPCOEF      3", "# a note", "OUTPUT        1"}));
  for (const int line : {2, 4}) {
    EXPECT_EQ(
        test::countLines(f.consoleText(),
                         " Line " + std::to_string(line) +
                             " of inpparm.dat is left out of outparm.dat: it is a comment, and the check "
                             "of its words against the administrator setting could not be made (Cannot "
                             "allocate memory)"),
        1)
        << f.consoleText();
  }
}

// The password behind another language's comment mark, or any first word and a TAB: each line is
// a card error named by its number and the comment mark alone (a comment mark is told where comments
// begin; a first word before a TAB, the TAB read as a blank, could be the password line of the first
// rule, which takes a blank inside, and is not shown without a setting; with a setting of the rule
// of now, which takes none, it is a line that is no card, named by its number and the TAB), never
// echoed, copied or shown beyond that mark, and never hashed: the password, and its first four
// characters in any case, are in no file of the folder and on no console line. The bare password line
// beside them still opens the gate with a setting; without one it is refused. A mark glued to its note
// ("//old.notes") is named by its column with a setting of the rule of now, which it cannot be a
// password of, and not shown without a setting.
TEST(AdministratorGate, APasswordBehindAnotherLanguagesCommentMarkIsACardErrorNamedByItsMark) {
  const std::string password = "Wq7.zK!x3";
  const std::vector<std::pair<std::string, std::string>> prefixes = {
      {"!\t", "!"}, {"! ", "!"},    {"REM  ", "REM"}, {"REM\t", "REM"}, {"C     ", "C"},
      {"c\t", "c"}, {"//\t", "//"}, {";\t", ";"},     {"x\t", "x"},     {"*\t", "*"}};
  std::string cards = "COMPCOEF      5\n";
  for (const auto& [prefix, word] : prefixes) cards += prefix + password + "\n";
  // A mark glued to its note could be the password line: checked, and told where comments begin.
  cards += "TEMPFILE\n" + password + "\n//old.notes\n";
  const int tempfileLine = static_cast<int>(prefixes.size()) + 2;
  for (const bool installed : {true, false}) {
    SCOPED_TRACE(installed ? "setting" : "no setting");
    const std::optional<ScopedAdminSetting> setting =
        installed ? std::optional<ScopedAdminSetting>(std::in_place, std::string_view(password))
                  : std::optional<ScopedAdminSetting>(std::in_place, false);
    test::TempFolder folder;
    folder.write("inpparm.dat", cards);
    const test::RunResult result = test::runInProcess(folder.path(), "");
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(test::countLines(result.out, "  PASSWORD 1 ADMINISTRATOR: OK !"), installed ? 1 : 0);
    EXPECT_EQ(test::contains(result.out, " TEMPFILE (line " + std::to_string(tempfileLine)), !installed);
    EXPECT_EQ(test::contains(result.out, " Line " + std::to_string(tempfileLine + 1) +
                                             " of inpparm.dat not accepted (it could be the "
                                             "administrator-password line, so it is not shown): "
                                             "Administrator setting not installed"),
              !installed);
    const std::string comments = "; comments begin with '#' or '%' (or a blank) in column 1";
    if (installed) {
      const std::string line = std::to_string(tempfileLine + 2) + " of inpparm.dat";
      EXPECT_TRUE(
          test::contains(result.out, "Unrecognized parameter card: line " + line + "\n Line " + line +
                                         ": column 1 holds a character that no keyword holds: columns "
                                         "1-10 hold a card's keyword, in letters, digits, blanks, "
                                         "'-', '&' and '%'" +
                                         comments + "\n"))
          << result.out;
    } else {
      EXPECT_TRUE(test::contains(result.out, " Line " + std::to_string(tempfileLine + 2) +
                                                 " of inpparm.dat not accepted (it could be the "
                                                 "administrator-password line, so it is not shown): "))
          << result.out;
      EXPECT_TRUE(test::contains(result.out, comments + kCardLayout + "\n"));
    }
    for (std::size_t k = 0; k < prefixes.size(); ++k) {
      const std::string& word = prefixes[k].second;
      if (word == "x") {
        // The TAB reads as a blank in the columns of a password line: "x Wq7.zK!x3" could be one of the
        // first rule, which takes a blank inside; of the rule of now it is a line that is no card, named
        // by its number and the TAB.
        if (installed) {
          const std::string line = std::to_string(k + 2) + " of inpparm.dat";
          EXPECT_TRUE(test::contains(
              result.out, "parameter card: line " + line + "\n Line " + line + ": column 2 holds \"<TAB>\""))
              << result.out;
        } else {
          EXPECT_TRUE(test::contains(result.out, " Line " + std::to_string(k + 2) +
                                                     " of inpparm.dat not accepted (it could be the "
                                                     "administrator-password line, so it is not shown): "
                                                     "Administrator setting not installed (" +
                                                     setting->file().string() +
                                                     "); column 2 holds <TAB>, which the password line "
                                                     "reads as a blank" +
                                                     kCardLayout))
              << result.out;
        }
        continue;
      }
      const std::string why = "\"" + word +
                              "\" does not begin a comment here: comments begin with '#' or '%' (or a "
                              "blank) in column 1";
      const std::string line = std::to_string(k + 2) + " of inpparm.dat";
      EXPECT_TRUE(test::contains(result.out, "parameter card: line " + line + "\n Line " + line + ": " + why))
          << prefixes[k].first << "\n"
          << result.out;
    }
    for (const auto& [name, text] : runTexts(folder.path(), result)) {
      EXPECT_EQ(lowered(text).find(lowered(password.substr(0, 4))), std::string::npos) << name;
    }
  }
}

// A password commented out among the further lines of a card: in a selection block, where comment
// lines are passed over, it is not copied into the card copy (and named so), with the password line
// (FSELECTIONF) and without it (a BTSTRP block, its words checked against the setting), while the
// other comments of the block are copied in their places; no comment of a block is kept for the
// restart. Read as a row of MAGCOEF, it is refused by its line number and the column at fault, and its
// text is shown nowhere.
TEST(AdministratorGate, APasswordCommentedOutAmongTheLinesOfACardIsShownNowhere) {
  ScopedAdminSetting setting;
  const std::string selection = "FSELECTIONF    1    1";
  const std::string date = test::padded("EVENTSF", 46) + "1997 09 26 09 40";
  CardRun copied("COMPCOEF      5\n" + selection + "\n#" + kGatePassword + "\n% " + kGatePassword + "\n" +
                     date + "\nOUTPUT        1\n",
                 CardMode::administrator);
  EXPECT_EQ(copied.run().Ierrmod, 0) << copied.console();
  EXPECT_EQ(copied.run().singleEventDates[0].year, 1997);
  std::vector<std::string> copy = copied.fileLines("outparm.dat");
  for (std::string& line : copy) line = test::rtrim(line);
  EXPECT_EQ(copy, (std::vector<std::string>{"COMPCOEF      5", selection, date, "OUTPUT        1"}));

  const std::vector<std::string> block = {"BTSTRP      200  0.7  abc       1.5   15  sel",
                                          "BSELECTIONB%    1    1",
                                          "% AB.cd!12 old",
                                          "#" + kGatePassword,
                                          "# see notes",
                                          test::padded("EVENTSB%", 46) + "2016 08 24 01 36"};
  test::RunFixture checked;
  checked.readCards("COMPCOEF      5\n" + test::joinLines(block) + "OUTPUT        1\n");
  EXPECT_EQ(checked.run().Ierrmod, 0) << checked.consoleText();
  EXPECT_EQ(checked.run().bootstrapEventDates[0].year, 2016);
  EXPECT_EQ(copyLines(checked), (std::vector<std::string>{"COMPCOEF      5", block[0], block[1], block[2],
                                                          block[4], block[5], "OUTPUT        1"}));
  EXPECT_EQ(test::countLines(checked.consoleText(),
                             " Line 5 of inpparm.dat is left out of outparm.dat: it is "
                             "a comment that holds the administrator password"),
            1);
  for (const CardLine& kept : checked.ctx().cardLines)
    EXPECT_FALSE(kept.text.starts_with("%") || kept.text.starts_with("#")) << kept.text;
  EXPECT_EQ(checked.ctx().cardLines.size(), 5u);

  for (const std::string mark : {" ", "#"}) {
    SCOPED_TRACE(mark);
    test::RunFixture refused;
    refused.readCards("OUTPUT        1\nMAGCOEF       1\n" + mark + kGatePassword + "\n");
    EXPECT_EQ(refused.run().Ierrmod, 1);
    const std::string console = refused.consoleText();
    EXPECT_EQ(test::countLines(console,
                               " MAGCOEF row 1 (line 3 of inpparm.dat): columns 1-15 (F15.0) hold no "
                               "number that can be read: column " +
                                   std::string(mark == " " ? "2 holds a letter"
                                                           : "1 holds a character that no number holds") +
                                   "; a number is written in digits, a point, a sign and an exponent "
                                   "letter (E or D)"),
              1)
        << console;
    refused.ctx().units.flushAll();
    const std::string shown = console + test::readFile(refused.path("outfull.dat"));
    EXPECT_EQ(shown.find(kGatePassword.substr(0, 8)), std::string::npos);
  }
}

// The line after a BTSTRP card with "sel" that is not a BSELECTIONB% line is taken as the head of the
// selection block all the same, and the next line is a card. A comment there is a note of the user:
// copied as read, by the rule of the comments; one that holds the password leaves a blank line in its
// place, with the password line and without it (its words checked against the setting), so that the
// copy reads back as the same cards: its BTSTRP card takes the blank line as it took the comment.
TEST(AdministratorGate, ACommentInThePlaceOfTheHeadOfASelectionBlockIsCopiedAsRead) {
  ScopedAdminSetting setting;
  const std::string btstrp = "BTSTRP      200  0.7  abc       1.5   15  sel";
  for (const bool passwordLine : {true, false}) {
    for (const std::string& comment :
         {std::string("# my selection: none yet"), std::string("% to do"),
          "   " + kGatePassword.substr(0, 5) + " and more", "#" + kGatePassword, "# pw=" + kGatePassword}) {
      SCOPED_TRACE(comment + (passwordLine ? ", with the password line" : ", without it"));
      const bool holdsPassword = comment.find(kGatePassword) != std::string::npos;
      const std::string cards = "COMPCOEF      5\n" + btstrp + "\n" + comment + "\nOUTPUT        1\n";
      std::vector<std::string> copy;
      std::string console;
      int Ierrmod = 0;
      int outputLevel = 0;
      if (passwordLine) {
        CardRun run(cards, CardMode::administrator);
        Ierrmod = run.run().Ierrmod;
        outputLevel = run.run().outputLevel;
        copy = run.fileLines("outparm.dat");
        for (std::string& line : copy) line = test::rtrim(line);
        console = run.console();
      } else {
        test::RunFixture f;
        f.readCards(cards);
        Ierrmod = f.run().Ierrmod;
        outputLevel = f.run().outputLevel;
        copy = copyLines(f);
        console = f.consoleText();
      }
      EXPECT_EQ(Ierrmod, 0) << console;
      EXPECT_EQ(outputLevel, 1);
      EXPECT_EQ(copy, (std::vector<std::string>{"COMPCOEF      5", btstrp, holdsPassword ? "" : comment,
                                                "OUTPUT        1"}));
      const int line = passwordLine ? 4 : 3;
      EXPECT_EQ(test::countLines(console, " Line " + std::to_string(line) +
                                              " of inpparm.dat is left out of outparm.dat: it is "
                                              "a comment that holds the administrator password"),
                holdsPassword ? 1 : 0)
          << console;
    }
  }
}

// Nothing is said about the gate while no gated card is refused; a refused card is named with the
// reason.
TEST(AdministratorGate, RefusedGatedCardsAreNamedWithTheReason) {
  auto reasonLines = [](const std::string& console) {
    std::vector<std::string> found;
    for (const std::string& line : test::splitLines(console)) {
      if (line.find(" card: ") != std::string::npos && line.find("parameter card") == std::string::npos)
        found.push_back(line);
    }
    return found;
  };
  {
    ScopedAdminSetting none(false);
    test::RunFixture plain;
    plain.readCards("OUTPUT        1\n");
    EXPECT_EQ(plain.run().Ierrmod, 0);
    EXPECT_EQ(plain.consoleText().find("dministrator"), std::string::npos);

    test::RunFixture f;
    f.readCards("TEMPFILE\nOUTPUT        1\nRESUMEF\n");
    EXPECT_FALSE(f.run().advancedMode);
    EXPECT_EQ(f.run().Ierrmod, 1);
    const std::string why =
        " of inpparm.dat): it is an advanced card: Administrator setting not installed (" +
        none.file().string() + ")";
    EXPECT_EQ(reasonLines(f.consoleText()),
              (std::vector<std::string>{" TEMPFILE (line 1" + why, " RESUMEF (line 3" + why}));
    EXPECT_NE(
        f.consoleText().find(" unrecognized parameter card: TEMPFILE  \n TEMPFILE (line 1" + why + "\n"),
        std::string::npos);
  }
  {
    ScopedAdminSetting broken(false);
    test::writeFile(broken.file(), "plain text, not a hash\n");
    test::RunFixture f;
    f.readCards(kGatePassword + "\nCPTI\n");
    EXPECT_FALSE(f.run().advancedMode);
    EXPECT_EQ(
        reasonLines(f.consoleText()),
        (std::vector<std::string>{
            " CPTI (line 2 of inpparm.dat): it is an advanced card: Administrator setting unreadable (" +
            broken.file().string() + ")"}));
  }
  ScopedAdminSetting setting;
  test::RunFixture noLine;
  noLine.readCards("VERS3\nTEMPFILE\nATTLOC\nMETHODS       1    1\n# OUTFOLDER RUN\n#-------------\n");
  EXPECT_EQ(
      reasonLines(noLine.consoleText()),
      (std::vector<std::string>{
          " TEMPFILE (line 2 of inpparm.dat): it is an advanced card: no administrator-password line in "
          "inpparm.dat",
          " ATTLOC (line 3 of inpparm.dat): it is a version-4 card: the VERS3 card is given",
          " METHODS (line 4 of inpparm.dat): it is a version-4 card: the VERS3 card is given; it is an "
          "advanced card: no administrator-password line in inpparm.dat"}));
  // A password line typed after a blank or a comment mark is a comment: the reason names the first
  // comment whose first word is a password of the setting's rule by its number, never by its text,
  // whether or not it is the password (no comment is checked); a comment whose first word is no
  // password of that rule (line 3) is not named.
  for (const auto& [mark, named] :
       std::vector<std::pair<std::string, std::string>>{{" ", "a blank"}, {"#", "'#'"}, {"% ", "'%'"}}) {
    test::RunFixture commented;
    commented.readCards("OUTPUT        1\nTEMPFILE\n# Quelt.Test-14\n" + mark + kGatePassword + "\n#" +
                        kGatePassword + "\n");
    EXPECT_FALSE(commented.run().advancedMode);
    EXPECT_EQ(reasonLines(commented.consoleText()),
              (std::vector<std::string>{
                  " TEMPFILE (line 2 of inpparm.dat): it is an advanced card: no administrator-password line "
                  "in inpparm.dat; line 4 could hold the administrator password after " +
                  named + ", which makes it a comment: the password line holds the password from column 1"}));
    commented.ctx().units.flushAll();
    const std::string shown = commented.consoleText() + test::readFile(commented.path("outfull.dat"));
    EXPECT_EQ(shown.find(kGatePassword.substr(0, 8)), std::string::npos);
  }
  // A password line that is not recognised (one character off): the reason says so.
  test::RunFixture mistyped;
  mistyped.readCards("OUTPUT        1\nQuelt.T@st-14\nTEMPFILE\n");
  EXPECT_EQ(reasonLines(mistyped.consoleText()),
            (std::vector<std::string>{
                " TEMPFILE (line 3 of inpparm.dat): it is an advanced card: the administrator "
                "password of line 2 of inpparm.dat was not recognised"}));
  test::RunFixture unknown;
  unknown.readCards("TEMPFILES\nNOSUCHCARD\n");  // TEMPFILES is TEMPFILE (eight characters compared)
  EXPECT_EQ(reasonLines(unknown.consoleText()),
            (std::vector<std::string>{" TEMPFILE (line 1 of inpparm.dat): it is an advanced card: no "
                                      "administrator-password line in inpparm.dat"}));
  EXPECT_TRUE(unknown.consoleText().find(" unrecognized parameter card: line 2 of inpparm.dat\n Line 2 of "
                                         "inpparm.dat: columns 1-10 hold no card's keyword\n") !=
              std::string::npos);
}

// A card file with more lines that could be the password line than the gate checks: the password
// line beyond them is passed over unchecked, never shown, and the gate says why the advanced cards
// are off.
TEST(AdministratorGate, LinesBeyondTheVerificationsArePassedOverUnchecked) {
  std::string cards;
  for (int k = 0; k <= kAdminMaxVerifications; ++k) cards += "BA.D@card" + std::to_string(10 + k) + "\n";
  ScopedAdminSetting setting;
  test::RunFixture f;
  f.readCards(cards + kGatePassword + "\nTEMPFILE\n");
  EXPECT_FALSE(f.run().advancedMode);
  EXPECT_EQ(f.run().Ierrmod, 1);
  const std::string console = f.consoleText();
  EXPECT_EQ(test::countLines(console,
                             " More than 4 lines of inpparm.dat could be the administrator-password line: "
                             "only the first 4 were checked, the others are passed over"),
            1);
  EXPECT_EQ(test::countLines(console,
                             " TEMPFILE (line 7 of inpparm.dat): it is an advanced card: the "
                             "administrator-password line was not found among the lines checked"),
            1);
  f.ctx().units.flushAll();
  const std::string shown = console + test::readFile(f.path("outfull.dat"));
  EXPECT_EQ(shown.find("BA.D@card"), std::string::npos);
  const std::string notAccepted =
      " of inpparm.dat not accepted (it could be the administrator-password line, so it is not shown): ";
  for (int k = 1; k <= kAdminMaxVerifications; ++k) {
    EXPECT_EQ(test::countLines(console, " Line " + std::to_string(k) + notAccepted +
                                            "password not recognised" + kCardLayout),
              1);
  }
  EXPECT_EQ(test::countLines(console, " Line 5" + notAccepted +
                                          "not checked, only the first 4 such lines are" + kCardLayout),
            1);
  EXPECT_EQ(test::countLines(console, " Line 6" + notAccepted +
                                          "not checked, only the first 4 such lines are" + kCardLayout),
            1);
  EXPECT_EQ(shown.find(kGatePassword.substr(0, 10)), std::string::npos);
}

// Every file that a RunFixture left in its folder but the card file, and its console.
std::vector<std::pair<std::string, std::string>> fixtureTexts(test::RunFixture& f) {
  f.ctx().units.flushAll();
  std::vector<std::pair<std::string, std::string>> texts = {{"console", f.consoleText()}};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(f.folder().path())) {
    if (entry.is_regular_file() && entry.path().filename() != "inpparm.dat")
      texts.emplace_back(entry.path().filename().string(), test::readFile(entry.path()));
  }
  return texts;
}

// The first part of `password` that `text` shows (test::shownPart), the words that the program
// writes itself set aside ("PASSWORD 1 ADMINISTRATOR", "first word", "decrements", its name).
std::string partShown(std::string text, std::string_view password) {
  for (const std::string_view own : {"PASSWORD", "password", "word", "decrements", "QUELT"}) {
    std::string kept;
    std::size_t from = 0;
    for (std::size_t at = text.find(own); at != std::string::npos; at = text.find(own, from)) {
      kept.append(text, from, at - from).append("_");
      from = at + own.size();
    }
    text = kept.append(text, from);
  }
  return test::shownPart(text, password);
}

// A password of every class that the setting's tool takes, and of settings written before (of one
// case among them), with a setting of it installed, of its rule: each slip of it (every byte outside
// printable ASCII but the line end, and the blank, in place of each character and inserted; each
// character typed with or without its shift), on a line that is no card, as a row of MAGCOEF and as a
// date line of FSELECTIONF (a run that ends on card errors): no 4 characters of the password in a row
// on the console or in any file of the folder. In comments after '#', '%' and a blank (a calibration
// run with the password line, without errors), a slip is a comment like any other, copied as read in
// its place, unless it holds the password in either case (a byte or a blank inserted before or after
// it, a letter typed with or without its shift): left out then, and named by its number alone. No
// part of the password is shown on the console or in any other file.
struct SlipCase {
  std::string password;
  PasswordRule rule;
};

void PrintTo(const SlipCase& c, std::ostream* out) { *out << c.password; }

// A line of the card copy as the reader copies `line`: a carriage return at its end read as the line
// end, the blanks that pad it to 200 columns trimmed.
std::string asCopied(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return test::rtrim(line);
}

class AdministratorGateSlips : public ::testing::TestWithParam<SlipCase> {};

TEST_P(AdministratorGateSlips, ShowNoPartOfThePasswordAndLeaveOutTheCommentsThatHoldIt) {
  const SlipCase& c = GetParam();
  ScopedAdminSetting setting(std::string_view(c.password), c.rule);
  const std::vector<std::string> slips = test::passwordSlips(c.password);

  std::string cards = c.password + "\nCOMPCOEF      3\n";
  for (const std::string& slip : slips)
    cards += slip + "\nMAGCOEF       1\n" + slip + "\nFSELECTIONF    1    1\n" + slip + "\n";
  test::RunFixture refused;
  refused.readCards(cards);
  EXPECT_TRUE(refused.run().advancedMode);
  EXPECT_EQ(refused.run().Ierrmod, 1);
  for (const auto& [name, text] : fixtureTexts(refused)) EXPECT_EQ(partShown(text, c.password), "") << name;

  std::vector<std::string> expected = {"COMPCOEF      3", "# slips"};
  cards = c.password + "\n" + expected[0] + "\n" + expected[1] + "\n";
  int line = 3;
  std::vector<int> leftOut;
  for (const std::string& slip : slips) {
    for (const char* mark : {"# ", "%", " "}) {
      const std::string comment = mark + slip;
      cards += comment + "\n";
      ++line;
      if (lowered(comment).find(lowered(c.password)) != std::string::npos) {
        leftOut.push_back(line);
      } else {
        expected.push_back(asCopied(comment));
      }
    }
  }
  expected.insert(expected.end(), {"% end", "OUTPUT        1"});
  cards += "% end\nOUTPUT        1\n";
  // A byte inserted before the password or after it, at least.
  EXPECT_GE(leftOut.size(), 6u);
  test::RunFixture copied;
  copied.readCards(cards);
  EXPECT_EQ(copied.run().Ierrmod, 0);
  const std::string console = copied.consoleText();
  for (const int number : leftOut) {
    EXPECT_EQ(
        test::countLines(console, " Line " + std::to_string(number) +
                                      " of inpparm.dat is left out of outparm.dat: it is a comment that "
                                      "holds the administrator password"),
        1)
        << number;
  }
  for (const auto& [name, text] : fixtureTexts(copied)) {
    if (name != "outparm.dat") {
      EXPECT_EQ(partShown(text, c.password), "") << name;
    }
  }
  std::vector<std::string> copy = test::readLines(copied.path("outparm.dat"));
  for (std::string& copiedLine : copy) copiedLine = test::rtrim(copiedLine);
  EXPECT_EQ(copy, expected);
}

std::vector<SlipCase> slipCases() {
  std::vector<SlipCase> cases;
  for (const std::string& password : test::kPasswordsOfNow)
    cases.push_back({password, PasswordRule::classes});
  for (const std::string& password : test::kPasswordsWrittenBefore)
    cases.push_back({password, PasswordRule::first});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Passwords, AdministratorGateSlips, ::testing::ValuesIn(slipCases()),
                         [](const ::testing::TestParamInfo<SlipCase>& info) {
                           std::string name =
                               (info.param.rule == PasswordRule::first ? "WrittenBefore" : "Now") +
                               std::to_string(info.index);
                           return name;
                         });

// The same through the program itself, for a password of the rule of now and two of settings written
// before (one of one case): a calibration run without the password line whose comments hold every
// slip of the password, beside comments that hold none, killed as it removes RESTART.DAT at its end
// so that every file it writes is still there. The run cannot know the password: each word of the
// comments that the setting's rule admits is checked against the setting. "outparm.dat" holds the
// cards and every comment as read, in its place, but those whose word is the password (a byte or a
// blank inserted before it or after it), named by their numbers; no other file of the folder and no
// console line holds 4 characters of the password in a row. And a run whose lines that are no card,
// rows of MAGCOEF and date lines hold the slips, which ends on its card errors, leaves none either.
TEST(AdministratorGate, TheProgramLeavesOutTheSlipsThatHoldThePasswordAndShowsNoPartOfIt) {
  for (const SlipCase& c :
       {SlipCase{"Xo.mp@Vr8st-1", PasswordRule::classes}, SlipCase{"secret!word9", PasswordRule::first},
        SlipCase{"Qbar7.w2Xy9Zk", PasswordRule::first}}) {
    SCOPED_TRACE(c.password);
    ScopedAdminSetting setting(std::string_view(c.password), c.rule);
    const std::vector<std::string> slips = test::passwordSlips(c.password);
    std::vector<std::string> expected = {"COMPCOEF      3", "OUTFOLDER R", "# slips"};
    std::string cards = expected[0] + "\n" + expected[1] + "\n" + expected[2] + "\n";
    std::vector<int> leftOut;
    for (const std::string& slip : slips) {
      cards += "# " + slip + "\n";
      const bool holds = slip.size() == c.password.size() + 1 &&
                         (slip.substr(1) == c.password || slip.substr(0, c.password.size()) == c.password);
      if (holds) {
        leftOut.push_back(static_cast<int>(expected.size() + leftOut.size()) + 1);
      } else {
        expected.push_back(asCopied("# " + slip));
      }
    }
    expected.insert(expected.end(), {"% end", "OUTPUT        1"});
    cards += "% end\nOUTPUT        1\n";
    test::TempFolder copied;
    copied.write("inpparm.dat", cards);
    copied.write("input.dat", test::inputFileText({test::fivePointEvent()}));
    const test::KillPoint end{.fileText = "RESTART.DAT", .kind = test::KillPoint::Kind::removal};
    const test::RunResult run = test::runBinary(std::filesystem::path(QUELT_SEEDED_BINARY), copied.path(), "",
                                                300, {"1", end.argument()});
    ASSERT_EQ(run.signal, SIGKILL) << run.out;
    std::vector<std::string> copy = test::readLines(copied.path() / "R" / "outparm.dat");
    ASSERT_GT(copy.size(), expected.size());
    copy.resize(expected.size());  // the cards of the calibration follow
    for (std::string& line : copy) line = test::rtrim(line);
    EXPECT_EQ(copy, expected);
    EXPECT_GE(leftOut.size(), 2u);
    int named = 0;
    for (const int number : leftOut) {
      named += test::countLines(run.out, " Line " + std::to_string(number) +
                                             " of inpparm.dat is left out of outparm.dat: it is a comment "
                                             "that holds the administrator password");
    }
    EXPECT_EQ(named, static_cast<int>(leftOut.size())) << run.out;
    const std::vector<std::string> consoleLines = test::splitLines(run.out);
    EXPECT_EQ(std::count_if(
                  consoleLines.begin(), consoleLines.end(),
                  [](const std::string& line) { return test::contains(line, "left out of outparm.dat"); }),
              named);
    for (const auto& [name, text] : runTexts(copied.path(), run)) {
      if (!name.ends_with("outparm.dat")) {
        EXPECT_EQ(partShown(text, c.password), "") << name;
      }
    }

    cards = c.password + "\nCOMPCOEF      3\n";
    for (const std::string& slip : slips)
      cards += slip + "\nMAGCOEF       1\n" + slip + "\nFSELECTIONF    1    1\n" + slip + "\n";
    test::TempFolder refused;
    refused.write("inpparm.dat", cards);
    refused.write("input.dat", test::inputFileText({test::fivePointEvent()}));
    const test::RunResult errors = test::runSeededBinary(refused.path(), "");
    EXPECT_EQ(errors.exitStatus, 1);
    // The password followed by a byte outside printable ASCII or a blank is the password line too.
    EXPECT_GE(test::countLines(errors.out, "  PASSWORD 1 ADMINISTRATOR: OK !"), 1);
    for (const auto& [name, text] : runTexts(refused.path(), errors))
      EXPECT_EQ(partShown(text, c.password), "") << name;
  }
}

// A check of the password line that cannot be made is no verdict: the program, held to a memory that
// the hash of its setting does not fit in (a batch system's limit of memory per process), names the
// line by its number and why, and the line opens nothing; the comments, the password commented out
// among them, are checked by no hash, and the password is shown nowhere.
TEST(AdministratorGate, APasswordLineWhoseCheckCannotBeMadeOpensNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer does not run under a limit of address space";
#endif
  ScopedAdminSetting setting;
  // The setting's hash asks 1 GiB to be checked; the program is held to 512 MiB.
  test::setHashMemory(setting.file(), 1048576);

  test::TempFolder folder;
  folder.write("inpparm.dat", kGatePassword +
                                  "\nOUTFOLDER OUT\nOUTPUT    1\nTEMPFILE\nCOMPCOEF\n# Zz001.abcdEF one\n# " +
                                  kGatePassword + "\n");
  folder.write("input.dat", test::inputFileText({test::fivePointEvent()}));
  const std::string program = std::string(QUELT_SEEDED_BINARY);
  const test::RunResult result = test::runBinary("/bin/sh", folder.path(), "", 120,
                                                 {"-c", "ulimit -v 524288 && exec '" + program + "'"});
  EXPECT_EQ(result.exitStatus, 1) << result.out;
  const std::string why = "could not be made (Cannot allocate memory)";
  EXPECT_EQ(test::countLines(result.out,
                             " Line 1 of inpparm.dat not accepted (it could be the "
                             "administrator-password line, so it is not shown): the check "
                             "against the administrator setting " +
                                 why + ": it opens nothing" + kCardLayout),
            1)
      << result.out;
  EXPECT_EQ(test::countLines(result.out,
                             " TEMPFILE (line 4 of inpparm.dat): it is an advanced card: line 1 of "
                             "inpparm.dat could be the administrator-password line, but its check "
                             "against the setting " +
                                 why),
            1)
      << result.out;
  EXPECT_FALSE(test::contains(result.out, "PASSWORD 1"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "OUT" / "outparm.dat"));
  for (const auto& [name, shown] : runTexts(folder.path(), result))
    EXPECT_EQ(partShown(shown, kGatePassword), "") << name;
}

// The settings of the sweeps below: a password of the rule of now, one of a setting written before
// its rule was recorded, and none (no password).
struct SweptSetting {
  std::string password;
  std::optional<PasswordRule> rule;
  std::unique_ptr<ScopedAdminSetting> install() const {
    return rule ? std::make_unique<ScopedAdminSetting>(std::string_view(password), *rule)
                : std::make_unique<ScopedAdminSetting>(false);
  }
};
const std::vector<SweptSetting> kSweptSettings = {
    {"Qb.r7@w2Xy9Zk", PasswordRule::classes}, {"Ab3$cD4!ef", PasswordRule::first}, {"", std::nullopt}};

// The lines of the sweeps that are no card: every typed slip of the passwords of the settings
// (test::typedSlips) and the lines of the report of the issue, then random words of printable ASCII
// (with blanks) and random bytes, drawn with a fixed seed. Each group is the lines of one slip (a
// password split over two lines); no line is a comment, empty, or a card.
std::vector<std::vector<std::string>> drawnLineGroups(std::size_t words, std::size_t bytes) {
  std::vector<std::vector<std::string>> groups = {{"QB.R7@W2XY9ZK"},    {"qb.r7@w2xy9zk"},
                                                  {"Qb.r7", "w2Xy9Zk"}, {"REMQbr7@w2Xy9Zk"},
                                                  {"cQb.r72w2Xy9Zk"},   {"AB3$CD4!EF"}};
  for (const SweptSetting& setting : kSweptSettings) {
    for (std::vector<std::string>& slip : test::typedSlips(setting.password))
      groups.push_back(std::move(slip));
  }
  std::mt19937 draw(85);
  const auto between = [&draw](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(draw);
  };
  for (std::size_t k = 0; k < words + bytes; ++k) {
    std::string line(static_cast<std::size_t>(between(1, 24)), ' ');
    for (char& c : line) {
      c = static_cast<char>(k < words ? (between(0, 5) == 0 ? ' ' : between('!', '~')) : between(0, 255));
      if (c == '\n') c = 'n';
    }
    groups.push_back({line});
  }
  std::erase_if(groups, [](const std::vector<std::string>& group) {
    return std::any_of(group.begin(), group.end(), [](const std::string& line) {
      return line.empty() || line[0] == ' ' || line[0] == '%' || line[0] == '#' || isCardLine(line);
    });
  });
  return groups;
}

// True when columns 1-10 of `line`, small letters read as capitals, hold only the characters of a
// keyword: pass 1 passes such a line over when it is no card, for pass 2 to refuse.
bool keywordColumnsValid(std::string_view line) {
  line = line.substr(0, std::min<std::size_t>(line.size(), 10));
  return line.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -&%") ==
         std::string_view::npos;
}

// A card file that holds each group of lines on lines of their own and as the rows of cards that do
// not read them: rows of MAGCOEF, a date line of FSELECTIONF (which needs the password line) and of
// the selection block of a BTSTRP card, and the head of such a block after its word. With
// `passOneClean`, only what pass 1 passes over: the lines of their own whose keyword columns are
// valid, and the rows after a blank (which pass 1 reads as comments), so that the card copy is held.
std::string sweptCards(const std::vector<std::vector<std::string>>& groups, bool passOneClean = false) {
  const std::string magcoefRow = "(4F15.0,2F8.0,I4)";
  const std::string blank = passOneClean ? " " : "";
  std::string cards = "COMPCOEF      3\n";
  for (const std::vector<std::string>& group : groups) {
    for (const std::string& line : group) {
      if (!passOneClean || keywordColumnsValid(line)) cards += line + "\n";
    }
    // The rows of a group together (after a row refused, the next comes to pass 2 as a line of its
    // own); a row after a blank by itself (it would come to pass 2 as a comment).
    std::string rows;
    for (const std::string& line : group) {
      if (furtherLineFault(blank + line, magcoefRow).empty()) continue;
      if (passOneClean) cards += "MAGCOEF       1\n" + blank + line + "\n";
      rows += line + "\n";
    }
    if (!passOneClean && !rows.empty()) {
      const std::string count = std::to_string(std::count(rows.begin(), rows.end(), '\n'));
      cards += test::padded("MAGCOEF", 15 - count.size()) + count + "\n" + rows;
    }
    const std::string line = blank + group.front();
    if (!furtherLineFault(line, kSelectionDateLayout).empty()) {
      cards += "FSELECTIONF    1    1\n" + line + "\n";
      cards += "BTSTRP       20  0.0  abc       0.0   10  sel\nBSELECTIONB%    1    1\n" + line + "\n";
    }
    if (!furtherLineFault("BSELECTIONB%" + group.front(), kSelectionBlockLayout).empty())
      cards += "BTSTRP       20  0.0  abc       0.0   10  sel\nBSELECTIONB%" + group.front() + "\n";
  }
  return cards;
}

// The runs of 4 characters of the drawn lines, as typed and in capitals, that the program's own words
// (`allowed`: those it writes with other lines of the same kinds, the keywords it may name, numbers)
// do not hold.
std::set<std::string> drawnParts(const std::vector<std::vector<std::string>>& groups,
                                 const std::set<std::string>& allowed) {
  std::set<std::string> parts;
  for (const std::vector<std::string>& group : groups) {
    for (const std::string& line : group) {
      for (std::size_t at = 0; at + 4 <= line.size(); ++at) {
        std::string part = line.substr(at, 4);
        for (int upper = 0; upper < 2; ++upper) {
          if (upper == 1) {
            for (char& c : part) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
          }
          // A number of the program's (a line, a column, a count) is no part of a line.
          if (!allowed.contains(part) && part.find_first_not_of("0123456789 -") != std::string::npos)
            parts.insert(part);
        }
      }
    }
  }
  return parts;
}

// Every run of 4 characters of `text`, into `runs`.
void addRuns(std::string_view text, std::set<std::string>& runs) {
  for (std::size_t at = 0; at + 4 <= text.size(); ++at) runs.emplace(text.substr(at, 4));
}

// The first drawn part (drawnParts) that `text` holds, with its line; empty when it holds none.
std::string drawnPartShown(std::string_view text, const std::set<std::string>& parts) {
  for (std::size_t at = 0; at + 4 <= text.size(); ++at) {
    if (!parts.contains(std::string(text.substr(at, 4)))) continue;
    const std::size_t from = text.rfind('\n', at);
    const std::size_t to = text.find('\n', at);
    const std::size_t first = from == std::string_view::npos ? 0 : from + 1;
    return "\"" + std::string(text.substr(at, 4)) + "\" in: " +
           bytesShown(text.substr(first, (to == std::string_view::npos ? text.size() : to) - first));
  }
  return {};
}

// What the program may write of its own around lines of every kind that the sweep draws: the runs of
// 4 characters of what it writes for lines of those kinds (a character that no keyword holds, a first
// word that no keyword has or that resembles one, the comment mark of another language, a character
// outside printable ASCII by its name, a possible password line, a row of each card that does not
// read for each reason), of the keywords it may name, and of the paths it names.
std::set<std::string> programWords(const std::string& head) {
  const std::vector<std::vector<std::string>> kinds = {{"@"},
                                                       {"A@"},
                                                       {"ZZZZZZZZZZ"},
                                                       {"OUTFOLDR"},
                                                       {"OUTF.OLDER"},
                                                       {"THRMAG 6.5"},
                                                       {"! x"},
                                                       {"// x"},
                                                       {"; x"},
                                                       {"* x"},
                                                       {"C x"},
                                                       {"REM x"},
                                                       {"!x"},
                                                       {"//x"},
                                                       {";x"},
                                                       {"*x"},
                                                       {"\tx"},
                                                       {"x\ty"},
                                                       {"\xC2\xA0x"},
                                                       {"\xEF\xBB\xBFx"},
                                                       {"\xA0x"},
                                                       {"\x01x"},
                                                       {"x\x01"},
                                                       {"\xE3\x80\x80x"},
                                                       {"\xE2\x80\x8Bx"},
                                                       {std::string(1, '\0') + "x"},
                                                       {"\x7Fx"},
                                                       {"\xFFx"},
                                                       {"OUT\xC3\xA9PUT"},
                                                       {"EVENTSF"},
                                                       {"EVENTSB%"},
                                                       {"BSELECTIONB%"},
                                                       {"Qb.r7@w2Xy9Zz"},
                                                       {"\tQb.r7@w2Xy9Zz"},
                                                       {"Qb.r7\tw2Xy9Zz"},
                                                       {"1.5.5"},
                                                       {"1 1"},
                                                       {"+"},
                                                       {"E4"},
                                                       {"6-7"},
                                                       {"1,5"},
                                                       {"1*"},
                                                       {"1.5x"},
                                                       {"x  1997 09 26 09 40"},
                                                       {"1.5E+"},
                                                       {"1.5E1.5"},
                                                       {"1.5-"},
                                                       {"1.5E+x"},
                                                       {"1-"},
                                                       {"1.5    2  3"}};
  std::set<std::string> words;
  for (const bool passOneClean : {false, true}) {
    test::RunFixture f;
    f.readCards(head + sweptCards(kinds, passOneClean));
    for (const auto& [name, text] : fixtureTexts(f)) addRuns(text, words);
  }
  for (const auto& cards : {passOneCards(), dataCards(), mapCards(), plotCards(), methodCards()}) {
    for (const CardDefinition& card : cards) addRuns(cardName(card), words);
  }
  addRuns(test::adminSettingForTests().string(), words);
  return words;
}

// The lines of a card file that are no card, and the rows of cards that do not read, whatever they
// hold, under a setting of the rule of now, one written before its rule was recorded and without a
// setting: every typed slip of the password (Caps Lock, small letters, a line end inside it, the
// comment marks of other languages glued to it, a character changed, dropped, doubled or typed with
// or without its shift) and random words and bytes. No 4 characters in a row of any such line reach
// the console, a file of the folder (outfull.dat, outparm.dat, RESTART.DAT), the lines kept for the
// restart or the card errors that a restart names, but the keywords that the reports name; the words
// of the program itself, written for other lines of the same kinds, set aside.
TEST(AdministratorGate, NoTextOfALineThatIsNoCardIsShownWhatsoever) {
  for (const SweptSetting& swept : kSweptSettings) {
    SCOPED_TRACE(swept.password.empty() ? "no setting" : swept.password);
    const std::unique_ptr<ScopedAdminSetting> setting = swept.install();
    const std::string& password = swept.password;
    const std::string head = password.empty() ? std::string() : password + "\n";
    const std::vector<std::vector<std::string>> groups = drawnLineGroups(200, 100);
    const std::set<std::string> parts = drawnParts(groups, programWords(head));
    ASSERT_GT(parts.size(), 4000u);
    // Every line, and (pass 1 passing over every line, so that the card copy is held) the lines that
    // pass 1 reads as no card or as comments.
    for (const bool passOneClean : {false, true}) {
      SCOPED_TRACE(passOneClean ? "lines passed over by pass 1" : "every line");
      test::RunFixture f;
      f.readCards(head + sweptCards(groups, passOneClean));
      EXPECT_EQ(f.run().Ierrmod, 1);
      EXPECT_EQ(f.run().advancedMode, !password.empty());
      std::vector<std::pair<std::string, std::string>> texts = fixtureTexts(f);
      EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                              [](const auto& text) { return text.first == "outparm.dat"; }),
                passOneClean ? 1 : 0);
      std::string kept;
      for (const CardLine& line : f.ctx().cardLines) kept += line.text + "\n";
      for (const CardErrorReport& report : f.ctx().cardErrors.reports)
        kept += (report.text ? report.text->text() : std::string()) + "\n";
      texts.emplace_back("kept for the restart", kept);
      for (const auto& [name, text] : texts) EXPECT_EQ(drawnPartShown(text, parts), "") << name;
    }
  }
}

// The cards of a calibration run (COMPCOEF) without errors whose rows carry the lines of `groups` as
// texts where a row may hold text: after the last field of the 21 rows of MAGCOEF, and in the columns
// 11-44 that a date line of a selection skips, one date line for each text (FSELECTIONF with the
// password line, `gate`, and BTSTRP); each row takes its text only where it still reads. With
// `texts` false, the same cards with rows of values alone.
std::string calibrationCards(const std::vector<std::vector<std::string>>& groups, bool gate, bool texts) {
  const std::string row = "            4.0          3.034          0.074          0.019  0.1500  1.0000   3";
  const std::string date = "1997 09 26 09 40";
  std::vector<std::string> lines;
  for (const std::vector<std::string>& group : groups) lines.insert(lines.end(), group.begin(), group.end());
  const std::size_t rows = 21;
  std::string cards = "COMPCOEF      3\nOUTFOLDER R\nMAGCOEF      21\n";
  for (std::size_t k = 0; k < rows; ++k) {
    const std::string noted = row + " x" + lines[k * lines.size() / rows];
    cards += (texts && furtherLineFault(noted, "(4F15.0,2F8.0,I4)").empty() ? noted : row) + "\n";
  }
  std::vector<std::string> entries;  // columns 9-62 of each date line
  for (const std::string& line : lines) {
    const std::string entry = test::padded("EVENTSB%  " + line.substr(0, 34), 46) + date;
    entries.push_back(texts && furtherLineFault(entry, kSelectionDateLayout).empty()
                          ? entry.substr(8)
                          : test::padded("", 38) + date);
  }
  const std::string count = std::to_string(entries.size());
  const std::string counts =
      std::string(5 - count.size(), ' ') + count + std::string(5 - count.size(), ' ') + count;
  cards += "BTSTRP       20  0.0  abc       0.0   10  sel\nBSELECTIONB%" + counts + "\n";
  for (const std::string& entry : entries) cards += "EVENTSB%" + entry + "\n";
  if (gate) {
    cards += "FSELECTIONF " + counts + "\n";
    for (const std::string& entry : entries) cards += "EVENTSF " + entry + "\n";
  }
  return cards + "OUTPUT        1\n";
}

// The same through the program itself, under a setting of each kind and without one: a run whose
// lines that are no card and rows that do not read hold the slips of the passwords and random words
// and bytes, which ends on its card errors; and a calibration run without errors whose rows that read
// carry them where a row may hold text (killed as it removes RESTART.DAT at its end, so that every
// file it writes stays), beside the same run with rows of values alone. No 4 characters of the
// drawn texts in a row on the console or in any file of the folder (outparm.dat, outfull.dat,
// RESTART_STATE.DAT among them) but the program's own words; the card copy holds each row by its
// values, as the run without texts writes it.
TEST(AdministratorGate, TheProgramShowsNoTextOfALineThatIsNoCard) {
  const std::vector<std::vector<std::string>> groups = drawnLineGroups(40, 20);
  const test::KillPoint end{.fileText = "RESTART.DAT", .kind = test::KillPoint::Kind::removal};
  for (const SweptSetting& swept : kSweptSettings) {
    SCOPED_TRACE(swept.password.empty() ? "no setting" : swept.password);
    const std::unique_ptr<ScopedAdminSetting> setting = swept.install();
    const std::string& password = swept.password;
    const std::string head = password.empty() ? std::string() : password + "\n";
    const auto run = [&](const std::string& cards, bool calibration) {
      auto folder = std::make_unique<test::TempFolder>();
      folder->write("inpparm.dat", head + cards);
      folder->write("input.dat", test::inputFileText({test::fivePointEvent()}));
      const test::RunResult result = calibration
                                         ? test::runBinary(std::filesystem::path(QUELT_SEEDED_BINARY),
                                                           folder->path(), "", 300, {"1", end.argument()})
                                         : test::runSeededBinary(folder->path(), "");
      EXPECT_EQ(calibration ? result.signal : result.exitStatus, calibration ? SIGKILL : 1) << result.out;
      std::vector<std::pair<std::string, std::string>> texts = runTexts(folder->path(), result);
      return std::make_pair(std::move(folder), std::move(texts));
    };
    const auto [plainFolder, plain] = run(calibrationCards(groups, !password.empty(), false), true);
    std::set<std::string> allowed = programWords(head);
    for (const auto& [name, text] : plain) addRuns(text, allowed);
    const std::set<std::string> parts = drawnParts(groups, allowed);
    ASSERT_GT(parts.size(), 500u);

    const auto [errorsFolder, errors] = run(sweptCards(groups), false);
    for (const auto& [name, text] : errors) EXPECT_EQ(drawnPartShown(text, parts), "") << name;

    const auto [notedFolder, noted] = run(calibrationCards(groups, !password.empty(), true), true);
    for (const auto& [name, text] : noted) EXPECT_EQ(drawnPartShown(text, parts), "") << name;
    for (const char* file : {"R/outparm.dat", "RESTART_STATE.DAT"})
      EXPECT_EQ(test::readFile(notedFolder->path() / file), test::readFile(plainFolder->path() / file))
          << file;
  }
}

}  // namespace
}  // namespace quelt
