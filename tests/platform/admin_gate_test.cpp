// The administrator setting: password rules, the settings file, the line test and its cache, and
// the tool that writes the setting.
#include "platform/admin_gate.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/admin_setting.h"
#include "support/restart_run.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::ScopedAdminSetting;
using test::TempFolder;

std::string minimumHash(std::string_view password) {
  const std::optional<std::string> columns = adminPasswordColumns(password);
  EXPECT_TRUE(columns.has_value()) << password;
  return columns ? hashAdminColumns(*columns, AdminHashStrength::minimum) : std::string();
}

TEST(AdminGate, PasswordStandsForThirteenBlankPaddedColumns) {
  EXPECT_EQ(adminPasswordColumns("Quelt.Test-13"), std::optional<std::string>("Quelt.Test-13"));
  EXPECT_EQ(adminPasswordColumns("Secret#8"), std::optional<std::string>("Secret#8     "));
  EXPECT_EQ(adminPasswordColumns("Secret#8  "), std::optional<std::string>("Secret#8     "));
  EXPECT_EQ(adminPasswordColumns("!note.1234"), std::optional<std::string>("!note.1234   "));
  std::string reason;
  for (const char* refused : {"short7!", "abc.def     ", "1234.5678", "-3.14e+10", "fourteen.chars",
                              " leading8", "tab\there8", "%percent.8", "#hash.word8",
                              // No character that a card keyword cannot hold within columns 1-10:
                              // the gate would never look at such a line.
                              "Quelt-Test-13", "LettersAnd1!", "ALL-CAPS&99",
                              // A blank inside, one character repeated: a comment holding either is
                              // never told from a note or a rule.
                              "a b!c d e", "Secret .word", "! Secret.pw", "=============", "********"}) {
    reason.clear();
    EXPECT_FALSE(adminPasswordColumns(refused, &reason).has_value()) << refused;
    EXPECT_FALSE(reason.empty()) << refused;
  }
  adminPasswordColumns("Secret .word", &reason);
  EXPECT_EQ(
      reason,
      "the password cannot hold a blank: a comment line that holds it after its '#' or '%' is told by its "
      "first word");
  adminPasswordColumns("=============", &reason);
  EXPECT_EQ(
      reason,
      "the password cannot be one character repeated: a comment such as \"#=============\" is a rule and "
      "is copied as written");
}

// Which lines the gate looks at: only those that can hold a password. Every other kind of line of
// a card file (comments, cards, the further lines of MAGCOEF, FSELECTIONF and BTSTRP) is passed
// over without hashing.
TEST(AdminGate, OnlyLinesThatCanHoldAPasswordAreLookedAt) {
  const struct {
    const char* line;
    bool candidate;
  } cases[] = {
      {"Quelt.Test-13", true},
      {"Secret#8", true},
      {"Secret#8      TEMPFILE", true},
      {"a.b", true},                    // shorter lines are blank-padded
      {"OUTFOLDER NORCIA2016", false},  // a card
      {"outfolder Results/x", false},   // small letters: upper-cased keyword columns
      {"FSELECTIONF 2500 2500", false},
      {"EVENTSF     0001 1997 09 26 09 40", false},
      {"EVENTSB%    12", false},
      {"B&W", false},
      {"            4.0          3.034          0.074", false},  // a MAGCOEF row
      {"% comment.", false},
      {"# comment!", false},
      {" blank first", false},
      {"", false},
      {"ABCDEFGHIJ.", false},     // the symbol is beyond column 10
      {"Quelt.Te\tst13", false},  // not printable
  };
  for (const auto& c : cases) EXPECT_EQ(couldBePasswordLine(c.line), c.candidate) << '"' << c.line << '"';
}

TEST(AdminGate, LinesPassOnTheirFirstThirteenColumnsOnly) {
  AdminLineCheck check(minimumHash("Secret#8"));
  ASSERT_TRUE(check.enabled());
  EXPECT_TRUE(check.isPasswordLine("Secret#8"));
  EXPECT_TRUE(check.isPasswordLine("Secret#8      TEMPFILE"));  // whatever follows column 13
  EXPECT_FALSE(check.isPasswordLine("Secret#8X"));
  EXPECT_FALSE(check.isPasswordLine("secret#8"));  // case as typed
  EXPECT_FALSE(check.isPasswordLine("Secret#"));
  EXPECT_FALSE(check.isPasswordLine(""));
}

// The cost of the check: lines that cannot hold a password are never hashed, each distinct start
// is verified once, and after the password line no start is verified again.
TEST(AdminGate, VerificationsStayFewWhateverTheCardFile) {
  {
    AdminLineCheck check(minimumHash("Quelt.Test-13"));
    for (int round = 0; round < 3; ++round) {
      EXPECT_FALSE(check.isPasswordLine("OUTPUT        1"));
      EXPECT_FALSE(check.isPasswordLine("% a comment"));
      EXPECT_FALSE(check.isPasswordLine("bad.card 1234"));
      EXPECT_FALSE(check.isPasswordLine("bad.card 1234 and more"));  // the same 13 columns
    }
    EXPECT_EQ(check.verifications(), 1);
    EXPECT_TRUE(check.isPasswordLine("Quelt.Test-13"));
    for (int k = 0; k < 100; ++k) EXPECT_FALSE(check.isPasswordLine("other." + std::to_string(k)));
    EXPECT_TRUE(check.isPasswordLine("Quelt.Test-13  again"));
    EXPECT_EQ(check.verifications(), 2);
    EXPECT_FALSE(check.leftLinesUnchecked());
  }
  // Lines that could hold the password but do not are card errors: after kAdminMaxVerifications of
  // them the rest, the password line among them, are left unchecked.
  AdminLineCheck check(minimumHash("Quelt.Test-13"));
  for (int k = 0; k < kAdminMaxVerifications + 3; ++k) {
    EXPECT_EQ(check.classify("wrong." + std::to_string(k)),
              k < kAdminMaxVerifications ? AdminLine::refused : AdminLine::unchecked);
  }
  EXPECT_EQ(check.classify("wrong.0"), AdminLine::refused);  // verified already
  EXPECT_EQ(check.classify("Quelt.Test-13"), AdminLine::unchecked);
  EXPECT_EQ(check.classify("OUTPUT        1"), AdminLine::ordinary);
  EXPECT_EQ(check.verifications(), kAdminMaxVerifications);
  EXPECT_TRUE(check.leftLinesUnchecked());
}

