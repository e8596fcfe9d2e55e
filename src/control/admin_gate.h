#pragma once
// The administrator setting and the test of card lines against it.
//
// The advanced cards are accepted only after a line of "inpparm.dat" whose columns 1-13 hold the
// administrator password. The program holds no password of its own: the installation keeps a
// salted password hash (libsodium crypto_pwhash_str, Argon2id) in a settings file, written by the
// separate tool quelt-admin-password. Without a readable setting no line passes and the advanced
// cards stay off.
//
// The settings file holds the hash string on its first line. Its place is fixed when the program
// is built: <install prefix>/etc/quelt/admin.hash. The environment variable QUELT_ADMIN_HASH_FILE,
// when it is set and not empty, names another file; it exists so that tests can point the program
// at a throw-away setting of their own.
//
// A password stands for 13 columns of a card line: the password itself (8 to 13 printable ASCII
// characters, the first not a blank) followed by blanks up to column 13. So the password line
// "Secret-Word9" matches a card line whose columns 1-13 are "Secret-Word9 ", whatever follows.
//
// Checking a hash is deliberately slow (tens of milliseconds with the interactive limits), so
// AdminLineCheck verifies each distinct 13-column start once and keeps the verdict. The verdicts
// are filed under a keyed digest of the columns (BLAKE2b with a key drawn for the run), so the
// text of the password line is not kept after the check.

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quelt {

inline constexpr int kAdminPasswordColumns = 13;
inline constexpr int kAdminPasswordMinLength = 8;
inline constexpr char kAdminHashFileVariable[] = "QUELT_ADMIN_HASH_FILE";

// The settings file of this installation: QUELT_ADMIN_HASH_FILE when set and not empty, else
// <install prefix>/etc/quelt/admin.hash.
std::filesystem::path adminSettingPath();
// The same without looking at the environment.
std::filesystem::path installedAdminSettingPath();

enum class AdminSettingStatus {
  ok,          // the file holds a usable password hash
  missing,     // no such file
  unreadable,  // the file cannot be read, or its first line is not a password hash
};

struct AdminSetting {
  AdminSettingStatus status = AdminSettingStatus::missing;
  std::string hash;  // the crypto_pwhash_str text, when status is ok
};

AdminSetting loadAdminSetting(const std::filesystem::path& file);

// The 13 card columns that `password` stands for (the password padded with blanks). Empty when the
// password cannot be used; `reason` then says why (when not null).
std::optional<std::string> adminPasswordColumns(std::string_view password, std::string* reason = nullptr);

// How costly the stored hash is to check: `interactive` (libsodium's interactive limits, about
// 64 MiB) for an installation; `minimum` (libsodium's smallest limits) for throw-away settings.
enum class AdminHashStrength { interactive, minimum };

// crypto_pwhash_str of the 13 columns; empty when hashing fails (out of memory).
std::string hashAdminColumns(std::string_view columns, AdminHashStrength strength);

// Writes the settings file: the hash and a line end, readable by every user (mode 0644), replacing
// an existing file in one step (a new file beside it, renamed over it). Creates the folder when it
// is missing. Returns an empty text on success, else a message that names the file.
std::string writeAdminSetting(const std::filesystem::path& file, std::string_view hash);

// The test of card lines against a setting, with one verification per distinct 13-column start.
class AdminLineCheck {
 public:
  AdminLineCheck() = default;  // no setting: no line passes
  explicit AdminLineCheck(std::string hash);

  bool enabled() const { return !hash_.empty(); }
  // True when columns 1-13 of `line` (blank-padded when it is shorter) verify against the hash.
  bool isPasswordLine(std::string_view line);
  // Number of hash verifications made so far (one per distinct start).
  int verifications() const { return verifications_; }

 private:
  using Digest = std::array<unsigned char, 32>;

  std::string hash_;
  std::array<unsigned char, 32> key_{};
  std::map<Digest, bool> verdicts_;
  int verifications_ = 0;
};

}  // namespace quelt
