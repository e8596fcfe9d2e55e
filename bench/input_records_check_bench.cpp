// What the read of the input file at the start of a run costs beside the run: a synthetic catalogue
// of 1,000 earthquakes of 20 data points (syntheticCatalogue), every record read as the run reads
// it by refusedInputRecord (processing/input_records_check.h; the cards read beforehand, outside the
// timing), and the whole run of the program on it, in-process, which makes that read among its
// checks at the start. Three cards sets, their argument the index:
//
//   0  OUTFOLDER RUN                                    (method 0 alone: the cheapest run)
//   1  OUTFOLDER RUN / ATTLOC 10 0 0 0 1 0 0            (methods 0 and 4)
//   2  the same with STATREAD and TEMPREAD              (the read makes three passes)
//
// The cards follow the password line of a throw-away administrator setting (of the least hashing
// strength), which STATREAD and TEMPREAD need. Each iteration times the read and the run once; the
// least time of each over the iterations is taken. The counters: read_ms and run_ms, and read_over_run, the
// read's share of the run.
//
//   bench/quelt-bench --benchmark_filter=BM_InputRecordsCheck
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>

#include "control/main_program.h"
#include "control/start_up.h"
#include "platform/admin_gate.h"
#include "platform/console.h"
#include "processing/input_records_check.h"
#include "run/run_context.h"
#include "synthetic_catalogue.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPassword = "Quelt.Bench-1";
constexpr int kEarthquakes = 1000;
constexpr int kPoints = 20;
constexpr std::string_view kCards[] = {
    "OUTFOLDER RUN\n",
    "OUTFOLDER RUN\nATTLOC       10    0    0    0    1    0    0\n",
    "OUTFOLDER RUN\nATTLOC       10    0    0    0    1    0    0\nSTATREAD\nTEMPREAD\n",
};

double secondsSince(std::chrono::steady_clock::time_point begin) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The read of the records at the start, after the cards (as the checks of a restart read them:
// nothing made or written).
double readSeconds(const fs::path& folder, const fs::path& setting) {
  std::istringstream in;
  std::ostringstream out;
  quelt::Console console(in, out);
  quelt::RunContext ctx(console, folder);
  ctx.adminSettingFile = setting;
  quelt::prepareRun(ctx);
  if (!quelt::startUp(ctx, quelt::StartUpMode::check)) return -1.0;
  const auto begin = std::chrono::steady_clock::now();
  const bool refused = quelt::refusedInputRecord(ctx).has_value();
  const double seconds = secondsSince(begin);
  return refused ? -1.0 : seconds;
}

double runSeconds(const fs::path& folder, const fs::path& setting) {
  fs::remove_all(folder / "RUN");
  std::istringstream in;
  std::ostringstream out;
  const auto begin = std::chrono::steady_clock::now();
  const int status = quelt::mainProgram(in, out, folder, setting);
  const double seconds = secondsSince(begin);
  return status == 0 ? seconds : -1.0;
}

void BM_InputRecordsCheck(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("quelt-bench-records-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "input.dat") << quelt::bench::syntheticCatalogue(kEarthquakes, kPoints);
  std::ofstream(folder / "inpparm.dat") << kPassword << "\n" << kCards[state.range(0)];
  const fs::path setting = folder / "admin" / "admin.hash";
  const std::string hash =
      quelt::hashAdminColumns(*quelt::adminPasswordColumns(kPassword), quelt::AdminHashStrength::minimum);
  if (hash.empty() || !quelt::writeAdminSetting(setting, hash).empty()) {
    state.SkipWithError("the setting cannot be written");
    return;
  }
  double read = std::numeric_limits<double>::max();
  double run = std::numeric_limits<double>::max();
  for (auto _ : state) {
    const double r = readSeconds(folder, setting);
    const double w = runSeconds(folder, setting);
    if (r < 0.0 || w < 0.0) {
      state.SkipWithError("the read refused a record or the run did not complete");
      break;
    }
    read = std::min(read, r);
    run = std::min(run, w);
    state.SetIterationTime(r + w);
  }
  fs::remove_all(folder);
  state.counters["read_ms"] = read * 1e3;
  state.counters["run_ms"] = run * 1e3;
  state.counters["read_over_run"] = read / run;
}
BENCHMARK(BM_InputRecordsCheck)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
