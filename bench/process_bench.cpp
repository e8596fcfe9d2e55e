// The whole run on the example earthquake (examples/: 320 data points) with all seven location
// methods: cards, processing, export, in a fresh temporary folder each time. Without bootstrap,
// and with 200 bootstrap samples in each method pass (SECBTSTRP: the sample rows and blocks written
// too) and a fixed random seed, so that every iteration draws the same samples.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "control/main_program.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAllMethodCards =
    "OUTFOLDER NORCIA2016\nOUTPUT    1\nATTLOC       10    1    1    1    1    1    1\n";

// Times the run over `cards` in the folder `stem` + process id; with a seed, the bootstrap's
// random numbers come from it.
void runExample(benchmark::State& state, std::string_view stem, std::string_view cards,
                std::optional<std::uint32_t> seed) {
  const fs::path examples = fs::path(__FILE__).parent_path().parent_path() / "examples";
  const fs::path folder = fs::temp_directory_path() / (std::string(stem) + std::to_string(::getpid()));
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(examples / "input.dat", folder / "input.dat");
    std::ofstream(folder / "inpparm.dat") << cards;
    std::istringstream in;
    std::ostringstream out;
    state.ResumeTiming();
    const int status =
        seed ? quelt::mainProgram(in, out, folder, *seed) : quelt::mainProgram(in, out, folder);
    benchmark::DoNotOptimize(status);
    if (status != 0) state.SkipWithError("the run did not complete");
  }
  fs::remove_all(folder);
}

void BM_ExampleRunAllMethods(benchmark::State& state) {
  runExample(state, "quelt-bench-", kAllMethodCards, std::nullopt);
}
BENCHMARK(BM_ExampleRunAllMethods)->Unit(benchmark::kMillisecond);

void BM_ExampleRunAllMethodsBootstrap200(benchmark::State& state) {
  const std::string cards = std::string(kAllMethodCards) + "BTSTRP       10  200  0.0\nSECBTSTRP\n";
  runExample(state, "quelt-bench-bootstrap-", cards, 20161030u);
}
BENCHMARK(BM_ExampleRunAllMethodsBootstrap200)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
