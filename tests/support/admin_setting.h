#pragma once
// The administrator setting of the test runs. The program reads only the installed setting; the
// test build hands its runs another file: the one named by the variable QUELT_ADMIN_HASH_FILE when
// it is set and not empty, else the installed one. The in-process runs (runInProcess, runSeeded,
// RunFixture) and the test binary quelt_seeded take it from adminSettingForTests().
//
// ScopedAdminSetting is a throw-away setting: a hash of a known password (with libsodium's smallest
// limits, so checks are fast) in a temporary folder, and QUELT_ADMIN_HASH_FILE naming it while the
// object lives. ScopedAdminSetting(false) names a file that does not exist instead, so that no
// installed setting can take part in a test.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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
  // The password line of the tests: exactly 13 columns.
  static constexpr std::string_view kPassword = "Quelt.Test-13";

  // With `installed` the setting file holds the hash of kPassword; without it the variable names a
  // file that does not exist.
  explicit ScopedAdminSetting(bool installed = true);
  // The setting file holds the hash of `password` (one the gate can use).
  explicit ScopedAdminSetting(std::string_view password);
  explicit ScopedAdminSetting(const char* password) : ScopedAdminSetting(std::string_view(password)) {}
  ~ScopedAdminSetting();
  ScopedAdminSetting(const ScopedAdminSetting&) = delete;
  ScopedAdminSetting& operator=(const ScopedAdminSetting&) = delete;

  const std::filesystem::path& file() const { return file_; }

 private:
  explicit ScopedAdminSetting(std::optional<std::string_view> password);

  TempFolder folder_;
  std::filesystem::path file_;
  std::optional<std::string> previous_;
};

}  // namespace quelt::test
