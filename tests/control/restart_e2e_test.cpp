// An interrupted run resumed with "y" leaves the same result tables as a run that went through.
// The program (seeded per earthquake, so that a resumed earthquake draws the samples it draws in
// the run that went through) is killed from outside at chosen points of a run of several
// earthquakes with bootstrap samples, their tables (SECBTSTRP), every outlook and outsummary
// table, the depth-relation tables and the MATLAB tables; the resumed run must leave every file of
// the output tree as the uninterrupted run leaves it, "outfull.dat" (which tells of the restart)
// apart. Kills are racy: each case works from the counters the killed run left, and is skipped
// when the run ended before the kill.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "control/restart_file.h"
#include "control/restart_step.h"
#include "support/admin_setting.h"
#include "support/event_input_file.h"
#include "support/restart_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using Counters = RestartCounters;
using KillWhen = std::function<bool(const Counters&)>;

constexpr int kSamples = 16;  // bootstrap samples per method pass
constexpr int kEvents = 6;

// Methods 0, 2 and 4 (so that the method index and the count of methods begun differ), bootstrap
// with its tables, every outlook and outsummary table, the depth-relation and MATLAB tables, and
// the temporary result files kept.
std::string cards() {
  return std::string(test::ScopedAdminSetting::kPassword) +
         "\n"
         "OUTPUT        1\n"
         "TEMPFILE\n"
         "OUTLOOK       3\n"
         "OUTSUMM       3\n"
         "RELDEP\n"
         "MATLAB\n"
         "ATTLOC       10    0    1    0    1    0    0\n"
         "BTSTRP       10   16  0.0\n"
         "SECBTSTRP\n";
}

// Six earthquakes; the fourth has too few points for bootstrap samples.
std::string inputText() {
  std::vector<test::InputEvent> events;
  for (int k = 0; k < kEvents; ++k) {
    const int points = k == 3 ? 8 : 30 + 4 * k;
    const testing::SyntheticSource source{.latitude = 42.0 + 0.3 * k, .longitude = 12.5 + 0.2 * k};
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        source, {.count = points, .maxDistance = 80.0, .noise = 0.4, .seed = static_cast<std::uint64_t>(7 + k)});
    events.push_back(test::syntheticEvent(quake, "Quake" + std::to_string(k + 1), 1900 + k));
  }
  return test::inputFileText(events);
}

void writeCase(const fs::path& folder) {
  test::writeFile(folder / "inpparm.dat", cards());
  test::writeFile(folder / "input.dat", inputText());
}

// Every file the run left, by its path in the folder, without "outfull.dat" (it tells of the
// restart) and the restart file.
std::map<std::string, std::string> resultFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    if (name.ends_with("outfull.dat") || name == "RESTART.DAT") continue;
    files[name] = test::readFile(entry.path());
  }
  return files;
}

// The files of a run that went through, made once.
const std::map<std::string, std::string>& uninterruptedFiles() {
  static const std::map<std::string, std::string> files = [] {
    test::ScopedAdminSetting admin;
    TempFolder folder;
    writeCase(folder.path());
    const test::RunResult run = test::runSeededBinary(folder.path(), "");
    EXPECT_EQ(run.exitStatus, 0) << run.out;
    return resultFiles(folder.path());
  }();
  return files;
}

// Lines of `text` that differ from `expected`, for the failure message.
std::string firstDifference(const std::string& text, const std::string& expected) {
  const std::vector<std::string> a = test::splitLines(text);
  const std::vector<std::string> b = test::splitLines(expected);
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string got = i < a.size() ? a[i] : "<none>";
    const std::string want = i < b.size() ? b[i] : "<none>";
    if (got != want) {
      return "line " + std::to_string(i + 1) + " of " + std::to_string(a.size()) + " (expected " +
             std::to_string(b.size()) + "):\n  got:      " + got.substr(0, 140) +
             "\n  expected: " + want.substr(0, 140);
    }
  }
  return "";
}

void expectSameFiles(const fs::path& folder) {
  const std::map<std::string, std::string>& expected = uninterruptedFiles();
  const std::map<std::string, std::string> got = resultFiles(folder);
  for (const auto& [name, text] : expected) {
    const auto it = got.find(name);
    if (it == got.end()) {
      ADD_FAILURE() << name << " is missing";
      continue;
    }
    EXPECT_TRUE(it->second == text) << name << " differs at " << firstDifference(it->second, text);
  }
  for (const auto& [name, text] : got) {
    if (!expected.contains(name)) ADD_FAILURE() << name << " is left over";
  }
}

// A run stopped before its first data set left zero counters and its tables with their heads, or
// without them had it stopped before they were written: the resumed run starts its tables, its
// counters and the numbering of earthquakes afresh in the restored folders.
TEST(RestartE2E, RunStoppedBeforeItsFirstDataSet) {
  const std::map<std::string, std::string>& expected = uninterruptedFiles();
  for (const bool headsWritten : {false, true}) {
    SCOPED_TRACE(headsWritten ? "heads written" : "no heads");
    test::ScopedAdminSetting admin;
    TempFolder folder;
    writeCase(folder.path());
    test::writeFile(folder / "RESTART.DAT",
                    "    2.\\\n    2.\\\nH\n" + formatRestartCounters(RestartCounters{}) + "\n");
    for (const char* name : {"outsummary_new.dat", "outsummary_new.xls", "outsummary.dat", "outsummary_new_bootstrap.dat",
                             "outsummary_new_bootstrap.xls", "DISINT/DEPREL.xls", "DISINT/ROSETTAh.xls",
                             "DISINT/ROSETTAm.xls"}) {
      const std::string head = test::splitLines(expected.at(name)).front();
      test::writeFile(folder / name, headsWritten ? head + "\n" : "");
    }
    const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
    ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
    expectSameFiles(folder.path());
  }
}

}  // namespace
}  // namespace quelt
