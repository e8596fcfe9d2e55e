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
        source,
        {.count = points, .maxDistance = 80.0, .noise = 0.4, .seed = static_cast<std::uint64_t>(7 + k)});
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
      std::size_t column = 0;
      while (column < got.size() && column < want.size() && got[column] == want[column]) ++column;
      const std::size_t from = column < 40 ? 0 : column - 40;
      return "line " + std::to_string(i + 1) + " of " + std::to_string(a.size()) + " (expected " +
             std::to_string(b.size()) + "), from column " + std::to_string(from + 1) +
             ":\n  got:      " + got.substr(from, 140) + "\n  expected: " + want.substr(from, 140);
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
    for (const char* name : {"outsummary_new.dat", "outsummary_new.xls", "outsummary.dat",
                             "outsummary_new_bootstrap.dat", "outsummary_new_bootstrap.xls",
                             "DISINT/DEPREL.xls", "DISINT/ROSETTAh.xls", "DISINT/ROSETTAm.xls"}) {
      const std::string head = test::splitLines(expected.at(name)).front();
      test::writeFile(folder / name, headsWritten ? head + "\n" : "");
    }
    const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
    ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
    expectSameFiles(folder.path());
  }
}

std::string describe(const Counters& c) {
  std::string text;
  for (int k = 0; k < kRestartCounterCount; ++k) {
    text += std::string(kRestartCounterNames[static_cast<std::size_t>(k)]) + "=" +
            std::to_string(c[static_cast<std::size_t>(k)]) + " ";
  }
  return text;
}

struct KillPoint {
  const char* name;
  KillWhen when;
  int settleMicroseconds = 0;
};

// Kills a run at `first`, resumes it (and, with `second`, kills the resumed run too and resumes it
// again), then compares its files with those of the run that went through.
void interruptAndResume(const KillPoint& first, const std::optional<KillPoint>& second = std::nullopt) {
  test::ScopedAdminSetting admin;
  ASSERT_FALSE(uninterruptedFiles().empty());
  TempFolder folder;
  writeCase(folder.path());
  const std::optional<Counters> left =
      test::runSeededUntil(folder.path(), "", first.when, first.settleMicroseconds);
  // (Also when the kill fell between the truncation of "RESTART.DAT" at its counters line and the
  // new line's write, which leaves no counters line: see the restart file's rewrite in FileUnits.)
  if (!left)
    GTEST_SKIP() << "the run ended before it could be interrupted, or left no counters, " << first.name;
  SCOPED_TRACE(std::string("killed ") + first.name + ", counters left: " + describe(*left));
  if (second) {
    const std::optional<Counters> again =
        test::runSeededUntil(folder.path(), "y\n", second->when, second->settleMicroseconds);
    if (!again) GTEST_SKIP() << "the resumed run ended before it could be interrupted " << second->name;
    SCOPED_TRACE(std::string("killed again ") + second->name + ", counters left: " + describe(*again));
    const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
    ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
  } else {
    const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
    ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
  }
  expectSameFiles(folder.path());
  EXPECT_FALSE(fs::exists(folder / "RESTART.DAT"));
}

int at(const Counters& c, RestartFile::Counter k) { return c[static_cast<std::size_t>(k)]; }

TEST(RestartE2E, KilledDuringTheSamplesOfTheFirstEarthquake) {
  interruptAndResume({"during the samples of method 0 of the first earthquake", [](const Counters& c) {
                        return at(c, RestartFile::N_EVENT) == 1 &&
                               at(c, RestartFile::N_PROGB) >= kSamples / 2;
                      }});
}

TEST(RestartE2E, KilledInALaterMethodOfTheFirstEarthquake) {
  interruptAndResume({"during method 2 of the first earthquake", [](const Counters& c) {
                        return at(c, RestartFile::N_EVENT) == 1 && at(c, RestartFile::N_METH) == 2;
                      }});
}

TEST(RestartE2E, KilledAtTheFinalPassOfMethodZero) {
  interruptAndResume({"at the final pass of method 0 of the second earthquake", [](const Counters& c) {
                        return at(c, RestartFile::N_EVENT) == 2 && at(c, RestartFile::N_METH) == 0 &&
                               at(c, RestartFile::N_PROGR) == 2;
                      }});
}

TEST(RestartE2E, KilledInTheMiddleOfALaterEarthquake) {
  interruptAndResume({"in the samples of method 4 of the third earthquake", [](const Counters& c) {
                        return at(c, RestartFile::N_EVENT) == 3 && at(c, RestartFile::N_METH) == 4 &&
                               at(c, RestartFile::N_PROGB) >= kSamples / 2;
                      }});
}

TEST(RestartE2E, KilledBetweenTwoEarthquakes) {
  // The final pass of the last method of the fifth earthquake, given time to write its rows.
  interruptAndResume({"after the last data set of the fifth earthquake",
                      [](const Counters& c) {
                        return at(c, RestartFile::N_EVENT) == 5 && at(c, RestartFile::N_METH) == 4 &&
                               at(c, RestartFile::N_PROGB) == kSamples;
                      },
                      20000});
}

TEST(RestartE2E, KilledInAnEarthquakeWithoutSamples) {
  interruptAndResume({"in the earthquake with too few points for samples", [](const Counters& c) {
                        return at(c, RestartFile::N_EVENT) == 4 && at(c, RestartFile::N_METH) == 2;
                      }});
}

TEST(RestartE2E, KilledAfterTheLastEarthquake) {
  interruptAndResume(
      {"after the processing", [](const Counters& c) { return at(c, RestartFile::N_DATA) == -1; }});
}

TEST(RestartE2E, ResumedRunKilledAgain) {
  interruptAndResume(
      {"during method 2 of the second earthquake",
       [](const Counters& c) { return at(c, RestartFile::N_EVENT) == 2 && at(c, RestartFile::N_METH) == 2; }},
      KillPoint{"in the samples of method 4 of the fifth earthquake", [](const Counters& c) {
                  return at(c, RestartFile::N_EVENT) == 5 && at(c, RestartFile::N_METH) == 4 &&
                         at(c, RestartFile::N_PROGB) >= 2;
                }});
}

}  // namespace
}  // namespace quelt
