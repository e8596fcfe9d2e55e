// The cost of a resume's checks against the run before its point: a synthetic catalogue of 20 data
// points an earthquake with the cards of BM_SampleListingRun (bootstrap sample listings, which a
// resume checks one by one, SECBTSTRP, GMT)
//
//   OUTFOLDER RUN / ATTLOC 10 0 0 0 1 0 0 / BTSTRP 10 5 0.0 / SECBTSTRP / GMT 1111100
//
// run by the program binary in a child process and killed (SIGKILL, from outside) once it begins
// earthquake K, at two points (K = 510 of 625 earthquakes and K = 2,040 of 2,500); then resumed
// ("y") in a copy of what the kill left, three times, each time up to the console line
// " Processing ... " (every check of the restart done, the tables cut back), where it is killed
// too. The counters, at each point K: the time of the run up to its kill (run_s_K), the least time
// of the resume up to "Processing" (resume_s_K), their ratio (ratio_K: a resume's checks within a
// tenth of the run before its point when below 0.1) and the earthquake the resume resumed at
// (resumed_at_K, from "RESTART.DAT"); and resume_growth, the ratio of the resume times of the two
// points (4 when a resume's cost grows with the earthquakes before its point alone, less by the
// fixed cost of a start).
//
// Run it from the build folder:
//
//   bench/quelt-bench --benchmark_filter=BM_ResumeChecks
//
// With QUELT_BENCH_BEFORE naming another build of the program binary (another checkout's
// build/quelt), that binary resumes the same killed runs, each resume in turn with this build's,
// and its figures stand beside with the prefix "before_" (the runs up to the kill are this build's:
// both resume the same files). The whole takes some minutes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program_run.h"
#include "run/restart_lines.h"
#include "synthetic_catalogue.h"

namespace {

namespace fs = std::filesystem;

using quelt::bench::kListingRunCards;
using quelt::bench::kListingRunPoints;
constexpr int kResumes = 3;  // of each binary at each point, the least time taken

// A point of the benchmark: a catalogue of `count` earthquakes, killed at earthquake `killAt`.
struct KillPoint {
  int count;
  int killAt;
};
constexpr std::array kKillPoints = {KillPoint{625, 510}, KillPoint{2500, 2040}};

// The earthquake that "RESTART.DAT" in `folder` names (N_EVENT), 0 when it cannot be read.
int restartEvent(const fs::path& folder) {
  std::ifstream in(folder / "RESTART.DAT");
  std::string last;
  for (std::string line; std::getline(in, line);) last = line;
  const std::optional<quelt::RestartCounters> counters = quelt::parseRestartCounters(last);
  return counters ? (*counters)[quelt::RestartFile::N_EVENT] : 0;
}

// The least time of `kResumes` resumes of each binary in copies of `killed`, up to "Processing", the
// binaries in turn; negative for one that did not reach it.
std::vector<double> resumeTimes(const std::vector<std::string>& binaries, const fs::path& killed) {
  std::vector<double> least(binaries.size(), -1.0);
  std::vector<bool> failed(binaries.size(), false);
  const fs::path copy = killed.string() + "-resume";
  for (int k = 0; k < kResumes; ++k) {
    for (std::size_t b = 0; b < binaries.size(); ++b) {
      fs::remove_all(copy);
      fs::copy(killed, copy, fs::copy_options::recursive);
      const double seconds = quelt::bench::secondsUntilLine(
          copy, {binaries[b]}, "y\n",
          [](std::string_view line) { return line.find(" Processing ") != std::string_view::npos; });
      failed[b] = failed[b] || seconds < 0.0;
      if (least[b] < 0.0 || seconds < least[b]) least[b] = seconds;
    }
  }
  fs::remove_all(copy);
  for (std::size_t b = 0; b < binaries.size(); ++b) {
    if (failed[b]) least[b] = -1.0;
  }
  return least;
}

void BM_ResumeChecks(benchmark::State& state) {
  const char* before = std::getenv("QUELT_BENCH_BEFORE");
  std::vector<std::string> binaries = {QUELT_BINARY};
  if (before != nullptr && *before != '\0') binaries.emplace_back(before);
  const fs::path base = fs::temp_directory_path() / ("quelt-bench-resume-" + std::to_string(::getpid()));
  for (auto _ : state) {
    std::vector<std::array<double, 2>> resumes(binaries.size(), {-1.0, -1.0});
    for (std::size_t p = 0; p < kKillPoints.size(); ++p) {
      const KillPoint point = kKillPoints[p];
      const std::string suffix = std::to_string(point.killAt);
      const fs::path killed = base.string() + "-" + suffix;
      fs::remove_all(killed);
      fs::create_directories(killed);
      std::ofstream(killed / "input.dat") << quelt::bench::syntheticCatalogue(point.count, kListingRunPoints);
      std::ofstream(killed / "inpparm.dat") << kListingRunCards;
      // Killed once it begins earthquake K: its method-0 pass shows its locality.
      const std::string locality = "Synthetic " + suffix + " ";
      const double run =
          quelt::bench::secondsUntilLine(killed, {binaries[0]}, "", [&locality](std::string_view line) {
            return line.find("PROCESSING EVENT") != std::string_view::npos &&
                   line.find(locality) != std::string_view::npos;
          });
      state.counters["run_s_" + suffix] = run;
      state.counters["resumed_at_" + suffix] = restartEvent(killed);
      const std::vector<double> times =
          run < 0.0 ? std::vector<double>(binaries.size(), -1.0) : resumeTimes(binaries, killed);
      for (std::size_t b = 0; b < binaries.size(); ++b) {
        resumes[b][p] = times[b];
        const std::string prefix = b == 0 ? "" : "before_";
        state.counters[prefix + "resume_s_" + suffix] = resumes[b][p];
        state.counters[prefix + "ratio_" + suffix] = run > 0.0 ? resumes[b][p] / run : 0.0;
      }
      fs::remove_all(killed);
      if (run < 0.0) state.SkipWithError("the run did not reach its kill point");
    }
    for (std::size_t b = 0; b < binaries.size(); ++b) {
      if (resumes[b][0] < 0.0 || resumes[b][1] < 0.0)
        state.SkipWithError("a resume did not reach Processing");
      state.counters[std::string(b == 0 ? "" : "before_") + "resume_growth"] =
          resumes[b][0] > 0.0 ? resumes[b][1] / resumes[b][0] : 0.0;
    }
    state.SetIterationTime(resumes[0][1] > 0.0 ? resumes[0][1] : 0.0);
  }
}
BENCHMARK(BM_ResumeChecks)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace
