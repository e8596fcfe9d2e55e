#include "support/golden.h"

#include <cstdlib>
#include <string>

#include "support/test_support.h"

namespace quelt::test {

::testing::AssertionResult matchesGolden(const std::filesystem::path& generated, std::string_view caseName,
                                         std::string_view expectedName) {
  const std::filesystem::path expected = std::filesystem::path(QUELT_TEST_CASES) / caseName / expectedName;
  const std::string actual = readFile(generated);
  const char* update = std::getenv("UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    writeFile(expected, actual);
    return ::testing::AssertionSuccess();
  }
  if (!std::filesystem::exists(expected)) return ::testing::AssertionFailure() << "missing " << expected;
  const std::vector<std::string> want = readLines(expected);
  const std::vector<std::string> got = readLines(generated);
  for (std::size_t k = 0; k < std::min(want.size(), got.size()); ++k) {
    if (want[k] != got[k]) {
      return ::testing::AssertionFailure() << expected.filename() << " line " << k + 1 << "\n  expected: ["
                                           << want[k] << "]\n  actual:   [" << got[k] << "]";
    }
  }
  if (want.size() != got.size()) {
    return ::testing::AssertionFailure()
           << expected.filename() << ": " << got.size() << " lines, expected " << want.size();
  }
  if (readFile(expected) != actual) return ::testing::AssertionFailure() << "line ends differ";
  return ::testing::AssertionSuccess();
}

}  // namespace quelt::test
