#pragma once
// The administrator setting and the test of card lines against it.
//
// The advanced cards are accepted only after a line of "inpparm.dat" whose columns 1-13 hold the
// administrator password. The program holds no password of its own: the installation keeps a
// salted password hash (libsodium crypto_pwhash_str, Argon2id) in a settings file, written by the
// separate tool quelt-admin-password. Without a readable setting no line passes and the advanced
// cards stay off.
//
// The settings file holds the hash string on its first line and, on its second, the rule that the
// password was written under ("rule 2", PasswordRule::classes; platform/password_rule.h). A file of
// one line is a setting written before the rule was recorded (PasswordRule::first): its password
// opens the gate as it did. The rule says nothing beyond the public rule, nothing that helps to
// guess the password. The program reads the file from one place, fixed when the program is built:
// <install prefix>/etc/quelt/admin.hash. Nothing a user can set at run time (no variable, no
// argument) names another file; the test build alone hands the run another file, through the main
// program's test entry points.
//
// A password stands for 13 columns of a card line: the password itself followed by blanks up to
// column 13. So the password line "Se.cr3t!Wrd9" matches a card line whose columns 1-13 are
// "Se.cr3t!Wrd9 ", whatever follows. A byte outside printable ASCII after column 1 (a TAB, a carriage
// return, a no-break space, ...) reads as a blank there (passwordColumnsOf): the password followed by
// a TAB is the password line. Only a line whose columns, so read, are a password of the setting's
// rule (without a setting, of either rule: PasswordRule::any) could be the password line: it is checked
// against the hash, and refused when it is not the password, never shown. A line that begins with the comment
// mark of another language standing alone ("! ", "// ", "; ", "* ", "C ", "c ", "REM ") is never one. A line
// that begins with characters that no password line begins with (a control character, a byte-order mark, a
// no-break space, any byte outside printable ASCII, and blanks and comment marks after them), and that could
// be a password line after them, is taken for one that does not pass, unhashed: its text may be a password
// that an editor, or the join of two card files, put something in front of.
//
// A comment is copied to the card copy as read, unless it holds the password; no comment is judged
// by its shape. Once a line passes the check, the check keeps the password in guarded memory
// (holdsPassword): a comment that holds it anywhere, in either case, is told without a hash. When no
// line passed, the words of the comments that the setting's rule admits as a password are checked
// against the hash when the copy is written, each distinct word once (platform/comment_words.h).
// Without a setting there is nothing to compare with: every comment is copied.
//
// Checking a hash is deliberately slow (see the README for its time with the interactive limits),
// so at most kAdminMaxVerifications card lines are checked in a run: each distinct 13-column start
// once, and once the password is met, other starts are told from it without hashing. Every card
// line that could be the password line but is not one is a card error, so a card file without
// errors holds none: the bound is reached only by a card file that ends in card errors anyway. Card
// lines beyond it are passed over unchecked (the words of comments are not counted there). A check
// that cannot be made (out of memory, any other failure of the library) is no verdict: the line
// opens nothing, and it is named with why. The verdicts are filed under a keyed digest of the
// columns (BLAKE2b with a key drawn for the run), so the text of a line that does not pass is not
// kept after the check; that of the password line is, in guarded memory, as said above.

#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/guarded_memory.h"
#include "platform/password_rule.h"