// A line that begins with characters that no password line begins with (control characters,
// byte-order marks, no-break spaces, bytes outside printable ASCII, and blanks and comment marks
// after them) and that could hold the password after them is taken for a password line that does
// not pass, with or without a setting, and never hashed, however many there are. A card or a note
// behind such a character stays a card line.
TEST(AdminGate, APasswordBehindCharactersThatNoPasswordLineBeginsWithIsNeverHashed) {
  const std::string password = "Quelt.Test-13";
  const std::vector<std::string> heads = {"\t",
                                          "\xEF\xBB\xBF",
                                          "\xC2\xA0",
                                          "\xA0",
                                          "\xFF\xFE",
                                          "\r",
                                          "\t  ",
                                          "\x1B",
                                          "\t#",
                                          "\t# ",
                                          "\t%%",
                                          "\xC2\xA0%",
                                          std::string("\0#", 2),
                                          "\x7F#",
                                          "\xE2\x80\x8B#",
                                          "\xE3\x80\x80%",
                                          "\xFF\xFE# ",
                                          "\xEF\xBB\xBF\xEF\xBB\xBF"};
  for (const std::string& head : heads) {
    SCOPED_TRACE(test::rtrim(head));
    AdminLineCheck check(minimumHash(password));
    AdminLineCheck none;
    EXPECT_EQ(passwordLineHead(head + password), head.size());
    EXPECT_EQ(passwordShape(head + password), PasswordShape::displaced);
    EXPECT_EQ(check.classify(head + password), AdminLine::displaced);
    EXPECT_EQ(check.classify(head + password + " TEMPFILE"), AdminLine::displaced);
    EXPECT_EQ(none.classify(head + password), AdminLine::displaced);
    for (int k = 0; k < 100; ++k)
      EXPECT_EQ(check.classify(head + "other." + std::to_string(k)), AdminLine::displaced);
    EXPECT_EQ(check.classify(head + "OUTPUT    1"), AdminLine::ordinary);
    EXPECT_EQ(check.classify(head + "% a note"), AdminLine::ordinary);
    EXPECT_EQ(check.classify(head), AdminLine::ordinary);
    EXPECT_EQ(check.verifications(), 0);
    EXPECT_EQ(check.classify(password), AdminLine::password);  // the bare line still passes
  }
}

// A comment is the password commented out when its first word after its marks, blanks and bytes
// outside printable ASCII is the password, as the setting says: only a first word of the password's
// shape is checked (8 to 13 characters, one in the first 10 that no keyword holds, one that no number
// holds, not one character repeated). Other comments, the rules, notes and rows of numbers among
// them, stay comments, as does every comment without a setting. A line that begins with another
// language's comment mark and a blank is never hashed: the password holds no blank.
TEST(AdminGate, ACommentIsThePasswordOnlyWhenItsFirstWordIs) {
  struct Case {
    std::string line;
    PasswordShape shape;
    AdminLine kind;  // with the setting of "Quelt.Test-13"
  };
  const PasswordShape none = PasswordShape::none;
  const PasswordShape commented = PasswordShape::commented;
  const std::vector<Case> cases = {
      {"%% 2016/10/30 run", commented, AdminLine::ordinary},  // a word of the shape, checked
      {"#Secret#8", commented, AdminLine::ordinary},
      {"# Quelt.Test-14 (old)", commented, AdminLine::ordinary},
      {"#Quelt.Test-13", commented, AdminLine::commented},
      {" Quelt.Test-13", commented, AdminLine::commented},
      {"# Quelt.Test-13", commented, AdminLine::commented},
      {"%Quelt.Test-13", commented, AdminLine::commented},
      {"%%Quelt.Test-13 TEMPFILE", commented, AdminLine::commented},
      {"#\tQuelt.Test-13", commented, AdminLine::commented},
      {"# \xC2\xA0Quelt.Test-13", commented, AdminLine::commented},
      // The password with the punctuation that ends a word of a note after it.
      {"# Quelt.Test-13, old one", commented, AdminLine::commented},
      {"#Quelt.Test-13: old", commented, AdminLine::commented},
      {"% Quelt.Test-13; 2023", commented, AdminLine::commented},
      {"#Quelt.Test-13.", commented, AdminLine::commented},
      {"#Quelt.Test-13).", commented, AdminLine::commented},
      {"#Quelt.Test-13!?", commented, AdminLine::commented},
      {"#Quelt.Test-13X", none, AdminLine::ordinary},  // a longer word is not the password
      {"#Quelt.Test-13X,", none, AdminLine::ordinary},
      {"#Quelt.Test-13-", none, AdminLine::ordinary},  // not a closing punctuation
      {"# see Quelt.Test-13", none, AdminLine::ordinary},
      {"#=============", none, AdminLine::ordinary},  // rules: one character repeated
      {"#*************", none, AdminLine::ordinary},
      {"#~~~~~~~~~~~~~", none, AdminLine::ordinary},
      {"#-------------", none, AdminLine::ordinary},
      {"%----- zones -----", none, AdminLine::ordinary},
      {"#a.b", none, AdminLine::ordinary},         // too short for a password
      {"#1997.09.26", none, AdminLine::ordinary},  // numbers alone
      {"# Author: M.R., see notes", none, AdminLine::ordinary},
      {"# OUTFOLDER RUN", none, AdminLine::ordinary},
      {"#ABCDEFGHIJ.KL", none, AdminLine::ordinary},  // the symbol is beyond column 10 of the word
      {"            4.0          3.034          0.074", none, AdminLine::ordinary},  // a MAGCOEF row
      {"Quelt.Test-13", PasswordShape::bare, AdminLine::password},
      {"OUTPUT        1", none, AdminLine::ordinary},
      // Another language's comment mark alone, then the password: never hashed.
      {"! Quelt.Test-13", none, AdminLine::ordinary},
      {"!\tQuelt.Test-13", none, AdminLine::ordinary},
      {"// Quelt.Test-13", none, AdminLine::ordinary},
      {"; Quelt.Test-13", none, AdminLine::ordinary},
      {"* Quelt.Test-13", none, AdminLine::ordinary},
      {"C Quelt.Test-13", none, AdminLine::ordinary},
      {"c\tQuelt.Test-13", none, AdminLine::ordinary},
      {"REM Quelt.Test-13", none, AdminLine::ordinary},
      {"rem Quelt.Test-13", none, AdminLine::ordinary},
  };
  AdminLineCheck check(minimumHash("Quelt.Test-13"));
  AdminLineCheck noSetting;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(passwordShape(c.line), c.shape);
    EXPECT_EQ(check.classify(c.line), c.kind);
    if (c.shape != PasswordShape::bare) {
      EXPECT_EQ(noSetting.classify(c.line), AdminLine::ordinary);
    }
  }
  // The three first words before the password, the password once: then it is known.
  EXPECT_EQ(check.commentVerifications(), 4);
  EXPECT_EQ(check.verifications(), 1);  // card lines keep their own verdicts
  EXPECT_EQ(noSetting.commentVerifications(), 0);
  EXPECT_EQ(otherCommentMark("REM  x"), "REM");
  EXPECT_EQ(otherCommentMark("REMARK x"), "");
  EXPECT_EQ(otherCommentMark("!note"), "");
  EXPECT_TRUE(beginsLikeAnotherComment("!note"));
  EXPECT_TRUE(beginsLikeAnotherComment("//note"));
  EXPECT_FALSE(beginsLikeAnotherComment("/note"));
}

