/*
 * Points the environment variable for the administrator hash file at a file in a temporary folder
 * for as long as an object lives, and builds the password variants that tests try or search for.
 * The public constructors delegate to one private constructor, which saves the old variable,
 * writes the file if there is a password, and then sets the variable; the destructor undoes the
 * last step. The free functions keep no state: they derive wrong entries or four-character parts
 * from a given password, and shownPart() looks for those parts in a text.
 */
#include "support/admin_setting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace quelt::test {

// With false the password is nullopt, so the delegated constructor writes no file but still sets
// the variable.
ScopedAdminSetting::ScopedAdminSetting(bool installed)
    : ScopedAdminSetting(installed ? std::optional<std::string_view>(kPassword) : std::nullopt,
                         kCurrentPasswordRule) {}

ScopedAdminSetting::ScopedAdminSetting(std::string_view password, PasswordRule rule)
    : ScopedAdminSetting(std::optional<std::string_view>(password), rule) {}

ScopedAdminSetting::ScopedAdminSetting(std::optional<std::string_view> password, PasswordRule rule)
    : file_(folder_ / "etc" / "admin.hash") {
  // The value is copied into a string before setenv() below, which may invalidate the pointer from
  // getenv(). A variable that was set but empty stays distinct from an unset one and is restored
  // as empty.
  if (const char* value = std::getenv(kAdminHashFileVariable)) previous_ = value;
  if (password) {
    const std::optional<std::string> columns = adminPasswordColumns(*password, rule);
    // A password that gives no columns ends as an empty hash, which the expectation below reports
    // together with the password.
    const std::string hash = columns ? hashAdminColumns(*columns, AdminHashStrength::minimum) : std::string();
    EXPECT_FALSE(hash.empty()) << *password;
    EXPECT_EQ(writeAdminSetting(file_, adminSettingText(hash, rule)), "");
  }
  ::setenv(kAdminHashFileVariable, file_.c_str(), 1);
}

ScopedAdminSetting::~ScopedAdminSetting() {
  // Nested objects must end in reverse order of creation, since each restores what it found. The
  // body runs before the members are destroyed, so the variable stops naming the file before
  // folder_ goes.
  if (previous_) {
    ::setenv(kAdminHashFileVariable, previous_->c_str(), 1);
  } else {
    ::unsetenv(kAdminHashFileVariable);
  }
}

void setHashMemory(const std::filesystem::path& file, long long kibibytes) {
  std::string text = readFile(file);
  const std::size_t memory = text.find("$m=");
  // A failed ASSERT leaves this function but not the calling test, which goes on with the file
  // unchanged.
  ASSERT_NE(memory, std::string::npos);
  // Replaces the text from "$m=" up to the next comma: with 64, "$m=8,t=1" becomes "$m=64,t=1".
  text.replace(memory, text.find(',', memory) - memory, "$m=" + std::to_string(kibibytes));
  writeFile(file, text);
  ASSERT_EQ(loadAdminSetting(file).status, AdminSettingStatus::ok);
}

namespace {

// The other character of the key of `c` on a US keyboard; 0 for none.
char otherOnItsKey(char c) {
  static constexpr std::string_view kUnshifted = "`1234567890-=[]\\;',./abcdefghijklmnopqrstuvwxyz";
  static constexpr std::string_view kShifted = "~!@#$%^&*()_+{}|:\"<>?ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // An index found in one string is used in the other, so the lengths must agree and the order
  // must pair the characters.
  static_assert(kUnshifted.size() == kShifted.size());
  if (const std::size_t at = kUnshifted.find(c); at != std::string_view::npos) return kShifted[at];
  if (const std::size_t at = kShifted.find(c); at != std::string_view::npos) return kUnshifted[at];
  return 0;
}

}  // namespace

