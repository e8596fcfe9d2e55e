// The comments of the card copy "outparm.dat" through the program: every comment copied as read, in
// its place, but those that hold the administrator password, under a setting of the rule of now,
// one written before and none, with the password line and without it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The comments that the console names as left out of the copy.
int commentsNamed(const std::string& console) {
  int named = 0;
  for (const std::string& line : test::splitLines(console))
    named += test::contains(line, " of inpparm.dat is left out of outparm.dat");
  return named;
}

// A setting of today's rule as the tool writes it (a check takes 64 MiB): the 140 comments, notes
// with 3 words that meet the rule and one that holds the password, in a COMPCOEF 3 run without the
// password line. Held to 150, 300 and 600 MB of address space (ulimit -v), on 1 CPU, 2 and all those
// of the test, the run writes the same copy and the same console as without a limit: the comment
// that holds the password is left out, every other comment copied. (The checks beside each other
// are fewer than the CPUs where the memory holds fewer; one alone fits in about 77 MB.)
TEST(CommentCopyE2E, TheCopyIsTheSameOnAnyCpusUnderAMemoryLimit) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer does not run under a limit of address space";
#endif
  const std::filesystem::path taskset = "/usr/bin/taskset";
  ASSERT_TRUE(std::filesystem::exists(taskset)) << "util-linux's taskset is missing";
  const ScopedAdminSetting setting;
  const std::string hash =
      hashAdminColumns(*adminPasswordColumns(ScopedAdminSetting::kPassword), AdminHashStrength::interactive);
  ASSERT_FALSE(hash.empty());
  ASSERT_EQ(writeAdminSetting(setting.file(), adminSettingText(hash)), "");
  std::vector<std::string> lines = {"OUTFOLDER R", "COMPCOEF      3", "OUTPUT        1"};
  for (const std::string& line :
       test::readLines(std::filesystem::path(QUELT_TEST_CASES) / "card_copy_comments" / "comments-140.txt"))
    lines.push_back(line);
  for (const std::string_view note : {"# old: Ab.cd!12X", "# Xy.Z9@ab8 and Kk.Ll!99mn", "# pw=Quelt.T@st-13"})
    lines.emplace_back(note);
  const std::string cards = test::joinLines(lines);
  const std::string program = QUELT_SEEDED_BINARY;
  // A run held to `kilobytes` (0: no limit) on the CPUs `cpus` (empty: all): its console and copy.
  const auto run = [&](long long kilobytes, const std::string& cpus) {
    test::TempFolder folder;
    folder.write("inpparm.dat", cards);
    folder.write("input.dat", test::inputFileText({test::fivePointEvent()}));
    std::string command =
        "exec " + (cpus.empty() ? "" : taskset.string() + " -c " + cpus + " ") + "'" + program + "'";
    if (kilobytes > 0) command = "ulimit -v " + std::to_string(kilobytes) + " && " + command;
    const test::RunResult result = test::runBinary("/bin/sh", folder.path(), "", 120, {"-c", command});
    EXPECT_EQ(result.exitStatus, 0) << result.out;
    return std::pair{result.out, test::readFile(folder.path() / "R" / "outparm.dat")};
  };
  const auto [console, copy] = run(0, "");
  EXPECT_EQ(test::countLines(console,
                             " Line 146 of inpparm.dat is left out of outparm.dat: it is a comment "
                             "that holds the administrator password"),
            1)
      << console;
  EXPECT_EQ(commentsNamed(console), 1) << console;

  const std::vector<int> cpus = test::cpusOfThisProcess();
  ASSERT_FALSE(cpus.empty());
  std::vector<std::string> held = {std::to_string(cpus[0])};
  if (cpus.size() > 2) held.push_back(std::to_string(cpus[0]) + "," + std::to_string(cpus[1]));
  held.emplace_back();
  for (const long long kilobytes : {150000, 300000, 600000}) {
    for (const std::string& on : held) {
      SCOPED_TRACE(std::to_string(kilobytes) + " KB, CPUs " + (on.empty() ? "all" : on));
      const auto [limitedConsole, limitedCopy] = run(kilobytes, on);
      EXPECT_EQ(limitedConsole, console);
      EXPECT_EQ(limitedCopy, copy);
    }
  }
}