// A password that ends with a punctuation mark is found as written, and with another mark after it;
// the word without its mark is not the password. A word checked without its punctuation is verified
// once, whatever mark follows it.
TEST(AdminGate, APasswordEndingWithPunctuationIsFoundAsWritten) {
  AdminLineCheck check(minimumHash("Secret.Word!"));
  EXPECT_EQ(check.classify("# Secret.Word, old"), AdminLine::ordinary);
  EXPECT_EQ(check.classify("# Secret.Word; old"), AdminLine::ordinary);
  EXPECT_EQ(check.commentVerifications(), 3);  // "Secret.Word,", "Secret.Word" once, "Secret.Word;"
  EXPECT_EQ(check.classify("#Secret.Word!"), AdminLine::commented);
  EXPECT_EQ(check.classify("#Secret.Word!,"), AdminLine::commented);
  EXPECT_EQ(check.classify("Secret.Word!"), AdminLine::password);
}

// The columns of a line as the gate reads them: a byte outside printable ASCII after column 1 reads
// as a blank. The password followed by a TAB, a carriage return, a no-break space or any such byte is
// the password line, as followed by blanks; with one of them among its characters, or before other
// text in columns 11-13, it is a line that could be the password line: checked and refused.
TEST(AdminGate, BytesOutsidePrintableAsciiAfterColumnOneReadAsBlanks) {
  const std::string password = "Pw.Secret9";
  const std::string hash = minimumHash(password);
  for (const std::string separator : {"\t", "\r", "\xC2\xA0", "\x01", "\x0B", " \t", "\t\t\t\t"}) {
    SCOPED_TRACE(test::rtrim(separator));
    AdminLineCheck check(hash);
    EXPECT_EQ(check.classify(password + separator), AdminLine::password);
    // Text within columns 11-13 is not a blank; beyond column 13 it is not looked at.
    EXPECT_EQ(check.classify(password + separator + "TEMPFILE"),
              password.size() + separator.size() < kAdminPasswordColumns ? AdminLine::refused
                                                                         : AdminLine::password);
    EXPECT_EQ(check.classify(password.substr(0, 4) + separator + password.substr(4)), AdminLine::refused);
    EXPECT_EQ(check.classify(password.substr(0, 9) + separator), AdminLine::refused);
  }
  const std::array<char, kAdminPasswordColumns> columns = passwordColumnsOf("Pw\t.S\xC2\xA0x");
  EXPECT_EQ(std::string(columns.begin(), columns.end()), "Pw .S  x     ");
  EXPECT_EQ(passwordColumnsOf("\tPw.Secret9")[0], '\t');  // column 1 as it is: the line is displaced
  // Rows of numbers with TABs between them are never taken for a password line.
  for (const char* row : {"4.0\t3.034\t0.074", "4.0 3.034 0.074", "1997\t09\t26", "\t4.0\t3.034"})
    EXPECT_EQ(passwordShape(row), PasswordShape::none) << row;
}

