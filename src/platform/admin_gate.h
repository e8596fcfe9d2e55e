#pragma once
// The administrator setting and the test of card lines against it.
//
// The advanced cards are accepted only after a line of "inpparm.dat" whose columns 1-13 hold the
// administrator password. The program holds no password of its own: the installation keeps a
// salted password hash (libsodium crypto_pwhash_str, Argon2id) in a settings file, written by the
// separate tool quelt-admin-password. Without a readable setting no line passes and the advanced
// cards stay off.
//
// The settings file holds the hash string on its first line. The program reads it from one place,
// fixed when the program is built: <install prefix>/etc/quelt/admin.hash. Nothing a user can set
// at run time (no variable, no argument) names another file; the test build alone hands the run
// another file, through the main program's test entry points.
//
// A password stands for 13 columns of a card line: the password itself (8 to 13 printable ASCII
// characters, blanks at its end not counted, one of them a character that no number holds)
// followed by blanks up to column 13. So the password line "Secret.Word9" matches a card line
// whose columns 1-13 are "Secret.Word9 ", whatever follows. A byte outside printable ASCII after
// column 1 (a TAB, a carriage return, a no-break space, ...) reads as a blank there
// (passwordColumnsOf): the password followed by a TAB is the password line, and a password with a
// TAB inside is a line that could be the password line, checked and refused, never shown. The
// password cannot begin like a comment line (a blank, '%' or '#'), and within its first 10
// characters it holds a character that no card keyword can hold (anything but a letter, a digit, a
// blank, '-', '&' and '%'). The tool that writes the setting also refuses a password with a blank inside it
// or made of one character repeated (a setting written before keeps working on its bare line). Lines that
// break these rules are never hashed, nor is a line that begins with the comment mark of another
// language standing alone ("! ", "// ", "; ", "* ", "C ", "c ", "REM "): the password holds no blank.
// A line that begins with characters that no password line begins with (a control character, a
// byte-order mark, a no-break space, any byte outside printable ASCII, and blanks and comment marks
// after them), and that could be a password line after them, is taken for one that does not pass,
// unhashed: its text may be a password that an editor, or the join of two card files, put something
// in front of. A line that could hold a part of the password with other bytes among its characters
// (couldHoldPasswordPart) is never quoted by a report.
//
// A comment line is the password commented out when its first word after its head (the blanks,
// comment marks and bytes outside printable ASCII it begins with), or that word without the
// punctuation that ends it ("," ";" ":" "." ")" "!" "?"), is the password, as the setting says: such
// a line is never copied or shown. Every other comment is copied as read. Only a word of the
// password's shape (couldBePasswordWord) is checked, and without a setting no comment is the
// password.
//
// Checking a hash is deliberately slow (about 80 ms with the interactive limits), so the check is
// bounded whatever the length of the card file: a line that cannot be a password line is not hashed;
// each distinct 13-column start is verified once; once the password is met, other starts are told
// from it without hashing; and at most kAdminMaxVerifications card lines and
// kAdminMaxCommentVerifications words of comments are verified in a run. Every card line that could
// be a password line but is not one is a card error (its text, which may be a mistyped password, is
// never shown), so a card file without errors holds none: the bound of the card lines is reached only
// by a card file that ends in card errors anyway. Card lines beyond it are passed over unchecked. The
// words of the comments are verified side by side on the CPUs the process may use
// (verifyComments), as many at a time as kAdminVerificationMemory holds; a comment beyond their
// bound, which no card file written by hand reaches, is left out of the copy, on the safe side.
// The verdicts are filed under a keyed digest of the columns (BLAKE2b with a key drawn for the
// run), so the text of the password line is not kept after the check.

#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/function_ref.h"

