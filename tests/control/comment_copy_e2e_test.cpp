// The comments of the card copy "outparm.dat" through the program: every comment copied as read, in
// its place, but those that hold the administrator password, under a setting of the rule of now,
// one written before and none, with the password line and without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "support/admin_setting.h"
#include "support/event_input_file.h"
#include "support/restart_run.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using test::ScopedAdminSetting;

const std::string kCasePassword = "Qb.r7@w2Xy9Zk";  // a password of either rule

std::string inSmallLetters(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A comment beside the 140 that holds the password, and whether a run without the password line,
// which checks the words of the comments against the setting, leaves it out too.
struct PasswordComment {
  std::string line;
  bool toldWithoutTheLine;
};

const std::vector<PasswordComment> kPasswordComments = {
    {"#QQb.r7@w2Xy9Zk", false},     {"#Qb.r7@w2Xy9Zkk", false}, {"# pw=Qb.r7@w2Xy9Zk", true},
    {"# Qb.r7@w2Xy9Zk_old", false}, {"#QB.R7@W2XY9ZK", false},  {"% Qb.r7@w2Xy9ZkZ, old", false},
    {"# \"Qb.r7@w2Xy9Zk\"", true},  {"#Qb.r7@w2Xy9Zk", true},
};

enum class Setting { now, before, none };

// The 140 comments of the case in a COMPCOEF 3 run, a comment that holds the password after every
// 17th of them: with the password line, every comment that holds the password is left out and named
// by its number; without it, those whose word is the password, as typed, quoted or after a label, are
// left out and named, and the others (the password inside a longer word, in capitals) are copied, as
// the run cannot know them. Every other comment is copied as read, in its place, with the cards;
// the calibration's cards follow. Under a setting written before, the run without the password line
// says once that writing it again makes the check cheaper. Without a setting the password line is a
// card error (no copy), and without the line every comment is copied. No file but the copy, and no
// console line, holds the password.
TEST(CommentCopyE2E, The140CommentsAreCopiedAsReadButThoseThatHoldThePassword) {
  const std::vector<std::string> comments =
      test::readLines(std::filesystem::path(QUELT_TEST_CASES) / "card_copy_comments" / "comments-140.txt");
  ASSERT_EQ(comments.size(), 140u);
  const std::string said =
      " The administrator setting was written before the rule of its password was recorded: the words of "
      "the comments that a password of the rule of that time could be, a broad one, are checked against it "
      "before outparm.dat is written; written again with quelt-admin-password, the setting records the rule "
      "of its password, and this check is cheaper";
  for (const Setting kind : {Setting::now, Setting::before, Setting::none}) {
    for (const bool passwordLine : {true, false}) {
      SCOPED_TRACE(std::string(kind == Setting::now      ? "now"
                               : kind == Setting::before ? "before"
                                                         : "none") +
                   (passwordLine ? ", the password line" : ", no password line"));
      const ScopedAdminSetting setting =
          kind == Setting::none
              ? ScopedAdminSetting(false)
              : ScopedAdminSetting(std::string_view(kCasePassword),
                                   kind == Setting::now ? PasswordRule::classes : PasswordRule::first);
      std::vector<std::string> lines = {"OUTFOLDER R", "COMPCOEF      3", "OUTPUT        1"};
      if (passwordLine) lines.insert(lines.begin() + 1, kCasePassword);
      std::vector<std::string> expected = {"OUTFOLDER R", "COMPCOEF      3", "OUTPUT        1"};
      std::vector<int> leftOut;
      for (std::size_t k = 0; k < comments.size(); ++k) {
        lines.push_back(comments[k]);
        expected.push_back(test::rtrim(comments[k]));
        if (k % 17 != 16) continue;
        const PasswordComment& held = kPasswordComments[k / 17];
        lines.push_back(held.line);
        const bool told = kind != Setting::none && (passwordLine || held.toldWithoutTheLine);
        if (told) {
          leftOut.push_back(static_cast<int>(lines.size()));
        } else {
          expected.push_back(held.line);
        }
      }
      test::TempFolder folder;
      folder.write("inpparm.dat", test::joinLines(lines));
      folder.write("input.dat", test::inputFileText({test::fivePointEvent()}));
      const test::RunResult result = test::runSeededBinary(folder.path(), "");
      const std::filesystem::path copy = folder.path() / "R" / "outparm.dat";
      if (kind == Setting::none && passwordLine) {
        EXPECT_EQ(result.exitStatus, 1) << result.out;
        EXPECT_FALSE(std::filesystem::exists(copy));
      } else {
        ASSERT_EQ(result.exitStatus, 0) << result.out;
        std::vector<std::string> copied = test::readLines(copy);
        ASSERT_GT(copied.size(), expected.size());
        EXPECT_TRUE(copied[expected.size()].starts_with("MAGCOEF") ||
                    copied[expected.size()].starts_with("M-I0COEF"))
            << copied[expected.size()];
        copied.resize(expected.size());
        for (std::string& line : copied) line = test::rtrim(line);
        EXPECT_EQ(copied, expected);
        if (passwordLine) {
          EXPECT_FALSE(test::contains(inSmallLetters(test::readFile(copy)), "qb.r7@w2xy9zk"));
        }
      }
      int named = 0;
      for (const std::string& line : test::splitLines(result.out))
        named += test::contains(line, " of inpparm.dat is left out of outparm.dat");
      EXPECT_EQ(named, static_cast<int>(leftOut.size())) << result.out;
      for (const int line : leftOut) {
        EXPECT_EQ(
            test::countLines(result.out, " Line " + std::to_string(line) +
                                             " of inpparm.dat is left out of outparm.dat: it is a comment "
                                             "that holds the administrator password"),
            1)
            << line;
      }
      EXPECT_EQ(test::countLines(result.out, said), kind == Setting::before && !passwordLine ? 1 : 0);
      for (const std::string& file : test::filesUnder(folder.path())) {
        if (file == "inpparm.dat" || file.ends_with("outparm.dat")) continue;
        EXPECT_FALSE(test::contains(inSmallLetters(test::readFile(folder.path() / file)), "qb.r7@w2xy9zk"))
            << file;
      }
      EXPECT_FALSE(test::contains(inSmallLetters(result.out), "qb.r7@w2xy9zk"));
    }
  }
}

// The program held to less memory than the hash of its setting asks, without the password line: a
// comment whose word must be checked is left out of the copy and named with why, and the run goes
// on; a run refused for its cards checks no comment at all (none is named), and writes no copy.
TEST(CommentCopyE2E, ACommentWhoseCheckCannotBeMadeUnderAMemoryLimitIsLeftOut) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer does not run under a limit of address space";
#endif
  ScopedAdminSetting setting;
  test::setHashMemory(setting.file(), 1048576);  // 1 GiB for a check; the program is held to 512 MiB
  const std::string program = std::string(QUELT_SEEDED_BINARY);
  const std::string cards = "OUTFOLDER OUT\nOUTPUT    1\nCOMPCOEF\n# Mw6.5@Norcia\n# a note\n";
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "run");
    test::TempFolder folder;
    folder.write("inpparm.dat", cards + (refused ? "OUTSUM        1\n" : ""));
    folder.write("input.dat", test::inputFileText({test::fivePointEvent()}));
    const test::RunResult result = test::runBinary("/bin/sh", folder.path(), "", 120,
                                                   {"-c", "ulimit -v 524288 && exec '" + program + "'"});
    EXPECT_EQ(result.exitStatus, refused ? 1 : 0) << result.out;
    EXPECT_EQ(test::countLines(result.out,
                               " Line 4 of inpparm.dat is left out of outparm.dat: it is a comment, and the "
                               "check of its words against the administrator setting could not be made "
                               "(Cannot allocate memory)"),
              refused ? 0 : 1)
        << result.out;
    const std::filesystem::path copy = folder.path() / "OUT" / "outparm.dat";
    EXPECT_EQ(std::filesystem::exists(copy), !refused);
    if (refused) continue;
    std::vector<std::string> lines = test::readLines(copy);
    ASSERT_GE(lines.size(), 4u);
    lines.resize(4);
    for (std::string& line : lines) line = test::rtrim(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"OUTFOLDER OUT", "OUTPUT    1", "COMPCOEF", "# a note"}));
  }
}

}  // namespace
}  // namespace quelt