// Which lines could hold a part of the password, whatever bytes stand among its characters: the
// bytes outside printable ASCII set aside, the first word holds within its first 10 characters one
// that no keyword holds. A keyword typed with such a byte inside, and rows of numbers, do not.
TEST(AdminGate, ALineCouldHoldAPartOfThePasswordByTheWordItMakes) {
  const struct {
    const char* line;
    bool part;
  } cases[] = {
      {"Qbar7\t.w2Xy9Zk", true},
      {"Qbar7.w2Xy\t9Zk", true},
      {"Qbar7.w2Xy9Z\xC3\xA9", true},
      {"Pw.Secret9\t# admin", true},
      {"Abcd\001efghi.", true},  // the symbol in column 11, the 10th character of the word
      {"x\tWq7.zK!x3", true},
      {"   Qbar7\t.w2Xy9Zk", true},
      {"\tQbar7.w2Xy9Zk", true},
      {"THRMAG\t6.5", true},
      {"OUT\xC3\xA9PUT    1", false},  // "OUTPUT"
      {"OUT\xE2\x80\x8BSUMM     3", false},
      {"OUTFOLDR  RESULTS", false},
      {"OUTFOLDR  ./res", false},  // the symbol is not in the first word
      {"ABCDEFGHIJ\t.k", false},   // nor within its first 10 characters
      {"4.0\t3.034\t0.074", false},
      {"            4.0          3.034", false},
      {"EVENTSF     0001  1997 09 26", false},
      {"Qbar7\tw2Xy9Zk", false},  // a TAB in place of the only symbol: a word of a keyword's characters
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(couldHoldPasswordPart(c.line), c.part) << '"' << c.line << '"';
}

// The cost of the comments: once the password is met (on its line or in a comment) every comment is
// told from it by its digest; before, each distinct first word is verified once, and at most
// kAdminMaxCommentVerifications of them: a comment beyond is left unchecked (and out of the copy),
// apart from the bound of the card lines.
TEST(AdminGate, CommentsAreVerifiedWithinTheirOwnBound) {
  {
    AdminLineCheck check(minimumHash("Quelt.Test-13"));
    EXPECT_EQ(check.classify("Quelt.Test-13"), AdminLine::password);
    for (int k = 0; k < 100; ++k)
      EXPECT_EQ(check.classify("#Old.note." + std::to_string(k)), AdminLine::ordinary);
    EXPECT_EQ(check.classify("# Quelt.Test-13"), AdminLine::commented);
    EXPECT_EQ(check.commentVerifications(), 0);
    EXPECT_EQ(check.verifications(), 1);
  }
  AdminLineCheck check(minimumHash("Quelt.Test-13"));
  for (int k = 0; k < kAdminMaxCommentVerifications + 2; ++k) {
    EXPECT_EQ(check.classify("#Old.note." + std::to_string(k)),
              k < kAdminMaxCommentVerifications ? AdminLine::ordinary : AdminLine::commentUnchecked);
  }
  EXPECT_EQ(check.classify("% Old.note.0"), AdminLine::ordinary);  // verified already
  EXPECT_EQ(check.classify("#Quelt.Test-13"), AdminLine::commentUnchecked);
  EXPECT_EQ(check.classify("# OUTFOLDER RUN"), AdminLine::ordinary);
  EXPECT_EQ(check.commentVerifications(), kAdminMaxCommentVerifications);
  EXPECT_FALSE(check.leftLinesUnchecked());
  // The card lines have their own bound; the password line met, every comment is told from it.
  EXPECT_EQ(check.classify("Quelt.Test-13"), AdminLine::password);
  EXPECT_EQ(check.classify("#Quelt.Test-13"), AdminLine::commented);
  EXPECT_EQ(check.classify("#Old.note.5"), AdminLine::ordinary);
  EXPECT_EQ(check.commentVerifications(), kAdminMaxCommentVerifications);
}

// The words of the comments are verified side by side before the comments are told: each distinct
// word once (with the word less its closing punctuation), within the bound of the comments; classify
// then tells every comment without hashing, the password commented out among them. The words beyond
// the bound (or a smaller one, for a run that copies no comment) are left unchecked, and the lines
// that are no comments are not looked at.
TEST(AdminGate, TheWordsOfCommentsAreVerifiedSideBySide) {
  const std::string hash = minimumHash("Quelt.Test-13");
  const auto source = [](const std::vector<std::string>& lines) {
    return [&lines, next = std::size_t{0}](std::string& line) mutable {
      if (next == lines.size()) return false;
      line = lines[next++];
      return true;
    };
  };
  std::vector<std::string> lines = {"OUTPUT        1", "bad.card 1234", "#=============", "# OUTFOLDER RUN"};
  for (int k = 0; k < 100; ++k) lines.push_back("# Note." + std::to_string(2000 + k) + " of the run");
  lines.push_back("# Note.2000 again");  // the same word
  lines.push_back("% Quelt.Test-13, old one");
  lines.push_back("# v2.1,final");
  AdminLineCheck check(hash);
  auto all = source(lines);
  check.verifyComments(all);
  EXPECT_EQ(check.commentVerifications(), 102);  // 100 notes, "Quelt.Test-13" and "v2.1,final"
  EXPECT_EQ(check.verifications(), 0);
  for (const std::string& line : lines) {
    const AdminLine expected = line.starts_with("% Quelt") ? AdminLine::commented
                               : line == "bad.card 1234"   ? AdminLine::refused
                                                           : AdminLine::ordinary;
    EXPECT_EQ(check.classify(line), expected) << line;
  }
  EXPECT_EQ(check.commentVerifications(), 102);

  std::vector<std::string> many;
  for (int k = 0; k < kAdminMaxCommentVerifications + 10; ++k)
    many.push_back("#Old.note." + std::to_string(k));
  AdminLineCheck bounded(hash);
  auto manyLines = source(many);
  bounded.verifyComments(manyLines);
  EXPECT_EQ(bounded.commentVerifications(), kAdminMaxCommentVerifications);
  EXPECT_EQ(bounded.classify(many.front()), AdminLine::ordinary);
  EXPECT_EQ(bounded.classify(many.back()), AdminLine::commentUnchecked);
  EXPECT_EQ(bounded.commentVerifications(), kAdminMaxCommentVerifications);
  // A run that copies no comment verifies the few that the reason of a refused card looks at.
  AdminLineCheck few(hash);
  auto fewLines = source(many);
  few.verifyComments(fewLines, kAdminMaxVerifications);
  EXPECT_EQ(few.classify(many.back()), AdminLine::commentUnchecked);
  EXPECT_EQ(few.commentVerifications(), kAdminMaxVerifications);
  AdminLineCheck none;
  auto noneLines = source(many);
  none.verifyComments(noneLines);
  EXPECT_EQ(none.commentVerifications(), 0);
  EXPECT_EQ(none.classify(many.back()), AdminLine::ordinary);
}

// Without a setting no line passes, and a line that could hold the password is refused all the
// same: it is never an ordinary card line.
TEST(AdminGate, WithoutSettingNoLinePasses) {
  AdminLineCheck check;
  EXPECT_FALSE(check.enabled());
  EXPECT_FALSE(check.isPasswordLine("Quelt.Test-13"));
  EXPECT_EQ(check.classify("Quelt.Test-13"), AdminLine::refused);
  EXPECT_EQ(check.classify("OUTPUT        1"), AdminLine::ordinary);
  EXPECT_EQ(check.verifications(), 0);
}

TEST(AdminGate, SettingFileStates) {
  TempFolder tmp;
  EXPECT_EQ(loadAdminSetting(tmp / "none.hash").status, AdminSettingStatus::missing);

  test::writeFile(tmp / "garbage.hash", "not a password hash\n");
  EXPECT_EQ(loadAdminSetting(tmp / "garbage.hash").status, AdminSettingStatus::unreadable);
  test::writeFile(tmp / "empty.hash", "");
  EXPECT_EQ(loadAdminSetting(tmp / "empty.hash").status, AdminSettingStatus::unreadable);
  fs::create_directory(tmp / "folder.hash");
  EXPECT_EQ(loadAdminSetting(tmp / "folder.hash").status, AdminSettingStatus::unreadable);

  const std::string hash = minimumHash("Quelt.Test-13");
  const fs::path file = tmp / "etc" / "quelt" / "admin.hash";  // the folder is made
  ASSERT_EQ(writeAdminSetting(file, hash), "");
  EXPECT_EQ(test::readFile(file), hash + "\n");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644U);
  const AdminSetting loaded = loadAdminSetting(file);
  EXPECT_EQ(loaded.status, AdminSettingStatus::ok);
  EXPECT_EQ(loaded.hash, hash);

  // A new setting replaces the old one whole.
  ASSERT_EQ(writeAdminSetting(file, minimumHash("Other.Pass")), "");
  AdminLineCheck check(loadAdminSetting(file).hash);
  EXPECT_TRUE(check.isPasswordLine("Other.Pass"));
  EXPECT_FALSE(check.isPasswordLine("Quelt.Test-13"));
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

// What stands at the name of the settings file. A regular file is replaced whole, and nothing there
// gets a new file; a symbolic link is kept and the file it leads to is written (a link to nothing
// makes it, a link after a link is followed too); anything else, at the name or where its links
// lead, is refused naming it and stays as it was, with nothing written and no temporary file left;
// so is a link that another user owns in a shared folder with the sticky bit, whose target stays.
TEST(AdminGate, SettingWriterTellsWhatStandsAtItsName) {
  TempFolder tmp;
  const std::string hash = minimumHash("Quelt.Test-13");
  const auto kindAt = [](const fs::path& at) { return fs::symlink_status(at).type(); };
  struct Case {
    std::string name;
    std::function<bool(const fs::path&)> make;  // false: cannot be made here (the case is skipped)
    std::string refusal;                        // "" when written
    std::string writtenTo;                      // the file written, "" for the name itself
  };
  const std::vector<Case> cases = {
      {"nothing", [](const fs::path&) { return true; }, "", ""},
      {"regular", [](const fs::path& at) { return test::writeFile(at, "old\n"), true; }, "", ""},
      {"device", [](const fs::path& at) { return ::mknod(at.c_str(), S_IFCHR | 0644, ::makedev(1, 3)) == 0; },
       "a device stands in its place, not a regular file; nothing written", ""},
      {"fifo", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0644) == 0; },
       "a FIFO stands in its place, not a regular file; nothing written", ""},
      {"folder", [](const fs::path& at) { return fs::create_directory(at); },
       "a folder stands in its place, not a regular file; nothing written", ""},
      {"link",
       [](const fs::path& at) {
         test::writeFile(at.parent_path() / "managed.hash", "old\n");
         fs::create_symlink("managed.hash", at);
         return true;
       },
       "", "managed.hash"},
      {"link to a link",
       [](const fs::path& at) {
         fs::create_directory(at.parent_path() / "managed");
         test::writeFile(at.parent_path() / "managed" / "admin.hash", "old\n");
         fs::create_symlink("admin.hash", at.parent_path() / "managed" / "current");
         fs::create_symlink(at.parent_path() / "managed" / "current", at);
         return true;
       },
       "", "managed/admin.hash"},
      {"link to nothing", [](const fs::path& at) { return fs::create_symlink("made.hash", at), true; }, "",
       "made.hash"},
      {"link to a FIFO",
       [](const fs::path& at) {
         fs::create_symlink("pipe", at);
         return ::mkfifo((at.parent_path() / "pipe").c_str(), 0644) == 0;
       },
       "a symbolic link stands in its place and leads to a FIFO, not a regular file; nothing written", ""},
      {"link of another user in a shared folder",
       [](const fs::path& at) {
         test::writeFile(at.parent_path() / "victim", "old\n");
         fs::create_directory(at.parent_path() / "shared");
         fs::permissions(at.parent_path() / "shared", fs::perms::all | fs::perms::sticky_bit);
         const fs::path link = at.parent_path() / "shared" / "planted";
         fs::create_symlink("../victim", link);
         fs::create_symlink(link, at);  // the planted link is met after the administrator's own
         return ::geteuid() == 0 && ::lchown(link.c_str(), 65534, 65534) == 0;
       },
       "shared/planted belongs to another user in a folder that every user may write in, and is not "
       "followed; nothing written",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = tmp / c.name;
    fs::create_directory(folder);
    const fs::path at = folder / "admin.hash";
    if (!c.make(at)) {
      std::cout << "skipped: " << c.name << " cannot be made here\n";
      continue;
    }
    // What stands in the case's folder, each name with its kind.
    const auto entries = [&folder, &kindAt] {
      std::set<std::pair<std::string, fs::file_type>> names;
      for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.emplace(entry.path().lexically_relative(folder).string(), kindAt(entry.path()));
      return names;
    };
    const auto before = entries();
    fs::path written;
    const std::string failure = writeAdminSetting(at, hash, &written);
    if (!c.refusal.empty()) {
      EXPECT_EQ(failure.rfind("cannot write " + at.string() + ": ", 0), 0U) << failure;
      EXPECT_TRUE(test::contains(failure, c.refusal)) << failure;
      EXPECT_EQ(entries(), before);  // the same things, nothing beside them
      if (fs::exists(folder / "victim")) {
        EXPECT_EQ(test::readFile(folder / "victim"), "old\n");
      }
      continue;
    }
    ASSERT_EQ(failure, "") << failure;
    const fs::path target = c.writtenTo.empty() ? at : folder / c.writtenTo;
    EXPECT_TRUE(fs::equivalent(written, target));
    EXPECT_EQ(test::readFile(target), hash + "\n");
    EXPECT_EQ(loadAdminSetting(at).status, AdminSettingStatus::ok);
    // The links kept, the file written where there was none, no temporary file left.
    auto expected = before;
    expected.erase({target.lexically_relative(folder).string(), fs::file_type::regular});
    expected.emplace(target.lexically_relative(folder).string(), fs::file_type::regular);
    EXPECT_EQ(entries(), expected);
  }
}