namespace quelt {

// Card lines checked against the hash in one run at most, one after the other.
inline constexpr int kAdminMaxVerifications = 4;

// The settings file of this installation: <install prefix>/etc/quelt/admin.hash.
std::filesystem::path installedAdminSettingPath();

enum class AdminSettingStatus {
  ok,          // the file holds a usable password hash
  missing,     // no such file
  unreadable,  // the file cannot be read, or its first line is not a password hash
};

struct AdminSetting {
  AdminSettingStatus status = AdminSettingStatus::missing;
  std::string hash;                         // the crypto_pwhash_str text, when status is ok
  PasswordRule rule = PasswordRule::first;  // the rule its password was written under
  std::string fault;                        // why it is unreadable: the system's words ("Permission
                                            // denied"), or what its first line holds instead of a hash
};

// The setting in `file`. A file that is there but cannot be read (its folder or the file closed to
// the user, a folder at its name) or whose first line is not a password hash (a byte-order mark
// before the hash, as an editor may save it) is unreadable, with why; it is never taken for no setting.
AdminSetting loadAdminSetting(const std::filesystem::path& file);

// The 13 card columns that `password` stands for (the password padded with blanks), when it is a
// password of `rule` (passwordRuleFault) once the blanks and TABs at its end are taken off; empty when
// it is not, and `reason` then says why (when not null). Without a rule: the rule of the passwords
// written now.
std::optional<std::string> adminPasswordColumns(std::string_view password, PasswordRule rule,
                                                std::string* reason = nullptr);
std::optional<std::string> adminPasswordColumns(std::string_view password, std::string* reason = nullptr);

// The text of a settings file for `hash`, the hash of a password of `rule`, which writeAdminSetting
// writes (as its `hash`) with a line end after it: the hash, then the line of the rule (none for
// PasswordRule::first, a setting as written before).
std::string adminSettingText(std::string_view hash, PasswordRule rule = kCurrentPasswordRule);

// How costly the stored hash is to check: `interactive` (libsodium's interactive limits, about
// 64 MiB) for an installation; `minimum` (libsodium's smallest limits) for throw-away settings.
enum class AdminHashStrength { interactive, minimum };

// crypto_pwhash_str of the 13 columns; empty when hashing fails (out of memory).
std::string hashAdminColumns(std::string_view columns, AdminHashStrength strength);

// Writes the settings file: the hash and a line end, readable by every user (mode 0644), replacing
// an existing file in one step (a new file beside it, renamed over it). Creates its folders when
// they are missing. At a symbolic link it writes so the file that the link leads to (through every
// link after it), and keeps the link: a link to nothing makes the file it names, in a folder that is
// there. Before it makes anything it refuses, saying why (adminSettingObstacle), a name at which no
// regular file can be written: an empty name, one that ends in '/', "." or "..", one with a part
// longer than a file's name may be, one with a file (or anything but a folder) in the place of one
// of its folders; anything else than a regular file at the name or at the end of the links (a
// folder, a FIFO, a socket, a device); a link that another user owns in a folder that every user
// may write in and that has the sticky bit (/tmp), which the system does not follow either; a link
// to a name that names no file or whose folder is not there; and a folder that it may not write in.
// A failure after it made folders removes those it made (only those, and only while they are
// empty); so does a success, which leaves those on the way to the file it wrote (they hold it) and
// removes any that the name went into and out of again ("new/../admin.hash"). Returns an empty text on
// success, with the file written in `written` (when not null), else a message that names the file.
std::string writeAdminSetting(const std::filesystem::path& file, std::string_view hash,
                              std::filesystem::path* written = nullptr);

// The message with which writeAdminSetting would refuse `file` before it makes anything, as the name
// reads and as the file system stands now; empty when it would go on to write. Nothing is made.
std::string adminSettingObstacle(const std::filesystem::path& file);

// Columns 1-13 of `line` as the gate reads them: blank-padded, and each byte outside printable ASCII
// after column 1 (a TAB, a carriage return, each byte of a no-break space, ...) read as a blank.
std::array<char, kAdminPasswordColumns> passwordColumnsOf(std::string_view line);

// The comment mark of another language that `line` begins with, standing alone as its first word
// (leadingWord): "!", "//", ";", "*", "C", "c" or "REM" in any case; empty for any other line. Such a
// line is never the password line (the password holds no blank) and never hashed.
std::string_view otherCommentMark(std::string_view line);
// True when `line` begins with the comment mark of another language, alone (otherCommentMark) or
// followed by more text ("!note", "//note", ";note", "*note").
bool beginsLikeAnotherComment(std::string_view line);

// What a card line is to the administrator gate. A line that could be the password line is never an
// ordinary card line, whatever the check makes of it: its text may be a mistyped password.
enum class AdminLine {
  ordinary,     // cannot be the password line (every comment line among them)
  password,     // columns 1-13 verify against the setting
  refused,      // could be the password line, but no setting is there or columns 1-13 do not verify
  unchecked,    // could be the password line, but the checks of the run are used up
  checkFailed,  // could be the password line, but its check could not be made (failureReason)
  displaced,    // could be the password line after its head, which no password line has: never
                // hashed
};

// The check of 13 columns against the stored hash: 0 when they verify, 1 when they do not, -1 when
// the check cannot be made (errno says why, when it can). Tests hand in one that fails.
using AdminHashVerifier = int (*)(const char* hash, const char* columns, unsigned long long length);

// The check of the program: the hash computed again from the parameters and the salt of `hash` (a
// crypto_pwhash_str text of Argon2id or Argon2i) and compared with it. Unlike
// crypto_pwhash_str_verify, which says EINVAL for a mismatch and for a failure alike, it tells a
// failure (out of memory, a text it cannot read) from a mismatch.
int checkAdminHash(const char* hash, const char* columns, unsigned long long length);

// The memory in bytes that one check of `hash` (a crypto_pwhash_str text) takes: its "m=" limit
// (64 MiB with the interactive limits); 0 when `hash` is not such a text.
std::size_t adminHashMemory(std::string_view hash);

// The test of card lines against a setting, with the bound described above.
class AdminLineCheck {
 public:
  AdminLineCheck() = default;  // no setting: no line passes (a possible password line is refused)
  explicit AdminLineCheck(std::string hash, PasswordRule rule = kCurrentPasswordRule,
                          AdminHashVerifier verify = nullptr);

