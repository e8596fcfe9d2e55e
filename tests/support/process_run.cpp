/*
 * Prepares a folder for a run of the program, keeps the outcome of the latest run, and checks the
 * temporary results that a run leaves. The constructors write the card and input files, so either
 * kind of run can follow at once. readFinalBlocks works on lines already read: it takes
 * fixed-length records in order, rewrites each from its parsed values to compare the text, and
 * stops at the first mismatch.
 */
#include "support/process_run.h"

#include <algorithm>
#include <array>
#include <span>

#include "support/restart_run.h"

namespace quelt::test {

namespace fs = std::filesystem;

ProcessRun::ProcessRun(std::string_view cards, const std::vector<InputEvent>& events)
    : ProcessRun(cards, inputFileText(events)) {}

ProcessRun::ProcessRun(std::string_view cards, std::string_view inputText) {
  writeFile(folder_ / "inpparm.dat", std::string(ScopedAdminSetting::kPassword) + "\n" + std::string(cards));
  writeFile(folder_ / "input.dat", inputText);
}

const RunResult& ProcessRun::runBinary(std::string_view answer) {
  // The returned reference is to result_, so a second run on the same object changes what an
  // earlier caller holds.
  result_ = runSeededBinary(folder_.path(), answer);
  return result_;
}

const RunResult& ProcessRun::runSeeded(std::uint32_t seed, std::string_view answer) {
  result_ = test::runSeeded(folder_.path(), answer, seed);
  return result_;
}

std::vector<std::string> ProcessRun::lines(std::string_view name) const { return readLines(folder_ / name); }

std::vector<fs::path> ProcessRun::files() const {
  std::vector<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder_.path())) {
    if (entry.is_regular_file()) found.push_back(fs::relative(entry.path(), folder_.path()));
  }
  // Directory iteration has no fixed order; sorting makes the list comparable between runs.
  std::sort(found.begin(), found.end());
  return found;
}

namespace {

// Reads `line` into a record and writes it again: the same line when the record round-trips.
template <class Record, class Read, class Write>
bool roundTrips(const std::string& line, Record& record, Read read, Write write) {
  const TempRecordParsers p;
  // The write happens only after a successful read, and comparing the text shows a value that was
  // parsed but lost digits or moved columns.
  return tempRecordRead(read(p, line, record)) && write(p, record) == line;
}

}  // namespace

TempBlocks readFinalBlocks(const std::vector<std::string>& lines) {
  TempBlocks out;
  std::size_t i = 0;
  auto fail = [&](std::string_view what) {
    out.error = std::string(what) + " at line " + std::to_string(i + 1);
    return out;
  };
  // Moves on only if the line has the exact length; the end of the lines and a wrong length both
  // give null.
  auto next = [&](std::size_t length) -> const std::string* {
    if (i >= lines.size() || lines[i].size() != length) return nullptr;
    return &lines[i++];
  };
  while (i < lines.size() && lines[i] != "***** GENERAL *****") {
    TempHeaderRecord header;
    TempIdRecord id;
    TempResultRecord result;
    TempErrorRecord error;
    TempBoxRecord box;
    TempFlagRecord1 flags;
    const std::string* line = next(347);
    if (!line || !roundTrips(*line, header, readTempHeaderRecord, writeTempHeaderRecord))
      return fail("header");
    if (!(line = next(111)) || !roundTrips(*line, id, readTempIdRecord, writeTempIdRecord)) return fail("id");
    if (!(line = next(594)) || !roundTrips(*line, result, readTempResultRecord, writeTempResultRecord))
      return fail("result");
    if (!(line = next(259)) || !roundTrips(*line, error, readTempErrorRecord, writeTempErrorRecord))
      return fail("error");
    if (!(line = next(80)) || !roundTrips(*line, box, readTempBoxRecord, writeTempBoxRecord))
      return fail("box");
    if (!(line = next(14)) || !roundTrips(*line, flags, readTempFlagRecord1, writeTempFlagRecord1))
      return fail("flags 1");
    // A switch takes two columns, so the four lines hold 24, 16, 24 and 16 switches, and the span
    // limits the array to those in use.
    for (const std::size_t length : {48U, 32U, 48U, 32U}) {
      std::array<bool, 24> switches{};
      const std::span<bool> used(switches.data(), length / 2);
      const TempRecordParsers p;
      if (!(line = next(length)) || !tempRecordRead(readTempFlagSwitches(p, *line, used)) ||
          writeTempFlagSwitches(p, used) != *line) {
        return fail("flags 2 to 5");
      }
    }
    if (header.usedPointCount != id.usedPointCount || result.usedPointCount != id.usedPointCount)
      return fail("data counts");
    for (int k = 0; k < id.usedPointCount; ++k) {
      TempMdpRecord mdp;
      if (!(line = next(47)) || !roundTrips(*line, mdp, readTempMdpRecord, writeTempMdpRecord))
        return fail("data point");
    }
    // Kept only once the whole block has passed, so the lists stay equal in length; the box and
    // the data points are checked but not kept.
    out.headers.push_back(header);
    out.ids.push_back(id);
    out.results.push_back(result);
    out.errors.push_back(error);
    out.flags.push_back(flags);
  }
  // The loop stops on the marker line, which one more line must follow: a marker at index 10 needs
  // 12 lines in all. Input that ends without the marker fails here too.
  if (i + 2 != lines.size()) return fail("closing records");
  return out;
}

}  // namespace quelt::test