// The names at which no regular file can be written, beside names that are written with the folders
// made on their way. Each case runs in a folder of its own that holds a regular file, a folder, a
// FIFO and symbolic links: a refused name is refused before anything is made, saying why, and leaves
// the folder as it was; a written name adds the file and the folders on its way, nothing else.
TEST(AdminGate, SettingWriterRefusesANameNoFileCanHave) {
  TempFolder tmp;
  const std::string hash = minimumHash("Quelt.Test-13");
  const std::string folderName = "the name ends in '/', so it names a folder, never a file";
  const std::string itself = "the name ends in \".\", so it names the folder it stands in, never a file";
  const std::string above = "the name ends in \"..\", so it names the folder above, never a file";
  const std::string longPart(NAME_MAX + 1, 'a');
  struct Case {
    std::string name;     // below the case's folder ("" the empty name itself)
    std::string refusal;  // after "cannot write <name>: ", "<case>" the case's folder; "" when written
  };
  std::vector<Case> cases = {
      {"admin.hash", ""},
      {"made/on/the/way/admin.hash", ""},
      {"existing/made/admin.hash", ""},
      {"made/./admin.hash", ""},
      {"made/../made/admin.hash", ""},
      {"link-to-existing", ""},
      {"", ""},
      {"newdir/", folderName},
      {"made/newdir/", folderName},
      {"existing/", folderName},
      {"file/", folderName},
      {"x/.", itself},
      {"existing/.", itself},
      {"x/..", above},
      {"made/x/..", above},
      {"file/admin.hash", "a regular file stands in the place of its folder \"<case>/file\""},
      {"file/made/admin.hash", "a regular file stands in the place of its folder \"<case>/file\""},
      {"made/../file/admin.hash", "a regular file stands in the place of its folder \"<case>/file\""},
      {"fifo/admin.hash", "a FIFO stands in the place of its folder \"<case>/fifo\""},
      {"dangling/made/admin.hash",
       "a symbolic link stands in the place of its folder \"<case>/dangling\" and points to nothing that "
       "exists"},
      {"made/" + longPart + "/admin.hash",
       "a part of the name has 256 bytes, more than the 255 of the name of a file or folder"},
      {"made/" + longPart,
       "a part of the name has 256 bytes, more than the 255 of the name of a file or folder"},
      {"link-to-missing-folder",
       "the symbolic link leads to <case>/missing/admin.hash: its folder is not there (no folder is made "
       "where a link leads)"},
      {"link-to-folder-name", "the symbolic link leads to <case>/sub/: " + folderName},
  };
  if (::geteuid() != 0) {  // the administrator may write in any folder
    cases.push_back({"readonly/made/admin.hash", "Permission denied in the folder \"<case>/readonly\""});
  }
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.empty() ? "the empty name" : c.name);
    const fs::path folder = tmp / std::to_string(++number);
    fs::create_directory(folder);
    test::writeFile(folder / "file", "old\n");
    fs::create_directory(folder / "existing");
    test::writeFile(folder / "existing" / "admin.hash", "old\n");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
    fs::create_symlink("nowhere", folder / "dangling");
    fs::create_symlink("existing/admin.hash", folder / "link-to-existing");
    fs::create_symlink("missing/admin.hash", folder / "link-to-missing-folder");
    fs::create_symlink("sub/", folder / "link-to-folder-name");
    fs::create_directory(folder / "readonly");
    fs::permissions(folder / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
    const std::map<std::string, std::string> before = test::treeSnapshot(folder);
    const fs::path name = c.name.empty() ? fs::path() : fs::path(folder.string() + "/" + c.name);

    const std::string obstacle = adminSettingObstacle(name);
    EXPECT_EQ(test::treeSnapshot(folder), before);  // looking makes nothing
    fs::path written;
    const std::string failure = writeAdminSetting(name, hash, &written);
    EXPECT_EQ(obstacle, failure);  // a refusal is known before anything is made
    if (c.name.empty()) {
      EXPECT_EQ(failure, "the name of the settings file is empty, so it names no file; nothing written");
    } else if (!c.refusal.empty()) {
      std::string refusal = c.refusal;
      for (std::size_t at; (at = refusal.find("<case>")) != std::string::npos;)
        refusal.replace(at, 6, folder.string());
      EXPECT_EQ(failure, "cannot write " + name.string() + ": " + refusal + "; nothing written");
    }
    if (!failure.empty()) {
      EXPECT_EQ(test::treeSnapshot(folder), before);
      continue;
    }
    EXPECT_EQ(loadAdminSetting(name).status, AdminSettingStatus::ok);
    // The file, and the folders on the way to it that were not there; the link kept.
    std::map<std::string, std::string> expected = before;
    const fs::path file = fs::weakly_canonical(written).lexically_relative(fs::canonical(folder));
    for (fs::path on = file.parent_path(); !on.empty(); on = on.parent_path())
      expected.emplace(on.generic_string(), "<folder>");
    expected[file.generic_string()] = hash + "\n";
    EXPECT_EQ(test::treeSnapshot(folder), expected);
  }
}

