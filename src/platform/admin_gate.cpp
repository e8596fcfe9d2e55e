#include "platform/admin_gate.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <thread>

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

// The file that the setting goes to for the name `file`: the name itself when nothing or a regular
// file stands there, else, at a symbolic link, the file the link (and each link after it) leads to,
// the links kept. Empty, with `failure` set, when anything else stands there or at the end of the
// links (a folder, a FIFO, a socket, a device) or a link cannot be followed.
std::filesystem::path settingTarget(const std::filesystem::path& file, std::string& failure) {
  const std::string named = "cannot write " + file.string() + ": ";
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
  return target;
}

}  // namespace

std::string writeAdminSetting(const std::filesystem::path& file, std::string_view hash,
                              std::filesystem::path* written) {
  std::string failure;
  const std::filesystem::path target = settingTarget(file, failure);
  if (target.empty()) return failure;
  // The folder is made for the file named, never below a link's target.
  if (target == file && file.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return "cannot create the folder of " + file.string() + ": " + ec.message();
  }
  const std::string where =
      target == file ? std::string() : " (where the symbolic link " + file.string() + " leads)";
  // A new file of its own beside the target (never an existing name, never through a link there),
  // renamed over it.
  std::string fresh = target.string() + ".XXXXXX";
  const int fd = ::mkostemp(fresh.data(), O_CLOEXEC);
  if (fd < 0) return "cannot write " + target.string() + where + ": " + errnoText(errno);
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
