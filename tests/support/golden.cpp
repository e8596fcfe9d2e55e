/*
 * Compares generated output with the expected files of a case, or rewrites those files when
 * UPDATE_GOLDEN is 1. A single file is read and passed on as a text, while a folder is first
 * compared by file names and then file by file. Both ways share textDifference, whose empty result
 * means equality byte for byte.
 */
#include "support/golden.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace quelt::test {

namespace fs = std::filesystem;

namespace {

bool updating() {
  const char* flag = std::getenv("UPDATE_GOLDEN");
  // Exactly "1" switches updating on; an unset variable, "0" or "true" leaves the comparison in
  // force.
  return flag != nullptr && std::string_view(flag) == "1";
}

// Lines without their line ends, as readLines gives them for a file.
std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines = splitLines(text);
  for (std::string& line : lines) {
    // Drops one carriage return, so that lines differing only in their line ends compare equal
    // here and are reported as such by textDifference.
    if (!line.empty() && line.back() == '\r') line.pop_back();
  }
  return lines;
}

// Empty when the texts are equal, otherwise the first line that differs, the line counts when
// they differ, or that only the line ends differ.
std::string textDifference(const std::string& name, std::string_view written, std::string_view expected) {
  if (written == expected) return std::string();
  std::ostringstream report;
  const std::vector<std::string> a = linesOf(written);
  const std::vector<std::string> e = linesOf(expected);
  // Only the lines both texts have can be compared; surplus lines show up in the count below.
  const std::size_t n = std::min(a.size(), e.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] == e[i]) continue;
    report << name << " line " << i + 1 << ":\n  written:  [" << a[i] << "]\n  expected: [" << e[i] << "]\n";
    break;
  }
  if (a.size() != e.size())
    report << name << ": " << a.size() << " lines written, " << e.size() << " expected\n";
  // Reached only when the bytes differ, so equal lines leave the line ends as the cause: "a\r\n"
  // against "a\n" ends here. This also keeps the report from being empty for unequal texts.
  if (a == e) report << name << ": line ends differ\n";
  return report.str();
}

}  // namespace

::testing::AssertionResult matchesGolden(const fs::path& generated, std::string_view caseName,
                                         std::string_view expectedName) {
  return matchesGoldenText(readFile(generated), caseName, expectedName);
}

::testing::AssertionResult matchesGoldenText(std::string_view actual, std::string_view caseName,
                                             std::string_view expectedName) {
  const fs::path expected = fs::path(QUELT_TEST_CASES) / caseName / expectedName;
  // An update always reports success, as nothing is compared.
  if (updating()) {
    writeFile(expected, actual);
    return ::testing::AssertionSuccess();
  }
  if (!fs::exists(expected)) return ::testing::AssertionFailure() << "missing " << expected;
  std::string difference = textDifference(expected.filename().string(), actual, readFile(expected));
  if (difference.empty()) return ::testing::AssertionSuccess();
  // The text is not empty here, and each report of textDifference ends with a line feed.
  difference.pop_back();  // the last line end
  return ::testing::AssertionFailure() << difference;
}

std::string compareWithGolden(const fs::path& written, std::string_view caseName) {
  const fs::path expected = fs::path(QUELT_TEST_CASES) / caseName / "expected";
  const std::set<std::string> actualFiles = filesUnder(written);
  if (updating()) {
    // Clearing the folder first drops expected files that the run no longer writes.
    fs::remove_all(expected);
    for (const std::string& name : actualFiles) writeFile(expected / name, readFile(written / name));
    return std::string();
  }
  const std::set<std::string> expectedFiles = filesUnder(expected);
  std::ostringstream report;
  for (const std::string& name : expectedFiles) {
    if (!actualFiles.count(name)) report << "missing: " << name << '\n';
  }
  for (const std::string& name : actualFiles) {
    if (!expectedFiles.count(name)) {
      report << "not expected: " << name << '\n';
      // Without an expected file there is no content to compare.
      continue;
    }
    report << textDifference(name, readFile(written / name), readFile(expected / name));
  }
  return report.str();
}

}  // namespace quelt::test