// A setting written before its rule was recorded, whose password holds a blank inside (the first
// tool took it): "ab.cd 12345". In a COMPCOEF 3 run without the password line, a comment whose text
// after its mark, or after its last label, is the password, a TAB in place of its blank too, is left
// out and named; the 140 comments, and the password with a character more, are copied as read.
TEST(CommentCopyE2E, APasswordWithABlankInsideIsToldInTheCommentsOfASettingWrittenBefore) {
  const ScopedAdminSetting setting(std::string_view("ab.cd 12345"), PasswordRule::first);
  std::vector<std::string> lines = {"OUTFOLDER R", "COMPCOEF      3", "OUTPUT        1"};
  std::vector<std::string> expected = lines;
  for (const std::string& line :
       test::readLines(std::filesystem::path(QUELT_TEST_CASES) / "card_copy_comments" / "comments-140.txt")) {
    lines.push_back(line);
    expected.push_back(test::rtrim(line));
  }
  std::vector<int> leftOut;
  for (const auto& [line, holds] :
       {std::pair{"# ab.cd 12345", true}, std::pair{"# old pw: ab.cd 12345", true},
        std::pair{"# ab.cd 123456", false}, std::pair{"#pw=ab.cd 12345", true},
        std::pair{"% \"ab.cd\t12345\"", true}, std::pair{"# ab.cd 12345.", true}}) {
    lines.emplace_back(line);
    if (holds) {
      leftOut.push_back(static_cast<int>(lines.size()));
    } else {
      expected.emplace_back(line);
    }
  }
  test::TempFolder folder;
  folder.write("inpparm.dat", test::joinLines(lines));
  folder.write("input.dat", test::inputFileText({test::fivePointEvent()}));
  const test::RunResult result = test::runSeededBinary(folder.path(), "");
  ASSERT_EQ(result.exitStatus, 0) << result.out;
  std::vector<std::string> copied = test::readLines(folder.path() / "R" / "outparm.dat");
  ASSERT_GT(copied.size(), expected.size());
  copied.resize(expected.size());
  for (std::string& line : copied) line = test::rtrim(line);
  EXPECT_EQ(copied, expected);
  EXPECT_EQ(commentsNamed(result.out), static_cast<int>(leftOut.size())) << result.out;
  for (const int line : leftOut) {
    EXPECT_EQ(test::countLines(result.out, " Line " + std::to_string(line) +
                                               " of inpparm.dat is left out of outparm.dat: it is a comment "
                                               "that holds the administrator password"),
              1)
        << line << result.out;
  }
}

// The cards of a COMPCOEF 3 run, the 140 comments of the case after them when `with140`.
std::vector<std::string> calibrationCards(bool with140) {
  std::vector<std::string> lines = {"OUTFOLDER R", "COMPCOEF      3", "OUTPUT        1"};
  if (!with140) return lines;
  for (const std::string& line :
       test::readLines(std::filesystem::path(QUELT_TEST_CASES) / "card_copy_comments" / "comments-140.txt"))
    lines.push_back(line);
  return lines;
}

// The cards of those runs, the comments `held` after them.
std::string cardsWithComments(bool with140, const std::vector<std::pair<std::string, bool>>& held) {
  std::vector<std::string> lines = calibrationCards(with140);
  for (const auto& comment : held) lines.push_back(comment.first);
  return test::joinLines(lines);
}

// The console and the copy of a run of those cards without the password line, in `folder`: the
// copy is the cards and comments as read, but those of `held` left out (the second of each); each of
// those is named once with `why`, and no other.
void expectCopiedButThoseLeftOut(const std::filesystem::path& folder, const std::string& console,
                                 bool with140, const std::vector<std::pair<std::string, bool>>& held,
                                 const std::string& why) {
  std::vector<std::string> expected = calibrationCards(with140);
  for (std::string& line : expected) line = test::rtrim(line);
  std::vector<int> leftOut;
  for (const auto& [line, out] : held) {
    if (out) {
      leftOut.push_back(static_cast<int>(expected.size() + leftOut.size()) + 1);
    } else {
      expected.push_back(line);
    }
  }
  std::vector<std::string> copied = test::readLines(folder / "R" / "outparm.dat");
  ASSERT_GT(copied.size(), expected.size());
  copied.resize(expected.size());
  for (std::string& line : copied) line = test::rtrim(line);
  EXPECT_EQ(copied, expected);
  EXPECT_EQ(commentsNamed(console), static_cast<int>(leftOut.size())) << console;
  for (const int line : leftOut) {
    EXPECT_EQ(
        test::countLines(console, " Line " + std::to_string(line) +
                                      " of inpparm.dat is left out of outparm.dat: it is a comment" + why),
        1)
        << line << console;
  }
}

// A setting of a password of today's rule that begins with a bracket, as the tool writes it. In a
// COMPCOEF 3 run without the password line, the comments that hold it as typed (after the mark,
// among other words, in brackets, after a label) are left out and named; the password without its
// bracket, or with a character more, is another word, and is copied with the 140 comments.
TEST(CommentCopyE2E, APasswordThatBeginsWithABracketIsLeftOut) {
  const std::string pw = "(Qb.r7@w2Xy9Z";
  const ScopedAdminSetting setting{std::string_view(pw)};
  const std::vector<std::pair<std::string, bool>> held = {{"# " + pw, true},
                                                          {"# my pw is " + pw, true},
                                                          {"#" + pw + ")", true},
                                                          {"# pw=" + pw, true},
                                                          {"# " + pw.substr(1), false},
                                                          {"# " + pw + "Z", false},
                                                          {"% (" + pw + "), old", true}};
  test::TempFolder folder;
  folder.write("inpparm.dat", cardsWithComments(true, held));
  folder.write("input.dat", test::inputFileText({test::fivePointEvent()}));
  const test::RunResult result = test::runSeededBinary(folder.path(), "");
  ASSERT_EQ(result.exitStatus, 0) << result.out;
  expectCopiedButThoseLeftOut(folder.path(), result.out, true, held,
                              " that holds the administrator password");
}

