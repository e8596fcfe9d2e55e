#pragma once
// The lines of a file read forward in blocks: read() of kBlockBytes at a time, each line end found
// by memchr. A line is handed out as a view into the block or, when it runs across the border of two
// blocks (or more), into one buffer that the reader keeps and reuses: reading a file allocates
// nothing per line. A line ends at its '\n', which the view leaves out; a CR before it is a byte of
// the line (withoutCarriageReturn takes it off), and so is a NUL byte. The last line of a file may
// lack its '\n' (lineEnded() tells); an empty file has no line.
//
// The file is read only as a regular file, opened without waiting on what stands at its name (an
// open for reading waits on a FIFO for a writer, and a device may give bytes without end): a
// symbolic link at its name is followed to one or, without `followLink`, not followed. Anything
// else there (kind(), with the errno value of an open that failed in error()) has no line, and a
// read that fails ends the lines where it fell (failed()).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/regular_file.h"

namespace quelt {

class BlockLineReader {
 public:
  static constexpr std::size_t kBlockBytes = std::size_t{64} * 1024;

  explicit BlockLineReader(const std::filesystem::path& file, bool followLink = true,
                           std::size_t blockBytes = kBlockBytes);
  ~BlockLineReader();
  BlockLineReader(const BlockLineReader&) = delete;
  BlockLineReader& operator=(const BlockLineReader&) = delete;

  // What stands at the name: regular when the file was opened.
  RegularFileText::Kind kind() const { return kind_; }
  // The errno value of an open or a read that failed; 0 when none did.
  int error() const { return error_; }
  // A read of the opened file failed: its lines ended where it fell.
  bool failed() const { return failed_; }

  // The next line, without its '\n', valid until the next call; false at the end of the file.
  bool next(std::string_view& line);
  // Whether the line last handed out ended with its '\n' (true before the first line).
  bool lineEnded() const { return ended_; }
  // Whether line `line` (from 1) ended with its '\n': a line read before the last one did, the last
  // one read as lineEnded() says, a line not read (past the end of the file) did not.
  bool endedLine(long long line) const { return line < lines_ || (line == lines_ && ended_); }
  // The lines handed out so far, and their bytes with their line ends.
  long long lines() const { return lines_; }
  std::uintmax_t bytes() const { return bytes_; }
  // Reads on to the end of the file, counting its lines without handing them out: lines(), bytes()
  // and lineEnded() are then those of the whole file.
  void readToEnd();

 private:
  bool fill();  // the next block; false at the end of the file or when the read fails

  int fd_ = -1;
  RegularFileText::Kind kind_ = RegularFileText::Kind::missing;
  int error_ = 0;
  bool failed_ = false;
  bool atEnd_ = false;
  std::unique_ptr<char[]> block_;
  std::size_t blockBytes_;
  std::size_t length_ = 0;  // the bytes in the block
  std::size_t at_ = 0;      // the first of them not handed out
  std::string joined_;      // a line across block borders
  bool ended_ = true;
  long long lines_ = 0;
  std::uintmax_t bytes_ = 0;
};

// A line without the CR of a CR LF line end.
inline std::string_view withoutCarriageReturn(std::string_view line) {
  return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

// The lines of a text held whole, as BlockLineReader reads them from a file (a last line without its
// line end among them), each without its line end and without the CR of a CR LF line end: views of
// `text`.
std::vector<std::string_view> textLines(std::string_view text);

}  // namespace quelt
