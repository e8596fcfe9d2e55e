// The administrator setting: password rules, the settings file, the line test and its cache, and
// the tool that writes the setting.
#include "control/admin_gate.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/admin_setting.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::ScopedAdminSetting;
using test::TempFolder;

// A refused password adds a failure and gives an empty string, so the empty optional is never
// dereferenced and the calling test goes on.
std::string minimumHash(std::string_view password) {
  const std::optional<std::string> columns = adminPasswordColumns(password);
  EXPECT_TRUE(columns.has_value()) << password;
  return columns ? hashAdminColumns(*columns, AdminHashStrength::minimum) : std::string();
}

TEST(AdminGate, PasswordStandsForThirteenBlankPaddedColumns) {
  // Exactly 13 characters fill the columns without padding; the 8 of "Secret#8" get five trailing
  // blanks.
  EXPECT_EQ(adminPasswordColumns("Quelt-Test-13"), std::optional<std::string>("Quelt-Test-13"));
  EXPECT_EQ(adminPasswordColumns("Secret#8"), std::optional<std::string>("Secret#8     "));
  std::string reason;
  // One case per rule: 7 characters are too few, 14 too many, then a leading blank and a TAB, both
  // within the allowed length.
  for (const char* refused : {"short7!", "fourteen-chars", " leading8", "tab\there8"}) {
    // Cleared each time, so that text from the previous refusal cannot pass for this one's reason.
    reason.clear();
    EXPECT_FALSE(adminPasswordColumns(refused, &reason).has_value()) << refused;
    EXPECT_FALSE(reason.empty()) << refused;
  }
}

TEST(AdminGate, LinesPassOnTheirFirstThirteenColumnsOnly) {
  AdminLineCheck check(minimumHash("Secret#8"));
  ASSERT_TRUE(check.enabled());
  EXPECT_TRUE(check.isPasswordLine("Secret#8"));
  EXPECT_TRUE(check.isPasswordLine("Secret#8      TEMPFILE"));  // whatever follows column 13
  // The X falls in column 9, where the padded password holds a blank.
  EXPECT_FALSE(check.isPasswordLine("Secret#8X"));
  EXPECT_FALSE(check.isPasswordLine("secret#8"));  // case as typed
  EXPECT_FALSE(check.isPasswordLine("Secret#"));
  EXPECT_FALSE(check.isPasswordLine(""));
}

// Results are kept by the first 13 columns, for lines that fail as well as for the one that
// passes. The digit of both OUTPUT lines stands in column 15, so they share one entry.
TEST(AdminGate, EachDistinctStartIsVerifiedOnce) {
  AdminLineCheck check(minimumHash("Quelt-Test-13"));
  for (int round = 0; round < 3; ++round) {
    EXPECT_TRUE(check.isPasswordLine("Quelt-Test-13"));
    EXPECT_FALSE(check.isPasswordLine("OUTPUT        1"));
    EXPECT_FALSE(check.isPasswordLine("OUTPUT        2"));  // same 13 columns as the line before
  }
  // Nine calls, but two distinct starts: the password and "OUTPUT" with seven blanks.
  EXPECT_EQ(check.verifications(), 2);
}

TEST(AdminGate, WithoutSettingNoLinePasses) {
  AdminLineCheck check;
  EXPECT_FALSE(check.enabled());
  EXPECT_FALSE(check.isPasswordLine("Quelt-Test-13"));
  // Without a hash the answer is false before anything is verified, so the count stays 0.
  EXPECT_EQ(check.verifications(), 0);
}