// A write that fails after the folders on the way were made (here beyond the limit of a file's size,
// as a full disk would fail it) removes the folders that it made, the deepest first, and only those:
// a folder that stood before stays, with what it holds. Each case in a child process with the limit.
TEST(AdminGate, SettingWriterRemovesTheFoldersItMadeWhenTheWriteFails) {
  TempFolder tmp;
  const std::string hash = minimumHash("Quelt.Test-13");
  fs::create_directories(tmp / "existing" / "kept");
  test::writeFile(tmp / "existing" / "old.hash", "old\n");
  const std::map<std::string, std::string> before = test::treeSnapshot(tmp.path());
  for (const std::string name : {"made/on/the/way/admin.hash", "existing/made/admin.hash",
                                 "existing/kept/admin.hash", "existing/old.hash"}) {
    SCOPED_TRACE(name);
    const fs::path file = tmp / name;
    const auto child = [&] {
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = 0;
      ::setrlimit(RLIMIT_FSIZE, &limit);
      std::signal(SIGXFSZ, SIG_IGN);
      const std::string failure = writeAdminSetting(file, hash);
      std::fputs(failure.c_str(), stderr);
      std::_Exit(failure == "cannot write " + file.string() + ": File too large" ? 0 : 1);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(test::treeSnapshot(tmp.path()), before);
  }
}

// The program reads the installed setting only: QUELT_ADMIN_HASH_FILE naming a valid setting opens
// no gate in the program binary; the test binary, which hands the run the file it names, takes the
// same cards. Whether or not a setting is installed on the machine: the password of the variable's
// setting is one that the installed setting (if any) refuses, so the program binary must refuse it
// too, for the reason that the installed setting gives.
TEST(AdminGate, ProgramIgnoresTheTestVariable) {
  const fs::path installedFile = installedAdminSettingPath();
  const AdminSetting installed = loadAdminSetting(installedFile);
  std::string password(ScopedAdminSetting::kPassword);
  if (installed.status == AdminSettingStatus::ok) {
    AdminLineCheck check(installed.hash);
    for (int k = 0; check.isPasswordLine(password); ++k) {
      ASSERT_LT(k, 10) << "no password found that the installed setting refuses";
      password = "Probe." + std::to_string(1000000 + k);
    }
  }
  ScopedAdminSetting setting{std::string_view(password)};
  const std::string cards = password + "\nTEMPFILE\nRESUMEF\n";
  TempFolder program;
  test::writeFile(program / "inpparm.dat", cards);
  test::writeFile(program / "input.dat", "");
  const test::RunResult refused = test::runBinary(program.path(), "");
  EXPECT_EQ(refused.exitStatus, 1) << refused.out;
  EXPECT_EQ(refused.out.find("PASSWORD"), std::string::npos);
  EXPECT_EQ(refused.out.find("OK"), std::string::npos);
  EXPECT_EQ(refused.out.find(password), std::string::npos);
  std::string reason;
  switch (installed.status) {
    case AdminSettingStatus::missing:
      reason = "Administrator setting not installed (" + installedFile.lexically_normal().string() + ")";
      break;
    case AdminSettingStatus::unreadable:
      reason = "Administrator setting unreadable (" + installedFile.lexically_normal().string() + ")";
      break;
    case AdminSettingStatus::ok:
      // Line 1 could be the password line: the installed setting refuses it.
      reason = "the administrator password of line 1 of inpparm.dat was not recognised";
      break;
  }
  const std::string why = " of inpparm.dat): it is an advanced card: " + reason;
  EXPECT_EQ(test::countLines(refused.out, " TEMPFILE (line 2" + why), 1) << refused.out;
  EXPECT_EQ(test::countLines(refused.out, " RESUMEF (line 3" + why), 1) << refused.out;
  if (installed.status == AdminSettingStatus::ok) {
    EXPECT_TRUE(test::contains(refused.out,
                               "Line 1 of inpparm.dat not accepted (it could be the "
                               "administrator-password line, so it is not shown): password "
                               "not recognised; if it is meant as a card, its columns 1-10 hold a "
                               "character that no keyword holds: a card's keyword holds columns 1-10, "
                               "its values begin in column 11\n"))
        << refused.out;
  }
  EXPECT_FALSE(fs::exists(program / "TEMP"));

  TempFolder tests;
  test::writeFile(tests / "inpparm.dat", cards);
  test::writeFile(tests / "input.dat", "");
  const test::RunResult taken = test::runSeededBinary(tests.path(), "");
  EXPECT_EQ(taken.exitStatus, 0) << taken.out;
  EXPECT_EQ(test::countLines(taken.out, "  PASSWORD 1 ADMINISTRATOR: OK !"), 1);
  EXPECT_TRUE(fs::is_directory(tests / "TEMP"));
}

// The tool reads the password from standard input and writes a setting the program accepts; it
// refuses a password that the gate would never look at.
TEST(AdminGate, ToolWritesTheSettingFromStandardInput) {
  const fs::path tool = fs::path(QUELT_BINARY).parent_path() / "quelt-admin-password";
  ASSERT_TRUE(fs::exists(tool));
  TempFolder tmp;
  TempFolder settings;
  const fs::path target = settings / "etc" / "admin.hash";
  auto runTool = [&](std::string_view input) {
    return test::runBinary(tool, tmp.path(), input, 60, {target.string()});
  };

  for (const auto& [refused, why] : std::vector<std::pair<std::string, std::string>>{
           {"short\n", "at least 8 characters"},
           // The advice names '#' where a password may hold it, not where it begins one.
           {"Quelt-Test-13\n",
            "one that no card keyword holds (not a letter, a digit, a blank, '-', '&' or '%'; for example "
            "'.', '!', '*', '@', or '#' after the first character)"},
           {"#Quelt.Test\n", "cannot begin with a blank, '%' or '#'"},
           {"Quelt Test.13\n", "cannot hold a blank"},
           {"=============\n", "cannot be one character repeated"}}) {
    const test::RunResult result = runTool(refused);
    EXPECT_EQ(result.exitStatus, 1) << refused;
    EXPECT_NE(result.err.find(why + ""), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("nothing written"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(target));
  }

  const test::RunResult written = runTool("Quelt.Test-13\n");
  EXPECT_EQ(written.exitStatus, 0) << written.err;
  const AdminSetting setting = loadAdminSetting(target);
  ASSERT_EQ(setting.status, AdminSettingStatus::ok);
  EXPECT_EQ(setting.hash.find("Quelt"), std::string::npos);
  AdminLineCheck check(setting.hash);
  EXPECT_TRUE(check.isPasswordLine("Quelt.Test-13 "));
  EXPECT_FALSE(check.isPasswordLine("Quelt.Test-14"));
  EXPECT_EQ(written.out.find("Quelt.Test-13"), std::string::npos);
  EXPECT_EQ(written.err.find("Quelt.Test-13"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(tmp.path()));  // nothing left in the folder it ran in
}

// The tool at a device (a FIFO where no device can be made) and at a symbolic link, in a folder of
// its own: the device is refused naming it (status 2) and stays a device; through the link the file
// it leads to is written and the link kept, which the tool's words say. (Every kind of thing at the
// name: SettingWriterTellsWhatStandsAtItsName.)
TEST(AdminGate, ToolWritesOnlyARegularFile) {
  const fs::path tool = fs::path(QUELT_BINARY).parent_path() / "quelt-admin-password";
  TempFolder tmp;
  std::string kind = "a device";
  if (::mknod((tmp / "mynull").c_str(), S_IFCHR | 0644, ::makedev(1, 3)) != 0) {
    ASSERT_EQ(::mkfifo((tmp / "mynull").c_str(), 0644), 0);
    kind = "a FIFO";
  }
  test::writeFile(tmp / "managed.hash", "old\n");
  fs::create_symlink("managed.hash", tmp / "admin.hash");

  const fs::file_type before = fs::symlink_status(tmp / "mynull").type();
  const test::RunResult refused = test::runBinary(tool, tmp.path(), "Good.pass9\n", 60, {"./mynull"});
  EXPECT_EQ(refused.exitStatus, 2) << refused.err;
  EXPECT_EQ(refused.err, "quelt-admin-password: cannot write ./mynull: " + kind +
                             " stands in its place, not a regular file; nothing written\n");
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(fs::symlink_status(tmp / "mynull").type(), before);

  const test::RunResult written = test::runBinary(tool, tmp.path(), "Good.pass9\n", 60, {"./admin.hash"});
  EXPECT_EQ(written.exitStatus, 0) << written.err;
  EXPECT_EQ(
      written.out,
      "Administrator setting written to ./managed.hash, where the symbolic link ./admin.hash leads (the "
      "link kept)\n");
  EXPECT_TRUE(fs::is_symlink(tmp / "admin.hash"));
  AdminLineCheck check(loadAdminSetting(tmp / "managed.hash").hash);
  EXPECT_TRUE(check.isPasswordLine("Good.pass9"));
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(tmp.path())) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"admin.hash", "managed.hash", "mynull"}));  // no temporary file
}

