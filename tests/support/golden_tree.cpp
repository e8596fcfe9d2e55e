/*
 * Compares a whole folder of written files with the expected folder of a case, or replaces the
 * expected folder when UPDATE_GOLDEN is 1. Both trees are reduced to sets of relative names, which
 * show missing and unexpected files; files present in both are then compared by content.
 */
#include "support/golden_tree.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <vector>

#include "support/test_support.h"

namespace quelt::test {

namespace fs = std::filesystem;

namespace {

std::set<std::string> filesUnder(const fs::path& root) {
  std::set<std::string> names;
  // A missing folder counts as an empty one, so every written file is then reported as not
  // expected.
  if (!fs::exists(root)) return names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // Names relative to the root, with forward slashes, make the two trees comparable; empty
    // folders leave no trace.
    if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), root).generic_string());
  }
  return names;
}

bool updating() {
  const char* flag = std::getenv("UPDATE_GOLDEN");
  return flag != nullptr && std::string_view(flag) == "1";
}

}  // namespace

std::string compareWithGolden(const fs::path& written, std::string_view caseName) {
  const fs::path expected = fs::path(QUELT_TEST_CASES) / caseName / "expected";
  const std::set<std::string> actualFiles = filesUnder(written);
  if (updating()) {
    // Removed first so that no file of an earlier run stays among the expected ones.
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
      continue;
    }
    // The bytes decide; the split into lines below serves only to describe a difference.
    if (readFile(written / name) == readFile(expected / name)) continue;
    const std::vector<std::string> a = readLines(written / name);
    const std::vector<std::string> e = readLines(expected / name);
    const std::size_t n = std::min(a.size(), e.size());
    for (std::size_t i = 0; i < n; ++i) {
      if (a[i] == e[i]) continue;
      report << name << " line " << i + 1 << ":\n  written:  [" << a[i] << "]\n  expected: [" << e[i]
             << "]\n";
      break;
    }
    if (a.size() != e.size())
      report << name << ": " << a.size() << " lines written, " << e.size() << " expected\n";
    // The bytes are known to differ, so equal lines mean that only the line ends do.
    if (a == e) report << name << ": line ends differ\n";
  }
  return report.str();
}

}  // namespace quelt::test
