// Formatted records: reading and writing one data-point record with a parsed format.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/fortran_format.h"

namespace {

// The record fills 41 columns to match (2f7.3,1x,f5.1,1x,a20): 7 + 7 + 1 + 5 + 1 + 20. The place
// is padded with blanks to its full 20 columns, so a changed field width here needs the same
// change in the formats of both read cases below.
const std::string kRecord = " 42.033 13.433   7.5 Avezzano            ";

void BM_ReadDataPointRecord(benchmark::State& state) {
  // The format is parsed once, outside the timed loop, so that only the read is measured;
  // BM_ParseFormat times the parsing.
  const quelt::Format f("(2f7.3,1x,f5.1,1x,a20)");
  double lat = 0, lon = 0, intensity = 0;
  std::string place(20, ' ');
  for (auto _ : state) {
    const quelt::ReadStatus s = quelt::readRecord(f, kRecord, lat, lon, intensity, place);
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(lat);
    benchmark::DoNotOptimize(place.data());
  }
}
BENCHMARK(BM_ReadDataPointRecord);

// The default intensity format: the intensity comes through an A descriptor.
void BM_ReadDataPointRecordDefaultFormat(benchmark::State& state) {
  // a5 covers the same columns as f5.1 above, 16 to 20, so the two cases read the same text and
  // differ only in the intensity's descriptor.
  const quelt::Format f("(2f7.3,1x,a5,1x,a20)");
  double lat = 0, lon = 0, intensity = 0;
  std::string place(20, ' ');
  for (auto _ : state) {
    const quelt::ReadStatus s = quelt::readRecord(f, kRecord, lat, lon, intensity, place);
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(intensity);
  }
}
BENCHMARK(BM_ReadDataPointRecordDefaultFormat);

void BM_ReadHeaderRecord(benchmark::State& state) {
  const quelt::Format f("(i5,5i2,15x,a20,1x,f5.1,1x,i5)");
  const std::string line = " 1915 1 13 652 0ignored-columnsAvezzano area          7.0    12";
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, n = 0;
  double mag = 0, e = 0, i0 = 0;
  std::string place(40, ' ');
  for (auto _ : state) {
    const quelt::ReadStatus st = quelt::readRecord(f, line, y, mo, d, h, mi, s, place, mag, n, e, i0);
    benchmark::DoNotOptimize(st);
    benchmark::DoNotOptimize(mag);
  }
}
BENCHMARK(BM_ReadHeaderRecord);

void BM_WriteDataPointRecord(benchmark::State& state) {
  const quelt::Format f("(2f7.3,1x,f5.1,1x,a20)");
  const std::string place = "Avezzano";
  for (auto _ : state) {
    // The vector of records is built and destroyed within each pass, so its cost is part of the
    // figure.
    std::vector<std::string> r = quelt::writeRecords(f, 42.033, 13.433, 7.5, place);
    benchmark::DoNotOptimize(r.data());
  }
}
BENCHMARK(BM_WriteDataPointRecord);

void BM_ListDirectedLine(benchmark::State& state) {
  for (auto _ : state) {
    std::string r = quelt::listDirected("ooooo", 12, 42.03312345, 13.4331, true);
    benchmark::DoNotOptimize(r.data());
  }
}
BENCHMARK(BM_ListDirectedLine);

void BM_ParseFormat(benchmark::State& state) {
  for (auto _ : state) {
    quelt::Format f("(i5,5i2,15x,a20,1x,f5.1,1x,i5)");
    // Passing the address keeps the otherwise unused object from being optimised away.
    benchmark::DoNotOptimize(&f);
  }
}
BENCHMARK(BM_ParseFormat);

}  // namespace
