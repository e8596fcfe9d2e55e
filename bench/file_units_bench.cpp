// Reading and writing records through FileUnits: a 100,000-line file of 80-character records.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/file_units.h"
#include "platform/unit_numbers.h"

namespace {

namespace fs = std::filesystem;

struct BenchFolder {
  fs::path dir;
  BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "quelt-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) dir = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

constexpr int kLines = 100000;

void BM_FileUnitsReadLines(benchmark::State& state) {
  BenchFolder folder;
  {
    std::ofstream out(folder.dir / "big.dat");
    for (int k = 0; k < kLines; ++k) out << std::string(72, 'x') << k % 10000000 << '\n';
  }
  quelt::FileUnits units(folder.dir, folder.dir);
  units.open(30, "big.dat", quelt::OpenStatus::Old);
  std::string line;
  for (auto _ : state) {
    units.rewind(30);
    std::size_t bytes = 0;
    while (units.readLine(30, line)) bytes += line.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_FileUnitsReadLines)->Unit(benchmark::kMillisecond);

void BM_FileUnitsWriteLines(benchmark::State& state) {
  BenchFolder folder;
  quelt::FileUnits units(folder.dir, folder.dir);
  units.open(4, "out.dat", quelt::OpenStatus::Replace);
  const std::string record(80, 'y');
  for (auto _ : state) {
    units.rewind(4);
    for (int k = 0; k < kLines; ++k) units.writeLine(4, record);
    units.flushAll();
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_FileUnitsWriteLines)->Unit(benchmark::kMillisecond);

// Stepping back over the data-point lines of an event and reading them again, 1,000 lines a pass.
void BM_FileUnitsBackspaceAndReread(benchmark::State& state) {
  BenchFolder folder;
  {
    std::ofstream out(folder.dir / "in.dat");
    for (int k = 0; k < 1000; ++k) out << " 42.123  13.456  7.5 " << std::string(40, 'p') << '\n';
  }
  quelt::FileUnits units(folder.dir, folder.dir);
  units.open(9, "in.dat", quelt::OpenStatus::Old);
  std::string line;
  while (units.readLine(9, line)) {
  }
  units.backspace(9);
  for (auto _ : state) {
    for (int k = 0; k < 1000; ++k) units.backspace(9);
    for (int k = 0; k < 1000; ++k) units.readLine(9, line);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FileUnitsBackspaceAndReread)->Unit(benchmark::kMicrosecond);

// The restart counters of one data set: the 4-line "RESTART.DAT" (about 800 characters) replaced
// whole after the other units' records are handed to the system, as event processing does at every
// data set; and the same with the file put on the disk, as it is at earthquake ends now and then.
void BM_RestartFileReplacement(benchmark::State& state) {
  BenchFolder folder;
  quelt::FileUnits units(folder.dir, folder.dir);
  units.open(quelt::kOutlookNewUnit, "outlook_new.dat", quelt::OpenStatus::Replace);
  const std::string text =
      "    2.\\\n    4RUN\\\n" + std::string(500, 'H') + "\n" + std::string(241, '7') + "\n";
  const bool durable = state.range(0) != 0;
  for (auto _ : state) {
    units.writeLine(quelt::kOutlookNewUnit, std::string(120, 'r'));
    units.flushAll();
    units.replaceFile("RESTART.DAT", text, durable);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RestartFileReplacement)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same counters as event processing now writes them within an earthquake: the counters line,
// changed, written over the last one in one positioned write (FileUnits::updateFile), the records
// of the other units left in their buffers.
void BM_RestartCountersInPlace(benchmark::State& state) {
  BenchFolder folder;
  quelt::FileUnits units(folder.dir, folder.dir);
  units.open(quelt::kOutlookNewUnit, "outlook_new.dat", quelt::OpenStatus::Replace);
  std::string text = "    2.\\\n    4RUN\\\n" + std::string(500, 'H') + "\n" + std::string(241, '7') + "\n";
  units.updateFile("RESTART.DAT", text, false);
  int sample = 0;
  for (auto _ : state) {
    units.writeLine(quelt::kOutlookNewUnit, std::string(120, 'r'));
    text[text.size() - 2] = static_cast<char>('0' + ++sample % 10);
    units.updateFile("RESTART.DAT", text, false);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RestartCountersInPlace)->Unit(benchmark::kMicrosecond);

}  // namespace