  bool enabled() const { return !hash_.empty(); }
  // The rule of which a line could hold the password: the setting's, or without one PasswordRule::any.
  PasswordRule rule() const { return rule_; }
  AdminLine classify(std::string_view line);
  bool isPasswordLine(std::string_view line) { return classify(line) == AdminLine::password; }
  // Number of hash checks of card lines made so far, those that could not be made among them.
  int verifications() const { return verifications_; }
  // True once a card line has been left unchecked.
  bool leftLinesUnchecked() const { return leftUnchecked_; }
  // Why the first check that could not be made failed (empty when none failed).
  const std::string& failureReason() const { return failure_; }
  // The setting's hash and the check of it, for the words of the comments (platform/comment_words.h).
  const std::string& hash() const { return hash_; }
  AdminHashVerifier verifier() const { return verify_; }

  // True once a line has passed: the password is known, held in guarded memory (its columns 1-13,
  // trailing blanks off) until the check goes, and never shown.
  bool knowsPassword() const { return !passwordText_.empty(); }
  // True when `text` holds the known password anywhere, compared without regard to case (ASCII);
  // false while no line has passed.
  bool holdsPassword(std::string_view text) const;

 private:
  using Digest = std::array<unsigned char, 32>;
  enum class Verdict { passes, refused, failed };

  // The keyed digest of 13 columns, and the verdict of the setting on a card line's digest when it is
  // known without hashing (the password line met, or these columns checked before).
  Digest digestOf(const std::array<char, kAdminPasswordColumns>& columns) const;
  std::optional<Verdict> knownVerdict(const Digest& digest) const;
  Verdict verify(const std::array<char, kAdminPasswordColumns>& columns);

  std::string hash_;
  PasswordRule rule_ = PasswordRule::any;
  AdminHashVerifier verify_ = nullptr;
  std::array<unsigned char, 32> key_{};
  std::map<Digest, Verdict> verdicts_;  // of the starts of card lines checked
  std::optional<Digest> password_;      // the password line's start, once met
  GuardedText passwordText_;            // and its text
  int verifications_ = 0;
  bool leftUnchecked_ = false;
  std::string failure_;
};

}  // namespace quelt
