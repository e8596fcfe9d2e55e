#include "platform/admin_gate.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/blanks.h"
#include "platform/name_characters.h"
#include "platform/path_entry.h"

// QUELT_INSTALL_PREFIX, the install prefix: a header that the configure step makes (CMakeLists.txt),
// which no other file includes.
#include "install_prefix.h"

namespace quelt {

namespace {

bool sodiumReady() { return sodium_init() >= 0; }

bool printableCharacter(char c) { return c >= ' ' && c <= '~'; }

// The line of the settings file that records the rule of its password.
constexpr std::string_view kClassesRuleLine = "rule 2";

// True when `columns` (13 of them, as the gate reads them) could be the password line of a setting
// of `rule`: a password of that rule, blanks at its end not counted.
bool couldBePasswordColumns(const std::array<char, kAdminPasswordColumns>& columns, PasswordRule rule) {
  return meetsPasswordRule(std::string_view(columns.data(), columns.size()), rule);
}

std::string errnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

}  // namespace

std::filesystem::path installedAdminSettingPath() {
  return std::filesystem::path(QUELT_INSTALL_PREFIX) / "etc" / "quelt" / "admin.hash";
}

namespace {

// The bytes of a settings file read at most: its hash and rule lines, with room to spare.
constexpr std::size_t kSettingFileBytes = 4096;

// True when `line` is a crypto_pwhash_str text that the library reads.
bool passwordHashText(const std::string& line) {
  // needs_rehash tells a malformed hash text (-1) from a valid one.
  return !line.empty() && line.size() < crypto_pwhash_STRBYTES &&
         crypto_pwhash_str_needs_rehash(line.c_str(), crypto_pwhash_OPSLIMIT_MIN,
                                        crypto_pwhash_MEMLIMIT_MIN) >= 0;
}

// The line of `text` from `at` to its line end (or its end), without the carriage return, blanks and
// TABs at its end; `at` moves past the line end.
std::string lineAt(std::string_view text, std::size_t& at) {
  const std::size_t end = std::min(text.find('\n', at), text.size());
  std::string line(text.substr(at, end - at));
  at = end + 1;
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
  return line;
}

// The first bytes of the settings file `file` (kSettingFileBytes at most), or why they cannot be read
// (`fault`). Opened without waiting (a FIFO at the name gives no bytes, never a run that hangs).
std::string settingFileText(const std::filesystem::path& file, std::string& fault) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    fault = errnoText(errno);
    return {};
  }
  std::string text;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    fault = errnoText(errno);
  } else if (S_ISDIR(info.st_mode)) {
    fault = errnoText(EISDIR);
  } else if (!S_ISREG(info.st_mode)) {
    fault = "it is not a regular file";
  } else {
    text.resize(kSettingFileBytes);
    std::size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) fault = errnoText(errno);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    text.resize(got);
  }
  ::close(fd);
  return text;
}

}  // namespace

AdminSetting loadAdminSetting(const std::filesystem::path& file) {
  AdminSetting setting;
  std::error_code ec;
  const bool exists = std::filesystem::exists(file, ec);
  if (!ec && !exists) return setting;
  setting.status = AdminSettingStatus::unreadable;
  if (ec) {
    setting.fault = errnoText(ec.value());
    return setting;
  }
  const std::string text = settingFileText(file, setting.fault);
  if (!setting.fault.empty()) return setting;
  if (!sodiumReady()) {
    setting.fault = "the cryptographic library cannot be started";
    return setting;
  }
  std::size_t at = 0;
  std::string line = lineAt(text, at);
  if (!passwordHashText(line)) {
    if (text.empty()) {
      setting.fault = "the file is empty";
    } else if (line.starts_with(kByteOrderMark) && passwordHashText(line.substr(kByteOrderMark.size()))) {
      setting.fault = "its first line begins with a byte-order mark, U+FEFF, before the password hash";
    } else {
      setting.fault = "its first line is not a password hash";
    }
    return setting;
  }
  setting.status = AdminSettingStatus::ok;
  setting.hash = std::move(line);
  // The rule line; any other second line (or none) is read as a setting written before.
  if (at <= text.size() && lineAt(text, at) == kClassesRuleLine) setting.rule = PasswordRule::classes;
  return setting;
}

std::optional<std::string> adminPasswordColumns(std::string_view password, PasswordRule rule,
                                                std::string* reason) {
  // Blanks and TABs typed or pasted after it (a password copied from a table) are taken off.
  while (!password.empty() && isBlank(password.back())) password.remove_suffix(1);
  if (!meetsPasswordRule(password, rule)) {
    if (reason != nullptr) *reason = passwordRuleFault(password, rule);
    return std::nullopt;
  }
  // The password and blanks up to column 13: blanks typed at its end beyond it do not count.
  std::string columns(password.substr(0, password.find_last_not_of(' ') + 1));
  columns.resize(kAdminPasswordColumns, ' ');
  return columns;
}

std::optional<std::string> adminPasswordColumns(std::string_view password, std::string* reason) {
  return adminPasswordColumns(password, kCurrentPasswordRule, reason);
}

std::string adminSettingText(std::string_view hash, PasswordRule rule) {
  std::string text(hash);
  if (rule == PasswordRule::classes) {
    text += '\n';
    text += kClassesRuleLine;
  }
  return text;
}

std::array<char, kAdminPasswordColumns> passwordColumnsOf(std::string_view line) {
  std::array<char, kAdminPasswordColumns> columns;
  columns.fill(' ');
  std::memcpy(columns.data(), line.data(), std::min(line.size(), columns.size()));
  for (std::size_t i = 1; i < columns.size(); ++i) {
    if (!printableCharacter(columns[i])) columns[i] = ' ';
  }
  return columns;
}

std::string_view otherCommentMark(std::string_view line) {
  const std::string_view word = leadingWord(line);
  for (std::string_view mark : {"!", "//", ";", "*", "C", "c"}) {
    if (word == mark) return word;
  }
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  if (word.size() == 3 && upper(word[0]) == 'R' && upper(word[1]) == 'E' && upper(word[2]) == 'M')
    return word;
  return {};
}

bool beginsLikeAnotherComment(std::string_view line) {
  return !otherCommentMark(line).empty() || line.starts_with('!') || line.starts_with("//") ||
         line.starts_with(';') || line.starts_with('*');
}

namespace {

// The text of a crypto_pwhash_str hash read: its algorithm, limits, salt and hash.
struct HashText {
  int algorithm = 0;
  unsigned long long opslimit = 0;
  std::size_t memlimit = 0;
  std::array<unsigned char, crypto_pwhash_SALTBYTES> salt{};
  std::array<unsigned char, 64> hash{};
  std::size_t hashLength = 0;
};

// Reads the decimal number at the start of `text` after `name` ("m="), and steps over it; false
// when there is none or it is too large.
bool readParameter(std::string_view& text, std::string_view name, unsigned long long& value) {
  if (!text.starts_with(name)) return false;
  text.remove_prefix(name.size());
  std::size_t digits = 0;
  value = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
    if (value > (1ULL << 40)) return false;
    value = value * 10 + static_cast<unsigned long long>(text[digits++] - '0');
  }
  text.remove_prefix(digits);
  return digits > 0;
}

// Decodes unpadded base64 (the alphabet of crypto_pwhash_str) into `out`; its length, or 0 when the
// text is not that.
std::size_t decodeBase64(std::string_view text, unsigned char* out, std::size_t room) {
  std::size_t length = 0;
  if (sodium_base642bin(out, room, text.data(), text.size(), nullptr, &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0)
    return 0;
  return length;
}

// "$argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash>" (or "$argon2i$..."); false when `text` is not that.
bool readHashText(std::string_view text, HashText& read) {
  if (text.starts_with("$argon2id$")) {
    read.algorithm = crypto_pwhash_ALG_ARGON2ID13;
    text.remove_prefix(10);
  } else if (text.starts_with("$argon2i$")) {
    read.algorithm = crypto_pwhash_ALG_ARGON2I13;
    text.remove_prefix(9);
  } else {
    return false;
  }
  unsigned long long version = 0;
  unsigned long long memory = 0;
  unsigned long long lanes = 0;
  if (!readParameter(text, "v=", version) || version != 19 || !text.starts_with('$')) return false;
  text.remove_prefix(1);
  if (!readParameter(text, "m=", memory) || !text.starts_with(',')) return false;
  text.remove_prefix(1);
  if (!readParameter(text, "t=", read.opslimit) || !text.starts_with(',')) return false;
  text.remove_prefix(1);
  if (!readParameter(text, "p=", lanes) || lanes != 1 || !text.starts_with('$')) return false;
  text.remove_prefix(1);
  const std::size_t end = text.find('$');
  if (end == std::string_view::npos) return false;
  read.memlimit = static_cast<std::size_t>(memory) * 1024;
  if (decodeBase64(text.substr(0, end), read.salt.data(), read.salt.size()) != read.salt.size()) return false;
  read.hashLength = decodeBase64(text.substr(end + 1), read.hash.data(), read.hash.size());
  return read.hashLength >= crypto_pwhash_BYTES_MIN;
}

}  // namespace

int checkAdminHash(const char* hash, const char* columns, unsigned long long length) {
  HashText read;
  if (!sodiumReady() || !readHashText(hash, read)) {
    errno = 0;
    return -1;
  }
  std::array<unsigned char, 64> computed{};
  errno = 0;
  const int made = crypto_pwhash(computed.data(), read.hashLength, columns, length, read.salt.data(),
                                 read.opslimit, read.memlimit, read.algorithm);
  const int error = errno;
  int result = -1;
  if (made == 0) result = sodium_memcmp(computed.data(), read.hash.data(), read.hashLength) == 0 ? 0 : 1;
  sodium_memzero(computed.data(), computed.size());
  errno = made == 0 ? 0 : error;
  return result;
}

std::size_t adminHashMemory(std::string_view hash) {
  HashText read;
  return readHashText(hash, read) ? read.memlimit : 0;
}

std::string hashAdminColumns(std::string_view columns, AdminHashStrength strength) {
  if (!sodiumReady()) return {};
  const bool minimum = strength == AdminHashStrength::minimum;
  const unsigned long long ops = minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const std::size_t mem = minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, columns.data(), columns.size(), ops, mem) != 0) return {};
  return std::string(out);
}

namespace {

// Links followed at most from the settings file to the file it leads to (the system's own bound).
constexpr int kMaxSettingLinks = 40;

// True when the symbolic link `link` is one that the system does not follow for another user either
// (fs.protected_symlinks): a link in a folder that every user may write in and that has the sticky
// bit (/tmp), owned neither by the user who runs the tool nor by the owner of the folder. Through
// such a link any user could point the administrator's write at a file of the system.
bool plantedLink(const std::filesystem::path& link) {
  struct stat linkInfo {};
  struct stat folderInfo {};
  const std::filesystem::path folder = link.has_parent_path() ? link.parent_path() : ".";
  if (::lstat(link.c_str(), &linkInfo) != 0 || ::stat(folder.c_str(), &folderInfo) != 0) return false;
  const bool shared = (folderInfo.st_mode & S_ISVTX) != 0 && (folderInfo.st_mode & S_IWOTH) != 0;
  return shared && linkInfo.st_uid != ::geteuid() && linkInfo.st_uid != folderInfo.st_uid;
}

// The folder part of the name `name`: its text before the last '/' ("/" for a name just below the
// root), empty for a name without a folder.
std::string folderText(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : name.substr(0, slash);
}

// Why no regular file can ever be written at the name `name` (not empty), whatever stands there:
// it ends in '/' (a folder's name), in "." or ".." (the folder it stands in, the folder above), one
// of its parts is longer than the name of a file or folder may be, or the whole is longer than a
// path the system takes. Empty when it can name a file.
std::string nameFault(const std::string& name) {
  if (name.back() == '/') return "the name ends in '/', so it names a folder, never a file";
  const std::string_view last = std::string_view(name).substr(name.rfind('/') + 1);
  if (last == ".") return "the name ends in \".\", so it names the folder it stands in, never a file";
  if (last == "..") return "the name ends in \"..\", so it names the folder above, never a file";
  if (name.size() >= PATH_MAX) {
    return "the name has " + std::to_string(name.size()) + " bytes, more than the " +
           std::to_string(PATH_MAX - 1) + " of a path";
  }
  for (std::size_t start = 0; start < name.size();) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    if (end - start > NAME_MAX) {
      return "a part of the name has " + std::to_string(end - start) + " bytes, more than the " +
             std::to_string(NAME_MAX) + " of the name of a file or folder";
    }
    start = end + 1;
  }
  return {};
}

