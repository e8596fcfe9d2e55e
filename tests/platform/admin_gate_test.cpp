// The administrator setting: the settings file and the rule it records, the line test and its cache,
// and the tool that writes the setting.
#include "platform/admin_gate.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "support/admin_setting.h"
#include "support/restart_run.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::ScopedAdminSetting;
using test::TempFolder;

std::string minimumHash(std::string_view password, PasswordRule rule = kCurrentPasswordRule) {
  const std::optional<std::string> columns = adminPasswordColumns(password, rule);
  EXPECT_TRUE(columns.has_value()) << password;
  return columns ? hashAdminColumns(*columns, AdminHashStrength::minimum) : std::string();
}

// The check of a setting written before its rule was recorded, for `password`.
AdminLineCheck checkWrittenBefore(std::string_view password) {
  return AdminLineCheck(minimumHash(password, PasswordRule::first), PasswordRule::first);
}

const std::string kPassword(ScopedAdminSetting::kPassword);

TEST(AdminGate, PasswordStandsForThirteenBlankPaddedColumns) {
  EXPECT_EQ(adminPasswordColumns("Quelt.T@st-13"), std::optional<std::string>("Quelt.T@st-13"));
  EXPECT_EQ(adminPasswordColumns("AB.cd!12"), std::optional<std::string>("AB.cd!12     "));
  EXPECT_EQ(adminPasswordColumns("AB.cd!12  "), std::optional<std::string>("AB.cd!12     "));
  // Blanks typed after 13 characters do not count either; a 14th character does.
  EXPECT_EQ(adminPasswordColumns("AB.cd!1234567 "), std::optional<std::string>("AB.cd!1234567"));
  // A TAB after it counts as the blanks do (a password pasted from a table); inside it, or before
  // it, it is no blank the password may hold.
  EXPECT_EQ(adminPasswordColumns("Qb.r7@w2Xy9Zk\t"), std::optional<std::string>("Qb.r7@w2Xy9Zk"));
  EXPECT_EQ(adminPasswordColumns("AB.cd!12 \t \t"), std::optional<std::string>("AB.cd!12     "));
  for (const char* tabbed : {"AB.cd!12\t34", "\tAB.cd!1234"}) {
    std::string why;
    EXPECT_FALSE(adminPasswordColumns(tabbed, &why).has_value()) << tabbed;
    EXPECT_EQ(why, passwordRuleFault(tabbed, kCurrentPasswordRule));
  }
  std::string tooLong;
  EXPECT_FALSE(adminPasswordColumns("AB.cd!12345678 ", &tooLong).has_value());
  EXPECT_EQ(tooLong,
            "the password has at most 13 characters (columns 1-13 of its card line), blanks at its end not "
            "counted");
  EXPECT_EQ(adminPasswordColumns("Secret#8", PasswordRule::first),
            std::optional<std::string>("Secret#8     "));
  std::string reason;
  EXPECT_FALSE(adminPasswordColumns("Secret#8", &reason).has_value());  // the rule of now
  EXPECT_EQ(reason, passwordRuleFault("Secret#8", kCurrentPasswordRule));
}

// Which lines the gate looks at: only those whose columns 1-13 are a password of the setting's rule.
// Every other kind of line of a card file (comments, cards, the further lines of MAGCOEF,
// FSELECTIONF and BTSTRP) is passed over without hashing.
TEST(AdminGate, OnlyLinesThatCanBeAPasswordOfTheRuleAreLookedAt) {
  const struct {
    const char* line;
    bool first;    // looked at under a setting written before
    bool classes;  // under a setting of the rule of now
  } cases[] = {
      {"Quelt.T@st-13", true, true},
      {"Quelt.Test-13", true, false},
      {"Secret#8", true, false},
      {"AB.cd!12      TEMPFILE", true, true},
      {"Secret#8 abc", true, false},  // the first tools took a blank inside
      {"a.b", false, false},          // too short for a password
      {"OUTFOLDER NORCIA2016", false, false},
      {"outfolder Results/x", false, false},
      {"FSELECTIONF 2500 2500", false, false},
      {"EVENTSF     0001 1997 09 26 09 40", false, false},
      {"EVENTSB%    12", false, false},
      {"B&W", false, false},
      {"            4.0          3.034          0.074", false, false},  // a MAGCOEF row
      {"% comment.", false, false},
      {"# Quelt.T@st-13", false, false},
      {" Quelt.T@st-13", false, false},
      {"", false, false},
      {"ABCDEFGHIJ.", false, false},  // the mark is beyond column 10
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    for (const auto& [rule, looked] :
         {std::pair{PasswordRule::first, c.first}, {PasswordRule::classes, c.classes}}) {
      AdminLineCheck check(minimumHash("Zz.Q!9yx8W"), rule);
      const AdminLine kind = check.classify(c.line);
      EXPECT_EQ(check.verifications(), looked ? 1 : 0);
      EXPECT_EQ(kind == AdminLine::refused, looked);
    }
  }
}

