// The whole run on the example earthquake (examples/: 320 data points) with all seven location
// methods and 200 bootstrap samples in each method pass (SECBTSTRP: the sample rows and blocks
// written too): cards, processing, export, in a fresh temporary folder each time, with a fixed
// random seed so that every iteration draws the same samples.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "control/main_program.h"

namespace {

namespace fs = std::filesystem;

void BM_ExampleRunAllMethodsBootstrap200(benchmark::State& state) {
  const fs::path examples = fs::path(__FILE__).parent_path().parent_path() / "examples";
  const fs::path folder = fs::temp_directory_path() / ("quelt-bench-bootstrap-" + std::to_string(::getpid()));
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(examples / "input.dat", folder / "input.dat");
    std::ofstream(folder / "inpparm.dat") << "OUTFOLDER NORCIA2016\nOUTPUT    1\n"
                                          << "ATTLOC       10    1    1    1    1    1    1\n"
                                          << "BTSTRP       10  200  0.0\nSECBTSTRP\n";
    std::istringstream in;
    std::ostringstream out;
    state.ResumeTiming();
    const int status = quelt::mainProgram(in, out, folder, 20161030u);
    benchmark::DoNotOptimize(status);
    if (status != 0) state.SkipWithError("the run did not complete");
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_ExampleRunAllMethodsBootstrap200)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
