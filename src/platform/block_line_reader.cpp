/*
 * Splits a file into lines while holding one block of it in memory. next() and readToEnd() both
 * consume the bytes from at_ to length_ and call fill() only when none are left, because fill()
 * overwrites the block. They share the line and byte counts, so readToEnd() can take over after
 * some next() calls.
 */
#include "platform/block_line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quelt {

BlockLineReader::BlockLineReader(const std::filesystem::path& file, bool followLink, std::size_t blockBytes)
    : blockBytes_(std::max<std::size_t>(blockBytes, 1)) {
  const OpenedRegularFile opened = openRegularFile(file, followLink);
  fd_ = opened.fd;
  kind_ = opened.kind;
  error_ = opened.error;
  // Without an open descriptor the reader starts at its end, so fill() neither allocates nor
  // reads.
  atEnd_ = fd_ < 0;
}

BlockLineReader::~BlockLineReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool BlockLineReader::fill() {
  at_ = 0;
  length_ = 0;
  if (!atEnd_ && !block_) block_ = std::make_unique_for_overwrite<char[]>(blockBytes_);
  while (!atEnd_) {
    const ssize_t got = ::read(fd_, block_.get(), blockBytes_);
    if (got > 0) {
      length_ = static_cast<std::size_t>(got);
      return true;
    }
    // A signal interrupted the read before any byte arrived, so it is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      failed_ = true;
      error_ = errno;
    }
    atEnd_ = true;
  }
  return false;
}

bool BlockLineReader::next(std::string_view& line) {
  bool joining = false;  // the line began in an earlier block
  for (;;) {
    if (at_ < length_) {
      const char* from = block_.get() + at_;
      const std::size_t left = length_ - at_;
      const char* end = static_cast<const char*>(std::memchr(from, '\n', left));
      if (end != nullptr) {
        const auto size = static_cast<std::size_t>(end - from);
        at_ += size + 1;
        if (joining) {
          joined_.append(from, size);
          line = joined_;
        } else {
          line = std::string_view(from, size);
        }
        ended_ = true;
        ++lines_;
        bytes_ += line.size() + 1;
        return true;
      }
      // The unfinished piece must be copied before fill() overwrites it. With 4-byte blocks,
      // "abcdef\n" is joined from "abcd" and "ef".
      if (!joining) joined_.clear();
      joined_.append(from, left);
      joining = true;
      at_ = length_;
    }
    if (!fill()) break;
  }
  if (!joining) return false;
  // A last line without its line end.
  line = joined_;
  ended_ = false;
  ++lines_;
  bytes_ += line.size();
  return true;
}

void BlockLineReader::readToEnd() {
  bool any = false;   // bytes read here
  bool open = false;  // bytes after the last line end among them
  for (;;) {
    if (at_ < length_) {
      const char* from = block_.get() + at_;
      const char* end = block_.get() + length_;
      for (const char* p = from; (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr;
           ++p)
        ++lines_;
      bytes_ += length_ - at_;
      any = true;
      // Each block overwrites this, so the last one decides: "a\nb" leaves it true, and b is
      // counted after the loop.
      open = end[-1] != '\n';
      at_ = length_;
    }
    if (!fill()) break;
  }
  // With nothing left to read, ended_ keeps the value from next().
  if (!any) return;
  // A last line without its line end is a line.
  if (open) ++lines_;
  ended_ = !open;
}

std::vector<std::string_view> textLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < text.size();) {
    // Without another '\n', find() returns npos and min() cuts at the end of the text.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(withoutCarriageReturn(text.substr(at, end - at)));
    at = end + 1;
  }
  return lines;
}

}  // namespace quelt