TEST(AdminGate, LinesPassOnTheirFirstThirteenColumnsOnly) {
  AdminLineCheck check = checkWrittenBefore("Secret#8");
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
    AdminLineCheck check = checkWrittenBefore("Quelt.Test-13");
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
  AdminLineCheck check = checkWrittenBefore("Quelt.Test-13");
  for (int k = 0; k < kAdminMaxVerifications + 3; ++k) {
    EXPECT_EQ(check.classify("wrong." + std::to_string(10 + k)),
              k < kAdminMaxVerifications ? AdminLine::refused : AdminLine::unchecked);
  }
  EXPECT_EQ(check.classify("wrong.10"), AdminLine::refused);  // verified already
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
    AdminLineCheck check = checkWrittenBefore(password);
    AdminLineCheck none;
    EXPECT_EQ(passwordLineHead(head + password), head.size());
    EXPECT_EQ(check.classify(head + password), AdminLine::displaced);
    EXPECT_EQ(check.classify(head + password + " TEMPFILE"), AdminLine::displaced);
    EXPECT_EQ(none.classify(head + password), AdminLine::displaced);
    for (int k = 0; k < 100; ++k)
      EXPECT_EQ(check.classify(head + "other." + std::to_string(100 + k)), AdminLine::displaced);
    EXPECT_EQ(check.classify(head + "OUTPUT    1"), AdminLine::ordinary);
    EXPECT_EQ(check.classify(head + "% a note"), AdminLine::ordinary);
    EXPECT_EQ(check.classify(head), AdminLine::ordinary);
    EXPECT_EQ(check.verifications(), 0);
    EXPECT_EQ(check.classify(password), AdminLine::password);  // the bare line still passes
  }
}

// Every comment is an ordinary line to the check, whatever its words: none is hashed or told by its
// shape, with a setting of either rule or without one. A line that begins with another language's
// comment mark and a blank is never hashed either: the password holds no blank.
TEST(AdminGate, NoCommentIsHashedOrToldByItsShape) {
  const std::vector<std::string> lines = {
      "#" + kPassword,
      " " + kPassword,
      "%%" + kPassword + " TEMPFILE",
      "#\t" + kPassword,
      "# \xC2\xA0" + kPassword,
      "# \"Quelt.T@st-13\"",
      "#=Quelt.T@st-13",
      "# \"see notes\"",
      "%% 2016/10/30 run",
      "#Secret#8",
      "#=============",
      "# OUTFOLDER RUN",
      "            4.0          3.034          0.074",  // a MAGCOEF row
      "OUTPUT        1",
      "! " + kPassword,
      "!\t" + kPassword,
      "// " + kPassword,
      "; " + kPassword,
      "* " + kPassword,
      "C " + kPassword,
      "c\t" + kPassword,
      "REM " + kPassword,
      "rem " + kPassword,
  };
  AdminLineCheck now(minimumHash(kPassword));
  AdminLineCheck before = checkWrittenBefore("Quelt.Test-13");
  AdminLineCheck noSetting;
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_EQ(now.classify(line), AdminLine::ordinary);
    EXPECT_EQ(before.classify(line), AdminLine::ordinary);
    EXPECT_EQ(noSetting.classify(line), AdminLine::ordinary);
  }
  EXPECT_EQ(now.verifications(), 0);
  EXPECT_EQ(before.verifications(), 0);
  EXPECT_EQ(otherCommentMark("REM  x"), "REM");
  EXPECT_EQ(otherCommentMark("REMARK x"), "");
  EXPECT_EQ(otherCommentMark("!note"), "");
  EXPECT_TRUE(beginsLikeAnotherComment("!note"));
  EXPECT_TRUE(beginsLikeAnotherComment("//note"));
  EXPECT_FALSE(beginsLikeAnotherComment("/note"));
}

