// The administrator setting: password rules, the settings file, the line test and its cache, and
// the tool that writes the setting.
#include "platform/admin_gate.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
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
  EXPECT_EQ(adminPasswordColumns("a b!c d e"), std::optional<std::string>("a b!c d e    "));
  std::string reason;
  for (const char* refused : {"short7!", "abc.def     ", "1234.5678", "-3.14e+10", "fourteen.chars",
                              " leading8", "tab\there8", "%percent.8", "#hash.word8",
                              // No character that a card keyword cannot hold within columns 1-10:
                              // the gate would never look at such a line.
                              "Quelt-Test-13", "LettersAnd1!", "ALL-CAPS&99"}) {
    reason.clear();
    EXPECT_FALSE(adminPasswordColumns(refused, &reason).has_value()) << refused;
    EXPECT_FALSE(reason.empty()) << refused;
  }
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

// A comment line that could be the password line once its marks, blanks and bytes outside printable
// ASCII are set aside (8 characters at least up to column 13 of what follows them, one in the first
// 10 that no keyword holds, one that no number holds) is a password commented out: never hashed,
// with or without a setting. Other comments, separators and cards commented out among them, and
// rows of numbers, stay comments.
TEST(AdminGate, APasswordCommentedOutIsNeverHashed) {
  struct Case {
    std::string line;
    PasswordShape shape;
  };
  const std::vector<Case> cases = {
      {" Quelt.Test-13", PasswordShape::commented},
      {"#Quelt.Test-13", PasswordShape::commented},
      {"# Quelt.Test-13", PasswordShape::commented},
      {"%Quelt.Test-13", PasswordShape::commented},
      {"%%Quelt.Test-13 TEMPFILE", PasswordShape::commented},
      {"#\tQuelt.Test-13", PasswordShape::commented},
      {"# \xC2\xA0Quelt.Test-13", PasswordShape::commented},
      {"#Secret#8", PasswordShape::commented},                  // the shortest password
      {"#=============", PasswordShape::commented},             // a separator that could be a password
      {"#a.b", PasswordShape::none},                            // too short for a password
      {"#1997.09.26", PasswordShape::none},                     // numbers alone
      {"            4.0    3.034 0.074", PasswordShape::none},  // a MAGCOEF row
      {"# see: x", PasswordShape::none},
      {"# OUTFOLDER RUN", PasswordShape::none},
      {"#-------------", PasswordShape::none},
      {"% comment", PasswordShape::none},
      {"            4.0          3.034          0.074", PasswordShape::none},  // a MAGCOEF row
      {"#ABCDEFGHIJ.KL", PasswordShape::none},  // the symbol is beyond column 10 of the text
      {"Quelt.Test-13", PasswordShape::bare},
      {"OUTPUT        1", PasswordShape::none},
  };
  AdminLineCheck check(minimumHash("Quelt.Test-13"));
  AdminLineCheck none;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(passwordShape(c.line), c.shape);
    if (c.shape == PasswordShape::bare) continue;
    const AdminLine kind = c.shape == PasswordShape::commented ? AdminLine::commented : AdminLine::ordinary;
    EXPECT_EQ(check.classify(c.line), kind);
    EXPECT_EQ(none.classify(c.line), kind);
  }
  EXPECT_EQ(check.verifications(), 0);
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

  for (const char* refused : {"short\n", "Quelt-Test-13\n"}) {
    const test::RunResult result = runTool(refused);
    EXPECT_EQ(result.exitStatus, 1) << refused;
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

}  // namespace
}  // namespace quelt
