// The bootstrap samples fitted on every CPU of the process's affinity mask, each figure measured as
// a ratio in one run:
//
// - BM_ExampleBootstrap200EveryCpuAgainstOne: the example earthquake (examples/, 320 data points)
//   with all seven methods and 200 samples per method pass, run on one CPU (the calling thread's
//   affinity narrowed to one) and on every CPU; the counters give both wall times, their ratio,
//   the CPUs and the load average of the machine when the run ended (other work on the machine
//   takes its share of the CPUs).
// - BM_CatalogueExampleCardsEveryCpuAgainstOne: a catalogue of synthetic earthquakes of 100 data
//   points each (40 by default) with the cards of the example (examples/inpparm.dat: 50 samples a
//   method pass with their tables, the outlook and outsummary tables, MapInfo and GMT export), on one
//   CPU and on every CPU, counters as above.
// - BM_SyntheticCatalogue: a catalogue of synthetic earthquakes of 100 data points each, methods 0
//   to 6 with the default bootstrap (50 samples plus half the usable points: 100 per method pass),
//   run by the program binary on every CPU, 250 earthquakes then the number given; the counters give
//   the wall and CPU time and the peak resident memory of each run, and the ratios of the larger
//   to the smaller (memory that does not grow with the earthquakes stays near 1). The run of 1,000
//   earthquakes takes minutes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "control/main_program.h"
#include "synthetic_catalogue.h"

namespace {

namespace fs = std::filesystem;

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double loadAverage() {
  double load[1] = {0.0};
  return ::getloadavg(load, 1) == 1 ? load[0] : -1.0;
}

int usableCpus() {
  cpu_set_t mask;
  CPU_ZERO(&mask);
  return ::sched_getaffinity(0, sizeof mask, &mask) == 0 ? CPU_COUNT(&mask) : 1;
}

// A fresh folder `stem` + process id with `input` and the cards.
fs::path freshFolder(std::string_view stem, const fs::path& input, std::string_view cards) {
  const fs::path folder = fs::temp_directory_path() / (std::string(stem) + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(input, folder / "input.dat");
  std::ofstream(folder / "inpparm.dat") << cards;
  return folder;
}

// The wall time of one seeded run of `input` on the calling thread's CPUs (one CPU only with
// `oneCpu`); negative when the run did not complete.
double seededRun(const fs::path& input, std::string_view cards, bool oneCpu) {
  const fs::path folder = freshFolder("quelt-bench-cpus-", input, cards);
  cpu_set_t start;
  CPU_ZERO(&start);
  ::sched_getaffinity(0, sizeof start, &start);
  if (oneCpu) {
    int first = 0;
    while (first < CPU_SETSIZE - 1 && !CPU_ISSET(first, &start)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ::sched_setaffinity(0, sizeof one, &one);
  }
  std::istringstream in;
  std::ostringstream out;
  const auto begin = std::chrono::steady_clock::now();
  const int status = quelt::mainProgram(in, out, folder, 20161030u);
  const double wall = seconds(std::chrono::steady_clock::now() - begin);
  ::sched_setaffinity(0, sizeof start, &start);
  fs::remove_all(folder);
  return status == 0 ? wall : -1.0;
}

// Runs `input` over `cards` on one CPU and on every CPU, in one iteration, and reports both.
void everyCpuAgainstOne(benchmark::State& state, const fs::path& input, std::string_view cards) {
  double one = 0.0;
  double every = 0.0;
  for (auto _ : state) {
    one = seededRun(input, cards, true);
    every = seededRun(input, cards, false);
    if (one < 0.0 || every < 0.0) state.SkipWithError("the run did not complete");
    state.SetIterationTime(every);
  }
  state.counters["one_cpu_s"] = one;
  state.counters["every_cpu_s"] = every;
  state.counters["speedup"] = every > 0.0 ? one / every : 0.0;
  state.counters["cpus"] = usableCpus();
  state.counters["load_average"] = loadAverage();
}

fs::path exampleInput() { return fs::path(__FILE__).parent_path().parent_path() / "examples" / "input.dat"; }

void BM_ExampleBootstrap200EveryCpuAgainstOne(benchmark::State& state) {
  constexpr std::string_view kCards =
      "OUTFOLDER NORCIA2016\nOUTPUT    1\nATTLOC       10    1    1    1    1    1    1\n"
      "BTSTRP       10  200  0.0\nSECBTSTRP\n";
  everyCpuAgainstOne(state, exampleInput(), kCards);
}
BENCHMARK(BM_ExampleBootstrap200EveryCpuAgainstOne)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// A catalogue of synthetic earthquakes (100 data points each) run with the cards of the example
// (examples/inpparm.dat): methods 0 to 6, 50 samples a pass with their tables, the outlook and
// outsummary tables in both formats, MapInfo and GMT export.
void BM_CatalogueExampleCardsEveryCpuAgainstOne(benchmark::State& state) {
  constexpr std::string_view kCards =
      "OUTFOLDER CATALOGUE\nOUTPUT    1\nATTLOC       10    1    1    1    1    1    1\n"
      "BTSTRP       10   50  0.0\nSECBTSTRP\nOUTLOOK       3\nOUTSUMM       3\nMAPINFO   1111100\n"
      "GMT       1111100\n";
  const fs::path input =
      fs::temp_directory_path() / ("quelt-bench-example-cards-" + std::to_string(::getpid()) + ".dat");
  std::ofstream(input) << quelt::bench::syntheticCatalogue(static_cast<int>(state.range(0)), 100);
  everyCpuAgainstOne(state, input, kCards);
  fs::remove(input);
  state.counters["earthquakes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_CatalogueExampleCardsEveryCpuAgainstOne)
    ->Arg(40)
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(1);

struct ChildRun {
  double wall = -1.0;   // s
  double cpu = 0.0;     // s, user and system
  double peakMb = 0.0;  // peak resident memory
};

// The program binary run on `count` synthetic earthquakes in a child process on every CPU, with the
// end of its standard input as the answer to any question and its console output discarded.
ChildRun catalogueRun(int count) {
  constexpr std::string_view kCards =
      "OUTFOLDER CATALOGUE\nOUTPUT    1\nATTLOC       10    1    1    1    1    1    1\nBTSTRP\n";
  const fs::path input =
      fs::temp_directory_path() / ("quelt-bench-catalogue-" + std::to_string(::getpid()) + ".dat");
  std::ofstream(input) << quelt::bench::syntheticCatalogue(count, 100);
  const fs::path folder = freshFolder("quelt-bench-catalogue-run-", input, kCards);
  fs::remove(input);
  ChildRun run;
  const auto begin = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    if (null < 0 || ::dup2(null, 0) < 0 || ::dup2(null, 1) < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
    ::execl(QUELT_BINARY, QUELT_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child > 0 && ::wait4(child, &status, 0, &usage) == child && WIFEXITED(status) &&
      WEXITSTATUS(status) == 0) {
    run.wall = seconds(std::chrono::steady_clock::now() - begin);
    run.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  }
  fs::remove_all(folder);
  return run;
}

void BM_SyntheticCatalogue(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ChildRun small;
  ChildRun large;
  for (auto _ : state) {
    small = catalogueRun(250);
    large = catalogueRun(count);
    if (small.wall < 0.0 || large.wall < 0.0) state.SkipWithError("the run did not complete");
    state.SetIterationTime(large.wall);
  }
  state.counters["wall_250_s"] = small.wall;
  state.counters["cpu_250_s"] = small.cpu;
  state.counters["peak_250_MB"] = small.peakMb;
  state.counters["wall_s"] = large.wall;
  state.counters["cpu_s"] = large.cpu;
  state.counters["peak_MB"] = large.peakMb;
  state.counters["wall_ratio"] = small.wall > 0.0 ? large.wall / small.wall : 0.0;
  state.counters["peak_ratio"] = small.peakMb > 0.0 ? large.peakMb / small.peakMb : 0.0;
  state.counters["cpus"] = usableCpus();
  state.counters["load_average"] = loadAverage();
}
BENCHMARK(BM_SyntheticCatalogue)->Arg(1000)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace
