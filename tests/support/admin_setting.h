#pragma once
// The administrator setting of the test runs. The program reads only the installed setting; the
// test build hands its runs another file: the one named by the variable QUELT_ADMIN_HASH_FILE when
// it is set and not empty, else the installed one. The in-process runs (runInProcess, runSeeded,
// RunFixture) and the test binary quelt_seeded take it from adminSettingForTests().
//
// ScopedAdminSetting is a throw-away setting: a hash of a known password (with libsodium's smallest
// limits, so checks are fast) in a temporary folder, written as the tool writes it now (with the
// line of its rule) or as a setting written before (the hash alone, PasswordRule::first), and
// QUELT_ADMIN_HASH_FILE naming it while the object lives. ScopedAdminSetting(false) names a file
// that does not exist instead, so that no installed setting can take part in a test.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/admin_gate.h"
#include "support/test_support.h"

namespace quelt::test {

inline constexpr char kAdminHashFileVariable[] = "QUELT_ADMIN_HASH_FILE";

inline std::filesystem::path adminSettingForTests() {
  const char* named = std::getenv(kAdminHashFileVariable);
  if (named != nullptr && *named != '\0') return std::filesystem::path(named);
  return installedAdminSettingPath();
}

class ScopedAdminSetting {
 public:
  // The password line of the tests: exactly 13 columns, a password of the rule of now.
  static constexpr std::string_view kPassword = "Quelt.T@st-13";

  // With `installed` the setting file holds the hash of kPassword; without it the variable names a
  // file that does not exist.
  explicit ScopedAdminSetting(bool installed = true);
  // The setting file holds the hash of `password`, a password of `rule`, written under that rule.
  explicit ScopedAdminSetting(std::string_view password, PasswordRule rule = kCurrentPasswordRule);
  explicit ScopedAdminSetting(const char* password, PasswordRule rule = kCurrentPasswordRule)
      : ScopedAdminSetting(std::string_view(password), rule) {}
  ~ScopedAdminSetting();
  ScopedAdminSetting(const ScopedAdminSetting&) = delete;
  ScopedAdminSetting& operator=(const ScopedAdminSetting&) = delete;

  const std::filesystem::path& file() const { return file_; }

 private:
  ScopedAdminSetting(std::optional<std::string_view> password, PasswordRule rule);

  TempFolder folder_;
  std::filesystem::path file_;
  std::optional<std::string> previous_;
};

// Rewrites the hash of the settings file `file` so that its check asks `kibibytes` KiB of memory (a
// check that a program held to less cannot make).
void setHashMemory(const std::filesystem::path& file, long long kibibytes);

// Passwords of every class the setting's tool accepts now (mixed case; marks first, last and inside;
// 8 to 13 characters), and passwords of settings written before its rule was recorded (of one case
// among them, as the tool of that time took them).
inline const std::vector<std::string> kPasswordsOfNow = {
    "AB.cd!12", "!Ab1.cd2X", "Ab1cd2X.!", "Wq7.zK!x3y", "Sanit.CI@12", "Qb.r7!w2Xy9Z", "Xo.mp@Vr8st-1"};
inline const std::vector<std::string> kPasswordsWrittenBefore = {"secret!word9", "qbar7.w2xy9zk",
                                                                 "Qbar7.w2Xy9Zk", "Pw.Secret9"};

// The ways one slip in typing `password` gives, each as typed: every byte outside printable ASCII but
// the line end (LF), and the blank, in place of each character and inserted before each character
// and after the last; and each character typed with or without its shift (US keyboard).
std::vector<std::string> passwordSlips(std::string_view password);

// The ways of typing `password` wrong in printable ASCII, each as the lines it makes: with Caps Lock
// (in capitals, and each letter in its other case), in small letters, with a line end typed inside it
// (its two parts on two lines), behind the comment mark of another language (glued to it, and after a
// blank), and with one character changed, dropped, doubled, or typed with or without its shift.
std::vector<std::vector<std::string>> typedSlips(std::string_view password);

// Every run of 4 characters of `password`, as typed and in capitals (a report upper-cases the keyword
// columns of a card line).
std::vector<std::string> passwordParts(std::string_view password);

// The first part of `password` (passwordParts) that `text` holds, with the text around it; empty
// when it holds none.
std::string shownPart(std::string_view text, std::string_view password);

}  // namespace quelt::test
