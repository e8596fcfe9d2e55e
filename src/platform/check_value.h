#pragma once
// A check value over a text: 32 hexadecimal digits (a 128-bit BLAKE2b digest of its bytes), which a
// file that the program keeps for itself is written with, so that a change of any byte of it
// (by hand, or the file cut short) is seen when it is read back; and the check values of files the
// program reads, so that a change of them between two runs is seen.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quelt {

inline constexpr std::size_t kCheckValueDigits = 32;

std::string checkValue(std::string_view text);

// The check value of a text given in pieces, one after another: value() is checkValue of all the
// pieces added so far, joined, and the digest goes on after it. A copy goes on on its own.
class CheckValueDigest {
 public:
  CheckValueDigest();
  ~CheckValueDigest();
  CheckValueDigest(const CheckValueDigest& other);
  CheckValueDigest& operator=(const CheckValueDigest& other);

  void add(std::string_view piece);
  std::string value() const;

 private:
  struct State;  // the digest of the pieces added
  std::unique_ptr<State> state_;
};

// The check value of every byte of a file (its path on this platform); empty when it cannot be
// read (missing, a folder, not readable, not a regular file).
std::optional<std::string> fileCheckValue(const std::filesystem::path& file);

// The check values of the leading lines of a file, read forward once: the file is read to the end
// of the lines asked for, and on from there at the next call, so that asking for the lines before
// each of a file's records in turn reads the file once. A line ends at its '\n' (a CR before it is
// a byte of the line), which the check value covers. The file is read only as a regular file (a link
// followed to one), opened without waiting on it: a FIFO or a device at its name is not read.
class LeadingLinesCheck {
 public:
  explicit LeadingLinesCheck(std::filesystem::path file);
  ~LeadingLinesCheck();
  LeadingLinesCheck(const LeadingLinesCheck&) = delete;
  LeadingLinesCheck& operator=(const LeadingLinesCheck&) = delete;

  // The check value of the first `lines` lines, the same as checkValue of their bytes. Empty when
  // the file cannot be read or holds fewer lines, or when `lines` is below the lines of an earlier
  // call (the file is not read back).
  std::optional<std::string> leadingLines(long long lines);
  // The check value of the whole file: fileCheckValue. Empty when it cannot be read; the lines
  // after it cannot be asked for.
  std::optional<std::string> wholeFile();

 private:
  struct Reading;  // the file open, the digest of what was read, the bytes read after the last line
  bool open();
  // Reads on to the end of line `lines`, or to the end of the file when `lines` is negative.
  bool readTo(long long lines);

  std::filesystem::path file_;
  std::unique_ptr<Reading> reading_;
  bool failed_ = false;
};

}  // namespace quelt
