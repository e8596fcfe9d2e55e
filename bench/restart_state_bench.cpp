// The cost of a run against its length when it lists the bootstrap samples of each earthquake
// (SECBTSTRP with GMT: the listings that a resume checks, which the restart state records): a
// synthetic catalogue of 20 data points an earthquake with the cards
//
//   OUTFOLDER RUN / ATTLOC 10 0 0 0 1 0 0 / BTSTRP 10 5 0.0 / SECBTSTRP / GMT 1111100
//
// run by the program binary in a child process at 400 and at 1,600 earthquakes, three times each
// (the least of the three taken, the figure least disturbed by other work on the machine). The
// counters: the wall time and the CPU time (user and system, every thread) per earthquake at each
// length (s_per_eq_400, s_per_eq_1600, cpu_s_per_eq_400, cpu_s_per_eq_1600) and the ratios of the
// times of the two lengths (time_ratio, cpu_ratio: 4 when the cost grows with the earthquakes
// alone), and, when strace is installed, the bytes written to the restart state per earthquake at
// each length (state_bytes_per_eq_400, state_bytes_per_eq_1600: every write to
// "RESTART_STATE.DAT", its temporary file and "RESTART_LISTINGS.DAT", counted by one more run under
// strace).
//
// Run it from the build folder:
//
//   bench/quelt-bench --benchmark_filter=BM_SampleListingRun
//
// With QUELT_BENCH_BEFORE naming another build of the program binary (another checkout's
// build/quelt), that binary runs the same catalogues, each run in turn with this build's, and its
// figures stand beside with the prefix "before_": on a shared machine compare the ratios measured
// together, not the figures of separate sessions. The whole takes some minutes (ten with the build
// before this one's restart state, whose runs of 1,600 earthquakes take a minute or more).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "synthetic_catalogue.h"

namespace {

namespace fs = std::filesystem;

using quelt::bench::kListingRunCards;
using quelt::bench::kListingRunPoints;
constexpr int kRuns = 3;  // of each length, the least time taken
constexpr std::string_view kStateFiles[] = {"RESTART_STATE.DAT", "RESTART_STATE.DAT.tmp",
                                            "RESTART_LISTINGS.DAT"};

// The times of a run (s); negative when it did not complete.
struct RunTimes {
  double wall = -1.0;
  double cpu = -1.0;
};

// Runs `argv` (its first item the program) in `folder`, standard input and output /dev/null; its
// times when it ends with status 0.
RunTimes runIn(const fs::path& folder, const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const auto begin = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    if (null < 0 || ::dup2(null, 0) < 0 || ::dup2(null, 1) < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  RunTimes times;
  if (child > 0 && ::wait4(child, &status, 0, &usage) == child && WIFEXITED(status) &&
      WEXITSTATUS(status) == 0) {
    times.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    times.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  }
  return times;
}

// A fresh folder for a run of `binary` on the catalogue `input`.
fs::path freshFolder(const fs::path& input) {
  const fs::path folder = fs::temp_directory_path() / ("quelt-bench-listings-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(input, folder / "input.dat");
  std::ofstream(folder / "inpparm.dat") << kListingRunCards;
  return folder;
}

// The times of a run of `binary` on `input`.
RunTimes runTimes(const std::string& binary, const fs::path& input) {
  const fs::path folder = freshFolder(input);
  const RunTimes times = runIn(folder, {binary});
  fs::remove_all(folder);
  return times;
}

// The bytes that a run of `binary` on `input` writes to the restart state, counted by strace;
// negative when strace is not there or the run did not complete.
double stateBytes(const std::string& binary, const fs::path& input) {
  const fs::path folder = freshFolder(input);
  const fs::path log = folder.string() + ".strace";
  std::vector<std::string> argv = {"strace", "-f",        "-qq", "-y", "-e", "trace=write,pwrite64",
                                   "-o",     log.string()};
  for (std::string_view name : kStateFiles) {
    argv.emplace_back("-P");
    argv.push_back((folder / name).string());
  }
  argv.push_back(binary);
  double bytes = runIn(folder, argv).wall >= 0.0 ? 0.0 : -1.0;
  // "PID write(FD</path>, ...) = N", or split in two lines "<unfinished ...>" and "<... resumed>".
  std::ifstream in(log);
  std::map<std::string, bool> pending;  // per process, a call begun on a state file
  for (std::string line; bytes >= 0.0 && std::getline(in, line);) {
    const std::string pid = line.substr(0, line.find(' '));
    bool onState = false;
    for (std::string_view name : kStateFiles) {
      onState = onState || line.find("/" + std::string(name) + ">,") != std::string::npos;
    }
    if (line.find("<unfinished ...>") != std::string::npos) {
      pending[pid] = onState;
      continue;
    }
    if (line.find(" resumed>") != std::string::npos) onState = pending[pid];
    const std::size_t result = line.rfind(") = ");
    if (onState && result != std::string::npos) bytes += std::strtod(line.c_str() + result + 4, nullptr);
  }
  fs::remove(log);
  fs::remove_all(folder);
  return bytes;
}

bool straceInstalled() { return std::system("strace -V > /dev/null 2>&1") == 0; }

// The figures of one binary on the catalogues of 400 and 1,600 earthquakes, its counters named
// with `prefix`.
struct Figures {
  RunTimes small;  // the least of the runs of 400 earthquakes, and of 1,600
  RunTimes large;
  double bytes400 = -1.0;
  double bytes1600 = -1.0;

  // Takes the run `times` of `count` earthquakes: the least times stay.
  void take(int count, const RunTimes& times) {
    RunTimes& least = count == 400 ? small : large;
    if (least.wall < 0.0 || (times.wall >= 0.0 && times.wall < least.wall)) least.wall = times.wall;
    if (least.cpu < 0.0 || (times.cpu >= 0.0 && times.cpu < least.cpu)) least.cpu = times.cpu;
  }

  void report(benchmark::State& state, const std::string& prefix) const {
    state.counters[prefix + "s_per_eq_400"] = small.wall / 400.0;
    state.counters[prefix + "s_per_eq_1600"] = large.wall / 1600.0;
    state.counters[prefix + "time_ratio"] = small.wall > 0.0 ? large.wall / small.wall : 0.0;
    state.counters[prefix + "cpu_s_per_eq_400"] = small.cpu / 400.0;
    state.counters[prefix + "cpu_s_per_eq_1600"] = large.cpu / 1600.0;
    state.counters[prefix + "cpu_ratio"] = small.cpu > 0.0 ? large.cpu / small.cpu : 0.0;
    if (bytes400 >= 0.0) {
      state.counters[prefix + "state_bytes_per_eq_400"] = bytes400 / 400.0;
      state.counters[prefix + "state_bytes_per_eq_1600"] = bytes1600 / 1600.0;
    }
  }
};

void BM_SampleListingRun(benchmark::State& state) {
  const char* before = std::getenv("QUELT_BENCH_BEFORE");
  std::vector<std::string> binaries = {QUELT_BINARY};
  if (before != nullptr && *before != '\0') binaries.emplace_back(before);
  const bool strace = straceInstalled();
  std::vector<Figures> figures(binaries.size());
  const fs::path base = fs::temp_directory_path() / ("quelt-bench-catalogue-" + std::to_string(::getpid()));
  const fs::path small = base.string() + "-400.dat";
  const fs::path large = base.string() + "-1600.dat";
  std::ofstream(small) << quelt::bench::syntheticCatalogue(400, kListingRunPoints);
  std::ofstream(large) << quelt::bench::syntheticCatalogue(1600, kListingRunPoints);
  for (auto _ : state) {
    // Each length of each binary in turn, so that the load of the machine falls alike on both.
    for (const auto& [count, input] : {std::pair{400, small}, std::pair{1600, large}}) {
      for (int run = 0; run < kRuns; ++run) {
        for (std::size_t b = 0; b < binaries.size(); ++b)
          figures[b].take(count, runTimes(binaries[b], input));
      }
    }
    for (std::size_t b = 0; strace && b < binaries.size(); ++b) {
      figures[b].bytes400 = stateBytes(binaries[b], small);
      figures[b].bytes1600 = stateBytes(binaries[b], large);
    }
    for (const Figures& f : figures) {
      if (f.small.wall < 0.0 || f.large.wall < 0.0) state.SkipWithError("a run did not complete");
    }
    state.SetIterationTime(figures[0].large.wall);
  }
  figures[0].report(state, "");
  if (figures.size() > 1) figures[1].report(state, "before_");
  fs::remove(small);
  fs::remove(large);
}
BENCHMARK(BM_SampleListingRun)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace
