// A run whose bootstrap samples are fitted on every CPU of the machine leaves the same files, byte
// for byte, as the run on one CPU (started under `taskset -c`, where nothing is fitted ahead).
//
// The earthquakes are of every kind the samples of a later method meet (test::earthquakesOfEveryKind):
// solved ones with more samples than are held ahead at a time, one without a method-0 solution (no
// attenuation location at all), one whose later-method copy keeps no point (rows without a
// solution), one without a population to draw from, one with too few points for samples and one
// excluded by EXCLVOLC while its method-0 samples run. With OUTPUT 4 every fit reports its matrices
// and its data points.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/admin_setting.h"
#include "support/event_input_file.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

constexpr int kTimeoutSeconds = 600;

std::string cards() {
  return std::string(test::ScopedAdminSetting::kPassword) +
         "\n"
         "OUTFOLDER RUN\n"
         "OUTPUT        4\n"
         "TEMPFILE\n"
         "OUTLOOK       3\n"
         "OUTSUMM       3\n"
         "MATLAB\n"
         "RESUMEF\n"
         "EXCLVOLC\n"
         "ATTLOC       10    1    1    1    1    1    1\n"
         "BTSTRP       10   70  2.0\n"  // the short form: at least 10 points, 70 samples, factor 2.0
         "SECBTSTRP\n";
}

// Every file the run left, by its path in the folder.
std::map<std::string, std::string> filesOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), folder).generic_string()] = test::readFile(entry.path());
  }
  return files;
}

TEST(SampleFitsE2E, EveryCpuLeavesTheFilesOfOneCpu) {
  const std::vector<int> cpus = test::cpusOfThisProcess();
  if (cpus.size() < 2) GTEST_SKIP() << "one CPU only: nothing runs in parallel";
  const fs::path taskset = "/usr/bin/taskset";
  ASSERT_TRUE(fs::exists(taskset)) << "util-linux's taskset is missing";
  test::ScopedAdminSetting admin;

  TempFolder one;
  test::writeFile(one / "inpparm.dat", cards());
  test::writeFile(one / "input.dat", test::earthquakesOfEveryKind());
  const test::RunResult single =
      test::runBinary(taskset, one.path(), "", kTimeoutSeconds,
                      {"-c", std::to_string(cpus.front()), QUELT_SEEDED_BINARY, "1"});
  ASSERT_EQ(single.exitStatus, 0) << single.out << single.err;

  TempFolder all;
  test::writeFile(all / "inpparm.dat", cards());
  test::writeFile(all / "input.dat", test::earthquakesOfEveryKind());
  const test::RunResult parallel =
      test::runBinary(QUELT_SEEDED_BINARY, all.path(), "", kTimeoutSeconds, {"1"});
  ASSERT_EQ(parallel.exitStatus, 0) << parallel.out << parallel.err;

  EXPECT_EQ(parallel.out, single.out);
  const std::map<std::string, std::string> expected = filesOf(one.path());
  const std::map<std::string, std::string> got = filesOf(all.path());
  for (const auto& [name, text] : expected) {
    const auto it = got.find(name);
    if (it == got.end()) {
      ADD_FAILURE() << name << " is missing";
    } else if (it->second != text) {
      const std::vector<std::string> a = test::splitLines(it->second);
      const std::vector<std::string> b = test::splitLines(text);
      std::size_t line = 0;
      while (line < a.size() && line < b.size() && a[line] == b[line]) ++line;
      ADD_FAILURE() << name << " differs from line " << line + 1
                    << ":\n  every CPU: " << (line < a.size() ? a[line] : "<end>")
                    << "\n  one CPU:   " << (line < b.size() ? b[line] : "<end>");
    }
  }
  for (const auto& [name, text] : got) {
    if (!expected.contains(name)) ADD_FAILURE() << name << " is left over";
  }
  // The samples of the later methods have their rows: 70 of each of the three earthquakes solved.
  int method6Samples = 0;
  for (const std::string& row : test::splitLines(expected.at("RUN/outsummary_new_bootstrap.dat"))) {
    if (row.substr(6, 3) == "  6" && row.find(" B.000") != std::string::npos) ++method6Samples;
  }
  EXPECT_GE(method6Samples, 3 * 70);
}

}  // namespace
}  // namespace quelt