// What the folders of a name are, gone along from the first.
struct FolderWalk {
  std::string fault;     // why a folder on the way is not one or cannot be made; empty when none
  std::string existing;  // the last folder on the way that is there (".", the working folder, first)
  bool complete = true;  // every folder is there (or was made)
};

// Goes along the folders of the folder text `folder` (folderText): each must be a folder or a
// symbolic link that leads to one. A folder that is missing is made when `made` is not null (its
// name added to `made`, in the order made), else it is taken as made (and "x/.." after it as the
// folder that x is in). Stops at the first fault, with the words of platform/path_entry.h for what
// stands in the place of a folder ("a regular file stands in the place of its folder "etc"").
FolderWalk alongFolders(const std::string& folder, std::vector<std::string>* made) {
  FolderWalk walk;
  std::string path = folder.starts_with('/') ? "/" : "";  // the folders gone along, "" the working folder
  std::size_t pending = 0;  // folders taken as made below `walk.existing`, when `made` is null
  for (std::size_t start = 0; start < folder.size();) {
    const std::size_t end = std::min(folder.find('/', start), folder.size());
    const std::string part = folder.substr(start, end - start);
    start = end + 1;
    if (part.empty()) continue;
    if (pending > 0) {
      if (part == "..") {
        if (--pending == 0) path = walk.existing == "." ? "" : walk.existing;
      } else if (part != ".") {
        ++pending;
      }
      continue;
    }
    const std::string above = path;
    path += path.empty() || path.back() == '/' ? part : "/" + part;
    PathEntry entry = whatStandsAt(path);
    if (entry.error == 0 && entry.kind == EntryKind::missing && made != nullptr) {
      if (::mkdir(path.c_str(), 0777) == 0) {
        made->push_back(path);
        continue;
      }
      if (errno != EEXIST) {
        walk.fault = "\"" + path + "\": " + errnoText(errno);
        walk.complete = false;
        return walk;
      }
      entry = whatStandsAt(path);  // made meanwhile by another
    }
    if (entry.error != 0) {
      walk.fault = "\"" + path + "\": " + errnoText(entry.error);
    } else if (entry.kind == EntryKind::missing && made != nullptr) {
      walk.fault = "\"" + path + "\": " + errnoText(ENOENT);  // removed as soon as made
    } else if (entry.kind == EntryKind::missing) {
      walk.existing = above.empty() ? "." : above;
      pending = 1;
      continue;
    } else if (entry.reached != EntryKind::folder) {
      walk.fault = standsIn(entry, "the place of its folder \"" + path + "\"");
    }
    if (!walk.fault.empty()) {
      walk.complete = false;
      return walk;
    }
  }
  if (pending == 0) walk.existing = path.empty() ? "." : path;
  walk.complete = pending == 0;
  return walk;
}

// Why the folder `folder`, which is there, may not be written in by this process (its effective
// user: the administrator under sudo), as the system says; empty when it may.
std::string folderWriteRefusal(const std::string& folder) {
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return {};
  if (errno != EACCES && errno != EPERM && errno != EROFS) return {};  // left to the write to tell
  return errnoText(errno) + " in the folder \"" + folder + "\"";
}

