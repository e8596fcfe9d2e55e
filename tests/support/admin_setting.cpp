#include "support/admin_setting.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quelt::test {

ScopedAdminSetting::ScopedAdminSetting(bool installed)
    : ScopedAdminSetting(installed ? std::optional<std::string_view>(kPassword) : std::nullopt) {}

ScopedAdminSetting::ScopedAdminSetting(std::string_view password)
    : ScopedAdminSetting(std::optional<std::string_view>(password)) {}

ScopedAdminSetting::ScopedAdminSetting(std::optional<std::string_view> password)
    : file_(folder_ / "etc" / "admin.hash") {
  if (const char* value = std::getenv(kAdminHashFileVariable)) previous_ = value;
  if (password) {
    const std::optional<std::string> columns = adminPasswordColumns(*password);
    const std::string hash = columns ? hashAdminColumns(*columns, AdminHashStrength::minimum) : std::string();
    EXPECT_FALSE(hash.empty()) << *password;
    EXPECT_EQ(writeAdminSetting(file_, hash), "");
  }
  ::setenv(kAdminHashFileVariable, file_.c_str(), 1);
}

ScopedAdminSetting::~ScopedAdminSetting() {
  if (previous_) {
    ::setenv(kAdminHashFileVariable, previous_->c_str(), 1);
  } else {
    ::unsetenv(kAdminHashFileVariable);
  }
}

}  // namespace quelt::test
