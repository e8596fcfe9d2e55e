#include "platform/admin_gate.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/path_entry.h"
#include "platform/usable_cpus.h"

// QUELT_INSTALL_PREFIX, the install prefix: a header that the configure step makes (CMakeLists.txt),
// which no other file includes.
#include "install_prefix.h"

namespace quelt {

namespace {

bool sodiumReady() { return sodium_init() >= 0; }

// A character that the card reader accepts in the keyword columns (small letters are upper-cased
// there).
bool keywordCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
         c == '&' || c == '%';
}

// A character that a number of the cards and their rows holds (an exponent written with E or D).
bool numberCharacter(char c) {
  return (c >= '0' && c <= '9') || c == ' ' || c == '.' || c == '+' || c == '-' || c == 'E' || c == 'e' ||
         c == 'D' || c == 'd';
}

// True when the first 13 columns of `text` hold characters of numbers alone: a row of numbers, never
// a password.
bool numbersAlone(std::string_view text) {
  const std::string_view columns = text.substr(0, std::min<std::size_t>(text.size(), kAdminPasswordColumns));
  return std::all_of(columns.begin(), columns.end(), numberCharacter);
}

// A character of a word: printable ASCII but the blank.
bool wordCharacter(char c) { return c > ' ' && c <= '~'; }

bool printableCharacter(char c) { return c >= ' ' && c <= '~'; }

// True when columns 1-13 of `line`, as the gate reads them, could be the password line.
bool bareShape(std::string_view line) {
  if (line.empty()) return false;
  const std::array<char, kAdminPasswordColumns> columns = passwordColumnsOf(line);
  const std::string_view text(columns.data(), columns.size());
  return couldBePasswordLine(text) && !numbersAlone(text);
}

// Calls `f` with each word of a comment that could be the password: its first word, and that word
// less its closing punctuation, one character after another ("Secret.pw9,)" "Secret.pw9," and
// "Secret.pw9"), as long as they could be the password.
template <class F>
void forEachCommentWord(std::string_view word, F&& f) {
  while (true) {
    if (couldBePasswordWord(word)) f(word);
    if (word.size() <= static_cast<std::size_t>(kAdminPasswordMinLength) || !closingPunctuation(word.back()))
      return;
    word.remove_suffix(1);
  }
}

std::array<char, kAdminPasswordColumns> paddedColumns(std::string_view word) {
  std::array<char, kAdminPasswordColumns> columns;
  columns.fill(' ');
  std::memcpy(columns.data(), word.data(), std::min(word.size(), columns.size()));
  return columns;
}

// The memory limit of a crypto_pwhash_str text ("$argon2id$v=19$m=65536,t=2,p=1$..."), in bytes; 0
// when it does not say.
std::size_t hashMemory(std::string_view hash) {
  const std::size_t at = hash.find("$m=");
  if (at == std::string_view::npos) return 0;
  std::size_t kib = 0;
  for (std::size_t i = at + 3; i < hash.size() && hash[i] >= '0' && hash[i] <= '9'; ++i) {
    if (kib > (std::size_t{1} << 40)) return 0;
    kib = kib * 10 + static_cast<std::size_t>(hash[i] - '0');
  }
  return kib * 1024;
}

std::string errnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

}  // namespace

std::filesystem::path installedAdminSettingPath() {
  return std::filesystem::path(QUELT_INSTALL_PREFIX) / "etc" / "quelt" / "admin.hash";
}

AdminSetting loadAdminSetting(const std::filesystem::path& file) {
  AdminSetting setting;
  std::error_code ec;
  const bool exists = std::filesystem::exists(file, ec);
  if (ec || !exists) {
    setting.status = ec ? AdminSettingStatus::unreadable : AdminSettingStatus::missing;
    return setting;
  }
  setting.status = AdminSettingStatus::unreadable;
  std::ifstream stream(file, std::ios::binary);
  std::string line;
  if (!stream || !std::getline(stream, line)) return setting;
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
  if (line.empty() || line.size() >= crypto_pwhash_STRBYTES || !sodiumReady()) return setting;
  // needs_rehash tells a malformed hash text (-1) from a valid one.
  if (crypto_pwhash_str_needs_rehash(line.c_str(), crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN) <
      0) {
    return setting;
  }
  setting.status = AdminSettingStatus::ok;
  setting.hash = std::move(line);
  return setting;
}