// The file that the setting goes to for the name `file`: the name itself when nothing or a regular
// file stands there, else, at a symbolic link, the file the link (and each link after it) leads to,
// the links kept. Empty, with `failure` set, when no regular file can be written there, known before
// anything is made: the name is empty or names no file (nameFault), something other than a folder
// stands in the place of one of its folders (alongFolders), anything else than a regular file stands
// there or at the end of the links (a folder, a FIFO, a socket, a device), a link cannot be followed,
// the file a link leads to names no file or its folder is not there (no folder is made where a link
// leads), or the folder where the file goes, or the nearest one above it that is there, may not be
// written in.
std::filesystem::path settingTarget(const std::filesystem::path& file, std::string& failure) {
  const std::string name = file.string();
  if (name.empty()) {
    failure = "the name of the settings file is empty, so it names no file; nothing written";
    return {};
  }
  const std::string named = "cannot write " + name + ": ";
  if (const std::string fault = nameFault(name); !fault.empty()) {
    failure = named + fault + "; nothing written";
    return {};
  }
  const FolderWalk folders = alongFolders(folderText(name), nullptr);
  if (!folders.fault.empty()) {
    failure = named + folders.fault + "; nothing written";
    return {};
  }
  const PathEntry entry = whatStandsAt(file);
  if (entry.error != 0) {
    failure = named + errnoText(entry.error);
    return {};
  }
  if (entry.reached != EntryKind::missing && entry.reached != EntryKind::regular) {
    failure = named + standsInItsPlace(entry) + ", not a regular file; nothing written";
    return {};
  }
  std::filesystem::path target = file;
  for (int links = 0; whatStandsAt(target).isLink(); ++links) {
    if (links == kMaxSettingLinks) {
      failure = named + errnoText(ELOOP);
      return {};
    }
    if (plantedLink(target)) {
      failure = named + "the symbolic link " + target.string() +
                " belongs to another user in a folder that every user may write in, and is not followed; "
                "nothing written";
      return {};
    }
    std::error_code ec;
    const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
    if (ec) {
      failure = named + ec.message();
      return {};
    }
    target = next.is_absolute() || !target.has_parent_path() ? next : target.parent_path() / next;
  }
  std::string existing = folders.existing;
  if (target != file) {
    const std::string leadsTo = "the symbolic link leads to " + target.string() + ": ";
    const FolderWalk linked = alongFolders(folderText(target.string()), nullptr);
    std::string fault = nameFault(target.string());
    if (fault.empty()) fault = linked.fault;
    if (fault.empty() && !linked.complete) {
      fault = "its folder is not there (no folder is made where a link leads)";
    }
    if (!fault.empty()) {
      failure = named + leadsTo + fault + "; nothing written";
      return {};
    }
    existing = linked.existing;
  }
  if (const std::string refusal = folderWriteRefusal(existing); !refusal.empty()) {
    failure = named + refusal + "; nothing written";
    return {};
  }
  return target;
}

// The template of the new file beside `target` for mkostemp: the target's name, cut where the
// suffix ".XXXXXX" would make it longer than the name of a file may be, and the suffix.
std::string freshFileTemplate(const std::string& target) {
  constexpr std::size_t kSuffix = 7;
  const std::size_t start = target.rfind('/') + 1;  // 0 without a folder
  const std::size_t keep = std::min(target.size() - start, std::size_t{NAME_MAX} - kSuffix);
  return target.substr(0, start + keep) + ".XXXXXX";
}

// Removes the folders of `made` (in the order made) the deepest first, each only while it is empty:
// one on the way to the file written, or that holds something put there by another, stays.
void removeMadeFolders(const std::vector<std::string>& made) {
  for (auto folder = made.rbegin(); folder != made.rend(); ++folder) ::rmdir(folder->c_str());
}

}  // namespace

std::string adminSettingObstacle(const std::filesystem::path& file) {
  std::string failure;
  settingTarget(file, failure);
  return failure;
}

std::string writeAdminSetting(const std::filesystem::path& file, std::string_view hash,
                              std::filesystem::path* written) {
  std::string failure;
  const std::filesystem::path target = settingTarget(file, failure);
  if (target.empty()) return failure;
  // The folders are made for the file named, never below a link's target; any failure from here on
  // removes those that this call made.
  std::vector<std::string> made;
  if (target == file) {
    const FolderWalk folders = alongFolders(folderText(file.string()), &made);
    if (!folders.fault.empty()) {
      removeMadeFolders(made);
      return "cannot create the folder of " + file.string() + ": " + folders.fault;
    }
  }
  const std::string where =
      target == file ? std::string() : " (where the symbolic link " + file.string() + " leads)";
  // A new file of its own beside the target (never an existing name, never through a link there),
  // renamed over it.
  std::string fresh = freshFileTemplate(target.string());
  const int fd = ::mkostemp(fresh.data(), O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    removeMadeFolders(made);
    return "cannot write " + target.string() + where + ": " + errnoText(error);
  }
  std::string content(hash);
  content += '\n';
  const char* data = content.data();
  std::size_t left = content.size();
  int error = 0;
  while (left > 0 && error == 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno != EINTR) error = errno;
      continue;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (error == 0 && ::fchmod(fd, 0644) != 0) error = errno;  // whatever the umask says
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(fresh.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(fresh.c_str());
    removeMadeFolders(made);
    return "cannot write " + target.string() + where + ": " + errnoText(error);
  }
  // A folder made on a way that climbed out of it again ("new/../admin.hash") holds nothing: it goes,
  // and those on the way to the file, which hold it, stay.
  removeMadeFolders(made);
  if (written != nullptr) *written = target;
  return {};
}

AdminLineCheck::AdminLineCheck(std::string hash, PasswordRule rule, AdminHashVerifier verify)
    : hash_(std::move(hash)), rule_(rule), verify_(verify != nullptr ? verify : checkAdminHash) {
  if (!sodiumReady()) {
    hash_.clear();
    rule_ = PasswordRule::any;
    return;
  }
  randombytes_buf(key_.data(), key_.size());
}

AdminLineCheck::Digest AdminLineCheck::digestOf(
    const std::array<char, kAdminPasswordColumns>& columns) const {
  Digest digest{};
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(columns.data()),
                     columns.size(), key_.data(), key_.size());
  return digest;
}

std::optional<AdminLineCheck::Verdict> AdminLineCheck::knownVerdict(const Digest& digest) const {
  // One password only: once it is met, any other start is not it.
  if (password_) return digest == *password_ ? Verdict::passes : Verdict::refused;
  const auto known = verdicts_.find(digest);
  if (known != verdicts_.end()) return known->second;
  return std::nullopt;
}

AdminLineCheck::Verdict AdminLineCheck::verify(const std::array<char, kAdminPasswordColumns>& columns) {
  errno = 0;
  const int result = verify_(hash_.c_str(), columns.data(), columns.size());
  if (result == 0) return Verdict::passes;
  if (result > 0) return Verdict::refused;
  const int error = errno;
  if (failure_.empty())
    failure_ = error != 0 ? errnoText(error) : std::string("the cryptographic library reports a failure");
  return Verdict::failed;
}

bool AdminLineCheck::holdsPassword(std::string_view text) const {
  const std::string_view password = passwordText_.view();
  if (password.empty() || text.size() < password.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t at = 0; at + password.size() <= text.size(); ++at) {
    std::size_t k = 0;
    while (k < password.size() && lower(text[at + k]) == lower(password[k])) ++k;
    if (k == password.size()) return true;
  }
  return false;
}

AdminLine AdminLineCheck::classify(std::string_view line) {
  // The mark of another language's comment, then a blank: the password holds none.
  if (!otherCommentMark(line).empty()) return AdminLine::ordinary;
  std::array<char, kAdminPasswordColumns> columns = passwordColumnsOf(line);
  if (!couldBePasswordColumns(columns, rule_)) {
    sodium_memzero(columns.data(), columns.size());
    const char first = line.empty() ? ' ' : line.front();
    if (first == ' ' || first == '%' || first == '#') return AdminLine::ordinary;  // a comment
    const std::size_t head = passwordLineHead(line);
    if (head == 0) return AdminLine::ordinary;
    std::array<char, kAdminPasswordColumns> after = passwordColumnsOf(line.substr(head));
    const bool displaced = couldBePasswordColumns(after, rule_);
    sodium_memzero(after.data(), after.size());
    return displaced ? AdminLine::displaced : AdminLine::ordinary;
  }
  if (!enabled()) {
    sodium_memzero(columns.data(), columns.size());
    return AdminLine::refused;
  }
  const Digest digest = digestOf(columns);
  std::optional<Verdict> verdict = knownVerdict(digest);
  if (!verdict && verifications_ >= kAdminMaxVerifications) {
    leftUnchecked_ = true;
    sodium_memzero(columns.data(), columns.size());
    return AdminLine::unchecked;
  }
  if (!verdict) {
    ++verifications_;
    verdict = verify(columns);
    verdicts_.emplace(digest, *verdict);
    if (*verdict == Verdict::passes) {
      password_ = digest;
      const std::string_view typed(columns.data(), columns.size());
      passwordText_ = GuardedText(typed.substr(0, typed.find_last_not_of(' ') + 1));
    }
  }
  sodium_memzero(columns.data(), columns.size());
  switch (*verdict) {
    case Verdict::passes:
      return AdminLine::password;
    case Verdict::refused:
      return AdminLine::refused;
    case Verdict::failed:
      break;
  }
  return AdminLine::checkFailed;
}

}  // namespace quelt