// Once a line has passed, the check knows the password and tells a text that holds it anywhere, in
// either case, with no hash; before, and after lines that did not pass, it knows none. The password
// of a setting written before may hold a blank: it is told with it.
TEST(AdminGate, ThePasswordOnceMetIsFoundInATextWithoutAHash) {
  AdminLineCheck check(minimumHash(kPassword));
  EXPECT_EQ(check.classify("Quelt.T@st-14"), AdminLine::refused);
  EXPECT_FALSE(check.knowsPassword());
  EXPECT_FALSE(check.holdsPassword("#" + kPassword));
  EXPECT_EQ(check.classify(kPassword + "\tTEMPFILE"), AdminLine::password);
  EXPECT_TRUE(check.knowsPassword());
  const struct {
    std::string text;
    bool holds;
  } cases[] = {
      {"#" + kPassword, true},
      {"#QQuelt.T@st-13", true},
      {"#Quelt.T@st-133", true},
      {"# pw=Quelt.T@st-13", true},
      {"# Quelt.T@st-13_old", true},
      {"#QUELT.T@ST-13", true},
      {"% quelt.t@st-13, old", true},
      {"x" + kPassword, true},
      {kPassword, true},
      {"# Quelt.T@st-1", false},
      {"# Quelt.T@st 13", false},
      {"# Quelt.T@st-\t13", false},
      {"Quelt", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(check.holdsPassword(c.text), c.holds) << c.text;
  EXPECT_EQ(check.verifications(), 2);  // the two lines that could be the password line

  const std::string spaced = "Pw.Se cret9";  // a password of a tool of that time, with a blank
  AdminLineCheck before(hashAdminColumns(spaced + "  ", AdminHashStrength::minimum), PasswordRule::first);
  EXPECT_EQ(before.classify(spaced), AdminLine::password);
  EXPECT_TRUE(before.holdsPassword("# old: pw.se cret9"));
  EXPECT_FALSE(before.holdsPassword("# old: pw.se\tcret9"));
}

// The columns of a line as the gate reads them: a byte outside printable ASCII after column 1 reads
// as a blank. The password followed by a TAB, a carriage return, a no-break space or any such byte is
// the password line, as followed by blanks; with one of them among its characters, or before other
// text in columns 11-13, it is a line that could be the password line: checked and refused.
TEST(AdminGate, BytesOutsidePrintableAsciiAfterColumnOneReadAsBlanks) {
  const std::string password = "Pw.Secret9";
  const std::string hash = minimumHash(password, PasswordRule::first);
  for (const std::string separator : {"\t", "\r", "\xC2\xA0", "\x01", "\x0B", " \t", "\t\t\t\t"}) {
    SCOPED_TRACE(test::rtrim(separator));
    AdminLineCheck check(hash, PasswordRule::first);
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
  AdminLineCheck check(hash, PasswordRule::first);
  for (const char* row : {"4.0\t3.034\t0.074", "4.0 3.034 0.074", "1997\t09\t26", "\t4.0\t3.034"})
    EXPECT_EQ(check.classify(row), AdminLine::ordinary) << row;
  EXPECT_EQ(check.verifications(), 0);
}

// A check that cannot be made (out of memory, or any other failure of the library) is no verdict:
// the line opens nothing, is told as one whose check failed, with why, and is not checked again; a
// line checked before keeps its verdict, and a mismatch is a refusal.
TEST(AdminGate, ACheckThatCannotBeMadeOpensNothing) {
  const std::string hash = minimumHash(kPassword);
  const AdminHashVerifier outOfMemory = [](const char*, const char*, unsigned long long) {
    errno = ENOMEM;
    return -1;
  };
  const AdminHashVerifier noErrno = [](const char*, const char*, unsigned long long) {
    errno = 0;
    return -1;
  };
  AdminLineCheck failing(hash, kCurrentPasswordRule, outOfMemory);
  EXPECT_EQ(failing.classify(kPassword), AdminLine::checkFailed);
  EXPECT_EQ(failing.classify(kPassword + " TEMPFILE"), AdminLine::checkFailed);  // the same columns
  EXPECT_EQ(failing.verifications(), 1);
  EXPECT_EQ(failing.failureReason(), "Cannot allocate memory");
  EXPECT_FALSE(failing.isPasswordLine(kPassword));
  EXPECT_EQ(failing.classify("OUTPUT        1"), AdminLine::ordinary);
  EXPECT_EQ(failing.classify("# " + kPassword), AdminLine::ordinary);  // no check for comments
  EXPECT_EQ(failing.verifications(), 1);
  EXPECT_FALSE(failing.knowsPassword());

  AdminLineCheck silent(hash, kCurrentPasswordRule, noErrno);
  EXPECT_EQ(silent.classify(kPassword), AdminLine::checkFailed);
  EXPECT_EQ(silent.failureReason(), "the cryptographic library reports a failure");

  AdminLineCheck working(hash);
  EXPECT_EQ(working.classify("Quelt.T@st-14"), AdminLine::refused);
  EXPECT_EQ(working.classify(kPassword), AdminLine::password);
  EXPECT_EQ(working.failureReason(), "");
}

// Without a setting no line passes, and a line that could hold the password is refused all the
// same: it is never an ordinary card line.
TEST(AdminGate, WithoutSettingNoLinePasses) {
  AdminLineCheck check;
  EXPECT_FALSE(check.enabled());
  EXPECT_FALSE(check.isPasswordLine("Quelt.Test-13"));
  EXPECT_EQ(check.classify("Quelt.Test-13"), AdminLine::refused);  // a password of either rule
  EXPECT_EQ(check.classify("OUTPUT        1"), AdminLine::ordinary);
  EXPECT_EQ(check.verifications(), 0);
}

TEST(AdminGate, SettingFileStates) {
  TempFolder tmp;
  EXPECT_EQ(loadAdminSetting(tmp / "none.hash").status, AdminSettingStatus::missing);

  // A setting written before its rule was recorded: the hash alone, read as of the first rule.
  const std::string hash = minimumHash("Quelt.Test-13", PasswordRule::first);

  // A file that is there but cannot be read, or whose first line is not a password hash, is
  // unreadable, with why: the system's words, or what stands in the place of the hash.
  test::writeFile(tmp / "garbage.hash", "not a password hash\n");
  test::writeFile(tmp / "empty.hash", "");
  test::writeFile(tmp / "marked.hash", "\xEF\xBB\xBF" + hash + "\nrule 2\n");
  test::writeFile(tmp / "marked-garbage.hash", "\xEF\xBB\xBFnot a hash\n");
  test::writeFile(tmp / "blank.hash", "\n" + hash + "\n");
  fs::create_directory(tmp / "folder.hash");
  ASSERT_EQ(::mkfifo((tmp / "fifo.hash").c_str(), 0644), 0);  // no writer: read at once, never waited on
  test::writeFile(tmp / "closed.hash", hash + "\n");
  ::chmod((tmp / "closed.hash").c_str(), 0);
  fs::create_directory(tmp / "closed");
  test::writeFile(tmp / "closed" / "admin.hash", hash + "\n");
  ::chmod((tmp / "closed").c_str(), 0);
  const bool closedToUs = ::access((tmp / "closed.hash").c_str(), R_OK) != 0;  // not to root
  const std::vector<std::pair<std::string, std::string>> unreadable = {
      {"garbage.hash", "its first line is not a password hash"},
      {"empty.hash", "the file is empty"},
      {"marked.hash", "its first line begins with a byte-order mark, U+FEFF, before the password hash"},
      {"marked-garbage.hash", "its first line is not a password hash"},
      {"blank.hash", "its first line is not a password hash"},
      {"folder.hash", "Is a directory"},
      {"fifo.hash", "it is not a regular file"},
      {"closed.hash", closedToUs ? "Permission denied" : ""},
      {"closed/admin.hash", closedToUs ? "Permission denied" : ""},
  };
  for (const auto& [name, fault] : unreadable) {
    SCOPED_TRACE(name);
    const AdminSetting setting = loadAdminSetting(tmp / name);
    if (fault.empty()) {
      EXPECT_EQ(setting.status, AdminSettingStatus::ok);  // root reads it all the same
      continue;
    }
    EXPECT_EQ(setting.status, AdminSettingStatus::unreadable);
    EXPECT_EQ(setting.fault, fault);
    EXPECT_TRUE(setting.hash.empty());
  }
  ::chmod((tmp / "closed").c_str(), 0755);
  const fs::path file = tmp / "etc" / "quelt" / "admin.hash";  // the folder is made
  ASSERT_EQ(writeAdminSetting(file, hash), "");
  EXPECT_EQ(test::readFile(file), hash + "\n");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644U);
  const AdminSetting loaded = loadAdminSetting(file);
  EXPECT_EQ(loaded.status, AdminSettingStatus::ok);
  EXPECT_EQ(loaded.hash, hash);
  EXPECT_EQ(loaded.rule, PasswordRule::first);

  // A new setting replaces the old one whole; written now, it records its rule on a line of its own.
  const std::string now = minimumHash("Other.P@ss12");
  ASSERT_EQ(writeAdminSetting(file, adminSettingText(now)), "");
  EXPECT_EQ(test::readFile(file), now + "\nrule 2\n");
  const AdminSetting again = loadAdminSetting(file);
  EXPECT_EQ(again.rule, PasswordRule::classes);
  AdminLineCheck check(again.hash, again.rule);
  EXPECT_TRUE(check.isPasswordLine("Other.P@ss12"));
  EXPECT_FALSE(check.isPasswordLine(kPassword));
  EXPECT_FALSE(fs::exists(file.string() + ".new"));

  // The rule line with a carriage return is the same; any other second line is read as a setting
  // written before (the broader rule).
  test::writeFile(file, now + "\r\nrule 2\r\n");
  EXPECT_EQ(loadAdminSetting(file).rule, PasswordRule::classes);
  for (const std::string other : {"rule 3", "", "# written by hand", "RULE 2"}) {
    test::writeFile(file, now + "\n" + other + "\n");
    EXPECT_EQ(loadAdminSetting(file).status, AdminSettingStatus::ok) << other;
    EXPECT_EQ(loadAdminSetting(file).rule, PasswordRule::first) << other;
  }
}

// What stands at the name of the settings file. A regular file is replaced whole, and nothing there
// gets a new file; a symbolic link is kept and the file it leads to is written (a link to nothing
// makes it, a link after a link is followed too); anything else, at the name or where its links
// lead, is refused naming it and stays as it was, with nothing written and no temporary file left;
// so is a link that another user owns in a shared folder with the sticky bit, whose target stays.
TEST(AdminGate, SettingWriterTellsWhatStandsAtItsName) {
  TempFolder tmp;
  const std::string hash = minimumHash(kPassword);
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
  const std::string hash = minimumHash("Quelt.T@st-13");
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
      {"made/../admin.hash", ""},      // "made" made on the way, and removed
      {"made/x/../y/admin.hash", ""},  // "made/x" removed, "made" and "made/y" kept
      {"readonly/../admin.hash", ""},  // a folder that stood before stays, empty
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
    // The file, and the folders on the way to it that were not there; the link kept. (Read where it
    // is: the name may go through a folder made and removed again.)
    std::map<std::string, std::string> expected = before;
    const fs::path file = fs::weakly_canonical(written).lexically_relative(fs::canonical(folder));
    EXPECT_EQ(loadAdminSetting(folder / file).status, AdminSettingStatus::ok);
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
  const std::string hash = minimumHash("Quelt.T@st-13");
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
      password = "Pro.B@" + std::to_string(1000000 + k);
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

// The tool reads the password from standard input and writes a setting the program accepts, with the
// line of its rule. Every password it is given, it takes or refuses as the one definition says
// (passwordRuleFault, rule of now), in the definition's words; a password it takes is the password
// line of its setting, and could be held by a comment or a line; one it refuses is never checked
// against that setting. Nothing of the password is shown.
TEST(AdminGate, ToolTakesThePasswordsOfTheRuleOfNow) {
  const fs::path tool = fs::path(QUELT_BINARY).parent_path() / "quelt-admin-password";
  ASSERT_TRUE(fs::exists(tool));
  TempFolder tmp;
  TempFolder settings;
  const fs::path target = settings / "etc" / "admin.hash";
  std::vector<std::string> passwords = test::kPasswordsOfNow;
  passwords.insert(passwords.end(), test::kPasswordsWrittenBefore.begin(),
                   test::kPasswordsWrittenBefore.end());
  for (const char* other :
       {"short", "Quelt-Test-13", "#Quelt.T@st1", "Quelt T@st.13", "=============", "Ab1cd2XYz.!",
        "1E.2D+3e4d", "Ab.cd!12345678", "AB.cd!12   ", "AB.cd!1234567 ", "kefalonia1953", "KEfalonia1953"})
    passwords.emplace_back(other);
  for (const std::string& password : passwords) {
    SCOPED_TRACE(password);
    fs::remove_all(settings.path() / "etc");
    const test::RunResult result = test::runBinary(tool, tmp.path(), password + "\n", 60, {target.string()});
    const std::string fault(passwordRuleFault(password, kCurrentPasswordRule));
    EXPECT_EQ(result.out.find(password.substr(0, 4)), std::string::npos);
    EXPECT_EQ(result.err.find(password.substr(0, 4)), std::string::npos);
    if (!fault.empty()) {
      EXPECT_EQ(result.exitStatus, 1);
      EXPECT_EQ(result.err, "quelt-admin-password: " + fault + "; nothing written\n");
      EXPECT_FALSE(fs::exists(target));
      // Under a setting of the rule of now, a line of it is never checked against the hash.
      AdminLineCheck check(minimumHash(kPassword));
      check.classify(password);
      EXPECT_EQ(check.verifications(), 0);
      continue;
    }
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    const AdminSetting setting = loadAdminSetting(target);
    ASSERT_EQ(setting.status, AdminSettingStatus::ok);
    EXPECT_EQ(setting.rule, kCurrentPasswordRule);
    EXPECT_EQ(test::readFile(target), setting.hash + "\nrule 2\n");
    AdminLineCheck check(setting.hash, setting.rule);
    EXPECT_TRUE(check.isPasswordLine(password));
    EXPECT_TRUE(check.holdsPassword("# " + password));
  }
  EXPECT_TRUE(fs::is_empty(tmp.path()));  // nothing left in the folder it ran in
}

// The tool run at a terminal: a pseudo-terminal is its standard input, output and error, and the
// terminal of its session. Once the tool shows one of its two prompts, the next of `answers` is typed:
// a text with the line end, a control character alone (Ctrl-C "\x03", Ctrl-\ "\x1c", Ctrl-D "\x04",
// which the terminal turns into SIGINT, SIGQUIT and the end of input), or a signal number sent to the
// tool. What the terminal showed (line ends as "\n"), how the tool ended, how many answers it asked
// for, and whether the terminal echoes once it has ended.
using TerminalAnswer = std::variant<std::string, int>;

struct TerminalRun {
  std::string shown;
  int exitStatus = -1;
  int endingSignal = 0;  // the signal that ended the tool, 0 when it exited
  std::size_t answered = 0;
  bool echoesAfter = false;
};

TerminalRun runAtTerminal(const fs::path& tool, const fs::path& folder, const std::string& target,
                          const std::vector<TerminalAnswer>& answers) {
  TerminalRun run;
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
    ADD_FAILURE() << "no pseudo-terminal";
    return run;
  }
  const std::string slave = ::ptsname(master);
  const pid_t child = ::fork();
  if (child == 0) {
    ::setsid();
    const int terminal = ::open(slave.c_str(), O_RDWR);  // the terminal of its session
    if (terminal < 0 || ::chdir(folder.c_str()) != 0) std::_Exit(126);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(terminal, fd);
    ::close(master);
    ::execl(tool.c_str(), tool.c_str(), target.c_str(), static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  std::string since;  // shown since the last answer
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd waiting{master, POLLIN, 0};
    if (::poll(&waiting, 1, 100) <= 0) continue;
    std::array<char, 512> bytes;
    const ssize_t got = ::read(master, bytes.data(), bytes.size());
    if (got <= 0) break;  // the tool has ended: its terminal is closed
    for (char c : std::string_view(bytes.data(), static_cast<std::size_t>(got))) {
      if (c != '\r') since += c;
    }
    const bool asks = since.ends_with("'@', ...): ") || since.ends_with("Once more: ");
    if (asks && run.answered < answers.size()) {
      const TerminalAnswer& answer = answers[run.answered++];
      if (const int* signal = std::get_if<int>(&answer)) {
        EXPECT_EQ(::kill(child, *signal), 0);
      } else {
        const std::string& text = std::get<std::string>(answer);
        const std::string typed =
            text.size() == 1 && std::iscntrl(static_cast<unsigned char>(text[0])) ? text : text + "\n";
        EXPECT_EQ(::write(master, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
      }
      run.shown += since;
      since.clear();
    }
  }
  run.shown += since;
  if (std::chrono::steady_clock::now() >= deadline) {
    ADD_FAILURE() << "the tool did not end: " << run.shown;
    ::kill(child, SIGKILL);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) == child) {
    if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.endingSignal = WTERMSIG(status);
  }
  termios mode{};  // the master reads the mode of the terminal that the tool had
  run.echoesAfter = ::tcgetattr(master, &mode) == 0 && (mode.c_lflag & ECHO) != 0;
  ::close(master);
  return run;
}

// At a terminal the tool checks the password against the rule before it asks for it once more: a
// password that cannot be used is told why after one entry, and asked for again, as are two entries
// that differ, 3 tries in all. The two entries must stand for the same password: a TAB pasted after
// it, as blanks typed there, is taken off (so too from standard input that is no terminal). The end of
// input at either prompt ends it, naming the entry missing. Nothing typed is echoed, and nothing is
// written (no folder made) unless a setting is. The echo is on again whenever it ends.
TEST(AdminGate, ToolAtATerminalTellsARefusedPasswordBeforeAskingAgain) {
  const fs::path tool = fs::path(QUELT_BINARY).parent_path() / "quelt-admin-password";
  TempFolder tmp;
  const std::string prompt =
      "Administrator password (8 to 13 characters without blanks: 2 capitals, 2 small letters, 2 digits, "
      "and within the first 10 two of '.', '!', '*', '@', ...): \n";
  const std::string again = "Once more: \n";
  const std::string password = "Qb.r7@w2Xy9Zk";
  const std::string said = "quelt-admin-password: ";
  const std::string shortFault = said + passwordRuleFault("short1", kCurrentPasswordRule);
  const std::string blankFault = said + passwordRuleFault("Qb.r7 w2Xy9Zk", kCurrentPasswordRule);
  const std::string differ = said + "the two entries differ";
  const std::string written = "Administrator setting written to etc/admin.hash\n";
  const struct {
    std::vector<TerminalAnswer> answers;  // each asked for
    std::string shown;
    int exitStatus;
  } cases[] = {
      {{password, password}, prompt + again + written, 0},
      {{"short1", password, password + " \t"},
       prompt + shortFault + "; try again (2 tries left)\n" + prompt + again + written,
       0},
      {{"Qb.r7 w2Xy9Zk", password, "Qb.r7@w2Xy9Zj", password + "\t", password},
       prompt + blankFault + "; try again (2 tries left)\n" + prompt + again + differ +
           "; try again (1 try left)\n" + prompt + again + written,
       0},
      {{password, "Qb.r7@w2Xy9Zj", "short1", "Qb.r7 w2Xy9Zk"},
       prompt + again + differ + "; try again (2 tries left)\n" + prompt + shortFault +
           "; try again (1 try left)\n" + prompt + blankFault + "; nothing written after 3 tries\n",
       1},
      {{"short1", password, "Qb.r7@w2Xy9Zj", password, password + "x"},
       prompt + shortFault + "; try again (2 tries left)\n" + prompt + again + differ +
           "; try again (1 try left)\n" + prompt + again + differ + "; nothing written after 3 tries\n",
       1},
      {{password, "\x04"},
       prompt + again + said + "the second entry is missing (the input ended); nothing written\n",
       1},
      {{"short1", "\x04"},
       prompt + shortFault + "; try again (2 tries left)\n" + prompt + said +
           "no password on standard input\n",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::get<std::string>(c.answers.front()) + " then " + std::to_string(c.answers.size() - 1) +
                 " more");
    fs::remove_all(tmp / "etc");
    const TerminalRun run = runAtTerminal(tool, tmp.path(), "etc/admin.hash", c.answers);
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.shown;
    EXPECT_EQ(run.answered, c.answers.size()) << run.shown;
    EXPECT_EQ(run.shown, c.shown);
    EXPECT_EQ(run.shown.find(password.substr(0, 5)), std::string::npos);  // no echo
    EXPECT_EQ(run.shown.find("short1"), std::string::npos);
    EXPECT_TRUE(run.echoesAfter);
    if (c.exitStatus != 0) {
      EXPECT_TRUE(fs::is_empty(tmp.path()));
      continue;
    }
    const AdminSetting setting = loadAdminSetting(tmp / "etc" / "admin.hash");
    ASSERT_EQ(setting.status, AdminSettingStatus::ok);
    AdminLineCheck check(setting.hash, setting.rule);
    EXPECT_TRUE(check.isPasswordLine(password + "  TEMPFILE"));
  }

  // From standard input that is no terminal: one entry, the TAB after it taken off alike; a refused
  // one, or one of two that differ, is not asked for again.
  for (const std::string& typed : {password + "\t", password + "\t \t", password}) {
    fs::remove(tmp / "admin.hash");
    const test::RunResult result = test::runBinary(tool, tmp.path(), typed + "\n", 60, {"admin.hash"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    AdminLineCheck check(loadAdminSetting(tmp / "admin.hash").hash, kCurrentPasswordRule);
    EXPECT_TRUE(check.isPasswordLine(password));
  }
  fs::remove(tmp / "admin.hash");
  const test::RunResult refused =
      test::runBinary(tool, tmp.path(), "short1\n" + password + "\n", 60, {"admin.hash"});
  EXPECT_EQ(refused.exitStatus, 1);
  EXPECT_EQ(refused.err, shortFault + "; nothing written\n");
  EXPECT_TRUE(fs::is_empty(tmp.path()));
}

// Ctrl-C or Ctrl-\ typed at either prompt, or SIGTERM or SIGHUP sent there, ends the tool by that
// signal (as a shell expects) with the terminal's echo on again, nothing written and no folder made.
TEST(AdminGate, ToolEndedByASignalAtAPromptLeavesTheTerminalAsItWas) {
  const fs::path tool = fs::path(QUELT_BINARY).parent_path() / "quelt-admin-password";
  TempFolder tmp;
  const std::string password = "Qb.r7@w2Xy9Zk";
  const struct {
    std::vector<TerminalAnswer> answers;
    int signal;
  } cases[] = {
      {{"\x03"}, SIGINT},
      {{password, "\x03"}, SIGINT},
      {{"short1", "\x03"}, SIGINT},  // at the second try
      {{password, "\x1c"}, SIGQUIT},
      {{SIGTERM}, SIGTERM},
      {{password, SIGHUP}, SIGHUP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::strsignal(c.signal) + std::string(" at answer ") + std::to_string(c.answers.size()));
    const TerminalRun run = runAtTerminal(tool, tmp.path(), "etc/admin.hash", c.answers);
    EXPECT_EQ(run.endingSignal, c.signal) << run.shown;
    EXPECT_EQ(run.answered, c.answers.size()) << run.shown;
    EXPECT_TRUE(run.echoesAfter);
    EXPECT_TRUE(fs::is_empty(tmp.path()));  // nothing written, no folder made, no core file
  }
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
  const test::RunResult refused = test::runBinary(tool, tmp.path(), "Go.od@Pass99\n", 60, {"./mynull"});
  EXPECT_EQ(refused.exitStatus, 2) << refused.err;
  EXPECT_EQ(refused.err, "quelt-admin-password: cannot write ./mynull: " + kind +
                             " stands in its place, not a regular file; nothing written\n");
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(fs::symlink_status(tmp / "mynull").type(), before);

  const test::RunResult written = test::runBinary(tool, tmp.path(), "Go.od@Pass99\n", 60, {"./admin.hash"});
  EXPECT_EQ(written.exitStatus, 0) << written.err;
  EXPECT_EQ(
      written.out,
      "Administrator setting written to ./managed.hash, where the symbolic link ./admin.hash leads (the "
      "link kept)\n");
  EXPECT_TRUE(fs::is_symlink(tmp / "admin.hash"));
  AdminLineCheck check(loadAdminSetting(tmp / "managed.hash").hash);
  EXPECT_TRUE(check.isPasswordLine("Go.od@Pass99"));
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
      test::runBinary(tool, tmp.path(), "Good.P@ss99\n", 60, {"made/on/admin.hash"});
  EXPECT_EQ(written.exitStatus, 0) << written.err;
  EXPECT_EQ(written.out, "Administrator setting written to made/on/admin.hash\n");
  EXPECT_EQ(loadAdminSetting(tmp / "made" / "on" / "admin.hash").status, AdminSettingStatus::ok);
  const std::map<std::string, std::string> after = test::treeSnapshot(tmp.path());
  EXPECT_EQ(after.size(), before.size() + 3) << "made, made/on and the file";

  // The limit in a shell of its own; the messages through a pipe, which the limit does not bind.
  const std::string command = "set -o pipefail; (ulimit -f 0; exec '" + tool.string() +
                              "' made/on/late/deeper/admin.hash) 2>&1 | cat";
  const test::RunResult late = test::runBinary("/bin/bash", tmp.path(), "Good.P@ss99\n", 60, {"-c", command});
  EXPECT_EQ(late.exitStatus, 2);
  EXPECT_EQ(late.out, named + "made/on/late/deeper/admin.hash: File too large\n");
  EXPECT_EQ(test::treeSnapshot(tmp.path()), after);

  // A folder made on a way that climbs out of it again goes once the file is written; one that the
  // file is in stays, and so does one that stood before, empty.
  fs::create_directory(tmp / "stood");
  const struct {
    std::string name;
    std::string file;                  // where the setting is, in the folder the tool ran in
    std::vector<std::string> folders;  // the folders it leaves there
  } ways[] = {
      {"new3/../t.hash", "t.hash", {}},
      {"new4/t.hash", "new4/t.hash", {"new4"}},
      {"stood/../s.hash", "s.hash", {}},
      {"new5/deeper/../../new6/u.hash", "new6/u.hash", {"new6"}},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    std::map<std::string, std::string> expected = test::treeSnapshot(tmp.path());
    const test::RunResult result = test::runBinary(tool, tmp.path(), "Good.P@ss99\n", 60, {way.name});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, "Administrator setting written to " + way.name + "\n");
    for (const std::string& folder : way.folders) expected[folder] = "<folder>";
    expected[way.file] = "<setting>";
    std::map<std::string, std::string> found = test::treeSnapshot(tmp.path());
    if (loadAdminSetting(tmp / way.file).status == AdminSettingStatus::ok) found[way.file] = "<setting>";
    EXPECT_EQ(found, expected);
  }
  EXPECT_TRUE(fs::is_directory(tmp / "stood"));
}

}  // namespace
}  // namespace quelt
