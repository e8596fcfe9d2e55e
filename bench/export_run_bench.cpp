// The export over the files of an earlier run: a synthetic catalogue of 20 data points an earthquake
// with every card of the export and its tables
//
//   OUTFOLDER RUN / ATTLOC 10 1 0 0 1 0 0 / BTSTRP 10 5 0.0 / SECBTSTRP / OUTLOOK 3 / OUTSUMM 3 /
//   MAPINFO 1111100 / GMT 1111100 / MATLAB / PQMDPS
//
// run by the program binary in a child process, first once, then kRuns times more in the same
// folder, each run over the files that the run before left at every name it writes (the case of a
// run done again, where each file of the export stands with its data when the run opens it). The
// counters: the least seconds of the export, from the console line " PLOT MAPINFO FILES METHOD:" of
// method 0 to " END PLOT GMT FILES" (export_s; export_median_s the median), of the whole run (run_s,
// run_median_s), and the user and system CPU seconds of the run whose export was the quickest
// (user_s, system_s); on_tmpfs is 1 when the
// folder is on a tmpfs, which empties and writes again a file at no cost: measure on a disk.
//
// Run it from the build folder, on one core (the program is one thread; the core a quiet one):
//
//   taskset -c 3 bench/quelt-bench --benchmark_filter=BM_ExportRun
//
// The runs go in a folder below QUELT_BENCH_FOLDER, or below the system's temporary folder without
// it. With QUELT_BENCH_BEFORE naming another build of the program binary (another checkout's
// build/quelt), that binary runs in the same folder in turn with this build's, and its figures stand
// beside with the prefix "before_", with the ratios of this build's to them (export_ratio,
// run_ratio). The argument is the number of earthquakes; 300 take about a minute with both builds.
#include <benchmark/benchmark.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "program_run.h"
#include "synthetic_catalogue.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExportCards =
    "OUTFOLDER RUN\n"
    "ATTLOC       10    1    0    0    1    0    0\n"
    "BTSTRP       10    5  0.0\n"
    "SECBTSTRP\n"
    "OUTLOOK       3\n"
    "OUTSUMM       3\n"
    "MAPINFO   1111100\n"
    "GMT       1111100\n"
    "MATLAB\n"
    "PQMDPS\n";
constexpr int kRuns = 5;  // of each binary, the least time taken
constexpr long kTmpfsMagic = 0x01021994;

// The times of one run; negative when it did not complete or showed no export.
struct ExportTimes {
  double run = -1.0;
  double exportSeconds = -1.0;
  double user = 0.0;
  double system = 0.0;
};

ExportTimes runOnce(const fs::path& folder, const std::string& binary) {
  double exportStart = -1.0;
  double exportEnd = -1.0;
  const quelt::bench::ChildRun run =
      quelt::bench::runChild(folder, {binary}, "", [&](std::string_view line, double seconds) {
        if (exportStart < 0.0 && line.find("PLOT MAPINFO FILES METHOD") != std::string_view::npos)
          exportStart = seconds;
        if (line.find("END PLOT GMT FILES") != std::string_view::npos) exportEnd = seconds;
        return false;
      });
  ExportTimes times;
  if (run.exitStatus != 0 || exportStart < 0.0 || exportEnd < exportStart) return times;
  times.run = run.seconds;
  times.exportSeconds = exportEnd - exportStart;
  times.user = run.userSeconds;
  times.system = run.systemSeconds;
  return times;
}

double median(std::vector<double> values) {
  if (values.empty()) return -1.0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// The least times of the runs of one binary, and the medians.
struct Least {
  ExportTimes best;  // of the quickest export
  double run = -1.0;
  std::vector<double> exports;
  std::vector<double> runs;
  bool failed = false;

  void take(const ExportTimes& t) {
    failed = failed || t.run < 0.0;
    if (t.run < 0.0) return;
    if (best.exportSeconds < 0.0 || t.exportSeconds < best.exportSeconds) best = t;
    if (run < 0.0 || t.run < run) run = t.run;
    exports.push_back(t.exportSeconds);
    runs.push_back(t.run);
  }

  void report(benchmark::State& state, const std::string& prefix) const {
    state.counters[prefix + "export_s"] = best.exportSeconds;
    state.counters[prefix + "export_median_s"] = median(exports);
    state.counters[prefix + "run_s"] = run;
    state.counters[prefix + "run_median_s"] = median(runs);
    state.counters[prefix + "user_s"] = best.user;
    state.counters[prefix + "system_s"] = best.system;
  }
};

void BM_ExportRun(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const char* before = std::getenv("QUELT_BENCH_BEFORE");
  std::vector<std::string> binaries = {QUELT_BINARY};
  if (before != nullptr && *before != '\0') binaries.emplace_back(before);
  const char* base = std::getenv("QUELT_BENCH_FOLDER");
  const fs::path folder = (base != nullptr && *base != '\0' ? fs::path(base) : fs::temp_directory_path()) /
                          ("quelt-bench-export-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "input.dat")
      << quelt::bench::syntheticCatalogue(count, quelt::bench::kListingRunPoints);
  std::ofstream(folder / "inpparm.dat") << kExportCards;
  struct statfs fs {};
  state.counters["on_tmpfs"] = ::statfs(folder.c_str(), &fs) == 0 && fs.f_type == kTmpfsMagic ? 1.0 : 0.0;
  std::vector<Least> least(binaries.size());
  for (auto _ : state) {
    // The earlier run, whose files the timed runs find at their names.
    if (runOnce(folder, binaries[0]).run < 0.0) state.SkipWithError("the earlier run did not complete");
    // Each binary in turn, so that the load of the machine falls alike on both.
    for (int r = 0; r < kRuns; ++r) {
      for (std::size_t b = 0; b < binaries.size(); ++b) least[b].take(runOnce(folder, binaries[b]));
    }
    for (const Least& l : least) {
      if (l.failed) state.SkipWithError("a run did not complete");
    }
    state.SetIterationTime(least[0].best.exportSeconds > 0.0 ? least[0].best.exportSeconds : 0.0);
  }
  least[0].report(state, "");
  if (least.size() > 1) {
    least[1].report(state, "before_");
    state.counters["export_ratio"] =
        least[1].best.exportSeconds > 0.0 ? least[0].best.exportSeconds / least[1].best.exportSeconds : 0.0;
    state.counters["run_ratio"] = least[1].run > 0.0 ? least[0].run / least[1].run : 0.0;
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_ExportRun)->Arg(300)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace
