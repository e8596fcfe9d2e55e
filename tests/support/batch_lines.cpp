/*
 * Scans batch lines character by character for operators, words and line joins, and uses the
 * result to find files that batches name or call but that do not exist. batchFilesUnder() finds
 * the batches, readBatchFile() cuts them into lines, and batchWords() cuts the lines into words
 * for the two missing-file checks. batchOperators() and joinsNextLine() work on a single line.
 * Quote state starts afresh with each line.
 */
#include "support/batch_lines.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace quelt::test {

namespace {

bool variableCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '~';
}

// The length of a "%name%" variable or a "%1"/"%~1" parameter at `i`, 0 when there is none.
std::size_t percentUse(std::string_view line, std::size_t i) {
  std::size_t j = i + 1;
  if (j < line.size() && (std::isdigit(static_cast<unsigned char>(line[j])) != 0 || line[j] == '*')) return 2;
  while (j < line.size() && variableCharacter(line[j])) ++j;
  // The name needs at least one character and a closing percent sign: "%AB%" gives 4, while "% "
  // gives 0.
  if (j > i + 1 && j < line.size() && line[j] == '%') return j - i + 1;
  return 0;
}

}  // namespace

std::vector<BatchOperator> batchOperators(std::string_view line) {
  std::vector<BatchOperator> found;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Percent signs are handled before the quote state because cmd expands variables inside double
    // quotes as well.
    if (c == '%') {
      if (i + 1 < line.size() && line[i + 1] == '%') {
        ++i;
        continue;
      }
      if (const std::size_t use = percentUse(line, i); use > 0) {
        // The loop adds the last step itself, so the index stops on the closing character of the
        // variable.
        i += use - 1;
        continue;
      }
      found.push_back({'%', i, ""});
      continue;
    }
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    if (quoted) continue;
    if (c == '^') {
      // Skips the escaped character, so an escaped quote does not change the quote state and an
      // escaped operator is not reported.
      ++i;
      continue;
    }
    if (c != '&' && c != '|' && c != '<' && c != '>') continue;
    BatchOperator op{c, i, ""};
    if (c == '>') {
      std::size_t j = i + 1;
      // Takes the second sign of ">>" into the same operator, so that it is not reported as
      // another one.
      if (j < line.size() && line[j] == '>') ++j;
      while (j < line.size() && line[j] == ' ') ++j;
      std::size_t end = j;
      while (end < line.size() && line[end] != ' ' && line[end] != '&' && line[end] != '|' &&
             line[end] != '<' && line[end] != '>') {
        ++end;
      }
      op.target = std::string(line.substr(j, end - j));
      // Resumes just before the target, so that the target is scanned for percent signs and quotes
      // too. In "echo a >> log.txt" the operator is at column 7, the target starts at 10 and the
      // index is set to 9.
      i = j == i + 1 ? i : j - 1;
    }
    found.push_back(op);
  }
  return found;
}

std::vector<std::string> batchWords(std::string_view line) {
  std::vector<std::string> words(1);
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ' ' && !quoted) {
      // A run of blanks opens one new word at most, and leading blanks open none. Because quotes
      // are dropped without a trace, a quoted empty word ("") disappears.
      if (!words.back().empty()) words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

bool joinsNextLine(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (!quoted && line[i] == '^') {
      // A caret that is itself escaped does not join: "a^" gives true, "a^^" gives false because
      // the first caret consumes the second.
      if (i + 1 == line.size()) return true;
      ++i;
    }
  }
  return false;
}

BatchFile readBatchFile(const fs::path& file) {
  const std::string bytes = readFile(file);
  BatchFile result;
  std::size_t start = 0;
  // A file that ends in a line end gives no extra empty line, and an empty file gives no lines
  // with crlf still true.
  while (start < bytes.size()) {
    const std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) {
      result.crlf = false;
      result.lines.push_back(bytes.substr(start));
      break;
    }
    // When the line is empty there is no character of its own before the LF; the test also
    // prevents an index below 0 at the start of the file.
    if (end == start || bytes[end - 1] != '\r') {
      result.crlf = false;
      result.lines.push_back(bytes.substr(start, end - start));
    } else {
      result.lines.push_back(bytes.substr(start, end - start - 1));
    }
    start = end + 1;
  }
  return result;
}

std::vector<fs::path> batchFilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  // The iteration order is unspecified, so callers should not depend on the order of the files or
  // of the reports made from them.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::string extension = entry.path().extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".bat") files.push_back(entry.path());
  }
  return files;
}

std::vector<std::string> missingNamedFiles(const fs::path& runFolder, std::string_view outputPath) {
  std::vector<std::string> missing;
  for (const fs::path& batch : batchFilesUnder(runFolder)) {
    for (const std::string& line : readBatchFile(batch).lines) {
      std::string lower = line.substr(0, 4);
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // Four characters are compared so that "rem" must stand alone or be followed by a blank; a
      // command such as "remove" is still examined.
      if (lower == "rem" || lower == "rem ") continue;
      for (std::string word : batchWords(line)) {
        // The prefix is compared exactly, including case, and before the backslashes are changed,
        // so outputPath must be given with backslashes as the batch writes it.
        if (!word.starts_with(outputPath)) continue;
        for (char& c : word) c = c == '\\' ? '/' : c;
        const std::string entry = word + " named in " + fs::relative(batch, runFolder).generic_string();
        // The word, output path included, is resolved from runFolder. The search through the list
        // keeps one entry when a batch names the same file repeatedly.
        if (!fs::exists(runFolder / word) &&
            std::find(missing.begin(), missing.end(), entry) == missing.end()) {
          missing.push_back(entry);
        }
      }
    }
  }
  return missing;
}

std::vector<std::string> missingCalledFiles(const fs::path& runFolder) {
  std::vector<std::string> missing;
  for (const fs::path& batch : batchFilesUnder(runFolder)) {
    for (const std::string& line : readBatchFile(batch).lines) {
      const std::vector<std::string> words = batchWords(line);
      if (words.size() < 2) continue;
      std::string command = words[0];
      for (char& c : command) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (command != "call") continue;
      std::string called = words[1];
      for (char& c : called) c = c == '\\' ? '/' : c;
      const fs::path at =
          called.find('/') == std::string::npos ? batch.parent_path() / called : runFolder / called;
      // Unlike missingNamedFiles(), this keeps repeats: two calls of the same absent batch give
      // two entries.
      if (!fs::is_regular_file(at)) {
        missing.push_back(called + " called in " + fs::relative(batch, runFolder).generic_string());
      }
    }
  }
  return missing;
}

}  // namespace quelt::test
