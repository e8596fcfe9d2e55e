// Whole runs of the program on the cases tests/cases/run_*: the case's input folder is copied to a
// temporary folder, the program runs there, and every file it leaves behind (its console output
// as "console.txt") must equal the case's expected files byte for byte. UPDATE_GOLDEN=1 rewrites
// the expected files instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/golden.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;

// Copies the case's input files into `folder` and returns their names.
std::vector<fs::path> placeInput(const std::string& caseName, const fs::path& folder) {
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(fs::path(QUELT_TEST_CASES) / caseName / "input")) {
    fs::copy_file(entry.path(), folder / entry.path().filename());
    names.push_back(entry.path().filename());
  }
  return names;
}

// Leaves only what the run wrote, with its console output, and compares it with the case.
void compareRun(const std::string& caseName, const fs::path& folder, const std::vector<fs::path>& inputs,
                const test::RunResult& result) {
  for (const fs::path& name : inputs) fs::remove(folder / name);
  test::writeFile(folder / "console.txt", result.out);
  const std::string differences = test::compareWithGolden(folder, caseName);
  EXPECT_TRUE(differences.empty()) << differences;
}

// Norcia 2016 (320 points): every location method, every table, both map exports, intensity
// points and intensity-distance files; no bootstrap, so the real binary's output is fixed.
TEST(WholeRunE2E, NorciaWithEveryOutput) {
  test::TempFolder folder;
  const std::vector<fs::path> inputs = placeInput("run_norcia_all_outputs", folder.path());
  const test::RunResult result = test::runBinary(folder.path(), "");
  ASSERT_EQ(result.exitStatus, 0) << result.out << result.err;
  compareRun("run_norcia_all_outputs", folder.path(), inputs, result);
}

// Two synthetic earthquakes with bootstrap samples and their plot pages, the random numbers from
// a fixed seed.
TEST(WholeRunE2E, SyntheticEarthquakesWithBootstrap) {
  test::TempFolder folder;
  const std::vector<fs::path> inputs = placeInput("run_synthetic_bootstrap", folder.path());
  const test::RunResult result = test::runSeeded(folder.path(), "", 20261214u);
  ASSERT_EQ(result.exitStatus, 0) << result.out << result.err;
  compareRun("run_synthetic_bootstrap", folder.path(), inputs, result);
}

}  // namespace
}  // namespace quelt
