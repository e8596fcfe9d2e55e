#pragma once
// A throw-away administrator setting for tests: a hash of a known password (with libsodium's
// smallest limits, so checks are fast) in a temporary folder, and QUELT_ADMIN_HASH_FILE pointing
// the program at it while the object lives. ScopedAdminSetting(false) points the program at a file
// that does not exist instead, so that no installed setting can take part in a test.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "support/test_support.h"

namespace quelt::test {

class ScopedAdminSetting {
 public:
  // The password line of the tests: exactly 13 columns.
  static constexpr std::string_view kPassword = "Quelt-Test-13";

  // With `installed` the setting file holds the hash of kPassword; without it the variable names a
  // file that does not exist.
  explicit ScopedAdminSetting(bool installed = true);
  ~ScopedAdminSetting();
  ScopedAdminSetting(const ScopedAdminSetting&) = delete;
  ScopedAdminSetting& operator=(const ScopedAdminSetting&) = delete;

  const std::filesystem::path& file() const { return file_; }

 private:
  TempFolder folder_;
  std::filesystem::path file_;
  std::optional<std::string> previous_;
};

}  // namespace quelt::test
