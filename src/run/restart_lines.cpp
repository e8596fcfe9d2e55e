/*
 * Converts counters lines and folder lines between text and values. Writing and reading counters
 * share one layout, so the parser can check a line by formatting its values again and comparing. A
 * refused line can go to the fault function, which splits it at blanks instead of columns to word
 * the reason.
 */
#include "run/restart_lines.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <string>
#include <vector>

#include "platform/fortran_format.h"

namespace quelt {

namespace {

constexpr std::string_view kCountersLayout = "(1X,20(1X,I11))";
constexpr std::string_view kFolderLineReadLayout = "(I5,A200)";
// A without a width writes the text at its own length, so length 5 with "TEMP\" gives "    5TEMP\"
// without padding.
constexpr std::string_view kFolderLineWriteLayout = "(I5,A)";

}  // namespace

std::string formatRestartCounters(const RestartCounters& counters) {
  return writeText(Format(kCountersLayout), std::span<const int>(counters));
}

std::optional<RestartCounters> parseRestartCounters(std::string_view line) {
  RestartCounters counters{};
  if (readRecord(Format(kCountersLayout), line, std::span<int>(counters)) == ReadStatus::error)
    return std::nullopt;
  // Only the program's own layout: the values written back must give the line again.
  const std::size_t end = line.find_last_not_of(' ');
  // The rewritten line has 1 + 20 * 12 = 241 characters, so a line that stops before the last
  // counter cannot match it.
  if (formatRestartCounters(counters) != line.substr(0, end == std::string_view::npos ? 0 : end + 1))
    return std::nullopt;
  return counters;
}

std::string restartCountersFault(std::string_view line) {
  std::vector<std::string> fields;
  for (std::size_t at = 0;;) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string_view::npos) break;
    // The last field may have no blank after it; the minimum turns npos into the line's end.
    const std::size_t end = std::min(line.find(' ', at), line.size());
    fields.emplace_back(line.substr(at, end - at));
    at = end;
  }
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const std::string& field = fields[k];
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The conversion stops at the first unsuitable character, so "12x" shows up only through the
    // end pointer, and a value beyond int through the error code.
    if (error != std::errc() || end != field.data() + field.size()) {
      const std::string name =
          k < kRestartCounterNames.size() ? " (" + std::string(kRestartCounterNames[k]) + ")" : "";
      return "its field " + std::to_string(k + 1) + name + " is no integer the counters can hold: \"" +
             field.substr(0, 20) + "\"";
    }
  }
  if (fields.size() != kRestartCounterNames.size()) {
    return "it holds " + std::to_string(fields.size()) + " numbers, not the " +
           std::to_string(kRestartCounterNames.size()) + " counters";
  }
  // Reached once 20 valid integers are found, so for a refused line only their columns are left to
  // blame.
  return "its 20 numbers do not stand in the columns of the counters, 12 each after one blank "
         "(1X,20(1X,I11))";
}

std::string formatRestartFolderLine(int length, std::string_view text) {
  // The sign is tested before the cast, which would turn a negative length into a huge count.
  const std::size_t kept =
      length <= 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(length), text.size());
  return writeText(Format(kFolderLineWriteLayout), length, text.substr(0, kept));
}

std::optional<RestartFolderLine> parseRestartFolderLine(std::string_view line) {
  int length = 0;
  std::string text(200, ' ');
  if (readRecord(Format(kFolderLineReadLayout), line, length, text) == ReadStatus::error) return std::nullopt;
  if (length < 0 || length > 200) return std::nullopt;
  RestartFolderLine folder;
  folder.length = length;
  folder.text = text;
  return folder;
}

}  // namespace quelt
