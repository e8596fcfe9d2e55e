// The cost of the administrator gate: whole runs on the example earthquake (examples/) with the
// administrator setting installed (a hash with the interactive limits, as quelt-admin-password
// writes it) and without it, over card files that once made the gate hash line after line:
//   - the example's cards;
//   - 200 comment lines before the cards;
//   - the password line and an FSELECTIONF block of 2,500 dates (without the setting the card is
//     refused, so that run ends on card errors);
//   - the worst case: 5,000 distinct lines that could each be the password line (card errors with
//     and without the setting).
// The second argument is 1 with the setting, 0 without.
//
// And the comments of the card copy of a calibration run, without the password line, under a setting
// with the interactive limits of each kind (the second argument: 1 for a setting written before the
// rule was recorded, 2 for one written now): the words that the setting's rule admits as a password,
// checked against the hash side by side on the usable CPUs (run it held to 2 CPUs: taskset -c 0,1):
//   - BM_CommentCheck: the check alone, of the 140 comments of tests/cases/card_copy_comments and
//     of 300 (those and 160 notes of other forms);
//   - BM_CalibrationRunComments: a whole COMPCOEF 3 run on the example earthquake, without comments
//     and with the 140 (the first argument), under no setting (0) and each kind, and (3) a setting
//     written before whose password holds a blank inside ("ab.cd 12345");
//   - BM_CommentCheckPeakMemory: the peak of the memory that the process holds while the words of
//     the 140 comments are checked, on 2 CPUs and on all those of the process (the first argument,
//     0 for all), above what it held before.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "control/main_program.h"
#include "platform/admin_gate.h"
#include "platform/comment_words.h"
#include "platform/usable_cpus.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPassword = "Qu.B@nch-12";
constexpr std::string_view kSmallRunCards = "OUTFOLDER RUN\nOUTPUT    1\n";

enum CardFile { exampleCards = 0, commentLines = 1, dateBlock = 2, passwordLikeLines = 3 };

fs::path sourceFolder() { return fs::path(__FILE__).parent_path().parent_path(); }

std::string fileText(const fs::path& file) {
  std::ifstream stream(file);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

std::string cardFile(CardFile kind) {
  std::string cards;
  char line[96];
  switch (kind) {
    case exampleCards:
      return fileText(sourceFolder() / "examples" / "inpparm.dat");
    case commentLines:
      for (int k = 1; k <= 200; ++k) {
        std::snprintf(line, sizeof line, "%% comment line %03d of the card file\n", k);
        cards += line;
      }
      return cards + std::string(kSmallRunCards);
    case dateBlock:
      cards = std::string(kPassword) + "\n" + std::string(kSmallRunCards) + "FSELECTIONF 2500 2500\n";
      for (int k = 1; k <= 2500; ++k) {
        // A distinct start on every line (the number in columns 9-12), the date in columns 47-62.
        std::snprintf(line, sizeof line, "EVENTSF %04d%34s%04d %02d %02d %02d %02d\n", k, "", 1500 + k / 5,
                      1 + k % 12, 1 + k % 28, k % 24, k % 60);
        cards += line;
      }
      return cards;
    case passwordLikeLines:
      for (int k = 1; k <= 5000; ++k) {
        std::snprintf(line, sizeof line, "CA.rd!%04d  1\n", k);
        cards += line;
      }
      return cards + std::string(kSmallRunCards);
  }
  return cards;
}

// Writes a setting of `password` (kPassword), written under `rule`, with the interactive limits (as the
// tool writes it); false when it cannot be written.
bool writeBenchSetting(const fs::path& file, quelt::PasswordRule rule = quelt::kCurrentPasswordRule,
                       std::string_view password = kPassword) {
  const std::string hash = quelt::hashAdminColumns(*quelt::adminPasswordColumns(password, rule),
                                                   quelt::AdminHashStrength::interactive);
  return !hash.empty() && quelt::writeAdminSetting(file, quelt::adminSettingText(hash, rule)).empty();
}

// One run of the program in `folder`, made afresh with the example's input file and `cards`, under
// the setting `setting`; only the run is timed. Its exit status.
int timedRun(benchmark::State& state, const fs::path& folder, const std::string& cards,
             const fs::path& setting) {
  state.PauseTiming();
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(sourceFolder() / "examples" / "input.dat", folder / "input.dat");
  std::ofstream(folder / "inpparm.dat") << cards;
  std::istringstream in;
  std::ostringstream out;
  state.ResumeTiming();
  return quelt::mainProgram(in, out, folder, 20161030u, setting);
}

void BM_RunWithAdministratorSetting(benchmark::State& state) {
  const auto kind = static_cast<CardFile>(state.range(0));
  const bool installed = state.range(1) != 0;
  const fs::path folder = fs::temp_directory_path() / ("quelt-bench-gate-" + std::to_string(::getpid()));
  const fs::path setting = fs::temp_directory_path() / ("quelt-bench-admin-" + std::to_string(::getpid()));
  fs::remove_all(setting);
  if (installed && !writeBenchSetting(setting / "admin.hash")) {
    state.SkipWithError("the setting cannot be written");
    return;
  }
  const std::string cards = cardFile(kind);
  const bool completes = kind == exampleCards || kind == commentLines || (kind == dateBlock && installed);
  for (auto _ : state) {
    const int status = timedRun(state, folder, cards, setting / "admin.hash");
    benchmark::DoNotOptimize(status);
    if ((status == 0) != completes) state.SkipWithError("the run did not end as expected");
  }
  fs::remove_all(folder);
  fs::remove_all(setting);
}
BENCHMARK(BM_RunWithAdministratorSetting)
    ->ArgNames({"cards", "setting"})
    ->ArgsProduct({{exampleCards, commentLines, dateBlock, passwordLikeLines}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Notes of the forms that users write: times, key=value pairs, versions, run names, paths,
// references, dates; `k` makes each distinct.
std::string note(int k) {
  constexpr const char* kForms[] = {
      "# %02d:30:45 UTC",         "# key%d=value; other=1",  "# v1.%d.3-rc4",
      "#RUN.2024.%02d",           "#$HOME/quelt $(date) %d", "# Norcia_%d test",
      "# Author=Rossi%d",         "# run/2024/%02d rerun",   "# v2.%d,final",
      "# Sept.%d revised",        "# sample.count%d",        "# Reference: Rossi %d",
      "# Modified: 2024-03-%02d", "# Project: Norcia%d",     "# Catalogue: CPTI%d v4.0",
      "# I0=9.5; Mw=6.%d"};
  char text[96];
  std::snprintf(text, sizeof text, kForms[static_cast<std::size_t>(k) % std::size(kForms)], k);
  return text;
}

// The first `count` comments: the 140 of the test case, then notes.
std::vector<std::string> comments(int count) {
  std::vector<std::string> lines;
  std::istringstream file(
      fileText(sourceFolder() / "tests" / "cases" / "card_copy_comments" / "comments-140.txt"));
  for (std::string line; static_cast<int>(lines.size()) < count && std::getline(file, line);)
    lines.push_back(line);
  for (int k = 0; static_cast<int>(lines.size()) < count; ++k) lines.push_back(note(k));
  return lines;
}

quelt::PasswordRule ruleOf(std::int64_t argument) {
  return argument == 2 ? quelt::PasswordRule::classes : quelt::PasswordRule::first;
}

// The password of the setting of kind `argument`: 3 is one written before with a blank inside.
std::string_view passwordOf(std::int64_t argument) { return argument == 3 ? "ab.cd 12345" : kPassword; }

void BM_CommentCheck(benchmark::State& state) {
  const quelt::PasswordRule rule = ruleOf(state.range(1));
  const std::string hash =
      quelt::hashAdminColumns(*quelt::adminPasswordColumns(kPassword), quelt::AdminHashStrength::interactive);
  if (hash.empty()) {
    state.SkipWithError("the hash cannot be computed");
    return;
  }
  const std::vector<std::string> lines = comments(static_cast<int>(state.range(0)));
  std::size_t words = 0;
  std::size_t distinct = 0;
  for (auto _ : state) {
    quelt::WipedVector<quelt::PasswordWord> candidates;
    for (const std::string& line : lines) quelt::commentPasswordWords(line, rule, candidates);
    const std::vector<quelt::WordVerdict> verdicts =
        quelt::checkPasswordWords(hash, nullptr, candidates, quelt::usableCpuCount());
    benchmark::DoNotOptimize(verdicts.data());
    words = candidates.size();
    std::sort(candidates.begin(), candidates.end());
    distinct =
        static_cast<std::size_t>(std::unique(candidates.begin(), candidates.end()) - candidates.begin());
  }
  state.counters["words"] = static_cast<double>(words);
  state.counters["distinct"] = static_cast<double>(distinct);
  state.counters["cpus"] = quelt::usableCpuCount();
}
BENCHMARK(BM_CommentCheck)
    ->ArgNames({"comments", "rule"})
    ->ArgsProduct({{140, 300}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_CalibrationRunComments(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const fs::path folder = fs::temp_directory_path() / ("quelt-bench-comments-" + std::to_string(::getpid()));
  const fs::path setting = fs::temp_directory_path() / ("quelt-bench-admin-" + std::to_string(::getpid()));
  fs::remove_all(setting);
  if (state.range(1) != 0 &&
      !writeBenchSetting(setting / "admin.hash", ruleOf(state.range(1)), passwordOf(state.range(1)))) {
    state.SkipWithError("the setting cannot be written");
    return;
  }
  std::string cards = "OUTFOLDER RUN\nCOMPCOEF      3\nOUTPUT        1\n";
  for (const std::string& line : comments(count)) cards += line + "\n";
  for (auto _ : state) {
    const int status = timedRun(state, folder, cards, setting / "admin.hash");
    benchmark::DoNotOptimize(status);
    if (status != 0 || !fs::exists(folder / "RUN" / "outparm.dat"))
      state.SkipWithError("the run did not end as expected");
  }
  fs::remove_all(folder);
  fs::remove_all(setting);
}
BENCHMARK(BM_CalibrationRunComments)
    ->ArgNames({"comments", "setting"})
    ->ArgsProduct({{0, 140}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The resident memory of the process in KiB: now (VmRSS) and its peak (VmHWM) since the peak was
// last reset; -1 when they cannot be read.
std::pair<long long, long long> residentKibibytes() {
  std::ifstream status("/proc/self/status");
  long long now = -1;
  long long peak = -1;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) now = std::stoll(line.substr(6));
    if (line.starts_with("VmHWM:")) peak = std::stoll(line.substr(6));
  }
  return {now, peak};
}

void BM_CommentCheckPeakMemory(benchmark::State& state) {
  const int cpus = state.range(0) == 0 ? quelt::usableCpuCount() : static_cast<int>(state.range(0));
  const std::string hash =
      quelt::hashAdminColumns(*quelt::adminPasswordColumns(kPassword), quelt::AdminHashStrength::interactive);
  if (hash.empty()) {
    state.SkipWithError("the hash cannot be computed");
    return;
  }
  quelt::WipedVector<quelt::PasswordWord> words;
  for (const std::string& line : comments(140))
    quelt::commentPasswordWords(line, quelt::PasswordRule::first, words);
  double peak = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    // The peak of the resident memory set back to what the process holds now.
    if (!(std::ofstream("/proc/self/clear_refs") << "5")) {
      state.SkipWithError("the peak of the resident memory cannot be reset");
      return;
    }
    const long long before = residentKibibytes().first;
    state.ResumeTiming();
    const std::vector<quelt::WordVerdict> verdicts = quelt::checkPasswordWords(hash, nullptr, words, cpus);
    benchmark::DoNotOptimize(verdicts.data());
    state.PauseTiming();
    peak = std::max(peak, static_cast<double>(residentKibibytes().second - before) / 1024.0);
    state.ResumeTiming();
  }
  state.counters["peak_MiB"] = peak;
  state.counters["cpus"] = cpus;
  state.counters["side_by_side"] = quelt::checksSideBySide(cpus, quelt::adminHashMemory(hash));
}
BENCHMARK(BM_CommentCheckPeakMemory)
    ->ArgNames({"cpus"})
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