// The tool refuses a name at which no regular file can be written with status 2 before it reads the
// password (standard input is empty here: read first, it would end with status 1 for that) and
// leaves its folder as it was; a name whose folders are missing has them made and is written; a
// write that fails after folders were made (beyond the limit of a file's size, which the tool meets
// as a failed write, not as the signal that would end it) removes those it made, not one that stood.
TEST(AdminGate, ToolRefusesANameNoFileCanHave) {
  const fs::path tool = fs::path(QUELT_BINARY).parent_path() / "quelt-admin-password";
  TempFolder tmp;
  test::writeFile(tmp / "file", "old\n");
  const std::map<std::string, std::string> before = test::treeSnapshot(tmp.path());
  const std::string named = "quelt-admin-password: cannot write ";
  for (const auto& [name, message] : std::vector<std::pair<std::string, std::string>>{
           {"",
            "quelt-admin-password: the name of the settings file is empty, so it names no file; nothing "
            "written"},
           {"./newdir/",
            named + "./newdir/: the name ends in '/', so it names a folder, never a file; nothing written"},
           {"x/.",
            named + "x/.: the name ends in \".\", so it names the folder it stands in, never a file; nothing "
                    "written"},
           {"x/..", named +
                        "x/..: the name ends in \"..\", so it names the folder above, never a file; nothing "
                        "written"},
           {"file/made/admin.hash",
            named + "file/made/admin.hash: a regular file stands in the place of its folder "
                    "\"file\"; nothing written"}}) {
    SCOPED_TRACE(name.empty() ? "the empty name" : name);
    const test::RunResult refused = test::runBinary(tool, tmp.path(), "", 60, {name});
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_EQ(refused.err, message + "\n");
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(test::treeSnapshot(tmp.path()), before);
  }

  const test::RunResult written =
      test::runBinary(tool, tmp.path(), "Good.pass9\n", 60, {"made/on/admin.hash"});
  EXPECT_EQ(written.exitStatus, 0) << written.err;
  EXPECT_EQ(written.out, "Administrator setting written to made/on/admin.hash\n");
  EXPECT_EQ(loadAdminSetting(tmp / "made" / "on" / "admin.hash").status, AdminSettingStatus::ok);
  const std::map<std::string, std::string> after = test::treeSnapshot(tmp.path());
  EXPECT_EQ(after.size(), before.size() + 3) << "made, made/on and the file";

  // The limit in a shell of its own; the messages through a pipe, which the limit does not bind.
  const std::string command = "set -o pipefail; (ulimit -f 0; exec '" + tool.string() +
                              "' made/on/late/deeper/admin.hash) 2>&1 | cat";
  const test::RunResult late = test::runBinary("/bin/bash", tmp.path(), "Good.pass9\n", 60, {"-c", command});
  EXPECT_EQ(late.exitStatus, 2);
  EXPECT_EQ(late.out, named + "made/on/late/deeper/admin.hash: File too large\n");
  EXPECT_EQ(test::treeSnapshot(tmp.path()), after);
}

}  // namespace
}  // namespace quelt