std::vector<std::string> passwordSlips(std::string_view password) {
  std::vector<std::string> slips;
  const std::string typed(password);
  for (int value = 0; value < 256; ++value) {
    const char byte = static_cast<char>(value);
    // Keeps 161 byte values: 0 to 32 without LF, and 127 to 255. Where char is signed the upper
    // half is negative and fails the first comparison, so it is kept there too.
    if (byte == '\n' || (byte > ' ' && byte <= '~')) continue;
    // The loop runs one past the last character for the insertion at the end; a password of n
    // characters gives 2n + 1 slips per byte.
    for (std::size_t at = 0; at <= typed.size(); ++at) {
      slips.push_back(typed.substr(0, at) + byte + typed.substr(at));
      if (at < typed.size()) slips.push_back(typed.substr(0, at) + byte + typed.substr(at + 1));
    }
  }
  for (std::size_t at = 0; at < typed.size(); ++at) {
    if (const char other = otherOnItsKey(typed[at]); other != 0)
      slips.push_back(typed.substr(0, at) + other + typed.substr(at + 1));
  }
  return slips;
}

std::vector<std::vector<std::string>> typedSlips(std::string_view password) {
  const std::string typed(password);
  const auto cased = [&typed](auto change) {
    std::string text = typed;
    // The cast to unsigned char is needed because toupper() and its kin are undefined for negative
    // values other than EOF.
    for (char& c : text) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return text;
  };
  std::vector<std::vector<std::string>> slips = {
      {cased([](int c) { return std::toupper(c); })},
      {cased([](int c) { return std::tolower(c); })},
      {cased([](int c) { return std::isupper(c) != 0 ? std::tolower(c) : std::toupper(c); })}};
  // Starts at 1 so that neither line is empty: "abc" gives "a" and "bc", then "ab" and "c".
  for (std::size_t at = 1; at < typed.size(); ++at) slips.push_back({typed.substr(0, at), typed.substr(at)});
  for (const std::string mark : {"!", "//", ";", "*", "C", "c", "REM", "rem", "'", "--", "::", "@REM"}) {
    slips.push_back({mark + typed});
    slips.push_back({mark + " " + typed});
  }
  for (std::size_t at = 0; at < typed.size(); ++at) {
    for (const char other : {'x', '7', '.', 'Q'}) {
      // Without the comparison the list would hold the correct password itself.
      if (other != typed[at]) slips.push_back({typed.substr(0, at) + other + typed.substr(at + 1)});
    }
    slips.push_back({typed.substr(0, at) + typed.substr(at + 1)});
    slips.push_back({typed.substr(0, at + 1) + typed.substr(at)});
    if (const char other = otherOnItsKey(typed[at]); other != 0)
      slips.push_back({typed.substr(0, at) + other + typed.substr(at + 1)});
  }
  return slips;
}

std::vector<std::string> passwordParts(std::string_view password) {
  std::vector<std::string> parts;
  // Adding 4 on the left avoids an unsigned underflow for passwords shorter than four characters,
  // which give no parts.
  for (std::size_t at = 0; at + 4 <= password.size(); ++at) {
    std::string part(password.substr(at, 4));
    parts.push_back(part);
    std::transform(part.begin(), part.end(), part.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    // parts.back() is still the part as typed, so a part without small letters is listed once.
    if (part != parts.back()) parts.push_back(part);
  }
  return parts;
}

std::string shownPart(std::string_view text, std::string_view password) {
  for (const std::string& part : passwordParts(password)) {
    const std::size_t at = text.find(part);
    if (at == std::string_view::npos) continue;
    // Widens the match to its whole line; npos on either side stands for the start or end of the
    // text.
    const std::size_t from = text.rfind('\n', at);
    const std::size_t to = text.find('\n', at);
    return "\"" + part + "\" in: " +
           std::string(text.substr(from == std::string_view::npos ? 0 : from + 1,
                                   (to == std::string_view::npos ? text.size() : to) -
                                       (from == std::string_view::npos ? 0 : from + 1)));
  }
  return {};
}

}  // namespace quelt::test