namespace quelt {

inline constexpr int kAdminPasswordColumns = 13;
inline constexpr int kAdminPasswordMinLength = 8;
// Hash verifications of one run at most, of card lines and of the words of comments (about 80 ms
// apiece with the interactive limits). The card lines are verified one after the other; the words
// of comments side by side, so that a card file with 100 of them is checked within a second or two
// on 8 CPUs.
inline constexpr int kAdminMaxVerifications = 4;
inline constexpr int kAdminMaxCommentVerifications = 256;
// The memory that the verifications side by side may take together (each takes the memory limit of
// the hash, 64 MiB with the interactive limits).
inline constexpr std::size_t kAdminVerificationMemory = std::size_t{512} << 20;

// The settings file of this installation: <install prefix>/etc/quelt/admin.hash.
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
// empty). Returns an empty text on success, with the file written in `written` (when not null), else
// a message that names the file.
std::string writeAdminSetting(const std::filesystem::path& file, std::string_view hash,
                              std::filesystem::path* written = nullptr);

// The message with which writeAdminSetting would refuse `file` before it makes anything, as the name
// reads and as the file system stands now; empty when it would go on to write. Nothing is made.
std::string adminSettingObstacle(const std::filesystem::path& file);

// True when columns 1-13 of `line` (blank-padded when it is shorter) can hold a password: printable
// ASCII, column 1 neither a blank nor '%' nor '#', and within columns 1-10 a character that a card
// keyword cannot hold.
bool couldBePasswordLine(std::string_view line);

// Columns 1-13 of `line` as the gate reads them: blank-padded, and each byte outside printable ASCII
// after column 1 (a TAB, a carriage return, each byte of a no-break space, ...) read as a blank.
std::array<char, kAdminPasswordColumns> passwordColumnsOf(std::string_view line);

// True when `line` could hold a part of the password, whatever bytes stand among its characters,
// so that a report shows nothing of it: with the blanks it begins with and its bytes outside
// printable ASCII (TABs, carriage returns, no-break spaces, control characters, letters outside
// ASCII, ...) set aside, its first word
// holds within its first 10 characters one that no keyword holds ("Secret<TAB>.pw9" is
// "Secret.pw9"); unless its first 13 characters are the characters of numbers alone (a row of numbers
// with TABs between them).
bool couldHoldPasswordPart(std::string_view line);

// The punctuation that may end a word of a note: "," ";" ":" "." ")" "!" "?".
bool closingPunctuation(char c);

// The bytes at the head of `line` that stand before what could be a password: the run of blanks,
// comment marks ('%', '#') and bytes outside printable ASCII (control characters, byte-order marks,
// no-break spaces, ...) that it begins with; none when it begins with any other character.
std::size_t passwordLineHead(std::string_view line);

// The word that `text` begins with: its characters up to the first blank, TAB, control character or
// other byte outside printable ASCII (empty when it begins with one).
std::string_view leadingWord(std::string_view text);

// True when `word` has the shape of a password without a blank, as the setting tool takes it: 8 to
// 13 printable characters, the first not '%' or '#', within the first 10 one that no card keyword
// holds, not the characters of numbers alone, and not one character repeated ("#=============" is
// a rule of a comment).
bool couldBePasswordWord(std::string_view word);

// The comment mark of another language that `line` begins with, standing alone as its first word
// (leadingWord): "!", "//", ";", "*", "C", "c" or "REM" in any case; empty for any other line. Such a
// line is never the password line (the password holds no blank) and never hashed.
std::string_view otherCommentMark(std::string_view line);
// True when `line` begins with the comment mark of another language, alone (otherCommentMark) or
// followed by more text ("!note", "//note", ";note", "*note").
bool beginsLikeAnotherComment(std::string_view line);

// What a line could be to the gate, whatever the setting.
enum class PasswordShape {
  none,       // no password: not a line of couldBePasswordLine, after its head either, or a line that
              // begins with the comment mark of another language (otherCommentMark)
  bare,       // its columns as the gate reads them (passwordColumnsOf) are couldBePasswordLine, and
              // not the characters of numbers alone: the password line itself, if the setting says so
  commented,  // a comment line (column 1 a blank, '%' or '#') whose first word after its head
              // (passwordLineHead), or that word without its closing punctuation, could be the
              // password (couldBePasswordWord)
  displaced,  // any other line that is bare after its head (a password behind a TAB, a byte-order
              // mark, a no-break space, ..., with or without a comment mark)
};
PasswordShape passwordShape(std::string_view line);

// What a card line is to the administrator gate. A line that could hold the password is never an
// ordinary card line, whatever the check makes of it: its text may be a mistyped password.
enum class AdminLine {
  ordinary,          // cannot hold a password (PasswordShape::none)
  password,          // columns 1-13 verify against the setting
  refused,           // could hold a password, but no setting is there or columns 1-13 do not verify
  unchecked,         // could hold a password, but the verifications of the run are used up
  displaced,         // could hold a password after its head (PasswordShape::displaced), which no password
                     // line has: never hashed
  commented,         // a comment line whose first word after its head is the password (the password
                     // commented out): a comment all the same, which is not copied or shown
  commentUnchecked,  // a comment line whose first word could be the password, left unchecked (the
                     // verifications of comments are used up): left out as the password would be
};

// The test of card lines against a setting, with the bounds described above.
class AdminLineCheck {
 public:
  AdminLineCheck() = default;  // no setting: no line passes (a possible password line is refused)
  explicit AdminLineCheck(std::string hash);

  bool enabled() const { return !hash_.empty(); }
  AdminLine classify(std::string_view line);
  // Verifies side by side the words of the comments that could be the password (the first word and
  // that word without its closing punctuation) among the lines that `nextLine` gives (it fills its
  // argument with the next line; false at the end), those whose verdict is not known, within the
  // bound of the comments: classify tells those comments without hashing from then on.
  // At most `limit` words of comments are verified in the run (at most kAdminMaxCommentVerifications).
  void verifyComments(FunctionRef<bool(std::string&)> nextLine, int limit = kAdminMaxCommentVerifications);
  bool isPasswordLine(std::string_view line) { return classify(line) == AdminLine::password; }
  // Number of hash verifications of card lines, and of comments, made so far.
  int verifications() const { return verifications_; }
  int commentVerifications() const { return commentVerifications_; }
  // True once a card line has been left unchecked.
  bool leftLinesUnchecked() const { return leftUnchecked_; }

 private:
  using Digest = std::array<unsigned char, 32>;

  // The keyed digest of 13 columns, and the verdict of the setting on a card line's digest when it is
  // known without hashing (the password line met, or these columns verified before).
  Digest digestOf(const std::array<char, kAdminPasswordColumns>& columns) const;
  std::optional<bool> knownVerdict(const Digest& digest) const;
  // The verdict on the word of a comment, when it is known without hashing.
  std::optional<bool> knownCommentVerdict(const Digest& digest) const;
  AdminLine classifyComment(std::string_view word);

  std::string hash_;
  std::array<unsigned char, 32> key_{};
  // The verdicts of card lines and of comments apart: the verdict that the gate gave a card line
  // (passed, refused, unchecked) stays its verdict for the rest of the run, whatever a comment turns
  // out to be.
  std::map<Digest, bool> verdicts_;          // of the starts of card lines verified
  std::map<Digest, bool> commentVerdicts_;   // of the first words of comments verified
  std::optional<Digest> password_;           // the password line's start, once met
  std::optional<Digest> commentedPassword_;  // the password, once met as the first word of a comment
  int verifications_ = 0;
  int commentVerifications_ = 0;
  int commentLimit_ = kAdminMaxCommentVerifications;  // the bound of the words of comments
  bool leftUnchecked_ = false;
};

}  // namespace quelt
