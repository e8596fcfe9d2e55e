#include "platform/check_value.h"

#include <sodium.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/regular_file.h"

namespace quelt {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr std::size_t kDigestBytes = kCheckValueDigits / 2;
constexpr std::size_t kReadBytes = 1 << 16;

std::string hexText(const std::array<unsigned char, kDigestBytes>& digest) {
  std::string hex;
  hex.reserve(kCheckValueDigits);
  for (const unsigned char byte : digest) {
    hex += kHexDigits[byte >> 4];
    hex += kHexDigits[byte & 0x0f];
  }
  return hex;
}

}  // namespace

std::string checkValue(std::string_view text) {
  std::array<unsigned char, kDigestBytes> digest{};
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()),
                     text.size(), nullptr, 0);
  return hexText(digest);
}

std::optional<std::string> fileCheckValue(const std::filesystem::path& file) {
  LeadingLinesCheck check(file);
  return check.wholeFile();
}

struct CheckValueDigest::State {
  crypto_generichash_state digest;
};

CheckValueDigest::CheckValueDigest() : state_(std::make_unique<State>()) {
  crypto_generichash_init(&state_->digest, nullptr, 0, kDigestBytes);
}

CheckValueDigest::~CheckValueDigest() = default;

CheckValueDigest::CheckValueDigest(const CheckValueDigest& other)
    : state_(std::make_unique<State>(*other.state_)) {}

CheckValueDigest& CheckValueDigest::operator=(const CheckValueDigest& other) {
  *state_ = *other.state_;
  return *this;
}

void CheckValueDigest::add(std::string_view piece) {
  crypto_generichash_update(&state_->digest, reinterpret_cast<const unsigned char*>(piece.data()),
                            piece.size());
}

std::string CheckValueDigest::value() const {
  crypto_generichash_state copy = state_->digest;
  std::array<unsigned char, kDigestBytes> digest{};
  crypto_generichash_final(&copy, digest.data(), digest.size());
  return hexText(digest);
}

struct LeadingLinesCheck::Reading {
  int fd = -1;
  CheckValueDigest digest;
  std::string pending;  // bytes read after the last line taken
  long long lines = 0;  // lines taken into the digest
  bool atEnd = false;   // the file is read to its end

  Reading() = default;
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;
  ~Reading() {
    if (fd >= 0) ::close(fd);
  }

  void add(std::string_view bytes) { digest.add(bytes); }
  // The value of what was added so far; the digest goes on.
  std::string value() const { return digest.value(); }
};

LeadingLinesCheck::LeadingLinesCheck(std::filesystem::path file) : file_(std::move(file)) {}

LeadingLinesCheck::~LeadingLinesCheck() = default;

bool LeadingLinesCheck::open() {
  if (reading_ || failed_) return !failed_;
  // A regular file only, a link followed to one, opened without waiting on what stands there.
  auto reading = std::make_unique<Reading>();
  reading->fd = openRegularFile(file_, true).fd;
  if (reading->fd < 0) {
    failed_ = true;
    return false;
  }
  reading_ = std::move(reading);
  return true;
}

bool LeadingLinesCheck::readTo(long long lines) {
  Reading& r = *reading_;
  std::string block;
  for (;;) {
    // The line ends among the bytes read but not taken yet.
    std::size_t taken = 0;
    while (lines < 0 || r.lines < lines) {
      const std::size_t end = r.pending.find('\n', taken);
      if (end == std::string::npos) break;
      taken = end + 1;
      ++r.lines;
    }
    r.add(std::string_view(r.pending).substr(0, taken));
    r.pending.erase(0, taken);
    if (lines >= 0 && r.lines >= lines) return true;
    if (r.atEnd) break;
    block.resize(kReadBytes);
    const ssize_t got = ::read(r.fd, block.data(), block.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      failed_ = true;
      return false;
    }
    if (got <= 0) {
      r.atEnd = true;
    } else {
      r.pending.append(block.data(), static_cast<std::size_t>(got));
    }
  }
  if (lines >= 0) return false;  // the file ends before the lines asked for
  // The whole file: the bytes after the last line end too.
  r.add(r.pending);
  r.pending.clear();
  return true;
}

std::optional<std::string> LeadingLinesCheck::leadingLines(long long lines) {
  if (!open() || lines < reading_->lines || !readTo(lines)) return std::nullopt;
  return reading_->value();
}

std::optional<std::string> LeadingLinesCheck::wholeFile() {
  if (!open() || !readTo(-1)) return std::nullopt;
  failed_ = true;  // the lines after it cannot be asked for
  return reading_->value();
}

}  // namespace quelt