TEST(AdminGate, SettingFileStates) {
  TempFolder tmp;
  // Only a path where nothing exists counts as missing; a file without a usable hash, or a folder
  // in its place, is unreadable.
  EXPECT_EQ(loadAdminSetting(tmp / "none.hash").status, AdminSettingStatus::missing);

  test::writeFile(tmp / "garbage.hash", "not a password hash\n");
  EXPECT_EQ(loadAdminSetting(tmp / "garbage.hash").status, AdminSettingStatus::unreadable);
  test::writeFile(tmp / "empty.hash", "");
  EXPECT_EQ(loadAdminSetting(tmp / "empty.hash").status, AdminSettingStatus::unreadable);
  fs::create_directory(tmp / "folder.hash");
  EXPECT_EQ(loadAdminSetting(tmp / "folder.hash").status, AdminSettingStatus::unreadable);

  const std::string hash = minimumHash("Quelt-Test-13");
  const fs::path file = tmp / "etc" / "quelt" / "admin.hash";  // the folder is made
  // An empty string means success; otherwise the returned text shows up in the failed assertion.
  ASSERT_EQ(writeAdminSetting(file, hash), "");
  EXPECT_EQ(test::readFile(file), hash + "\n");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits: the owner may write, everyone may read.
  EXPECT_EQ(info.st_mode & 0777, 0644U);
  const AdminSetting loaded = loadAdminSetting(file);
  EXPECT_EQ(loaded.status, AdminSettingStatus::ok);
  // The line end written after the hash is not part of the loaded value.
  EXPECT_EQ(loaded.hash, hash);

  // A new setting replaces the old one whole.
  ASSERT_EQ(writeAdminSetting(file, minimumHash("Other-Pass")), "");
  // Built from the file read again, so it tests what was stored and not the string passed in.
  AdminLineCheck check(loadAdminSetting(file).hash);
  EXPECT_TRUE(check.isPasswordLine("Other-Pass"));
  EXPECT_FALSE(check.isPasswordLine("Quelt-Test-13"));
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

TEST(AdminGate, EnvironmentVariablePointsAtAnotherFile) {
  {
    // Destroyed at the end of the block, before the variable is set and unset directly below.
    ScopedAdminSetting setting;
    EXPECT_EQ(adminSettingPath(), setting.file());
    EXPECT_EQ(loadAdminSetting(adminSettingPath()).status, AdminSettingStatus::ok);
  }
  ::setenv(kAdminHashFileVariable, "", 1);  // empty: the installed place
  EXPECT_EQ(adminSettingPath(), installedAdminSettingPath());
  ::unsetenv(kAdminHashFileVariable);
  // Unset and empty give the same path.
  EXPECT_EQ(adminSettingPath(), installedAdminSettingPath());
  EXPECT_EQ(installedAdminSettingPath().filename(), "admin.hash");
  EXPECT_EQ(installedAdminSettingPath().parent_path().filename(), "quelt");
}

// The tool reads the password from standard input and writes a setting the program accepts.
TEST(AdminGate, ToolWritesTheSettingFromStandardInput) {
  // The tool is looked up beside the program, so both have to be built into one folder.
  const fs::path tool = fs::path(QUELT_BINARY).parent_path() / "quelt-admin-password";
  ASSERT_TRUE(fs::exists(tool));
  TempFolder tmp;
  ScopedAdminSetting target(false);  // the tool writes where the program reads

  const test::RunResult refused = test::runBinary(tool, tmp.path(), "short\n", 60);
  EXPECT_EQ(refused.exitStatus, 1);
  // Holds only if no setting exists beforehand; a refused password must not create one.
  EXPECT_FALSE(fs::exists(target.file()));

  const test::RunResult written = test::runBinary(tool, tmp.path(), "Quelt-Test-13\n", 60);
  EXPECT_EQ(written.exitStatus, 0) << written.err;
  const AdminSetting setting = loadAdminSetting(target.file());
  ASSERT_EQ(setting.status, AdminSettingStatus::ok);
  EXPECT_EQ(setting.hash.find("Quelt"), std::string::npos);
  AdminLineCheck check(setting.hash);
  // The trailing blank is column 14, past the compared part.
  EXPECT_TRUE(check.isPasswordLine("Quelt-Test-13 "));
  EXPECT_FALSE(check.isPasswordLine("Quelt-Test-14"));
  EXPECT_EQ(written.out.find("Quelt-Test-13"), std::string::npos);
  EXPECT_EQ(written.err.find("Quelt-Test-13"), std::string::npos);
  // This also needs the setting file to lie outside the working folder.
  EXPECT_TRUE(fs::is_empty(tmp.path()));  // nothing left in the folder it ran in
}

}  // namespace
}  // namespace quelt