std::optional<std::string> adminPasswordColumns(std::string_view password, std::string* reason) {
  auto refuse = [reason](const char* why) -> std::optional<std::string> {
    if (reason != nullptr) *reason = why;
    return std::nullopt;
  };
  // Blanks at its end do not count: a card line is padded with blanks.
  if (password.find_last_not_of(' ') + 1 < static_cast<std::size_t>(kAdminPasswordMinLength)) {
    return refuse("the password needs at least 8 characters, blanks at its end not counted");
  }
  if (password.size() > static_cast<std::size_t>(kAdminPasswordColumns)) {
    return refuse("the password has at most 13 characters (columns 1-13 of its card line)");
  }
  if (password.front() == ' ' || password.front() == '%' || password.front() == '#') {
    return refuse("the password cannot begin with a blank, '%' or '#' (a comment line of the cards)");
  }
  for (char c : password) {
    if (c < ' ' || c > '~') return refuse("the password may hold only printable ASCII characters");
  }
  const std::string_view typed = password.substr(0, password.find_last_not_of(' ') + 1);
  if (typed.find(' ') != std::string_view::npos) {
    return refuse(
        "the password cannot hold a blank: a comment line that holds it after its '#' or '%' is told "
        "by its first word");
  }
  if (typed.find_first_not_of(typed.front()) == std::string_view::npos) {
    return refuse(
        "the password cannot be one character repeated: a comment such as \"#=============\" is a rule "
        "and is copied as written");
  }
  if (numbersAlone(password)) {
    return refuse(
        "the password needs a character that no number holds (not a digit, a blank, '.', '+', '-', 'E' or "
        "'D'): a row of numbers of the cards is never taken for it");
  }
  std::string columns(password);
  columns.resize(kAdminPasswordColumns, ' ');
  if (!couldBePasswordLine(columns)) {
    return refuse(
        "within its first 10 characters the password needs one that no card keyword holds "
        "(not a letter, a digit, a blank, '-', '&' or '%'; for example '.', '!', '*', '@', or '#' after the "
        "first character)");
  }
  return columns;
}

bool couldBePasswordLine(std::string_view line) {
  const char first = line.empty() ? ' ' : line.front();
  if (first == ' ' || first == '%' || first == '#') return false;
  bool symbol = false;
  for (std::size_t i = 0; i < static_cast<std::size_t>(kAdminPasswordColumns); ++i) {
    const char c = i < line.size() ? line[i] : ' ';
    if (c < ' ' || c > '~') return false;
    if (i < 10 && !keywordCharacter(c)) symbol = true;
  }
  return symbol;
}

std::array<char, kAdminPasswordColumns> passwordColumnsOf(std::string_view line) {
  std::array<char, kAdminPasswordColumns> columns = paddedColumns(line);
  for (std::size_t i = 1; i < columns.size(); ++i) {
    if (!printableCharacter(columns[i])) columns[i] = ' ';
  }
  return columns;
}

bool couldHoldPasswordPart(std::string_view line) {
  // The first 13 characters after the blanks and the bytes outside printable ASCII it begins with,
  // the bytes outside printable ASCII among them set aside.
  std::array<char, kAdminPasswordColumns> characters{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < line.size() && count < characters.size(); ++i) {
    if (printableCharacter(line[i]) && (count > 0 || line[i] != ' ')) characters[count++] = line[i];
  }
  const std::string_view text(characters.data(), count);
  const std::string_view word = text.substr(0, std::min(text.find(' '), std::size_t{10}));
  return !std::all_of(word.begin(), word.end(), keywordCharacter) && !numbersAlone(text);
}