// A setting that is there but that the run cannot read is not "no setting": the run cannot check a
// comment against it, so a COMPCOEF 3 run without the password line leaves out, and names, each
// comment with a word or a text that a password of either rule could be (the password commented
// out, after a label, with a blank inside, a word of the rule of settings written before), and
// copies the others. The console says once, and "outfull.dat" holds once, that
// the setting cannot be read and why. A setting the run may not read (a file of mode 0000 to a user
// other than root; to root, who reads any file, a folder at its name); and one with a byte-order mark
// before its hash, in a run killed as its first earthquake begins and resumed, whose console says it
// once more and whose "outfull.dat" still holds it once.
TEST(CommentCopyE2E, UnderASettingThatCannotBeReadEveryCommentThatCouldHoldAPasswordIsLeftOut) {
  const std::vector<std::pair<std::string, bool>> held = {
      {"# Qb.r7@w2Xy9Zk", true},       {"# pw=Qb.r7@w2Xy9Zk", true}, {"# a note", false},
      {"# ab.cd 12345", true},         {"#QQb.r7@w2Xy9Zk", false},   {"# see README.md, section 4", true},
      {"# Mw 6.5 Norcia, 2016", false}};
  const std::string cards = cardsWithComments(false, held);
  const std::string hash =
      hashAdminColumns(*adminPasswordColumns("Qb.r7@w2Xy9Zk"), AdminHashStrength::minimum);
  ASSERT_FALSE(hash.empty());
  const auto note = [](const ScopedAdminSetting& setting, const std::string& fault) {
    return " The administrator setting " + setting.file().lexically_normal().string() + " cannot be read (" +
           fault +
           "): the advanced cards stay off, and a calibration run leaves out of outparm.dat each comment "
           "that "
           "could hold an administrator password";
  };
  const auto why = [](const std::string& fault) {
    return ", and the check of its words against the administrator setting could not be made (the "
           "administrator setting cannot be read: " +
           fault + ")";
  };
  {
    SCOPED_TRACE("closed");
    const ScopedAdminSetting setting(false);
    test::writeFile(setting.file(), adminSettingText(hash) + "\n");
    ::chmod(setting.file().c_str(), 0);
    std::string fault = "Permission denied";
    if (::access(setting.file().c_str(), R_OK) == 0) {  // root
      std::filesystem::remove(setting.file());
      std::filesystem::create_directory(setting.file());
      fault = "Is a directory";
    }
    test::TempFolder folder;
    folder.write("inpparm.dat", cards);
    folder.write("input.dat", test::inputFileText({test::fivePointEvent()}));
    const test::RunResult result = test::runSeededBinary(folder.path(), "");
    ASSERT_EQ(result.exitStatus, 0) << result.out;
    expectCopiedButThoseLeftOut(folder.path(), result.out, false, held, why(fault));
    EXPECT_EQ(test::countLines(result.out, note(setting, fault)), 1) << result.out;
    EXPECT_EQ(test::countLines(test::readFile(folder.path() / "R" / "outfull.dat"), note(setting, fault)), 1);
  }
  SCOPED_TRACE("a byte-order mark");
  const ScopedAdminSetting setting(false);
  test::writeFile(setting.file(), "\xEF\xBB\xBF" + adminSettingText(hash) + "\n");
  const std::string fault = "its first line begins with a byte-order mark, U+FEFF, before the password hash";
  test::TempFolder folder;
  folder.write("inpparm.dat", cards);
  folder.write("input.dat", test::inputFileText({test::fivePointEvent()}));
  std::string missed;
  ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "",
                                      {2, "RESTART_STATE.DAT", test::KillPoint::Kind::record}, &missed))
      << missed;
  const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
  ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
  expectCopiedButThoseLeftOut(folder.path(), resumed.out, false, held, why(fault));
  EXPECT_EQ(test::countLines(resumed.out, note(setting, fault)), 1) << resumed.out;
  const std::string outfull = test::readFile(folder.path() / "R" / "outfull.dat");
  EXPECT_TRUE(test::contains(outfull, "RESTART QUELT PROGRAM"));
  EXPECT_EQ(test::countLines(outfull, note(setting, fault)), 1);
  for (const std::string& file : test::filesUnder(folder.path())) {
    if (file == "inpparm.dat" || file.ends_with("outparm.dat")) continue;  // "#QQb.r7@w2Xy9Zk" is copied
    EXPECT_FALSE(test::contains(test::readFile(folder.path() / file), "Qb.r7@w2Xy9Zk")) << file;
  }
}

}  // namespace
}  // namespace quelt