bool closingPunctuation(char c) {
  return c == ',' || c == ';' || c == ':' || c == '.' || c == ')' || c == '!' || c == '?';
}

std::size_t passwordLineHead(std::string_view line) {
  std::size_t head = 0;
  while (head < line.size()) {
    const char c = line[head];
    if (c != ' ' && c != '%' && c != '#' && c >= ' ' && c <= '~') break;
    ++head;
  }
  return head;
}

std::string_view leadingWord(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && wordCharacter(text[end])) ++end;
  return text.substr(0, end);
}

bool couldBePasswordWord(std::string_view word) {
  if (word.size() < static_cast<std::size_t>(kAdminPasswordMinLength) ||
      word.size() > static_cast<std::size_t>(kAdminPasswordColumns)) {
    return false;
  }
  if (!std::all_of(word.begin(), word.end(), wordCharacter)) return false;
  if (word.front() == '%' || word.front() == '#') return false;
  if (word.find_first_not_of(word.front()) == std::string_view::npos) return false;  // one repeated
  // A row of numbers (the rows of MAGCOEF begin with blanks) is never the password.
  return couldBePasswordLine(word) && !numbersAlone(word);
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

PasswordShape passwordShape(std::string_view line) {
  // The mark of another language's comment, then a blank: the password holds none.
  if (!otherCommentMark(line).empty()) return PasswordShape::none;
  if (bareShape(line)) return PasswordShape::bare;
  const std::size_t head = passwordLineHead(line);
  if (head == 0) return PasswordShape::none;
  const std::string_view text = line.substr(head);
  const char first = line.front();
  if (first != ' ' && first != '%' && first != '#')
    return bareShape(text) ? PasswordShape::displaced : PasswordShape::none;
  bool word = false;
  forEachCommentWord(leadingWord(text), [&word](std::string_view) { word = true; });
  return word ? PasswordShape::commented : PasswordShape::none;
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

// Removes the folders of `made` (in the order made) the deepest first; a folder that holds
// something by now, put there by another, stays.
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
  if (written != nullptr) *written = target;
  return {};
}

AdminLineCheck::AdminLineCheck(std::string hash) : hash_(std::move(hash)) {
  if (!sodiumReady()) {
    hash_.clear();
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

std::optional<bool> AdminLineCheck::knownVerdict(const Digest& digest) const {
  // One password only: once it is met, any other start is not it.
  if (password_) return digest == *password_;
  const auto known = verdicts_.find(digest);
  if (known != verdicts_.end()) return known->second;
  return std::nullopt;
}

AdminLine AdminLineCheck::classify(std::string_view line) {
  switch (passwordShape(line)) {
    case PasswordShape::none:
      return AdminLine::ordinary;
    case PasswordShape::commented:
      return classifyComment(leadingWord(line.substr(passwordLineHead(line))));
    case PasswordShape::displaced:
      return AdminLine::displaced;
    case PasswordShape::bare:
      break;
  }
  if (!enabled()) return AdminLine::refused;
  std::array<char, kAdminPasswordColumns> columns = passwordColumnsOf(line);

  const Digest digest = digestOf(columns);
  AdminLine kind = AdminLine::refused;
  if (const std::optional<bool> known = knownVerdict(digest)) {
    kind = *known ? AdminLine::password : AdminLine::refused;
  } else if (verifications_ >= kAdminMaxVerifications) {
    leftUnchecked_ = true;
    kind = AdminLine::unchecked;
  } else {
    ++verifications_;
    const bool passes = crypto_pwhash_str_verify(hash_.c_str(), columns.data(), columns.size()) == 0;
    verdicts_.emplace(digest, passes);
    if (passes) password_ = digest;
    kind = passes ? AdminLine::password : AdminLine::refused;
  }
  sodium_memzero(columns.data(), columns.size());
  return kind;
}

std::optional<bool> AdminLineCheck::knownCommentVerdict(const Digest& digest) const {
  if (std::optional<bool> known = knownVerdict(digest)) return known;
  if (commentedPassword_ && digest == *commentedPassword_) return true;
  const auto known = commentVerdicts_.find(digest);
  if (known != commentVerdicts_.end()) return known->second;
  return std::nullopt;
}

AdminLine AdminLineCheck::classifyComment(std::string_view word) {
  if (!enabled()) return AdminLine::ordinary;  // no password to hide
  bool commented = false;
  bool unknown = false;
  forEachCommentWord(word, [&](std::string_view candidate) {
    if (commented) return;
    std::array<char, kAdminPasswordColumns> columns = paddedColumns(candidate);
    const Digest digest = digestOf(columns);
    std::optional<bool> passes = knownCommentVerdict(digest);
    if (!passes && commentVerifications_ < commentLimit_) {
      ++commentVerifications_;
      passes = crypto_pwhash_str_verify(hash_.c_str(), columns.data(), columns.size()) == 0;
      commentVerdicts_.emplace(digest, *passes);
      if (*passes) commentedPassword_ = digest;
    }
    sodium_memzero(columns.data(), columns.size());
    if (!passes) unknown = true;
    commented = passes.value_or(false);
  });
  if (commented) return AdminLine::commented;
  return unknown ? AdminLine::commentUnchecked : AdminLine::ordinary;
}

void AdminLineCheck::verifyComments(FunctionRef<bool(std::string&)> nextLine, int limit) {
  if (!enabled()) return;
  commentLimit_ = std::min(limit, kAdminMaxCommentVerifications);
  struct Word {
    Digest digest;
    std::array<char, kAdminPasswordColumns> columns;
  };
  std::vector<Word> words;
  std::map<Digest, bool> pending;
  std::string line;
  while (nextLine(line)) {
    if (passwordShape(line) != PasswordShape::commented) continue;
    forEachCommentWord(
        leadingWord(std::string_view(line).substr(passwordLineHead(line))), [&](std::string_view candidate) {
          if (commentVerifications_ + static_cast<int>(words.size()) >= commentLimit_) return;
          Word word{{}, paddedColumns(candidate)};
          word.digest = digestOf(word.columns);
          if (knownCommentVerdict(word.digest) || !pending.emplace(word.digest, false).second) {
            sodium_memzero(word.columns.data(), word.columns.size());
            return;
          }
          words.push_back(word);
          sodium_memzero(word.columns.data(), word.columns.size());
        });
  }
  sodium_memzero(line.data(), line.size());
  if (words.empty()) return;

  // As many verifications at a time as the CPUs of the process and the memory allow; the calling
  // thread takes its share.
  std::size_t threads = std::min(words.size(), static_cast<std::size_t>(usableCpuCount()));
  const std::size_t memory = hashMemory(hash_);
  threads = std::max<std::size_t>(1, memory == 0 ? 1 : std::min(threads, kAdminVerificationMemory / memory));
  std::vector<char> passes(words.size(), 0);
  std::atomic<std::size_t> next{0};
  const auto verify = [&]() {
    for (std::size_t k = next++; k < words.size(); k = next++) {
      const Word& word = words[k];
      passes[k] = crypto_pwhash_str_verify(hash_.c_str(), word.columns.data(), word.columns.size()) == 0;
    }
  };
  std::vector<std::thread> helpers;
  for (std::size_t k = 1; k < threads; ++k) {
    try {
      helpers.emplace_back(verify);
    } catch (const std::system_error&) {
      break;  // no more threads: those started and this one do the rest
    }
  }
  verify();
  for (std::thread& helper : helpers) helper.join();

  commentVerifications_ += static_cast<int>(words.size());
  for (std::size_t k = 0; k < words.size(); ++k) {
    commentVerdicts_.emplace(words[k].digest, passes[k] != 0);
    if (passes[k] != 0) commentedPassword_ = words[k].digest;
    sodium_memzero(words[k].columns.data(), words[k].columns.size());
  }
}

}  // namespace quelt
